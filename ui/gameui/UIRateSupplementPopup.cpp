/*
 * Links its tap handler to the button from Start to OnDestroy and passes each tap on after the
 * click sound. The opener's listeners are cleared on disable, so they have to be added for each
 * showing.
 */
#include "ui/gameui/UIRateSupplementPopup.h"

#include "app/audio/AudioManager.h"
#include "engine/ui/Button.h"

namespace KelvoGame::Bubble::GameUI {

void UIRateSupplementPopup::Start() {
    if (engine::Button* button = m_buttonFree.get())
        button->onClick().Subscribe(this, &UIRateSupplementPopup::OnButtonRateClick);
}

void UIRateSupplementPopup::OnDestroy() {
    if (engine::Button* button = m_buttonFree.get())
        button->onClick().Unsubscribe(this, &UIRateSupplementPopup::OnButtonRateClick);
}

void UIRateSupplementPopup::OnDisable() {
    m_onButtonRateClickEvent.Clear();
}

void UIRateSupplementPopup::OnButtonRateClick() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Generic_Button_1);
    m_onButtonRateClickEvent.Raise();
}

}  // namespace KelvoGame::Bubble::GameUI
