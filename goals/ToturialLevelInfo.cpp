/*
 * Loads the tutorial table on first use, drops the rows that name no tutorial and looks up a
 * level's popup in the rest.
 */
#include "goals/ToturialLevelInfo.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/storage/Resources.h"

namespace KelvoGame::Bubble::Play {

namespace {

bool IsTutorialPopup(UI::UIPopupNameType type) {
    // Relies on the tutorial popups standing next to each other in the enum; both ends are
    // included.
    return type >= UI::UIPopupNameType::Toturial1 && type <= UI::UIPopupNameType::Toturial7;
}

}  // namespace

const ToturialLevelInfo& ToturialLevelInfo::Instance() {
    // A function's static is set up once, so loading and its warnings happen on the first call
    // only.
    static const ToturialLevelInfo table = [] {
        ToturialLevelInfo loaded =
            engine::Resources::LoadRecord<ToturialLevelInfo>(AssetPath).value_or(ToturialLevelInfo{});
        loaded.DropUnknownRows();
        return loaded;
    }();
    return table;
}

void ToturialLevelInfo::DropUnknownRows() {
    std::erase_if(m_levelMapInfo, [](const LevelMapInfo& row) {
        if (IsTutorialPopup(row.toturialType)) return false;
        engine::Log::Warning("the tutorial table names popup ", static_cast<int>(row.toturialType),
                             " for level ", row.showAtLevel, ", which is no tutorial; the row is left out");
        return true;
    });
}

UI::UIPopupNameType ToturialLevelInfo::GetToturialPopupTypeByLevel(int level) const {
    // With two rows for one level the earlier one wins, so row order matters.
    const auto found = std::ranges::find(m_levelMapInfo, level, &LevelMapInfo::showAtLevel);
    return found == m_levelMapInfo.end() ? UI::UIPopupNameType::Other : found->toturialType;
}

}  // namespace KelvoGame::Bubble::Play
