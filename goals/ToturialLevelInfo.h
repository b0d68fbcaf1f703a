#pragma once
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "ui/UIPopupNameType.h"

namespace KelvoGame::Bubble::Play {

// The tutorial table "DB/ToturialLevelInfo": which tutorial popup a level shows when it starts.
struct ToturialLevelInfo {
    struct LevelMapInfo {
        UI::UIPopupNameType toturialType = UI::UIPopupNameType::Other;
        int showAtLevel = 0;  // the level's number, from 1
    };

    static constexpr std::string_view AssetPath = "DB/ToturialLevelInfo";

    std::vector<LevelMapInfo> m_levelMapInfo;

    // The table, read once; a missing or broken asset is said and reads as an empty table. Rows that
    // name no tutorial popup are said and left out.
    static const ToturialLevelInfo& Instance();
    // The first row's popup for the level; Other when no row names the level.
    UI::UIPopupNameType GetToturialPopupTypeByLevel(int level) const;
    // Rows naming a popup outside the tutorial popups are dropped, each with a warning.
    void DropUnknownRows();
};
KELVO_RECORD(ToturialLevelInfo::LevelMapInfo, toturialType, showAtLevel)
KELVO_RECORD(ToturialLevelInfo, m_levelMapInfo)

}  // namespace KelvoGame::Bubble::Play
