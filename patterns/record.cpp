/*
 * Expands short notations into full lists of names and into texts looked up by kind.
 */
#include "patterns/record.hpp"

namespace lk {

Names numbered(const std::string& prefix, int first, int last, const std::string& suffix) {
    Names names;
    for (int number = first; number <= last; ++number) {
        names.emplace_back(prefix).append(std::to_string(number)).append(suffix);
    }
    return names;
}

Names joined(std::initializer_list<Names> lists) {
    Names all;
    for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
    return all;
}

std::map<int, std::string> byKind(const KindGroups& groups) {
    std::map<int, std::string> texts;
    for (const auto& [text, kinds] : groups) {
        // A kind listed in two groups keeps the text of the later one.
        for (const int kind : kinds) texts[kind] = text;
    }
    return texts;
}

Names itemNames(const KindGroups& groups) {
    Names names(1);
    for (const auto& [kind, name] : byKind(groups)) {
        // The map runs in ascending order, so resizing fills the gaps with empty names: kinds 2
        // and 5 give six entries, with 1, 3 and 4 empty.
        names.resize(kind);
        names.push_back(name);
    }
    return names;
}

}  // namespace lk
