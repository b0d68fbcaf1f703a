/*
 * Turns a tap on the button into an event that carries the item itself, so one listener can serve
 * many items and tell them apart. The lock and star setters only switch parts of the picture, and
 * a part the scene left out is skipped.
 */
#include "ui/levelselect/UILevelItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/levelselect/UILevelItemStarCtrl.h"

namespace KelvoGame::Bubble::LevelSelect {

void UILevelItem::Start() {
    if (engine::Button* button = m_button.get()) button->onClick().Subscribe(this, &UILevelItem::OnClick);
}

void UILevelItem::OnDestroy() {
    if (engine::Button* button = m_button.get()) button->onClick().Unsubscribe(this, &UILevelItem::OnClick);
}

void UILevelItem::OnClick() {
    m_onClickEvent.Raise(*this);
}

void UILevelItem::SetLocked(bool locked) {
    if (engine::GameObject* lock = m_lockObject.get()) lock->SetActive(locked);
    if (engine::GameObject* open = m_unlockObject.get()) open->SetActive(!locked);
}

// Star k is lit when the count exceeds k: a count of 2 lights stars 0 and 1 and leaves star 2 off.
void UILevelItem::SetStar(int starCount) {
    if (UILevelItemStarCtrl* stars = m_starCtrl.get())
        for (int k = 0; k < 3; ++k)
            stars->SetOn(k, starCount > k);
}

}  // namespace KelvoGame::Bubble::LevelSelect
