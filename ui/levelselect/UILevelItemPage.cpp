/*
 * Fills a grid page with consecutive levels and reports taps as level numbers. Enabling the page
 * collects the buttons once; after that the level range has to be set before UpdateLevelItemUI,
 * which in turn has to run before PlayAnim, as the drop covers only slots that are showing. A
 * button's place in the list is the one link between it and its level, both for drawing and for
 * taps.
 */
#include "ui/levelselect/UILevelItemPage.h"

#include <string>

#include "app/LevelManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/levelselect/UILevelItem.h"
#include "ui/scroll/PageViewItem.h"

namespace KelvoGame::Bubble::LevelSelect {

void UILevelItemPage::Awake() {
    _pageItem = GetComponent<PageViewItem>();
}

void UILevelItemPage::OnEnable() {
    Init();
}

void UILevelItemPage::OnDestroy() {
    for (const engine::Ref<UILevelItem>& item : _itemList)
        if (item) item->m_onClickEvent.Unsubscribe(this, &UILevelItemPage::OnItemClick);
}

void UILevelItemPage::Init() {
    if (m_hasItemList) return;
    // Set before the grid check, so the work is tried once even on a page without a grid, and a
    // page enabled again does not subscribe twice.
    m_hasItemList = true;
    engine::GridLayoutGroup* grid = m_groupLayout.get();
    if (!grid) return;
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(m_columnCount);
    engine::Transform* cells = grid->transform();
    for (int i = 0; i < cells->childCount(); ++i) {
        auto* item = cells->GetChild(i)->gameObject()->GetComponent<UILevelItem>();
        // A child without a level button still takes an entry, as null, so the places of the
        // buttons after it stay equal to their child index.
        _itemList.emplace_back(item);
        if (item) item->m_onClickEvent.Subscribe(this, &UILevelItemPage::OnItemClick);
    }
}

void UILevelItemPage::Init(int episodeName, int levelNameStart, int levelNameEnd) {
    m_episodeName = episodeName;
    m_levelNameStart = levelNameStart;
    m_levelNameEnd = levelNameEnd;
}

void UILevelItemPage::UpdateLevelItemUI() {
    LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
    for (std::size_t i = 0; i < _itemList.size(); ++i) {
        UILevelItem* item = _itemList[i].get();
        if (!item) continue;
        // With a first level of 21, slot 3 shows level 24; with an end of 41, slot 20 would be
        // level 41 and is hidden.
        const int level = m_levelNameStart + static_cast<int>(i);
        const LevelItemStatus* status =
            levels && level < m_levelNameEnd ? levels->GetLevelStatus(level) : nullptr;
        if (engine::RectTransform* root = item->m_rootRectTr.get())
            root->gameObject()->SetActive(status != nullptr);
        if (!status) continue;
        item->SetLocked(!status->m_isUnlocked);
        item->SetStar(status->m_highestStars);
        if (engine::Text* number = item->m_levelName.get()) number->SetText(std::to_string(level));
    }
}

void UILevelItemPage::OnItemClick(UILevelItem& item) {
    for (std::size_t i = 0; i < _itemList.size(); ++i)
        if (_itemList[i] == &item) OnLevelItemClick(static_cast<int>(i));
}

void UILevelItemPage::OnLevelItemClick(int index) {
    m_onLevelItemClickEvent.Raise(m_levelNameStart + index);
}

void UILevelItemPage::PlayAnim() {
    StartRoutine(DropIn());
}

engine::Routine UILevelItemPage::DropIn() {
    if (m_animDelay > 0.0f) co_yield engine::Wait::Seconds(m_animDelay);
    for (std::size_t i = 0; i < _itemList.size(); ++i) {
        engine::RectTransform* root = _itemList[i] ? _itemList[i]->m_rootRectTr.get() : nullptr;
        // The first missing or hidden slot ends the whole drop, not just its own turn.
        if (!root || !root->gameObject()->activeSelf()) break;
        const int n = static_cast<int>(i);
        // Each step right or down adds DropDuration / m_animFactor, 0.05 s by default, so the drop
        // runs diagonally. Slot 6 is row 1, column 2: 0.25 + (0.6 + 1.2) / 12 = 0.4 s, the same as
        // slot 3. This comes on top of the wait at the start of the routine.
        const float delay = m_animDelay + (DropDuration * static_cast<float>(n / DelayColumns) +
                                           DropDuration * static_cast<float>(n % DelayColumns)) /
                                              m_animFactor;
        root->SetAnchoredPosition({0.0f, DropHeight});
        engine::DOAnchorPosY(root, 0.0f, DropDuration).SetEase(engine::Ease::OutBounce).SetDelay(delay);
    }
}

}  // namespace KelvoGame::Bubble::LevelSelect
