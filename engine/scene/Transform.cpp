/*
 * Stores each pose relative to the parent and works out world values on demand by walking the
 * parent chain. A changed local value passes through UpdateLocalIdentity, which caches whether the
 * level alters anything so that walks can take shortcuts, and then gets a new version stamp. If it
 * or a descendant is watched, the transform is also queued in the shared s_changed list. SetParent
 * has to keep child lists, watch counts, cached flags and versions in step, which fixes the order
 * of its steps.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// One counter for every transform, so a version read through the parents compares across them.
std::uint64_t g_lastVersion = 0;
// Grows with each SetParent that takes effect.
std::uint64_t g_hierarchyVersion = 0;
// Grows whenever a level starts or stops doing nothing, or joins or leaves a parent.
std::uint64_t g_levelChanges = 0;

// A zero scale flattens an axis; reading back through it gives 0 rather than infinities.
Vector3 Unscale(Vector3 v, Vector3 scale) {
    if (scale.x == 1.0f && scale.y == 1.0f && scale.z == 1.0f) return v;  // as dividing by 1, bit for bit
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    // For example, (6, 4, 5) through a scale of (2, 0, 1) gives (3, 0, 5).
    return {div(v.x, scale.x), div(v.y, scale.y), div(v.z, scale.z)};
}

}  // namespace

Transform::~Transform() {
    // The slot is blanked, not erased, so the indices other transforms hold stay right. Readers of
    // s_changed must therefore expect nulls.
    if (m_changedSlot != kNotQueued) s_changed[m_changedSlot] = nullptr;
}

void Transform::Touch() {
    m_version = ++g_lastVersion;
    MarkChanged();
}

void Transform::MarkChanged() {
    // m_watchedBelow counts the watches on this transform and on all its descendants, as a change
    // here moves them too. One slot at most is held, so repeated changes queue it once.
    if (m_watchedBelow == 0 || m_changedSlot != kNotQueued) return;
    m_changedSlot = s_changed.size();
    s_changed.push_back(this);
}

void Transform::ForgetChange() {
    if (m_changedSlot == kNotQueued) return;
    s_changed[m_changedSlot] = nullptr;
    m_changedSlot = kNotQueued;
}

// The watch counts here and on each ancestor: one on a grandchild of the root adds 1 to
// m_watchedBelow on all three levels. RemoveWatch undoes exactly this and needs an earlier
// AddWatch on the same transform.
void Transform::AddWatch() {
    ++m_watchers;
    ++m_watchedBelow;
    CountWatchesAbove(1);
}

void Transform::RemoveWatch() {
    --m_watchers;
    --m_watchedBelow;
    CountWatchesAbove(-1);
}

void Transform::CountWatchesAbove(int count) {
    if (count == 0) return;
    for (Transform* t = m_parent; t; t = t->m_parent)
        t->m_watchedBelow += count;
}

void Transform::UpdateLocalIdentity() {
    const Vector3 p = m_localPosition;
    m_localIdentity = p.x == 0.0f && p.y == 0.0f && p.z == 0.0f && m_localRotation.turnsNothing() &&
                      m_localScale.x == 1.0f && m_localScale.y == 1.0f && m_localScale.z == 1.0f;
    // A stricter grade than m_localIdentity: parentsDoNothing relies on it for rotations as well
    // as points, so the rotation must be the exact identity.
    const bool doesNothing = m_localIdentity && m_localRotation.isExactIdentity();
    // Only a flip is counted, so ordinary movement does not throw away the cached answers of
    // parentsDoNothing.
    if (doesNothing == m_doesNothing) return;
    m_doesNothing = doesNothing;
    ++g_levelChanges;
}

void Transform::SetLocalPosition(Vector3 position) {
    m_localPosition = position;
    UpdateLocalIdentity();
    Touch();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    m_localRotation = rotation;
    UpdateLocalIdentity();
    Touch();
}

void Transform::SetLocalScale(Vector3 scale) {
    m_localScale = scale;
    UpdateLocalIdentity();
    Touch();
}

Vector3 Transform::position() const {
    return m_parent ? m_parent->TransformPoint(m_localPosition) : m_localPosition;
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    // Levels that do not turn, from the root down, multiply to exactly the identity: the product starts
    // at the highest level that turns.
    const Transform* top = nullptr;
    for (const Transform* t = this; t; t = t->m_parent)
        if (!t->m_localRotation.isExactIdentity()) top = t;
    return top ? RotationFrom(*top) : m_localRotation;
}

Quaternion Transform::RotationFrom(const Transform& top) const {
    // The levels skipped above top still enter as one identity factor, as they would in the full
    // product.
    if (this == &top) return m_parent ? Quaternion::identity() * m_localRotation : m_localRotation;
    return m_parent->RotationFrom(top) * m_localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is the parent's times the local one, so the parent's is undone on the left.
    // Under a parent turned 30 degrees, a wanted 90 about the same axis is stored as 60.
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->rotation()) * rotation : rotation);
}

bool Transform::parentsDoNothing() {
    // The cached answer holds while g_levelChanges stands still. Detach, AttachTo and any flip of
    // m_doesNothing move it, so the answer cannot outlive the chain it was read from.
    if (m_parentsLookedAt == g_levelChanges) return m_parentsDoNothing;
    m_parentsLookedAt = g_levelChanges;
    const Transform* t = m_parent;
    while (t && t->m_doesNothing)
        t = t->m_parent;
    // True when the walk ran off the top, which includes having no parent at all.
    m_parentsDoNothing = !t;
    return m_parentsDoNothing;
}

void Transform::SetPlanarPose(float x, float y, Quaternion rotation, bool queue) {
    // Each identity level turns a finite point into itself plus +0, on the way up and on the way down,
    // and with no parent turning, the parent's world rotation is its own.
    const Vector3 position{x, y, m_localPosition.z + 0.0f};
    if (m_parent && m_localPosition.isFinite() && position.isFinite() && parentsDoNothing()) {
        m_localPosition = position + Vector3::zero();
        m_localRotation = Quaternion::Inverse(m_parent->m_localRotation) * rotation;
        UpdateLocalIdentity();
        // Stamped without Touch, which would queue the change. The version grows even when queue
        // is false, so those who compare versions still see the move.
        m_version = ++g_lastVersion;
        if (queue) {
            MarkChanged();
        } else {
            ForgetChange();  // queued by an earlier change
        }
        return;
    }
    SetPosition({x, y, this->position().z});
    SetRotation(rotation);
    // Both setters above may have queued the transform, so the entry is withdrawn afterwards.
    if (!queue) ForgetChange();
}

Vector3 Transform::lossyScale() const {
    Vector3 scale = m_localScale;
    // Multiplies axis by axis and leaves rotation out, so under a turned parent with uneven scale
    // the result is only an approximation.
    for (const Transform* t = m_parent; t; t = t->m_parent)
        scale = Vector3::Scale(scale, t->m_localScale);
    return scale;
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the transform's own axes; on the left, as below,
        // about the world's.
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(m_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    for (const Transform* t = this; t; t = t->m_parent)
        point = t->PointToParent(point);
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The highest ancestor is undone first, the reverse of TransformPoint, so the recursion goes
    // up before this level's own step.
    if (m_parent) point = m_parent->InverseTransformPoint(point);
    if (m_localIdentity && point.isFinite()) return point + Vector3::zero();
    return Unscale(Quaternion::Inverse(m_localRotation) * (point - m_localPosition), m_localScale);
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    for (const Transform* t = this; t; t = t->m_parent)
        vector = t->VectorToParent(vector);
    return vector;
}

void Transform::TransformPointAndVectors(Vector3& point, Vector3& first, Vector3& second) const {
    bool plain = false;  // through an identity level once: finite and free of -0, so the next leaves them
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t->m_localIdentity) {
            if (plain) continue;
            // All three finite: each step is the value plus +0, which stays finite, so one look does.
            if (point.isFinite() && first.isFinite() && second.isFinite()) {
                point += Vector3::zero();
                first += Vector3::zero();
                second += Vector3::zero();
                plain = true;
                continue;
            }
        }
        point = t->PointToParent(point);
        first = t->VectorToParent(first);
        second = t->VectorToParent(second);
        // A level that does alter values may bring back -0 or overflow, so plain has to be earned
        // again after it.
        plain = t->m_localIdentity && point.isFinite() && first.isFinite() && second.isFinite();
    }
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    if (m_parent) vector = m_parent->InverseTransformVector(vector);
    if (m_localIdentity && vector.isFinite()) return vector + Vector3::zero();
    return Unscale(Quaternion::Inverse(m_localRotation) * vector, m_localScale);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // IsChildOf counts the transform itself, so this also refuses a transform as its own parent. A
    // cycle would make every walk up the parents endless.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent: '", name(), "' cannot go under its own descendant '", parent->name(), "'");
        return;
    }
    OnBeforeTransformParentChanged();
    // The world pose is read only when it is kept: each read walks up every parent.
    Vector3 worldPosition, worldScale;
    Quaternion worldRotation;
    if (worldPositionStays) {
        worldPosition = position();
        worldRotation = rotation();
        worldScale = lossyScale();
    }
    // Read while the transform is still in its old place, so that one moved to the root stays in
    // its scene.
    int sceneHandle = gameObject()->scene().handle();
    // Both calls follow m_parent, so they stand on either side of the move: with 3 watches in this
    // subtree, the old ancestors lose 3 and the new ones gain 3.
    CountWatchesAbove(-m_watchedBelow);
    Detach();
    AttachTo(parent, sceneHandle);
    CountWatchesAbove(m_watchedBelow);
    ++g_hierarchyVersion;
    if (worldPositionStays) {
        m_localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        m_localRotation = parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
        // Where the new parent's scale is 0 on an axis, the local scale becomes 0 there and the
        // world scale is not kept.
        m_localScale = parent ? Unscale(worldScale, parent->lossyScale()) : worldScale;
        UpdateLocalIdentity();
    }
    // Needed even if the local values are unchanged: the world pose may differ, and version() must
    // not fall when a parent with a higher stamp is left.
    Touch();
    OnTransformParentChanged(worldPositionStays);
    gameObject()->RefreshActive();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: '", name(), "' has no child at ", index);
        return nullptr;
    }
    return m_children[static_cast<std::size_t>(index)];
}

std::vector<Transform*>& Transform::Siblings() const {
    return m_parent ? m_parent->m_children : World::Current().scenes().RootsOf(gameObject()->m_sceneHandle);
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    auto from = std::find(siblings.begin(), siblings.end(), this);
    // Out of range values are clamped: -1 moves it to the front, 99 to the end of a shorter list.
    auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // The siblings in between shift by one and keep their order: moving A to index 2 in A B C
        // D gives B C A D.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    if (m_parent) m_parent->OnTransformChildrenChanged();
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (at && !path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty steps are skipped, so "/a//b" reads as "a/b", and an empty path gives this
        // transform.
        if (step.empty()) continue;
        // Takes the first child of that name and does not come back to try another: if only the
        // second of two "arm" children has a "hand", "arm/hand" gives null.
        auto it = std::find_if(at->m_children.begin(), at->m_children.end(),
                               [&](const Transform* c) { return c->name() == step; });
        at = it == at->m_children.end() ? nullptr : *it;
    }
    return const_cast<Transform*>(at);
}

std::uint64_t Transform::latestVersion() {
    return g_lastVersion;
}

std::uint64_t Transform::hierarchyVersion() {
    return g_hierarchyVersion;
}

std::uint64_t Transform::version() const {
    std::uint64_t v = 0;
    // The highest stamp up to the root, so a moved ancestor shows: a stamp of 7 under a parent
    // stamped 12 reads as 12.
    for (const Transform* t = this; t; t = t->m_parent)
        v = std::max(v, t->m_version);
    return v;
}

void Transform::Detach() {
    auto& siblings = Siblings();
    // From the back: a transform that moves on soon after it came is near the end.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
    // Cleared only after the erase, since Siblings picks the list by m_parent. Until AttachTo
    // follows, the transform is in no list.
    Transform* parent = std::exchange(m_parent, nullptr);
    ++g_levelChanges;
    if (parent) parent->OnTransformChildrenChanged();
}

void Transform::AttachTo(Transform* parent, int sceneHandle) {
    m_parent = parent;
    ++g_levelChanges;
    if (parent) {
        parent->m_children.push_back(this);
        parent->OnTransformChildrenChanged();
    } else {
        // Siblings finds a root's list by this handle, so it must name the scene whose list
        // receives the transform.
        gameObject()->m_sceneHandle = sceneHandle;
        World::Current().scenes().RootsOf(sceneHandle).push_back(this);
    }
}

}  // namespace engine
