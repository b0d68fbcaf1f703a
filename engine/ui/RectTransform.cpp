/*
 * Derives the rect and anchored position on demand from the anchors, pivot, sizeDelta, local
 * position and the parent's rect; only the local position is stored, so it has to be rewritten
 * when what it is measured from changes. The setters of anchors, pivot and size therefore run
 * inside ChangeRect, which records this rect and its dependents, applies the change, puts the
 * anchored positions back and then notifies. A change of parent does the same, split over two
 * hooks. The records sit on one stack shared by all rect transforms.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/VectorAxis.h"

namespace engine {
// Begin and End must pair up, last begun first ended, since End cuts the stack back to where its
// own Begin started.
std::vector<RectTransform::Placed>& RectTransform::Changes() {
    static std::vector<Placed> changes;
    return changes;
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
    if (anchor == m_anchorMin) return;
    ChangeRect([&] { m_anchorMin = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    if (anchor == m_anchorMax) return;
    ChangeRect([&] { m_anchorMax = anchor; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    // The anchored position survives the change, so the rect shifts around it: with anchors
    // together and a width of 100, going from pivot 0.5 to 0 moves the left edge from 50 left of
    // the pivot point to the point itself.
    if (pivot == m_pivot) return;
    ChangeRect([&] { m_pivot = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    if (sizeDelta == m_sizeDelta) return;
    ChangeRect([&] { m_sizeDelta = sizeDelta; });
}

Vector2 RectTransform::anchoredPosition() const {
    return Vector2(localPosition()) - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    PlaceAt(position);
}

Vector3 RectTransform::anchoredPosition3D() const {
    Vector2 anchored = anchoredPosition();
    return {anchored.x, anchored.y, localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 position) {
    Vector2 at = AnchorReference() + Vector2(position);
    SetLocalPosition({at.x, at.y, position.z});
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(m_sizeDelta, m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    // Moves the pivot by its share of the change so that the opposite corner stays. At pivot 0.5,
    // size 100 and position 0, moving the minimum from -50 to -30 gives position 10 and size 80,
    // and the maximum is still 50.
    Vector2 anchored = anchoredPosition() + Vector2::Scale(change, Vector2::one() - m_pivot);
    SetSizeDelta(m_sizeDelta - change);
    SetAnchoredPosition(anchored);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(m_sizeDelta, Vector2::one() - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    // The mirror of SetOffsetMin: the pivot follows by its distance from the minimum corner, which
    // stays where it is.
    Vector2 anchored = anchoredPosition() + Vector2::Scale(change, m_pivot);
    SetSizeDelta(m_sizeDelta + change);
    SetAnchoredPosition(anchored);
}

Rect RectTransform::rect() const {
    // Asks the parent for its rect, and so on up the chain. In a parent 200 wide, anchors 0 and 1
    // with a sizeDelta of -20 give a width of 180.
    Vector2 size = Vector2::Scale(ParentRect().size(), m_anchorMax - m_anchorMin) + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

void RectTransform::GetLocalCorners(std::array<Vector3, 4>& corners) const {
    Rect r = rect();
    corners = {Vector3{r.xMin(), r.yMin()}, Vector3{r.xMin(), r.yMax()}, Vector3{r.xMax(), r.yMax()},
               Vector3{r.xMax(), r.yMin()}};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    GetLocalCorners(corners);
    for (Vector3& corner : corners)
        corner = TransformPoint(corner);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = axis == Axis::Horizontal ? 0 : 1;
    Vector2 sizeDelta = m_sizeDelta;
    // Takes off what the anchors already span: for a size of 150 with anchors 0 and 1 in a parent
    // 200 wide, sizeDelta becomes -50.
    SetAxis(sizeDelta, a,
            size - AxisOf(ParentRect().size(), a) * (AxisOf(m_anchorMax, a) - AxisOf(m_anchorMin, a)));
    SetSizeDelta(sizeDelta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = edge == Edge::Top || edge == Edge::Bottom ? 1 : 0;
    bool farEdge = edge == Edge::Top || edge == Edge::Right;
    Vector2 anchorMin = m_anchorMin;
    Vector2 anchorMax = m_anchorMax;
    SetAxis(anchorMin, axis, farEdge ? 1.0f : 0.0f);
    SetAxis(anchorMax, axis, farEdge ? 1.0f : 0.0f);
    Vector2 sizeDelta = m_sizeDelta;
    SetAxis(sizeDelta, axis, size);
    // Read before the anchors change; the other axis keeps this value.
    Vector2 anchored = anchoredPosition();
    float pivot = AxisOf(m_pivot, axis);
    // Positions count up and to the right, so an inset from the far edge is negative. Top, inset
    // 10, size 30, pivot 0.5 gives -25, which puts the top edge 10 below the parent's.
    SetAxis(anchored, axis, farEdge ? -inset - size * (1.0f - pivot) : inset + size * pivot);
    // One change for the three fields, so that no listener is told of a rect with only some of
    // them set.
    ChangeRect([&] {
        m_anchorMin = anchorMin;
        m_anchorMax = anchorMax;
        m_sizeDelta = sizeDelta;
    });
    SetAnchoredPosition(anchored);
}

const std::vector<RectTransform*>& RectTransform::childRects() const {
    if (!m_childRectsKnown) {
        m_childRects.clear();
        for (int i = 0; i < childCount(); ++i)
            if (auto* child = dynamic_cast<RectTransform*>(GetChild(i))) m_childRects.push_back(child);
        m_childRectsKnown = true;
    }
    return m_childRects;
}

void RectTransform::OnBeforeTransformParentChanged() {
    NotifyUi(&UIBehaviour::OnBeforeTransformParentChanged);
    // Begun after the listeners have run, so the records hold whatever they changed. The start
    // index waits in a field for OnTransformParentChanged, which closes the change.
    m_parentChangeBegin = BeginRectChange();
}

void RectTransform::OnTransformParentChanged(bool worldPositionStays) {
    // Must come before EndRectChange, which places and measures against the new parent's rect.
    m_parentRect = dynamic_cast<RectTransform*>(parent());
    EndRectChange(m_parentChangeBegin, !worldPositionStays);
    UiSystem::Current().MarkHierarchyChanged();
    NotifyUi(&UIBehaviour::OnTransformParentChanged);
}

void RectTransform::OnTransformChildrenChanged() {
    // Dropped before the listeners are told, so that one asking for childRects gets the new list.
    m_childRectsKnown = false;
    UiSystem::Current().MarkHierarchyChanged();
    NotifyUi(&UIBehaviour::OnTransformChildrenChanged);
}

Vector2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    // With anchors 0 and 1 and pivot 0.25, the reference lies a quarter of the way across the
    // parent's rect.
    Vector2 anchor = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parentRect.position() + Vector2::Scale(parentRect.size(), anchor);
}

Rect RectTransform::ParentRect() const {
    RectTransform* parentRect = parentRectTransform();
    return parentRect ? parentRect->rect() : Rect{};
}

void RectTransform::PlaceAt(Vector2 anchoredPosition) {
    Vector2 at = AnchorReference() + anchoredPosition;
    Vector3 local = localPosition();
    // Leaves the transform untouched when the place is the same, and keeps the local z.
    if (local.x != at.x || local.y != at.y) SetLocalPosition({at.x, at.y, local.z});
}

std::size_t RectTransform::BeginRectChange() {
    std::vector<Placed>& changes = Changes();
    std::size_t begin = changes.size();
    Collect(changes, true);
    return begin;
}

void RectTransform::EndRectChange(std::size_t begin, bool keepOwnPlace) {
    std::vector<Placed>& changes = Changes();
    std::size_t end = changes.size();
    // The first record is this rect itself, as Collect adds it before its children; starting one
    // later leaves it where the move put it.
    for (std::size_t i = keepOwnPlace ? begin : begin + 1; i < end; ++i)
        changes[i].rect->PlaceAt(changes[i].anchoredPosition);
    // By index: a listener may change rects of its own, which records above `end` and returns there.
    for (std::size_t i = begin; i < end; ++i)
        if (!(changes[i].rect->rect() == changes[i].bounds))
            changes[i].rect->NotifyUi(&UIBehaviour::OnRectTransformDimensionsChange);
    changes.resize(begin);
}

void RectTransform::Collect(std::vector<Placed>& placed, bool childrenDepend) {
    placed.push_back({this, anchoredPosition(), rect()});
    if (!childrenDepend) return;
    // A child's place hangs on this rect; its own children's only when its size does too.
    for (RectTransform* child : childRects())
        child->Collect(placed, child->Stretches());
}

void RectTransform::NotifyUi(void (UIBehaviour::*hook)()) {
    ForEachComponent<UIBehaviour>(*gameObject(), [&](UIBehaviour& ui) { (ui.*hook)(); });
}

}  // namespace engine
