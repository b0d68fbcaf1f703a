#pragma once
#include <string>

namespace KelvoGame::Bubble {

// Level 5: a Collection level with its roof on row 2, three bubbles on the roof and one hanging below.
// It passes every check; tests break it one field at a time.
inline constexpr const char* kGoodLevel = R"({
    "m_levelName": 5, "randomColors": 3, "queue": 20, "targetCount": 11,
    "bubbleList": [
        {"color": 1, "type": 1, "attr": 0, "pos": {"x": 0, "y": 2}},
        {"color": 2, "type": 1, "attr": 0, "pos": {"x": 1, "y": 2}},
        {"color": 3, "type": 1, "attr": 0, "pos": {"x": 2, "y": 2}},
        {"color": 1, "type": 1, "attr": 0, "pos": {"x": 0, "y": 1}}
    ],
    "windMillDefinitionList": [], "version": 1, "m_episodeName": 1, "plotDialogId": 0,
    "tutorialDialogId": 0, "m_targetType": 4, "starLevel": [1000, 2000, 3000], "usedColors": [1, 2, 3],
    "pivotPoint": {"x": 0, "y": 0}, "roofPositionY": 2, "m_gameItems": [13, 10], "m_timeToUnlock": 0.0,
    "m_coinToUnlock": 0
})";

// One bubble record as level files write it.
inline std::string Bubble(int color, int type, int x, int y, int attr = 0) {
    return "{\"color\": " + std::to_string(color) + ", \"type\": " + std::to_string(type) +
           ", \"attr\": " + std::to_string(attr) + ", \"pos\": {\"x\": " + std::to_string(x) +
           ", \"y\": " + std::to_string(y) + "}}";
}

}  // namespace KelvoGame::Bubble
