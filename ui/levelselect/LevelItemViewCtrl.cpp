/*
 * Shows one episode's levels as pooled pages in a pager, with page marks or a text counter for the
 * current page. ShowUI builds the pages when the episode changes, refreshes the pager's list,
 * moves to the page of the focused level and then animates the panel in; Init must have run first,
 * since it creates the pool and sets the Closed state that ShowUI requires. Level ranges are
 * half-open throughout: the end number is the first level no longer included. Taps travel from a
 * page through this view to its own click event.
 */
#include "ui/levelselect/LevelItemViewCtrl.h"

#include <algorithm>
#include <string>

#include "app/LevelManager.h"
#include "engine/pool/PoolSystem.h"
#include "engine/pool/TemplatePool.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TargetTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/levelselect/UILevelItemPage.h"
#include "ui/scroll/PageScrollRect.h"
#include "ui/scroll/PageViewItem.h"

namespace KelvoGame::Bubble::LevelSelect {

namespace {

engine::Transform* Content(const PageScrollRect* pager) {
    return pager ? pager->content() : nullptr;
}

UILevelItemPage* PageAt(const engine::Transform* content, int i) {
    return content && i < content->childCount()
               ? content->GetChild(i)->gameObject()->GetComponent<UILevelItemPage>()
               : nullptr;
}

void SetToggles(engine::Transform* mark, bool on) {
    for (engine::Toggle* toggle : mark->GetComponentsInChildren<engine::Toggle>(true))
        toggle->SetIsOn(on);
}

}  // namespace

void LevelItemViewCtrl::Awake() {
    // A group assigned beforehand wins; the lookup on this object is only the fallback.
    m_canvasGroup = m_canvasGroup ? m_canvasGroup : GetComponent<engine::CanvasGroup>();
}

engine::RectTransform* LevelItemViewCtrl::Rect() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void LevelItemViewCtrl::Init() {
    gameObject()->SetActive(false);
    if (PageScrollRect* pager = m_pageScroll.get())
        pager->onCurrentPageViewItemChanged().Subscribe(this,
                                                        &LevelItemViewCtrl::OnCurrentLevelItemPageChanged);
    if (engine::Button* back = m_buttonBack.get())
        back->onClick().Subscribe(this, &LevelItemViewCtrl::OnBackClick);
    if (UILevelItemPage* page = m_levelPageTemplate.get(); page && !m_pagePool) {
        m_pagePool = engine::PoolSystem::Current().CreatePool(page->gameObject(), 0, 0);
        // One page is made and handed straight back, so that the pool already has an instance when
        // the first episode is shown.
        if (engine::TemplatePool* pool = m_pagePool.get())
            if (engine::GameObject* made = pool->Spawn(nullptr, true)) pool->Despawn(made);
    }
    _panelState = PanelState::Closed;
    // Remembered as the resting place of the panel. It has to be read before any slide, because
    // ShowUI measures both the start and the end of the slide from it.
    if (engine::RectTransform* rect = Rect()) m_defaultPos = rect->anchoredPosition();
    AddMarks(LeastMarks);
    // Marks that no episode has been built yet, so the first ShowUI builds its pages.
    _lastEpisodeName = -1;
}

void LevelItemViewCtrl::OnDestroy() {
    if (PageScrollRect* pager = m_pageScroll.get())
        pager->onCurrentPageViewItemChanged().Unsubscribe(this,
                                                          &LevelItemViewCtrl::OnCurrentLevelItemPageChanged);
    if (engine::Button* back = m_buttonBack.get())
        back->onClick().Unsubscribe(this, &LevelItemViewCtrl::OnBackClick);
}

void LevelItemViewCtrl::OnBackClick() {
    m_onButtonBackClickEvent.Raise();
}

void LevelItemViewCtrl::ShowUI(int episodeName, int focusLevelName, bool withAnim) {
    if (_panelState != PanelState::Closed) return;
    engine::Log::Info("Show level ", focusLevelName, " for episode ", episodeName);
    _panelState = PanelState::Openning;
    PageScrollRect* pager = m_pageScroll.get();
    // Pages are rebuilt only for another episode; reopening the same one keeps its pages and the
    // page it was on.
    if (episodeName != _lastEpisodeName && pager) {
        SetupLevelItemPageForEpisode(episodeName);
        _lastEpisodeName = episodeName;
        // The pager's list must be renewed after the pages change and before the focus step,
        // because GetPageFromLevelName searches that list and not the content's children.
        pager->ResetPageList();
        pager->UpdatePageList();
        LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
        const EpisodeInfo* episode = levels ? levels->GetEpisodeInfo(episodeName) : nullptr;
        if (focusLevelName != -1 && episode) {
            const EpisodeDefinition& range = episode->m_episodeDefinition;
            // Keeps the focus inside the episode; the end is exclusive, hence the - 1. For a range
            // of 21 to 41, a focus of 45 becomes 40 and a focus of 5 becomes 21.
            const int focus = std::clamp(focusLevelName, range.m_levelNameStart, range.m_levelNameEnd - 1);
            engine::Log::Info("focusLevelName = ", focus);
            if (UILevelItemPage* page = GetPageFromLevelName(focus); page && page->m_pageItem())
                pager->SetCurrentPage(page->m_pageItem()->pageIndex(), true);
        }
        // Called directly because building the pages switched all marks off, and the focus step
        // may have been skipped, so no page change can be relied on to mark the current page.
        OnCurrentLevelItemPageChanged(pager->currentPageViewItem());
    }
    gameObject()->SetActive(true);
    if (pager && pager->content())
        engine::LayoutRebuilder::MarkLayoutForRebuild(static_cast<engine::RectTransform*>(pager->content()));
    engine::RectTransform* rect = Rect();
    if (!withAnim) {
        if (rect) rect->SetAnchoredPosition(m_defaultPos);
        OnOpenned();
        return;
    }
    if (engine::CanvasGroup* group = m_canvasGroup.get()) {
        group->SetAlpha(OpeningAlpha);
        group->SetBlocksRaycasts(false);
        // The panel counts as open, and takes taps, only when the fade completes. The Ref guards
        // against the view being destroyed before then.
        engine::DOFade(group, 1.0f, FadeDuration).OnComplete([self = engine::Ref<LevelItemViewCtrl>(this)] {
            if (self) self->OnOpenned();
        });
    }
    if (rect) {
        // Starts SlideHeight away from the resting place and slides back; the OutBack ease runs
        // slightly past the target before settling.
        rect->SetAnchoredPosition(m_defaultPos + engine::Vector2{0.0f, SlideHeight});
        engine::DOAnchorPosY(rect, m_defaultPos.y, m_animDuration).SetEase(engine::Ease::OutBack);
    }
    PageViewItem* current = pager ? pager->currentPageViewItem() : nullptr;
    if (auto* page = current ? current->GetComponent<UILevelItemPage>() : nullptr) page->PlayAnim();
}

void LevelItemViewCtrl::HideUI() {
    // A hide during the opening fade is ignored, because the state is still Openning.
    if (_panelState != PanelState::Openned) return;
    _panelState = PanelState::Closing;
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->SetBlocksRaycasts(false);
    // Closing has no animation, so the Closing state lasts only for this call.
    OnClosed();
}

void LevelItemViewCtrl::OnOpenned() {
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->SetBlocksRaycasts(true);
    _panelState = PanelState::Openned;
}

void LevelItemViewCtrl::OnClosed() {
    gameObject()->SetActive(false);
    _panelState = PanelState::Closed;
}

void LevelItemViewCtrl::SetupLevelItemPageForEpisode(int episodeName) {
    LevelManager* levels = LevelManager::HasInstance() ? LevelManager::Instance() : nullptr;
    const EpisodeInfo* episode = levels ? levels->GetEpisodeInfo(episodeName) : nullptr;
    engine::Transform* content = Content(m_pageScroll.get());
    engine::TemplatePool* pool = m_pagePool.get();
    const UILevelItemPage* shape = m_levelPageTemplate.get();
    if (!episode || !content || !pool || !shape) return;
    const int start = episode->m_episodeDefinition.m_levelNameStart;
    const int end = episode->m_episodeDefinition.m_levelNameEnd;
    const int count = end - start;
    engine::Log::Info("SetupLevelItemPageForEpisode levelCount = ", count);
    // At least 1, so a template with no rows or columns cannot cause a division by zero below.
    const int perPage = std::max(1, shape->m_rowCount * shape->m_columnCount);
    // Rounds up so that a partly filled last page counts: 45 levels at 20 per page give (45 + 19)
    // / 20 = 3 pages.
    const int pages = (count + perPage - 1) / perPage;
    // Existing pages are reused and only the difference is spawned or returned, from the end. Both
    // loops test the child count, so they rely on Spawn adding under the content and Despawn
    // taking the page out of it.
    while (content->childCount() < pages)
        pool->Spawn(content, false);
    while (content->childCount() > pages)
        pool->Despawn(content->GetChild(content->childCount() - 1)->gameObject());
    for (int i = 0; i < pages; ++i) {
        UILevelItemPage* page = PageAt(content, i);
        if (!page) continue;
        const int first = start + i * perPage;
        // The last page is cut at the episode's end: for levels 21 to 66 (exclusive) at 20 per
        // page, page 2 starts at 61 and ends at 66 instead of 81, which leaves 5 levels.
        FillPageWithData(*page, episodeName, first, std::clamp(start + (i + 1) * perPage, 0, end));
        page->gameObject()->SetActive(true);
        // A reused page may still be subscribed from an earlier episode; removing that first keeps
        // one tap from being reported twice.
        page->m_onLevelItemClickEvent.Unsubscribe(this, &LevelItemViewCtrl::OnLevelItemClick);
        page->m_onLevelItemClickEvent.Subscribe(this, &LevelItemViewCtrl::OnLevelItemClick);
    }
    // Runs last because it takes the number of marks from the pages now under the content.
    UpdatePagination();
}

void LevelItemViewCtrl::FillPageWithData(UILevelItemPage& page, int episodeName, int levelNameStart,
                                         int levelNameEnd) {
    page.Init(episodeName, levelNameStart, levelNameEnd);
    page.UpdateLevelItemUI();
}

void LevelItemViewCtrl::UpdatePagination() {
    engine::RectTransform* marks = m_paginationRectTr.get();
    const PageScrollRect* pager = m_pageScroll.get();
    // The first mark is the pattern for the others, so an empty row cannot be extended and is left
    // alone.
    if (!marks || marks->childCount() == 0 || !pager) return;
    const int pages = Content(pager) ? Content(pager)->childCount() : 0;
    AddMarks(pages);
    for (int i = 0; i < marks->childCount(); ++i)
        marks->GetChild(i)->gameObject()->SetActive(i < pages);
    SetMarksOff();
}

void LevelItemViewCtrl::AddMarks(int count) {
    engine::RectTransform* marks = m_paginationRectTr.get();
    if (!marks || marks->childCount() == 0) return;
    // A failed copy adds no child, so the loop has to leave at that point or it would not end.
    while (marks->childCount() < count)
        if (!engine::Object::Instantiate(marks->GetChild(0)->gameObject(), marks)) return;  // logged
}

void LevelItemViewCtrl::SetMarksOff() {
    if (engine::RectTransform* marks = m_paginationRectTr.get())
        for (int i = 0; i < marks->childCount(); ++i)
            SetToggles(marks->GetChild(i), false);
}

UILevelItemPage* LevelItemViewCtrl::GetPageFromLevelName(int levelName) const {
    const PageScrollRect* pager = m_pageScroll.get();
    if (!pager) return nullptr;
    for (const engine::Ref<PageViewItem>& item : pager->pageViewItemList()) {
        auto* page = item ? item->GetComponent<UILevelItemPage>() : nullptr;
        // The end belongs to the next page: a page of 21 to 41 holds levels 21 to 40, and level 41
        // is found on the page after it.
        if (page && page->m_levelNameStart <= levelName && levelName < page->m_levelNameEnd) return page;
    }
    return nullptr;
}

void LevelItemViewCtrl::OnCurrentLevelItemPageChanged(PageViewItem* curretPage) {
    if (!curretPage) return;
    const int index = curretPage->pageIndex();
    // The marks take precedence; the text counter is written only when there is no mark row.
    if (engine::RectTransform* marks = m_paginationRectTr.get()) {
        if (index >= marks->childCount()) return;
        SetMarksOff();
        SetToggles(marks->GetChild(index), true);
        return;
    }
    if (engine::Text* counter = m_paginationInfoText.get()) {
        const PageScrollRect* pager = m_pageScroll.get();
        const int pages = pager ? static_cast<int>(pager->pageViewItemList().size()) : 0;
        // Page indexes start at 0, so the first of three pages reads "1/3".
        counter->SetText(std::to_string(index + 1) + "/" + std::to_string(pages));
    }
}

void LevelItemViewCtrl::OnLevelItemClick(int levelName) {
    m_onLevelItemClickEvent.Raise(levelName);
}

}  // namespace KelvoGame::Bubble::LevelSelect
