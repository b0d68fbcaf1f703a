/*
 * Moves the marker between level anchors by turning an anchor's world position into the map
 * content's local space. SpawnCharacterAt and MoveCharacterToLevel share one path, which either
 * jumps or starts a tween; the moving flag is true only for the tween, and the map screen waits on
 * it.
 */
#include "ui/levelselect/MapCharacter.h"

#include "core/CachedComponent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "ui/levelselect/MapEpisodeManager.h"
#include "ui/levelselect/MapLevelItem.h"
#include "ui/levelselect/UIMapCharacter.h"
#include "ui/map/MapContent.h"

namespace KelvoGame::Bubble::LevelSelect {

void MapCharacter::Start() {
    FindReferences();
}

// Fills only empty references. Each move calls it, so a move also works before Start has run.
void MapCharacter::FindReferences() {
    if (!m_episodeManager) m_episodeManager = CachedComponent<MapEpisodeManager>::Instance();
    if (!m_mapContent) m_mapContent = CachedComponent<MapContent>::Instance();
    if (!m_uiCharacter) m_uiCharacter = GetComponentInChildren<UIMapCharacter>(true);
}

void MapCharacter::SpawnCharacterAt(int levelName) {
    FindReferences();
    // Cleared first, so a level without an anchor leaves no stale item behind.
    m_currentLevelItem = nullptr;
    if (UIMapCharacter* view = m_uiCharacter.get()) view->gameObject()->SetActive(true);
    MoveCharacterToLevel(levelName, true);
}

void MapCharacter::MoveCharacterToLevel(int levelName, bool instant) {
    FindReferences();
    MapEpisodeManager* episodes = m_episodeManager.get();
    MapLevelItem* anchor = episodes ? episodes->GetMapLevelItem(levelName) : nullptr;
    UIMapCharacter* view = m_uiCharacter.get();
    // A level without an anchor changes nothing: position, current item and flag stay as they
    // were.
    if (!anchor || !view || !m_mapContent) return;
    const engine::Vector3 at =
        m_mapContent->m_cacheTr()->InverseTransformPoint(anchor->m_cacheTr()->position());
    const engine::Vector3 target{at.x, at.y, 0.0f};
    m_currentLevelItem = anchor;
    // An earlier walk must end here, or two tweens would pull the marker to different places.
    engine::Tweens::Kill(view->transform());
    if (instant) {
        view->transform()->SetLocalPosition(target);
        // The walk killed above may not have reported its end, so the flag is cleared here.
        _isMoving = false;
        return;
    }
    _isMoving = true;
    engine::Ref<MapCharacter> self = this;
    // Speed based, so WalkSpeed is not a duration: 3 map units take 3 seconds.
    engine::DOLocalMove(view->transform(), target, WalkSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self] {
            if (self) self->_isMoving = false;
        });
}

}  // namespace KelvoGame::Bubble::LevelSelect
