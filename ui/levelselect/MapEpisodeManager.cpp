/*
 * Ties the map's level anchors to pooled icons and passes icon taps on as level names. SetupLevel
 * has to run first, since it makes the pool the icons come from. An anchor and its icon point at
 * each other, and the anchor's link decides whether an icon is made, refreshed or given back.
 */
#include "ui/levelselect/MapEpisodeManager.h"

#include "app/LevelManager.h"
#include "engine/pool/PoolSystem.h"
#include "engine/pool/TemplatePool.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/levelselect/LevelItemIconHelper.h"
#include "ui/levelselect/MapEpisode.h"
#include "ui/levelselect/MapLevelItem.h"
#include "ui/levelselect/UIMapLevelItem.h"

namespace KelvoGame::Bubble::LevelSelect {

void MapEpisodeManager::SetupLevel() {
    // The pool is made once, even if this runs again; the back links below are simply set anew.
    if (UIMapLevelItem* icon = m_levelIconTemplate.get(); icon && !m_levelIconTemplatePool)
        m_levelIconTemplatePool = engine::PoolSystem::Current().CreatePool(icon->gameObject(), 0, 0);
    for (const engine::Ref<MapEpisode>& episode : m_mapEpisodes)
        if (episode)
            for (const engine::Ref<MapLevelItem>& anchor : episode->m_levelItems)
                if (anchor) anchor->m_mapEpisode = episode;
}

MapLevelItem* MapEpisodeManager::GetMapLevelItem(int levelName) const {
    LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
    const LevelItemInfo* level = levels ? levels->GetlevelInfo(levelName) : nullptr;
    const int episodeName = level ? level->m_definition.m_episodeName : 0;
    const EpisodeInfo* episode = levels ? levels->GetEpisodeInfo(episodeName) : nullptr;
    if (!episode || episodeName > static_cast<int>(m_mapEpisodes.size())) return nullptr;
    // Episodes are numbered from 1 and the list from 0. If episode 3 starts at level 41, level 43
    // is found in m_mapEpisodes[2] at index 43 - 41 = 2.
    const MapEpisode* mapEpisode = m_mapEpisodes[episodeName - 1].get();
    const int index = levelName - episode->m_episodeDefinition.m_levelNameStart;
    // The scene may hold fewer anchors than the episode has levels; those levels have no place on
    // the map and give null.
    if (!mapEpisode || index < 0 || index >= static_cast<int>(mapEpisode->m_levelItems.size()))
        return nullptr;
    return mapEpisode->m_levelItems[index].get();
}

void MapEpisodeManager::CreateUIForAllLevel() {
    for (const engine::Ref<MapEpisode>& episode : m_mapEpisodes)
        if (episode)
            for (const engine::Ref<MapLevelItem>& anchor : episode->m_levelItems)
                if (anchor) CreateUIForLevel(*anchor);
}

void MapEpisodeManager::CreateUIForLevel(MapLevelItem& levelItem) {
    // An anchor that has its icon is left alone, so CreateUIForAllLevel can be called repeatedly.
    if (levelItem.m_ui) return;
    engine::TemplatePool* pool = m_levelIconTemplatePool.get();
    engine::GameObject* made = pool ? pool->Spawn(levelItem.m_cacheTr()) : nullptr;
    UIMapLevelItem* icon = made ? made->GetComponent<UIMapLevelItem>() : nullptr;
    if (!icon) {
        engine::Log::Error("MapEpisodeManager: no icon for level ", levelItem.m_levelName);
        return;
    }
    levelItem.m_ui = icon;
    // The tap handler finds the level through this link.
    icon->m_mapLevelItem = &levelItem;
    icon->m_cacheTr()->SetLocalPosition({0.0f, 0.0f, -1.0f});
    // A pooled icon can still carry handlers from an earlier use; left in place, they would answer
    // the tap too.
    icon->m_onClickedEvent.Clear();
    LevelItemIconHelper::SetupDefaultUI(*icon);
    icon->m_onClickedEvent.Subscribe(this, &MapEpisodeManager::OnLevelItemClick);
}

// Call it after the level's state has changed: an existing icon is set up again, a missing one is
// made.
void MapEpisodeManager::UpdateUIForLevel(int levelName) {
    MapLevelItem* anchor = GetMapLevelItem(levelName);
    if (!anchor) return;
    if (!anchor->m_ui)
        CreateUIForLevel(*anchor);
    else
        LevelItemIconHelper::SetupDefaultUI(*anchor->m_ui);
}

void MapEpisodeManager::RemoveUIForLevel(MapLevelItem& levelItem) {
    UIMapLevelItem* icon = levelItem.m_ui.get();
    if (!icon) return;
    // Both links are cut before the icon returns to the pool, so the anchor can get a new icon and
    // the pooled one no longer names a level.
    levelItem.m_ui = nullptr;
    icon->m_mapLevelItem = nullptr;
    icon->m_onClickedEvent.Unsubscribe(this, &MapEpisodeManager::OnLevelItemClick);
    if (engine::TemplatePool* pool = m_levelIconTemplatePool.get()) pool->Despawn(icon->gameObject());
}

// Removes the handler from the icons still in use, as an icon that outlives this manager would
// otherwise call into a destroyed object.
void MapEpisodeManager::OnDestroy() {
    for (const engine::Ref<MapEpisode>& episode : m_mapEpisodes)
        if (episode)
            for (const engine::Ref<MapLevelItem>& anchor : episode->m_levelItems)
                if (anchor && anchor->m_ui)
                    anchor->m_ui->m_onClickedEvent.Unsubscribe(this, &MapEpisodeManager::OnLevelItemClick);
}

void MapEpisodeManager::OnLevelItemClick(UIMapLevelItem& ui) {
    // A tap on an icon without an anchor is dropped.
    if (const MapLevelItem* anchor = ui.m_mapLevelItem.get())
        m_onLevelItemClickEvent.Raise(anchor->m_levelName);
}

}  // namespace KelvoGame::Bubble::LevelSelect
