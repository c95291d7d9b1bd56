#pragma once

#include <istream>

#include "tools/playtest/rig.hpp"

namespace lk {

/// Runs a play script, in the language of docs/play-scripts.md. Throws PlayFailure("LINE: ...") at the first line that
/// does not hold.
void runScript(Rig& rig, std::istream& script);

/// The words of a line, taken one by one. Each taking fails if the line has no such word.
class Words {
public:
    explicit Words(const std::string& line);

    bool empty() const { return rest_.empty(); }
    std::string word();
    double number();
    int whole();
    std::vector<int> wholes();
    /// Takes the next word if it is this one.
    bool take(const std::string& wanted);
    std::string rest() { return std::exchange(rest_, ""); }

private:
    std::string rest_;
};

/// Runs what follows "expect".
void runCheck(Rig& rig, Words& words);

}  // namespace lk
