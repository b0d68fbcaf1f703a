#pragma once
#include <string>

namespace KelvoGame::Bubble {

// One reason a level or the level header cannot ship, e.g.
// "level 7: bubbleList[3].color: colour 9 is out of range 0-7".
struct LevelProblem {
    std::string where;  // "level 7" or "level header"
    std::string field;  // the field as written in the file, with its index
    std::string message;

    std::string ToString() const { return where + ": " + field + ": " + message; }
};

}  // namespace KelvoGame::Bubble
