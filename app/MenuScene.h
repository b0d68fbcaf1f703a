#pragma once
#include "app/BaseScene.h"
#include "engine/math/Vector2.h"

namespace KelvoGame::Bubble {

// The root of the main menu. Once the menu is ready it puts up the icon advert, asks the Android
// layer for offer rewards still unpaid and sends the menu's once-per-install attribution event.
class MenuScene : public BaseScene {
public:
    // The icon advert, in screen pixels from the bottom-left corner: its centre as parts of the
    // screen, and its side.
    static constexpr engine::Vector2 IconAdCentre{0.85f, 0.8f};
    static constexpr float IconAdSize = 128.0f;
    static constexpr float PlayFadeIn = 0.5f;

    SceneInfo::Type SceneType() const override { return SceneInfo::Type::MainMenu; }
    void OnSceneReady() override;
    // To the level select, unless a switch is already under way.
    void OnPlayButtonClick();

private:
    // The back key asks the Android layer for its exit dialog.
    void Update() override;
};

}  // namespace KelvoGame::Bubble
