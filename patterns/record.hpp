#pragma once

// Short ways of writing a game's record.

#include <map>
#include <string>
#include <vector>

namespace lk {

using Names = std::vector<std::string>;

/// numbered("i", 1, 3, "_hit") is i1_hit, i2_hit, i3_hit.
Names numbered(const std::string& prefix, int first, int last, const std::string& suffix = "");
Names joined(std::initializer_list<Names> lists);

/// The kinds that share something.
using KindGroups = std::vector<std::pair<std::string, std::vector<int>>>;

/// Each kind's text, by kind.
std::map<int, std::string> byKind(const KindGroups& groups);
/// The same as a list whose entry 0 is empty.
Names itemNames(const KindGroups& groups);

}  // namespace lk
