/*
 * Holds the layout numbers of one page as plain stored values: outside code writes them through
 * the setters, and the layout system reads them back through the ILayoutElement getters. The
 * setters only store and ask for no new layout, so whoever changes a size has to see to that. The
 * rect transform is filled in by Awake, so rectTr() has nothing to give before then.
 */
#pragma once
#include "engine/scene/Ref.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {
class RectTransform;
}

namespace KelvoGame {

// Marks a child of a pager's content as one page and remembers its place among the content's
// children. Its layout sizes are set by the page layout group to the view's size.
class PageViewItem : public engine::UIBehaviour, public engine::ILayoutElement {
public:
    int pageIndex() const { return m_pageIndex; }
    void SetPageIndex(int index) { m_pageIndex = index; }
    engine::RectTransform* rectTr() const { return m_rectTr.get(); }

    // Both calculate steps stay empty because the sizes are pushed in from outside; the getters
    // return whatever was set last.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float width) { m_minWidth = width; }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float width) { m_preferredWidth = width; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float width) { m_flexibleWidth = width; }
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float height) { m_minHeight = height; }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float height) { m_preferredHeight = height; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float height) { m_flexibleHeight = height; }
    int layoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int priority) { m_layoutPriority = priority; }

private:
    void Awake() override;

    // An item that has not been numbered yet reads as the first page.
    int m_pageIndex = 0;
    engine::Ref<engine::RectTransform> m_rectTr;
    float m_minWidth = 0.0f;
    float m_preferredWidth = 0.0f;
    // Both flexible sizes start negative, unlike the minimum and preferred sizes, which start at
    // 0.
    float m_flexibleWidth = -1.0f;
    float m_minHeight = 0.0f;
    float m_preferredHeight = 0.0f;
    float m_flexibleHeight = -1.0f;
    int m_layoutPriority = 0;
};

}  // namespace KelvoGame
