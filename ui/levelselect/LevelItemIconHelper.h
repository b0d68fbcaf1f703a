#pragma once

namespace KelvoGame::Bubble::LevelSelect {

class MapLevelItem;
class UIMapLevelItem;

// Draws a map icon from its level's state: the open or locked picture, the stars of the best win
// (only on an open level) and the level number.
class LevelItemIconHelper {
public:
    LevelItemIconHelper() = delete;

    static void SetupDefaultUI(UIMapLevelItem& levelItemUI);
    static void SetupUI(MapLevelItem& mapLevelItem);
    // Three stars fan out from the middle one, two lean apart, one stands alone; any other count
    // changes nothing.
    static void SetupStar(UIMapLevelItem& levelItemUI, int starCount);
};

}  // namespace KelvoGame::Bubble::LevelSelect
