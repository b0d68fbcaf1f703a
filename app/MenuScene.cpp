/*
 * Runs the main menu from set-up to leaving. Set-up hides the top bar, waits for the background
 * picture, then turns on the camera, music and banner; the buttons are revealed separately by a
 * delay that starts when the kernel is loaded. The icon advert goes up when the scene is ready and
 * comes down on leaving. Singletons and scene references are checked for null at each use, so a
 * missing service only drops its own step.
 */
#include "app/MenuScene.h"

#include "app/AdjustEventInfo.h"
#include "app/CoverFit.h"
#include "app/KvRating.h"
#include "app/LevelManager.h"
#include "app/Player.h"
#include "app/SceneManager.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/GameAnalyticsManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "core/CachedComponent.h"
#include "core/GameUtil.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRequest.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/gameui/UITopBar.h"

namespace KelvoGame::Bubble {
namespace {

using SdkSupportNS::SdkSupportManager;

void PlayClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
}

SceneManager* Scenes() {
    return CachedComponent<SceneManager>::Instance();
}

}  // namespace

void MenuScene::Awake() {
    Instance = this;
    engine::Button* dev = m_devButton.get();
    if (!dev) return;
    if (isUseDevBtn) dev->onClick().Subscribe(this, &MenuScene::OnDevIconClk);
    // Only the button and its image are switched off, not the object: UpdateDevIconAdsVisible
    // still measures its rectangle to place the advert when isUseDevBtn is false.
    dev->SetEnabled(isUseDevBtn);
    if (auto* image = dev->GetComponent<engine::Image>()) image->SetEnabled(isUseDevBtn);
}

void MenuScene::OnKernelLoaded() {
    BaseScene::OnKernelLoaded();
    StartRoutine(_OpenScene());
}

engine::Routine MenuScene::_OpenScene() {
    co_yield engine::Wait::Seconds(RevealDelay);
    if (engine::GameObject* content = _uiContentGO.get()) content->SetActive(true);
}

// Both run on the scene loader's object, which outlives the menu: a menu left in the meantime ends them.
engine::Routine MenuScene::SetupSceneAsync(std::shared_ptr<SceneSettings>) {
    engine::Log::Info("Menu Scene, Setup Scene");
    if (GameUI::UITopBar* bar = CachedComponent<GameUI::UITopBar>::Instance()) bar->Hide(true);
    // This routine can outlive the menu, so after a wait the members may be touched only if this
    // reference still holds.
    const engine::Ref<MenuScene> self = this;
    // LoadBackground also ends when the picture cannot be read, so the camera, music and banner
    // below do not depend on it.
    co_yield LoadBackground();
    if (!self) co_return;
    if (engine::Camera* camera = _mainCamera.get()) camera->SetEnabled(true);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlayMusic(Audio::MusicType::Level);
    // While the last unlocked level is still 1 or lower, the player is reported to analytics as
    // level 0.
    if (const LevelManager* levels = LevelManager::Instance(); levels && levels->m_lastUnlockLevelName <= 1)
        if (Analytics::GameAnalyticsManager* analytics = Analytics::GameAnalyticsManager::Instance())
            analytics->SetPlayerLevel(0);
    if (SdkSupportManager* front = SdkSupportManager::Instance()) {
        const Player* player = Player::Instance();
        // Without a player object the no-ad mode is unknown and the banner is shown.
        if (player && player->IsNoAdMode())
            front->HideBanner();
        else
            front->ShowBanner();
    }
}

engine::Routine MenuScene::LoadBackground() {
    // The desktop reads the picture as a plain file path: no "file://" in front.
    auto request =
        engine::TextureRequest::Get(GameUtil::GetStreamAssetFullPath("MainMenu", "menu_scene.jpg"));
    // Taken before the wait, since this routine needs its own check: the caller's comes only after
    // this one has ended.
    const engine::Ref<MenuScene> self = this;
    co_yield engine::AsyncOperationPtr(request);
    if (!self) co_return;
    engine::SpriteRenderer* renderer = backgroundSprite.get();
    if (!request->texture() || !renderer) co_return;  // the request has logged why
    renderer->SetSprite(engine::Sprite::Create(request->texture()));
    SetupBackground();
    engine::Log::Info("Menu Scene, LoadBackground================>waiting start ");
}

void MenuScene::SetupBackground() {
    if (engine::SpriteRenderer* renderer = backgroundSprite.get())
        CoverCameraAtOrigin(*renderer, _mainCamera.get());
}

engine::Routine MenuScene::UnLoadSceneAsync() {
    // OnPlayBtnClicked has already done this for a tap on play; here it covers every unload of the
    // menu, and repeating it just hides the same things again.
    UpdateDevIconAdsVisible(false);
    co_return;
}

void MenuScene::OnSceneReady() {
    BaseScene::OnSceneReady();
    UpdateDevIconAdsVisible(true);
    SdkSupportManager* front = SdkSupportManager::Instance();
    // Neither the reward request nor the entry event happens without the SDK manager.
    if (!front) return;
    front->ExeActiveTaskReward();
    front->SendOnceEvent(AdjustEventInfo::Instance().m_android_Event_Entry_Menu_Scene);
}

void MenuScene::OnPlayBtnClicked() {
    PlayClickSound();
    SceneManager* scenes = Scenes();
    // The switch only counts as under way once the fade-in is over; a second tap during the fade
    // would be refused with an error.
    if (!scenes || scenes->IsInSceneTransition() || m_isLeaving) return;
    // Set before the load is asked for and not cleared again in this menu, so later taps only make
    // the click sound.
    m_isLeaving = true;
    // The icon goes at the tap, ahead of the 0.5 s fade-in, instead of waiting for the unload.
    UpdateDevIconAdsVisible(false);
    // With null settings the level select's m_sceneSetting is null too, which tells it that the
    // player does not come from a play.
    scenes->LoadScene(SceneInfo::Type::Level, nullptr, LevelSelectFadeIn);
}

void MenuScene::OnRateClicked() {
    PlayClickSound();
    // The mark only ever raises the stored value: 0 becomes 6, while 12 stays 12. It also moves
    // the levels at which Player asks for a rating.
    if (Player* player = Player::Instance()) player->RecordUserRatedLevel(RatedLevelMark);
    // Set before the rating opens, so it is already in place when the player comes back to the
    // game.
    if (SdkSupportManager* front = SdkSupportManager::Instance()) front->SetResumeAdOffNextTime();
    KvRating::ShowRating();
}

void MenuScene::OnLeaderboardClicked() {
    PlayClickSound();
    if (SdkSupportManager* front = SdkSupportManager::Instance()) front->SetResumeAdOffNextTime();
}

void MenuScene::OnDevIconClk() {
    // Opens at the origin with a fixed size; the button's own place is used only when isUseDevBtn
    // is false.
    if (SdkSupportManager* front = SdkSupportManager::Instance())
        front->ShowDevIconAd(0.0f, 0.0f, DevIconSize, DevIconSize);
}

// Hiding clears both forms, the host's icon and the button, whichever is in use. Showing takes one
// path: with isUseDevBtn the button appears only if an icon advert is there, otherwise the host
// draws the advert over the button's rectangle.
void MenuScene::UpdateDevIconAdsVisible(bool show) {
    SdkSupportManager* front = SdkSupportManager::Instance();
    engine::Button* dev = m_devButton.get();
    if (!show) {
        if (front) front->HideDevIconAd();
        if (dev) dev->gameObject()->SetActive(false);
        return;
    }
    const bool has = front && front->HaveIconAd();
    engine::Log::Info("UpdateDevIconAdsVisible:====>", has, " isUseDevBtn =", isUseDevBtn);
    if (isUseDevBtn) {
        if (dev) dev->gameObject()->SetActive(has);
        return;
    }
    auto* place = dev ? dynamic_cast<engine::RectTransform*>(dev->transform()) : nullptr;
    if (!has || !place) return;
    const engine::Canvas* canvas = dev->GetComponentInParent<engine::Canvas>();
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // Measured through the root canvas's camera; with no canvas above the button, a null camera is
    // passed.
    const engine::Rect rect = GameUtil::GetScreenRect(*place, root ? root->worldCamera() : nullptr);
    // The advert is square, sized by the height alone and placed by its centre. A rectangle at
    // 200, 40 that is 100 wide and high, with a scale of 0.8, gives centre 250, 90 and size 80.
    const float size = rect.height * place->localScale().y;
    front->ShowDevIconAd(rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f, size, size);
}

void MenuScene::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    // A popup on the stack took the key before the menu sees it.
    if (const UI::UIManager* popups = CachedComponent<UI::UIManager>::Instance();
        popups && popups->BackKeyTaken())
        return;
    if (SdkSupportManager* front = SdkSupportManager::Instance()) front->ShowExitDialog();
}

}  // namespace KelvoGame::Bubble
