/*
 * Fills a popup from the catalogue entry of one item type and hides it when its continue button is
 * clicked. Filling uses nothing that Start sets up, so SetItemType may come before or after it.
 */
#include "ui/gameui/UIUnlockItemPopup.h"

#include "app/GameItemInfo.h"
#include "app/ResourceManager.h"
#include "engine/render/ImageResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/UIPopup.h"
#include "ui/inout/UIButton.h"

namespace KelvoGame::Bubble::GameUI {

void UIUnlockItemPopup::Start() {
    if (UI::InOut::UIButton* button = m_continueButton.get())
        button->m_onClickEvent.Subscribe(this, &UIUnlockItemPopup::OnContinueClick);
}

void UIUnlockItemPopup::OnDestroy() {
    if (UI::InOut::UIButton* button = m_continueButton.get())
        button->m_onClickEvent.Unsubscribe(this, &UIUnlockItemPopup::OnContinueClick);
}

void UIUnlockItemPopup::SetItemType(GameItem::Type type) {
    const ResourceManager* resources = ResourceManager::Instance();
    // An absent resource manager, catalogue or entry ends as a null item; the return below then
    // leaves the texts and the icon as they were, even if they belong to an earlier item.
    const GameItemInfo::Item* item =
        resources && resources->m_gameItemInfo ? resources->m_gameItemInfo->GetItemInfo(type) : nullptr;
    if (!item) return;
    if (engine::Text* title = m_titleText.get()) title->SetText(item->m_unlockTitle);
    if (engine::Image* image = m_itemImage.get())
        image->SetSprite(engine::ImageResources::LoadSprite(item->m_icon));
    if (engine::Text* desc = m_descText.get()) desc->SetText(item->m_unlockDesc);
}

// Hands the manager the popup component found on this object, so no popup name is needed.
void UIUnlockItemPopup::OnContinueClick() {
    if (UI::UIManager* manager = UI::UIManager::Instance())
        manager->HidePopup(GetComponent<UI::UIPopup>(), false);
}

}  // namespace KelvoGame::Bubble::GameUI
