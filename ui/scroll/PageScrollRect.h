#pragma once
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "ui/scroll/CustomScrollRect.h"
#include "ui/scroll/VelocityRecorder.h"

namespace KelvoGame {

class PageViewItem;

// The scroll view as a pager: the content holds pages side by side (each child a PageViewItem),
// one page is current and the content springs until its centre sits on the view's centre. A quick
// sideways swipe turns exactly one page from the page where the drag began; a slow drag lands on
// the page nearest the centre. The wheel does nothing, and a released pager never glides, it only
// springs (with movement type Elastic). Every change of the current page is announced.
class PageScrollRect : public CustomScrollRect {
public:
    // Swipes faster than this, in screen pixels a second, turn a page.
    static constexpr float kSwipeSpeed = 1000.0f;
    // The drag speed the spring starts from after a release is cut to this, in content units a second.
    static constexpr float kMaxDragSpeed = 2000.0f;

    const std::vector<engine::Ref<PageViewItem>>& pageViewItemList() const { return m_pageViewItemList; }
    PageViewItem* currentPageViewItem() const { return m_currentPageViewItem.get(); }
    // Raised with the new current page (null when the list became empty).
    engine::Event<PageViewItem*>& onCurrentPageViewItemChanged() {
        return m_onCurrentPageViewItemChangedEvent;
    }

    // Reads the pages from the content's children again; the current page stays when it is still
    // one of them, else the page nearest the centre becomes current.
    void UpdatePageList();
    // Forgets the pages and the current page, without an event.
    void ResetPageList();
    // Makes the page at `pageIndex` of the list current; `instant` centres it in this frame, else
    // the spring brings it over the next frames. The index must lie inside the list.
    void SetCurrentPage(int pageIndex, bool instant);
    PageViewItem* GetClosestPageViewItem() const;
    const engine::Bounds& GetContentBounds() const { return m_ContentBounds; }
    const engine::Bounds& GetViewBounds() const { return m_ViewBounds; }

    void OnScroll(const engine::PointerEventData&) override {}
    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    // Makes `page` current and announces it when it is another page than before.
    void ChangeCurrent(PageViewItem* page);
    // Where the page's pivot sits in the view: the content's place plus the page's place in it.
    engine::Vector2 PagePosition(const PageViewItem& page) const;
    engine::Vector2 ViewCentre() const { return {m_ViewBounds.center.x, m_ViewBounds.center.y}; }

    std::vector<engine::Ref<PageViewItem>> m_pageViewItemList;
    engine::Ref<PageViewItem> m_currentPageViewItem;
    engine::Ref<PageViewItem> m_dragStartPageViewItem;
    VelocityRecorder m_velocityRecorder;
    engine::Event<PageViewItem*> m_onCurrentPageViewItemChangedEvent;
};

}  // namespace KelvoGame
