#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {

class UIBehaviour;

// The transform of a UI object: a rectangle placed in its parent's rectangle. Make one with
// GameObject::Create<RectTransform>(name, parent).
//
// The anchors are points of the parent's rect, normalised from (0, 0) at its bottom-left to (1, 1)
// at its top-right. The rect is as large as the anchors are apart plus sizeDelta, so anchors apart
// stretch it with the parent and anchors together keep its size; its pivot (normalised in the rect)
// sits at anchoredPosition from the point between the anchors that the pivot divides alike. The rect
// is in local space with the pivot at the origin. When the parent's rect changes, or the object moves
// to another parent without keeping its world place, the anchored values stay and the local position
// follows; a move that keeps its world place keeps its position, and its sizeDelta. A parent without a
// rect counts as an empty rect at its origin.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 anchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    Vector2 pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // With the local z.
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 position);
    // The rect's bottom-left corner from the bottom-left anchor; its top-right corner from the top-right one.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    Rect rect() const;
    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(std::array<Vector3, 4>& corners) const;
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;

    // Sets sizeDelta so that the rect is `size` long on the axis, with the anchors it has.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rect to one edge of its parent, `inset` in from it and `size` long across it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent, when it is a rect transform.
    RectTransform* parentRectTransform() const { return m_parentRect; }
    // The children that are rect transforms, in sibling order.
    const std::vector<RectTransform*>& childRects() const;

private:
    // A rect transform as it was before a change, to put back and compare after it.
    struct Placed {
        RectTransform* rect;
        Vector2 anchoredPosition;
        Rect bounds;
    };

    void OnBeforeTransformParentChanged() override;
    void OnTransformParentChanged(bool worldPositionStays) override;
    void OnTransformChildrenChanged() override;

    // In the parent's local space: the point anchoredPosition counts from.
    Vector2 AnchorReference() const;
    Rect ParentRect() const;
    bool Stretches() const { return m_anchorMin.x != m_anchorMax.x || m_anchorMin.y != m_anchorMax.y; }
    void PlaceAt(Vector2 anchoredPosition);

    // A change of this rect moves or resizes the rects below it. Begin records this one and those
    // that depend on it; End gives each its anchored position back (this one's only when asked) and
    // tells those whose rect changed. Calls nest.
    static std::vector<Placed>& Changes();  // the records of the changes under way, innermost last
    std::size_t BeginRectChange();
    void EndRectChange(std::size_t begin, bool keepOwnPlace);
    void Collect(std::vector<Placed>& placed, bool childrenDepend);
    template <typename Change>
    void ChangeRect(Change change) {
        std::size_t begin = BeginRectChange();
        change();
        EndRectChange(begin, true);
    }
    void NotifyUi(void (UIBehaviour::*hook)());

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    std::size_t m_parentChangeBegin = 0;
    RectTransform* m_parentRect = nullptr;
    mutable std::vector<RectTransform*> m_childRects;
    mutable bool m_childRectsKnown = false;  // the list is made again after a change of the children
};

}  // namespace engine
