/*
 * Wraps yaml-cpp nodes together with their file, so that bad input ends in an ArtError that names
 * the place. Lookups go through has() and operator[], and children carry the file on; the readers
 * of ids, points and spots build on these.
 */
#include "tools/baker/source.hpp"

#include <regex>

namespace lk::baker {

Source::Source(const std::filesystem::path& file) : file_(file) {
    try {
        node_ = YAML::LoadFile(file);
    } catch (const YAML::Exception& error) {
        throw ArtError(file, error.what());
    }
}

std::string Source::where() const {
    // Mark() counts lines from 0.
    return file_.string() + ':' + std::to_string(node_.Mark().line + 1);
}

Source Source::operator[](const std::string& key) const {
    if (!has(key)) fail("\"" + key + "\" is missing");
    return {file_, node_[key]};
}

std::vector<Source> Source::items(const std::string& key) const {
    std::vector<Source> list;
    if (!has(key)) return list;
    // A key that is present without a value fails here too, while entries() takes it as an empty
    // map.
    if (!(*this)[key].isList()) fail("\"" + key + "\" must be a list");
    for (const auto& item : node_[key]) list.push_back({file_, item});
    return list;
}

std::vector<std::pair<std::string, Source>> Source::entries() const {
    if (!node_.IsMap() && !node_.IsNull()) fail("a map is wanted here");
    std::vector<std::pair<std::string, Source>> list;
    Ids seen;
    for (const auto& entry : node_) {
        const auto key = entry.first.as<std::string>();
        if (!seen.insert(key).second) fail("duplicate name \"" + key + "\"");
        list.emplace_back(key, Source(file_, entry.second));
    }
    return list;
}

std::vector<std::pair<std::string, Source>> Source::entries(const std::string& key) const {
    if (!has(key)) return {};
    return (*this)[key].entries();
}

void Source::allow(std::initializer_list<std::string_view> keys) const {
    // entries() also rejects repeated keys and anything that isn't a map.
    for (const auto& [key, value] : entries()) {
        if (std::ranges::find(keys, key) == keys.end()) fail("unknown key \"" + key + "\"");
    }
}

std::vector<std::string> Source::ids(const std::string& key) const {
    if (!has(key)) return {};
    const Source value = (*this)[key];
    const std::regex range(R"((.*)\{(\d+)\.\.(\d+)\}(.*))");
    std::vector<std::string> list;
    // A single id is treated as a list of one.
    for (const auto& item : value.isList() ? items(key) : std::vector{value}) {
        const auto id = item.as<std::string>();
        std::smatch match;
        if (!std::regex_match(id, match, range)) {
            list.push_back(id);
            continue;
        }
        // "dial-{1..3}-on" gives dial-1-on, dial-2-on and dial-3-on; {3..1} gives nothing. The
        // first group is greedy, so of two ranges in one id just the last is spelt out.
        for (int n = std::stoi(match[2]); n <= std::stoi(match[3]); ++n) {
            list.push_back(match.str(1) + std::to_string(n) + match.str(4));
        }
    }
    return list;
}

std::vector<double> Source::numbers(std::size_t count) const {
    auto list = as<std::vector<double>>();
    if (list.size() != count) fail(std::to_string(count) + " numbers are wanted here");
    return list;
}

Point Source::point() const {
    const auto list = numbers(2);
    return {list[0], list[1]};
}

Spot Source::spot() const {
    // What isn't a list is taken as an element's id, even a bare number.
    if (isList()) return point();
    return as<std::string>();
}

}  // namespace lk::baker
