/*
 * Ties a popup's button and its main animation to two handlers for as long as the object lives.
 * The In and Out sets share one start handler, so arrival and departure sound alike. A tap asks
 * the manager to hide the popup and then records on the player that the task was shown.
 */
#include "ui/gameui/UITaskHintPopup.h"

#include "app/Player.h"
#include "app/audio/AudioManager.h"
#include "engine/ui/Button.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIInOutAnimation.h"

namespace KelvoGame::Bubble::GameUI {

namespace {

using UI::InOut::UIAnimationType;

}  // namespace

void UITaskHintPopup::Awake() {
    if (engine::Button* button = m_buttonBg.get()) button->onClick().Subscribe(this, &UITaskHintPopup::OnTap);
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this))
        for (UIAnimationType type : {UIAnimationType::In, UIAnimationType::Out})
            main->GetAnimationSet(type).m_onAnimtionStartEvent.Subscribe(this,
                                                                         &UITaskHintPopup::OnPopupMoves);
}

// Mirrors Awake entry for entry. The button and the animation are looked up again because Awake
// keeps no pointer to them, and either may be missing by now.
void UITaskHintPopup::OnDestroy() {
    if (engine::Button* button = m_buttonBg.get())
        button->onClick().Unsubscribe(this, &UITaskHintPopup::OnTap);
    if (UI::InOut::UIInOutAnimation* main = UI::MainAnimationOf(*this))
        for (UIAnimationType type : {UIAnimationType::In, UIAnimationType::Out})
            main->GetAnimationSet(type).m_onAnimtionStartEvent.Unsubscribe(this,
                                                                           &UITaskHintPopup::OnPopupMoves);
}

// The popup is hidden by its name and the mark is set on the player separately, so a missing
// manager does not stop the mark.
void UITaskHintPopup::OnTap() {
    if (UI::UIManager* manager = UI::UIManager::Instance())
        manager->HidePopup(UI::UIPopupNameType::TaskHint, false);
    if (Player* player = Player::Instance()) player->MarkFirstShowTask();
}

void UITaskHintPopup::OnPopupMoves(const UI::InOut::InOutAnimationSetInfo&, bool) {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance())
        audio->PlaySound(Audio::SfxSoundType::Sfx_Show_Dialog);
}

}  // namespace KelvoGame::Bubble::GameUI
