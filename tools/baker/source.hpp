#pragma once

#include <yaml-cpp/yaml.h>

#include <filesystem>
#include <initializer_list>
#include <string_view>

#include "tools/baker/art_error.hpp"
#include "tools/baker/scene.hpp"

namespace lk::baker {

/// A place in a YAML file, which knows how to name itself in a message.
class Source {
public:
    explicit Source(const std::filesystem::path& file);

    const std::filesystem::path& file() const { return file_; }
    std::string where() const;
    [[noreturn]] void fail(const std::string& what) const { throw ArtError(where(), what); }

    bool has(const std::string& key) const { return node_.IsMap() && node_[key].IsDefined(); }
    bool isList() const { return node_.IsSequence(); }
    Source operator[](const std::string& key) const;
    /// The items of the list under `key`; none if it is absent.
    std::vector<Source> items(const std::string& key) const;
    /// The entries of this map, in their order.
    std::vector<std::pair<std::string, Source>> entries() const;
    /// The entries of the map under `key`; none if it is absent.
    std::vector<std::pair<std::string, Source>> entries(const std::string& key) const;
    /// Fails on any other key, which is most likely a misspelling.
    void allow(std::initializer_list<std::string_view> keys) const;

    template <class T>
    T as() const {
        try {
            return node_.as<T>();
        } catch (const YAML::Exception&) {
            fail("this is not the kind of value that is wanted here");
        }
    }

    template <class T>
    T get(const std::string& key, T otherwise) const {
        return has(key) ? (*this)[key].template as<T>() : otherwise;
    }

    std::string word(const std::string& key) const { return get<std::string>(key, ""); }
    /// One id or a list of them, with ranges such as "dial-{1..4}" spelt out.
    std::vector<std::string> ids(const std::string& key) const;
    std::vector<double> numbers(std::size_t count) const;
    Point point() const;
    Spot spot() const;

private:
    Source(std::filesystem::path file, const YAML::Node& node) : file_(std::move(file)), node_(node) {}

    std::filesystem::path file_;
    YAML::Node node_;
};

}  // namespace lk::baker
