#pragma once
#include "app/EpisodeInfo.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {
class UIGrayScaleImage;
}

namespace KelvoGame::Bubble::LevelSelect {

// One card of the episode chooser, on an object that is also a page of the chooser's pager: greyed
// while its episode is locked, else showing the levels passed and the stars collected of it.
class UIEpisodePage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_episodeInfoObject;  // the two counters, shown when unlocked
    engine::Ref<engine::Text> m_unlockLevelCountText;
    engine::Ref<engine::Text> m_collectedStarCountText;

    engine::Button* m_button() const { return _button.get(); }
    const EpisodeInfo& m_episodeInfo() const { return _episodeInfo; }
    void SetEpisodeInfo(const EpisodeInfo& episodeInfo) { _episodeInfo = episodeInfo; }

    void UpdateEpisodeUI();

private:
    void Awake() override;

    engine::Ref<engine::Button> _button;
    EpisodeInfo _episodeInfo;
    engine::Ref<GameUI::UIGrayScaleImage> m_grayScaleEffect;
};

}  // namespace KelvoGame::Bubble::LevelSelect
