#include "ui/levelselect/DynamicMapBackground.h"

#include "core/RangeTriggerClient.h"
#include "engine/render/ImageResources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
#include "ui/map/MapRenderer.h"

namespace KelvoGame::Bubble::LevelSelect {

void DynamicMapBackground::Awake() {
    m_mapRenderer = GetComponent<MapRenderer>();
    m_trigger = GetComponent<RangeTrigger::RangeTriggerClient>();
    if (!m_mapRenderer || !m_trigger) {
        engine::Log::Error("DynamicMapBackground: '", name(),
                           "' needs a MapRenderer and a RangeTriggerClient beside it");
        return;
    }
    // A tile that already shows its picture counts as in view, so the first range test releases it
    // only if it lies outside; one that starts empty counts as out of view, so that test loads it
    // when it lies inside.
    m_trigger->m_isVisible = HoldsSprite();
    m_isLoading = false;
    m_isReleasing = false;
}

void DynamicMapBackground::Start() {
    if (m_trigger)
        m_trigger->m_onRangeVisibilityEvent.Subscribe(this, &DynamicMapBackground::OnVisibleChanged);
}

void DynamicMapBackground::OnDestroy() {
    if (m_trigger)
        m_trigger->m_onRangeVisibilityEvent.Unsubscribe(this, &DynamicMapBackground::OnVisibleChanged);
}

bool DynamicMapBackground::HoldsSprite() const {
    return m_mapRenderer && m_mapRenderer->m_spriteRenderer && m_mapRenderer->m_spriteRenderer->sprite();
}

void DynamicMapBackground::OnVisibleChanged(RangeTrigger::RangeTriggerClient& trigger) {
    if (trigger.m_isVisible) {
        if (m_isReleasing) {
            StopRoutine(m_releaseCoroutine);
            m_releaseCoroutine = {};
            m_isReleasing = false;  // back in time: the picture stays
        } else if (!HoldsSprite()) {
            StartLoad();
        }
    } else {
        if (m_isLoading) {
            StopRoutine(m_loadingCoroutine);
            m_loadingCoroutine = {};
            m_isLoading = false;  // gone before it was wanted: nothing is read
        } else if (HoldsSprite()) {
            StartRelease();
        }
    }
}

void DynamicMapBackground::StartLoad() {
    if (m_isLoading) return;
    if (m_delayToLoad > 0.0f) {
        m_isLoading = true;
        m_loadingCoroutine = StartRoutine(LoadingCoroutine());
    } else {
        Load();
    }
}

void DynamicMapBackground::StartRelease() {
    if (m_isReleasing) return;
    m_isReleasing = true;
    m_releaseCoroutine = StartRoutine(ReleaseCoroutine());
}

void DynamicMapBackground::Load() {
    if (!m_mapRenderer || !m_mapRenderer->m_spriteRenderer) return;
    // A missing picture is logged by the loader; the tile stays empty and the map stays usable.
    m_mapRenderer->m_spriteRenderer->SetSprite(engine::ImageResources::LoadSprite(m_mapRenderer->m_filePath));
}

engine::Routine DynamicMapBackground::LoadingCoroutine() {
    if (m_delayToLoad > 0.0f) co_yield engine::Wait::Seconds(m_delayToLoad);
    Load();
    m_isLoading = false;
    m_loadingCoroutine = {};
}

engine::Routine DynamicMapBackground::ReleaseCoroutine() {
    if (m_delayToRelease > 0.0f) co_yield engine::Wait::Seconds(m_delayToRelease);
    // Only the renderer's hold is dropped: the picture leaves memory once nothing else shows it.
    if (m_mapRenderer && m_mapRenderer->m_spriteRenderer) m_mapRenderer->m_spriteRenderer->SetSprite(nullptr);
    m_isReleasing = false;
    m_releaseCoroutine = {};
}

}  // namespace KelvoGame::Bubble::LevelSelect
