/*
 * Holds a save's values in memory between one read, in the constructor, and a write of the whole
 * object in commit. Changes are noted in changed_, so a commit with nothing new writes nothing.
 * Whatever the file holds beyond booleans, ints, strings and flat lists of them becomes an empty
 * value.
 */
#include "runtime/store.hpp"

#include <limits>
#include <nlohmann/json.hpp>

namespace lk {
namespace {

using Json = nlohmann::json;

Store::Scalar scalarFrom(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_string()) return json.get<std::string>();
    // Every whole number that a value can hold reads back; a larger one is no value.
    constexpr auto largest = std::numeric_limits<int>::max();
    // The parser gives whole numbers from 0 up as unsigned, and is_number_integer is true for
    // those too, so they are tested first. 3000000000 exceeds the largest int and, like 1.5, ends
    // as nothing.
    if (json.is_number_unsigned()) {
        if (json.get<std::uint64_t>() <= std::uint64_t(largest)) return json.get<int>();
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= largest) return static_cast<int>(number);
    }
    return {};
}

struct ToJson {
    // What was read as nothing is therefore written back as null.
    Json operator()(std::monostate /*nothing*/) const { return nullptr; }
    Json operator()(bool value) const { return value; }
    Json operator()(int value) const { return value; }
    Json operator()(const std::string& value) const { return value; }
    Json operator()(const Store::Scalar& value) const { return std::visit(*this, value); }
    Json operator()(const Store::List& list) const {
        Json json = Json::array();
        for (const auto& item : list) json.push_back((*this)(item));
        return json;
    }
};

}  // namespace

Store::Store(Files& files, Log& log, std::string fileName) : files_(files), fileName_(std::move(fileName)) {
    const auto text = files_.readSave(fileName_);
    if (!text) return;
    const Json json = Json::parse(*text, nullptr, false);
    // With exceptions off, a failed parse gives a discarded value, which is no object, so garbled
    // text and a valid [1] both end here.
    if (!json.is_object()) {
        log.notice("the save " + fileName_ + " cannot be read, and is set aside");
        files_.setSaveAside(fileName_);
        return;
    }
    for (const auto& entry : json.items()) {
        if (entry.value().is_array()) {
            List list;
            for (const auto& item : entry.value()) list.push_back(scalarFrom(item));
            values_[entry.key()] = std::move(list);
        } else {
            values_[entry.key()] = scalarFrom(entry.value());
        }
    }
}

void Store::setAside() {
    files_.setSaveAside(fileName_);
    values_.clear();
    changed_ = false;
}

void Store::keepOnly(const std::function<bool(const std::string& key)>& known) {
    // The erasing stands left of the ||, so that it runs even when changed_ is already true.
    changed_ = std::erase_if(values_, [&](const auto& entry) { return !known(entry.first); }) > 0 || changed_;
}

void Store::set(const std::string& key, std::variant<Scalar, List> value) {
    auto& held = values_[key];
    // A new key starts as an empty value, so a real one counts as a change; setting what is
    // already held does not.
    changed_ = changed_ || held != value;
    held = std::move(value);
}

void Store::clear() {
    changed_ = changed_ || !values_.empty();
    values_.clear();
}

std::optional<std::string> Store::json(const std::string& key) const {
    if (!values_.contains(key)) return std::nullopt;
    return std::visit(ToJson{}, values_.at(key)).dump();
}

void Store::commit() {
    if (!std::exchange(changed_, false)) return;
    Json json = Json::object();
    for (const auto& [key, value] : values_) json[key] = std::visit(ToJson{}, value);
    files_.writeSave(fileName_, json.dump());
}

}  // namespace lk
