/*
 * Copies the stored mute settings into two toggles, writes the player's changes back to the audio
 * manager, and leaves for the main menu on the back button. Start subscribes the handlers and
 * OnDestroy takes them off again. A widget or service that is absent is skipped without affecting
 * the others.
 */
#include "ui/menu/MenuButtonController.h"

#include "app/SceneManager.h"
#include "app/audio/AudioManager.h"
#include "core/CachedComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/menu/MenuButton.h"

namespace KelvoGame::Bubble::Menu {

void MenuButtonController::Start() {
    m_menuButton = GetComponent<MenuButton>();
    Audio::AudioManager* audio = Audio::AudioManager::Instance();
    if (engine::Toggle* music = m_musicToggle.get()) {
        // The toggle shows the opposite of mute. It is set without notifying, and before the
        // subscription, so that filling it in does not run OnMusicToggle and write the setting
        // back.
        if (audio) music->SetIsOnWithoutNotify(!audio->IsPrefsMusicMute());
        music->onValueChanged().Subscribe(this, &MenuButtonController::OnMusicToggle);
    }
    if (engine::Toggle* sound = m_soundToggle.get()) {
        if (audio) sound->SetIsOnWithoutNotify(!audio->IsPrefsSfxMute());
        sound->onValueChanged().Subscribe(this, &MenuButtonController::OnSoundToggle);
    }
    if (engine::Button* back = m_backButton.get())
        back->onClick().Subscribe(this, &MenuButtonController::OnBackClick);
}

void MenuButtonController::OnDestroy() {
    if (engine::Toggle* music = m_musicToggle.get())
        music->onValueChanged().Unsubscribe(this, &MenuButtonController::OnMusicToggle);
    if (engine::Toggle* sound = m_soundToggle.get())
        sound->onValueChanged().Unsubscribe(this, &MenuButtonController::OnSoundToggle);
    if (engine::Button* back = m_backButton.get())
        back->onClick().Unsubscribe(this, &MenuButtonController::OnBackClick);
}

void MenuButtonController::OnSoundToggle(bool on) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->SetSfxMute(!on);
}

void MenuButtonController::OnMusicToggle(bool on) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->SetMusicMute(!on);
}

void MenuButtonController::OnBackClick() {
    MenuButton* menu = m_menuButton.get();
    // Only a fully open menu reacts; while a sub-item is still moving, the tap is dropped. The
    // hide at the end takes the items out of Openned, so a quick second tap does not request the
    // scene again.
    if (!menu || menu->GetState() != PanelState::Openned) return;
    if (SceneManager* scenes = CachedComponent<SceneManager>::Instance())
        scenes->LoadScene(SceneInfo::Type::MainMenu, nullptr, MenuFadeIn);
    menu->HideAllItem(false);
}

}  // namespace KelvoGame::Bubble::Menu
