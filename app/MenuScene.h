#pragma once
#include "app/BaseScene.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble {

// The root of the main menu. It streams its picture over the whole screen, starts the level music,
// reveals its buttons half a second after the kernel is ready, puts up the icon advert, asks the
// Android layer for offer rewards still unpaid and sends the menu's once-per-install attribution
// event. The back key asks the Android layer for its exit dialog.
class MenuScene : public BaseScene {
public:
    static constexpr float RevealDelay = 0.5f;
    static constexpr float LevelSelectFadeIn = 0.5f;
    static constexpr float DevIconSize = 96.0f;  // pixels, when the icon advert opens on a tap
    static constexpr int RatedLevelMark = 6;

    // The live menu, set when created.
    static inline engine::Ref<MenuScene> Instance;

    engine::Ref<engine::Text> m_version;
    engine::Ref<engine::Button> m_devButton;
    engine::Ref<engine::Camera> _mainCamera;
    engine::Ref<engine::GameObject> _uiContentGO;  // shown 0.5 s after the kernel is ready
    engine::Ref<engine::SpriteRenderer> backgroundSprite;
    // True: the icon advert opens on a tap of the developer button; false: the Android layer draws
    // it over the button's place on the screen.
    bool isUseDevBtn = true;

    engine::Camera* mainCamera() const { return _mainCamera.get(); }

    SceneInfo::Type SceneType() const override { return SceneInfo::Type::MainMenu; }
    void OnKernelLoaded() override;
    engine::Routine SetupSceneAsync(std::shared_ptr<SceneSettings> settings) override;
    engine::Routine UnLoadSceneAsync() override;
    void OnSceneReady() override;

    // To the level select, unless a switch is already under way.
    void OnPlayBtnClicked();
    void OnRateClicked();
    void OnLeaderboardClicked();
    void OnDevIconClk();
    void UpdateDevIconAdsVisible(bool show);
    void SetupBackground();

private:
    void Awake() override;
    void Update() override;

    engine::Routine _OpenScene();
    engine::Routine LoadBackground();

    bool m_isLeaving = false;  // the level select has been asked for
};

}  // namespace KelvoGame::Bubble
