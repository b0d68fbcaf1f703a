#pragma once
#include "engine/scene/Ref.h"
#include "ui/levelselect/LevelSelectUI.h"

namespace engine {
class Button;
class Canvas;
}  // namespace engine

namespace KelvoGame::Bubble::LevelSelect {

class LevelItemViewCtrl;

// The paged-grid style of the level select: the streamed background picture, then the panel of level
// pages slid in on the focused level's page.
class LevelGridUIManager : public LevelSelectUI {
public:
    static constexpr float MenuFadeIn = 0.25f;
    static constexpr float LockPunch = 12.0f;  // how far a locked button shakes, canvas units

    engine::Ref<engine::Canvas> m_UICanvas;
    engine::Ref<LevelItemViewCtrl> m_levelItemViewCtrl;
    engine::Ref<engine::Button> m_buttonBack;

    engine::Routine SetupCoroutine() override;
    void OnLevelSceneQuit() override {}
    engine::Routine ShowUICoroutine() override;

private:
    void Start() override;
    void OnDestroy() override;
    void OnScreenOpened() override;
    void ShowLevelLocked(int levelName) override;
    void OnBackButton();
};

}  // namespace KelvoGame::Bubble::LevelSelect
