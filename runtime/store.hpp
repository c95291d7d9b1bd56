#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/services.hpp"

namespace lk {

/// Keys and values that outlive the application, as one JSON file. Writing changes memory only.
class Store {
public:
    /// std::monostate stands for anything else that was found in the file.
    using Scalar = std::variant<std::monostate, bool, int, std::string>;
    using List = std::vector<Scalar>;

    /// A file that cannot be read is set aside, and the store starts empty.
    Store(Files& files, Log& log, std::string fileName);

    /// Moves the file out of the way as damaged, and starts empty.
    void setAside();
    /// Forgets every key that the test refuses, so that it is neither used nor written again.
    void keepOnly(const std::function<bool(const std::string& key)>& known);
    /// What keeps the file from holding what the store holds.
    SaveTrouble trouble() const { return files_.trouble(fileName_); }

    /// Nothing if the key is absent or holds another type.
    template <class T>
    std::optional<T> get(const std::string& key) const {
        const auto entry = values_.find(key);
        if (entry == values_.end()) return std::nullopt;
        const T* value = nullptr;
        if constexpr (std::is_same_v<T, List>) {
            value = std::get_if<List>(&entry->second);
        } else {
            value = std::get_if<T>(std::get_if<Scalar>(&entry->second));
        }
        return value != nullptr ? std::optional(*value) : std::nullopt;
    }

    void set(const std::string& key, std::variant<Scalar, List> value);
    void erase(const std::string& key) { changed_ = values_.erase(key) > 0 || changed_; }
    void clear();

    /// The value as JSON; nothing if the key is absent.
    std::optional<std::string> json(const std::string& key) const;
    /// Hands the whole store to the files if it has changed. Called between events only.
    void commit();

private:
    Files& files_;
    std::string fileName_;
    std::map<std::string, std::variant<Scalar, List>> values_;
    bool changed_ = false;
};

}  // namespace lk
