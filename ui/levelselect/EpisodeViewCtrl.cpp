/*
 * Pairs the episode cards in a pager with the level manager's episode list and runs an open and
 * close state machine around them. Init closes the panel and calls Layout, which binds the cards,
 * builds the page marks and refreshes the pager; ShowUI opens nothing unless that binding holds.
 * The pager's page change drives both the marks and the selection event, while a card's tap goes
 * through OnEpisodeItemClick. Opening and closing share one tween, m_fade, whose completion sets
 * the final state.
 */
#include "ui/levelselect/EpisodeViewCtrl.h"

#include "app/LevelManager.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/levelselect/UIEpisodePage.h"
#include "ui/scroll/PageScrollRect.h"
#include "ui/scroll/PageViewItem.h"

namespace KelvoGame::Bubble::LevelSelect {

namespace {

// Points into the manager's own list rather than at a copy; null means there is no manager, which
// is not the same as an empty list.
const std::vector<EpisodeInfo>* Episodes() {
    const LevelManager* levels = LevelManager::Instance();
    return levels ? &levels->m_episodeInfoList : nullptr;
}

engine::Toggle* MarkToggle(engine::Transform* mark) {
    return mark->GetComponentInChildren<engine::Toggle>(true);
}

}  // namespace

// Any missing link from pager to card gives 0, which cannot be mistaken for an episode that ShowUI
// accepts, since those start at 1.
int EpisodeViewCtrl::m_currentSelectedEpisodeName() const {
    const PageScrollRect* pager = m_pageScroll.get();
    const PageViewItem* page = pager ? pager->currentPageViewItem() : nullptr;
    const UIEpisodePage* card = page ? page->GetComponent<UIEpisodePage>() : nullptr;
    return card ? card->m_episodeInfo().m_episodeName : 0;
}

void EpisodeViewCtrl::Init() {
    // ShowUI acts only from Closed, so until this line has run it ignores every call.
    _state = PanelState::Closed;
    // Subscribed before Layout, so that a page change raised while Layout selects the first page
    // already reaches the handler.
    if (PageScrollRect* pager = m_pageScroll.get())
        pager->onCurrentPageViewItemChanged().Subscribe(this,
                                                        &EpisodeViewCtrl::OnCurrentLevelItemPageChanged);
    Layout();
}

void EpisodeViewCtrl::OnDestroy() {
    // The fade's completion holds a raw this, so the tween must not outlive the panel.
    m_fade.Kill();
    if (PageScrollRect* pager = m_pageScroll.get())
        pager->onCurrentPageViewItemChanged().Unsubscribe(this,
                                                          &EpisodeViewCtrl::OnCurrentLevelItemPageChanged);
}

void EpisodeViewCtrl::Layout() {
    gameObject()->SetActive(true);
    PageScrollRect* pager = m_pageScroll.get();
    if (pager) engine::LayoutRebuilder::MarkLayoutForRebuild(pager->rectTransform());
    m_itemList.clear();
    for (UIEpisodePage* card : GetComponentsInChildren<UIEpisodePage>())
        m_itemList.emplace_back(card);
    const std::vector<EpisodeInfo>* episodes = Episodes();
    // Cards and episodes are paired by index, so unequal counts leave no usable pairing: 4 cards
    // for 5 episodes bind none, and ShowUI then refuses to open.
    if (!episodes || m_itemList.size() != episodes->size()) {
        engine::Log::Error("Episode page is not match");
        m_itemList.clear();  // unbound: nothing below may read a card per episode
        return;
    }
    for (std::size_t i = 0; i < m_itemList.size(); ++i) {
        UIEpisodePage* card = m_itemList[i].get();
        card->SetEpisodeInfo((*episodes)[i]);
        if (engine::Button* button = card->m_button()) {
            // The lambda keeps a Ref, not the raw card; OnEpisodeItemClick accepts the null it
            // yields once the card is gone.
            button->onClick().Subscribe(engine::Delegate<void()>::FromCallable(
                [this, ref = engine::Ref<UIEpisodePage>(card)] { OnEpisodeItemClick(ref.get()); }));
        }
    }
    // Must come before SetCurrentPage: it switches every toggle off, which would wipe the current
    // page's mark, and the page handler ignores an index that has no mark yet.
    UpdatePagination();
    if (!pager) return;
    pager->ResetPageList();
    pager->UpdatePageList();
    if (!pager->pageViewItemList().empty()) pager->SetCurrentPage(0, true);
}

// Compares with the live list again, so cards bound earlier stop counting as bound if the number
// of episodes changes.
bool EpisodeViewCtrl::IsBound() const {
    const std::vector<EpisodeInfo>* episodes = Episodes();
    return episodes && !m_itemList.empty() && m_itemList.size() == episodes->size();
}

void EpisodeViewCtrl::UpdatePagination() {
    engine::RectTransform* marks = m_paginationRectTr.get();
    const PageScrollRect* pager = m_pageScroll.get();
    if (!marks || !pager || !pager->content()) return;
    const int pages = pager->content()->childCount();
    if (marks->childCount() == 0) {
        if (pages > 0) engine::Log::Error("EpisodeViewCtrl: no page mark to copy for ", pages, " pages");
        return;
    }
    while (marks->childCount() < pages)
        engine::Object::Instantiate(marks->GetChild(0)->gameObject(), marks);
    // Marks are added but not removed; surplus ones are hidden. With 3 pages and 5 marks, marks 3
    // and 4 go inactive.
    for (int i = 0; i < marks->childCount(); ++i) {
        engine::Transform* mark = marks->GetChild(i);
        mark->gameObject()->SetActive(i < pages);
        if (engine::Toggle* toggle = MarkToggle(mark)) toggle->SetIsOn(false);
    }
}

void EpisodeViewCtrl::OnEpisodeItemClick(UIEpisodePage* episodeItem) {
    if (!episodeItem || !episodeItem->m_episodeInfo().m_episodeStatus.m_isUnlock) return;
    m_onPlayerClickEpisodeEvent.Raise(episodeItem->m_episodeInfo().m_episodeName);
}

void EpisodeViewCtrl::OnCurrentLevelItemPageChanged(PageViewItem* curretPage) {
    engine::RectTransform* marks = m_paginationRectTr.get();
    if (!curretPage || !marks || curretPage->pageIndex() >= marks->childCount()) return;
    for (int i = 0; i < marks->childCount(); ++i) {
        if (engine::Toggle* toggle = MarkToggle(marks->GetChild(i)))
            toggle->SetIsOn(i == curretPage->pageIndex());
    }
    // Without listeners the card lookup is spared; the marks are already up to date here.
    if (m_onEpisodeSelectionChangeEvent.Count() == 0) return;
    if (const UIEpisodePage* card = curretPage->GetComponent<UIEpisodePage>())
        m_onEpisodeSelectionChangeEvent.Raise(card->m_episodeInfo().m_episodeName);
}

void EpisodeViewCtrl::ShowUI(int focusedEpisodeName, bool withAnim) {
    if (_state != PanelState::Closed) return;
    // Unbound cards, or an episode without a card, would leave the pager on no page.
    if (!IsBound() || focusedEpisodeName < 1 || focusedEpisodeName > static_cast<int>(m_itemList.size())) {
        engine::Log::Error("EpisodeViewCtrl: cannot show episode ", focusedEpisodeName, " with ",
                           m_itemList.size(), " bound cards");
        return;
    }
    _state = PanelState::Openning;
    gameObject()->SetActive(true);
    for (const engine::Ref<UIEpisodePage>& card : m_itemList) {
        if (UIEpisodePage* page = card.get()) page->UpdateEpisodeUI();
    }
    // Episode numbers start at 1 and pages at 0, so episode 3 opens page 2; the range check above
    // keeps the index within the cards.
    if (PageScrollRect* pager = m_pageScroll.get()) pager->SetCurrentPage(focusedEpisodeName - 1, true);
    engine::CanvasGroup* group = m_canvasGroup.get();
    if (!withAnim || !group) {
        SetOpened();
        return;
    }
    group->SetAlpha(kOpeningAlpha);
    m_fade = engine::DOFade(group, 1.0f, kFadeSeconds).OnComplete([this] { SetOpened(); });
}

void EpisodeViewCtrl::SetOpened() {
    _state = PanelState::Openned;
    if (engine::CanvasGroup* group = m_canvasGroup.get()) {
        // Set outright because an opening without animation runs no tween, and an earlier fade-out
        // leaves the alpha at 0.
        group->SetAlpha(1.0f);
        group->SetBlocksRaycasts(true);
    }
}

void EpisodeViewCtrl::HideUI(bool withAnim) {
    // Killing with completion runs SetOpened, so the state is Openned when the next check reads
    // it; otherwise a hide during the fade-in would be dropped.
    if (_state == PanelState::Openning) m_fade.Kill(true);
    if (_state != PanelState::Openned) return;
    _state = PanelState::Closing;
    engine::CanvasGroup* group = m_canvasGroup.get();
    // Taps stop when closing begins, not when the fade ends; SetOpened lets them through again.
    if (group) group->SetBlocksRaycasts(false);
    if (!withAnim || !group) {
        SetClosed();
        return;
    }
    m_fade = engine::DOFade(group, 0.0f, kFadeSeconds).OnComplete([this] { SetClosed(); });
}

void EpisodeViewCtrl::SetClosed() {
    gameObject()->SetActive(false);
    _state = PanelState::Closed;
}

}  // namespace KelvoGame::Bubble::LevelSelect
