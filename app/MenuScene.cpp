#include "app/MenuScene.h"

#include "app/AdjustEventInfo.h"
#include "app/SceneManager.h"
#include "app/audio/AudioManager.h"
#include "app/sdk/SdkSupportManager.h"
#include "core/CachedComponent.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "ui/UIManager.h"

namespace KelvoGame::Bubble {
namespace {

using SdkSupportNS::SdkSupportManager;

}  // namespace

void MenuScene::OnSceneReady() {
    BaseScene::OnSceneReady();
    SdkSupportManager* front = SdkSupportManager::Instance();
    if (!front) return;
    if (front->HaveIconAd())
        front->ShowDevIconAd(IconAdCentre.x * static_cast<float>(engine::Screen::width()),
                             IconAdCentre.y * static_cast<float>(engine::Screen::height()), IconAdSize,
                             IconAdSize);
    front->ExeActiveTaskReward();
    front->SendOnceEvent(AdjustEventInfo::Instance().m_android_Event_Entry_Menu_Scene);
}

void MenuScene::OnPlayButtonClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    if (!scenes || scenes->IsInSceneTransition()) return;
    if (SdkSupportManager* front = SdkSupportManager::Instance()) front->HideDevIconAd();
    scenes->LoadScene(SceneInfo::Type::Level, nullptr, PlayFadeIn);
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
