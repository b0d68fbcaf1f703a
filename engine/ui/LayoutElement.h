/*
 * Holds layout sizes as plain fields and marks the layout for rebuild whenever one of them
 * changes. Every setter goes through Set, and enabling, disabling and parent changes lead to the
 * same SetDirty. The layout reads the values back through the ILayoutElement and ILayoutIgnorer
 * getters.
 */
#pragma once
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/ILayoutIgnorer.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Layout sizes set by hand on a rect; -1 leaves a size to the object's other layout elements. Its
// priority (1) is above the graphics' (0), so the sizes it gives win over theirs.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    // LayoutGroup asks this while gathering its children; a child it leaves out is neither
    // measured nor placed.
    bool ignoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { Set(m_ignoreLayout, ignore); }

    // The sizes are stored, so neither calculation has work to do.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float width) { Set(m_minWidth, width); }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float width) { Set(m_preferredWidth, width); }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float width) { Set(m_flexibleWidth, width); }
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float height) { Set(m_minHeight, height); }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float height) { Set(m_preferredHeight, height); }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float height) { Set(m_flexibleHeight, height); }
    int layoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int priority) { Set(m_layoutPriority, priority); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }
    // Marking before the move as well as after lets the parent being left close the gap.
    void OnBeforeTransformParentChanged() override { SetDirty(); }
    void SetDirty();

private:
    // Setting an equal value costs no rebuild. The field is written before the mark, so a rebuild
    // reads the new value.
    template <typename T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleHeight = -1.0f;
    int m_layoutPriority = 1;
};

}  // namespace engine
