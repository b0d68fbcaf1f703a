/*
 * Draws an episode card from a stored copy of the episode's data. Storing new data changes nothing
 * on screen; UpdateEpisodeUI has to run afterwards, and it relies on Awake having found the grey
 * effect.
 */
#include "ui/levelselect/UIEpisodePage.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/gameui/UIGrayScaleImage.h"

namespace KelvoGame::Bubble::LevelSelect {

namespace {

std::string OutOf(int count, int total) {
    return std::to_string(count) + "/" + std::to_string(total);
}

}  // namespace

void UIEpisodePage::Awake() {
    _button = GetComponentInChildren<engine::Button>(true);
    m_grayScaleEffect = GetComponentInChildren<GameUI::UIGrayScaleImage>(true);
}

void UIEpisodePage::UpdateEpisodeUI() {
    const bool unlocked = _episodeInfo.m_episodeStatus.m_isUnlock;
    if (GameUI::UIGrayScaleImage* grey = m_grayScaleEffect.get()) grey->SetLevel(unlocked ? 0.0f : 1.0f);
    if (engine::GameObject* counters = m_episodeInfoObject.get()) counters->SetActive(unlocked);
    if (!unlocked) return;
    const int levels = _episodeInfo.m_episodeDefinition.GetLevelCount();
    if (engine::Text* text = m_unlockLevelCountText.get())
        text->SetText(OutOf(_episodeInfo.m_episodeStatus.m_passLevelCount, levels));
    // A level is worth up to three stars, so an episode of 20 levels with 45 stars collected reads
    // "45/60".
    if (engine::Text* text = m_collectedStarCountText.get())
        text->SetText(OutOf(_episodeInfo.m_episodeStatus.m_starCount, 3 * levels));
}

}  // namespace KelvoGame::Bubble::LevelSelect
