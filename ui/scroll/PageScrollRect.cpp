/*
 * Keeps one page current and pulls the content towards it. UpdatePageList collects the pages,
 * dragging moves the current page along with whatever lies nearest the centre, and the release
 * decides the final one from the recorded swipe. Those steps only choose a page; LateUpdate does
 * the moving, by handing the distance between the current page and the view's centre to the base
 * class's spring.
 */
#include "ui/scroll/PageScrollRect.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/scroll/PageViewItem.h"

namespace KelvoGame {

using engine::Vector2;

void PageScrollRect::Start() {
    CustomScrollRect::Start();
    // The list is a snapshot: pages added, removed or switched on or off later count only after
    // another UpdatePageList.
    UpdatePageList();
}

void PageScrollRect::ResetPageList() {
    m_pageViewItemList.clear();
    // Without a current page LateUpdate stops early, so the content gets no spring until a page is
    // chosen again.
    m_currentPageViewItem = nullptr;
}

void PageScrollRect::UpdatePageList() {
    m_pageViewItemList.clear();
    PageViewItem* previous = m_currentPageViewItem.get();
    m_currentPageViewItem = nullptr;
    if (!m_Content) return;
    for (int i = 0; i < m_Content->childCount(); ++i) {
        engine::Transform* child = m_Content->GetChild(i);
        PageViewItem* page = child->GetComponent<PageViewItem>();
        if (!page || !child->gameObject()->activeSelf()) continue;
        page->SetPageIndex(i);
        m_pageViewItemList.emplace_back(page);
    }
    if (m_pageViewItemList.empty())
        engine::Log::Info("PageScrollRect: '", name(), "' has no pages; it stays still");
    const bool kept =
        std::any_of(m_pageViewItemList.begin(), m_pageViewItemList.end(),
                    [previous](const engine::Ref<PageViewItem>& page) { return page == previous; });
    // The nearest page is searched in the list just built, so this has to come after the loop.
    // With an empty list it yields null, which is announced only if there was a page before.
    m_currentPageViewItem = kept ? previous : GetClosestPageViewItem();
    if (m_currentPageViewItem != previous)
        m_onCurrentPageViewItemChangedEvent.Raise(m_currentPageViewItem.get());
}

Vector2 PageScrollRect::PagePosition(const PageViewItem& page) const {
    return m_Content->anchoredPosition() + page.rectTr()->anchoredPosition();
}

// Measures from each page's pivot to the centre. With the centre at 0, the content at -1100 and
// pages at 500, 1500 and 2500, the pages sit at -600, 400 and 1400, so the second one wins.
PageViewItem* PageScrollRect::GetClosestPageViewItem() const {
    if (!m_Content) return nullptr;
    const Vector2 centre = ViewCentre();
    PageViewItem* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (const engine::Ref<PageViewItem>& page : m_pageViewItemList) {
        if (!page) continue;
        const float distance = Vector2::Distance(PagePosition(*page), centre);
        if (distance < closestDistance) {  // on a tie the earlier page stays
            closest = page.get();
            closestDistance = distance;
        }
    }
    return closest;
}

void PageScrollRect::SetCurrentPage(int pageIndex, bool instant) {
    if (m_currentPageViewItem && m_currentPageViewItem->pageIndex() == pageIndex) return;
    // An index outside the list throws here, before the content or the current page has changed.
    PageViewItem* page = m_pageViewItemList.at(static_cast<std::size_t>(pageIndex)).get();
    // PagePosition solved for the content: a page at 1200 in the content and a centre at 0 put the
    // content at -1200.
    if (instant && m_Content)
        m_Content->SetAnchoredPosition(ViewCentre() - page->rectTr()->anchoredPosition());
    m_currentPageViewItem = page;
    m_onCurrentPageViewItemChangedEvent.Raise(page);
}

void PageScrollRect::ChangeCurrent(PageViewItem* page) {
    if (page == m_currentPageViewItem.get()) return;
    m_currentPageViewItem = page;
    m_onCurrentPageViewItemChangedEvent.Raise(page);
}

void PageScrollRect::LateUpdate() {
    if (!m_Content) return;
    EnsureLayoutHasRebuilt();
    if (!m_currentPageViewItem) return;
    UpdateScrollbarVisibility();
    // Has to precede the offset, because ViewCentre reads the view box.
    UpdateBounds();
    const float dt = engine::Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset(Vector2::zero());
    // A content out of range is brought back to the edge first; only inside the range does the
    // page set the target. A page at 130 with the centre at 0 gives -130, the way the content
    // still has to go.
    if (offset == Vector2::zero()) offset = ViewCentre() - PagePosition(*m_currentPageViewItem);
    MoveAfterRelease(offset, false, dt);  // a pager never glides: it only springs
    if (m_Dragging && m_Inertia) TrackDragVelocity(dt, kMaxDragSpeed);
    ReportChange(offset);
}

void PageScrollRect::OnBeginDrag(const engine::PointerEventData& data) {
    CustomScrollRect::OnBeginDrag(data);
    m_velocityRecorder.StartRecord();
    // Kept apart from the current page, which OnDrag changes as the content moves.
    m_dragStartPageViewItem = m_currentPageViewItem;
}

void PageScrollRect::OnDrag(const engine::PointerEventData& data) {
    CustomScrollRect::OnDrag(data);
    // Takes the pointer's own movement rather than the content's, because the swipe threshold is
    // in screen pixels.
    m_velocityRecorder.AddData(data.delta, engine::Time::unscaledTime());
    ChangeCurrent(GetClosestPageViewItem());  // listeners follow the page under the centre
}

void PageScrollRect::OnEndDrag(const engine::PointerEventData& data) {
    CustomScrollRect::OnEndDrag(data);
    if (m_Dragging) return;  // another button ended; the primary one still drags
    m_velocityRecorder.StopRecord();
    const float speed = m_velocityRecorder.velocity();
    const VelocityRecorder::SwipeType swipe = m_velocityRecorder.swipeType();
    PageViewItem* start = m_dragStartPageViewItem.get();
    // Cleared before a page change is announced, so listeners never run with a drag start left
    // over.
    m_dragStartPageViewItem = nullptr;
    const bool sideways =
        swipe == VelocityRecorder::SwipeType::Left || swipe == VelocityRecorder::SwipeType::Right;
    if (sideways && speed > kSwipeSpeed && start && !m_pageViewItemList.empty()) {
        // Counted from the page the drag began on, not the one under the centre now.
        const int step = swipe == VelocityRecorder::SwipeType::Left ? 1 : -1;
        // Swiping right on the first page gives -1, held at 0, so the page springs back. The check
        // for an empty list above keeps this bound from falling below 0, where clamp would be
        // undefined.
        const int last = static_cast<int>(m_pageViewItemList.size()) - 1;
        // If the drag already carried page 3 under the centre from page 2, a left swipe still
        // lands on 3, and ChangeCurrent raises no second event.
        ChangeCurrent(
            m_pageViewItemList[static_cast<std::size_t>(std::clamp(start->pageIndex() + step, 0, last))]
                .get());
    } else {
        ChangeCurrent(GetClosestPageViewItem());
    }
}

}  // namespace KelvoGame
