#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale relative to the parent, and the place in the hierarchy.
// World values are composed through the parents on each read. A UI rect transform derives
// from this class; a game object gets one when it is created with it.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 position() const;
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // SetPosition({x, y, position().z}) and then SetRotation(rotation), bit for bit, as one change. Below
    // parents that neither move, turn nor scale it takes one walk up them instead of four. With `queue`
    // false it is as if ForgetChange followed: for the one watcher who brings every watch at and below it
    // up to date with this change itself.
    void SetPlanarPose(float x, float y, Quaternion rotation, bool queue = true);
    // The product of the scales up to the root; exact unless a rotated parent scales unevenly.
    Vector3 lossyScale() const;

    // Position zero, no turn and scale one, with zeros of either sign. Such a level leaves a finite point
    // or vector as it is, but for a -0, which comes out +0; the walks through the parents use it.
    bool isLocalIdentity() const { return m_localIdentity; }

    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    Vector3 forward() const { return rotation() * Vector3::forward(); }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);

    // Local to world and back: points take position, rotation and scale; directions only rotation;
    // vectors rotation and scale.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;
    // TransformPoint of `point` and TransformVector of `first` and `second`, in one walk up the parents.
    void TransformPointAndVectors(Vector3& point, Vector3& first, Vector3& second) const;
    // One level of those walks, from its own space to its parent's. An identity level takes the short way,
    // with the full formula's result.
    Vector3 PointToParent(Vector3 point) const {
        if (m_localIdentity && point.isFinite()) return point + Vector3::zero();
        return m_localPosition + m_localRotation * Vector3::Scale(m_localScale, point);
    }
    Vector3 VectorToParent(Vector3 vector) const {
        if (m_localIdentity && vector.isFinite()) return vector + Vector3::zero();
        return m_localRotation * Vector3::Scale(m_localScale, vector);
    }
    Vector3 InverseTransformVector(Vector3 vector) const;

    Transform* parent() const { return m_parent; }
    // With worldPositionStays the object keeps its world position, rotation and scale; without,
    // its local values. Null makes it a root of its scene. A parent in another scene takes it along.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* GetChild(int index) const;
    // Among the parent's children, or among the scene's roots for a root.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }
    // A child by name, or a path of names separated by '/'; inactive children are found too.
    Transform* Find(std::string_view path) const;

    // Grows whenever the world pose may have changed: its own change or any parent's, or a new
    // parent. Physics keeps the value it last synced a body at and pushes the pose when it differs.
    std::uint64_t version() const;
    // The version of its own last change (local values or parent), its parents' left out.
    std::uint64_t ownVersion() const { return m_version; }
    // The newest version handed to any transform: while it stays the same, nothing has moved.
    static std::uint64_t latestVersion();
    // Grows with every SetParent anywhere, so physics knows when a collider may have a new body above it.
    static std::uint64_t hierarchyVersion();

    // Physics watches the transforms of its bodies and colliders, so that it brings up to date only
    // what changed. A move, a new parent or a new layer at or above a watched transform queues the
    // changed one; TakeChanged calls `visit` for every watched transform at or below those queued since
    // its last call (some more than once, when a queued one lies below another) and empties the queue.
    void AddWatch();
    void RemoveWatch();
    // The watches on it and its descendants.
    int watchesBelow() const { return m_watchedBelow; }
    // Takes it off the queue again: for the one watcher who has brought every watch at and below it up
    // to date with the change it has just made.
    void ForgetChange();
    template <typename Visit>
    static void TakeChanged(Visit&& visit) {
        for (Transform* changed : s_changed) {
            if (!changed) continue;  // destroyed since
            changed->m_changedSlot = kNotQueued;
            changed->VisitWatched(visit);
        }
        s_changed.clear();
    }

protected:
    // For a derived transform (the UI's rect transform keeps its anchored place through these):
    // before SetParent moves it away; after it joined its parent or the roots, at creation or by
    // SetParent; and, on a parent, after a child joined or left it or moved among its siblings.
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged(bool /*worldPositionStays*/) {}
    virtual void OnTransformChildrenChanged() {}

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend class SceneRegistry;

    static constexpr std::size_t kNotQueued = static_cast<std::size_t>(-1);

    void Touch();
    void UpdateLocalIdentity();
    // Every parent an identity level whose turn is the identity as identity() writes it. Kept from the
    // last look while no level anywhere has started or stopped being one and none has moved in the tree.
    bool parentsDoNothing();
    // The world rotation, multiplied down from `top`, an ancestor (or itself) with no turning level above.
    Quaternion RotationFrom(const Transform& top) const;
    // Queues it for TakeChanged when it or something below it is watched.
    void MarkChanged();
    template <typename Visit>
    void VisitWatched(Visit& visit) {
        if (m_watchers > 0) visit(*this);
        for (Transform* child : m_children)
            if (child->m_watchedBelow > 0) child->VisitWatched(visit);
    }
    // Adds `count` to the watched counts of the ancestors.
    void CountWatchesAbove(int count);
    std::vector<Transform*>& Siblings() const;
    // Leaves the parent's children or the scene's roots.
    void Detach();
    // Joins `parent` as its last child, or the roots of the scene `sceneHandle` when null.
    void AttachTo(Transform* parent, int sceneHandle);

    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
    bool m_localIdentity = true;
    bool m_doesNothing = true;  // an identity level, its turn written as identity() writes it
    bool m_parentsDoNothing = false;
    std::uint64_t m_parentsLookedAt = ~std::uint64_t{0};  // the count of level changes at that look
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::uint64_t m_version = 0;
    int m_watchers = 0;                      // watches on this transform
    int m_watchedBelow = 0;                  // watches on it and its descendants
    std::size_t m_changedSlot = kNotQueued;  // place in s_changed

    static inline std::vector<Transform*> s_changed;
};

}  // namespace engine
