/*
 * Asks the level manager for the anchor's level on every call and gives null while no manager
 * exists.
 */
#include "ui/levelselect/MapLevelItem.h"

#include "app/LevelManager.h"

namespace KelvoGame::Bubble::LevelSelect {

LevelItemInfo* MapLevelItem::m_levelItemInfo() const {
    LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
    return levels ? levels->GetlevelInfo(m_levelName) : nullptr;
}

}  // namespace KelvoGame::Bubble::LevelSelect
