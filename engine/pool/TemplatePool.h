#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

// The pool of one template object: copies of it (made by running its template again) are kept
// inactive under the pool's own root object while idle and handed out on demand. The pool is a
// component on that root, so a Ref to it reads null once the pool is gone: with its root object,
// through PoolSystem::DestroyPool or with the scene it was made in. Every instance belongs to its
// pool: when the pool goes, the instances it handed out go too.
//
// A capacity of 0 keeps every instance given back; a capacity above 0 is the most instances the pool
// keeps idle, and one given back beyond that is destroyed. Pools are made by PoolSystem::CreatePool.
class TemplatePool final : public Behaviour {
public:
    GameObject* templateObject() const { return m_template.get(); }
    int preloadCount() const { return m_preloadCount; }
    int capacity() const { return m_capacity; }

    // An idle instance, the one given back last, or a new copy when none is idle; placed under
    // `parent` (a root object of the pool's scene when null) with the local position, rotation and
    // scale of a fresh copy, then activated when `active`. Null, with an error, when the pool is being
    // destroyed or its template is gone.
    GameObject* Spawn(Transform* parent = nullptr, bool active = true);
    // Deactivates the instance and moves it back under the pool's root. False, with an error, for an
    // object that is not out of this pool.
    bool Despawn(GameObject* instance);
    bool IsSpawned(const GameObject* instance) const;

    int spawnedCount() const;
    int idleCount() const;

private:
    friend class PoolSystem;

    struct Slot {
        Ref<GameObject> object;  // null once the instance is gone
        int id = 0;
        bool idle = false;
    };

    void Setup(GameObject& templateObject, int preloadCount, int capacity);
    // A new inactive copy under the root, in a slot of its own; null when it cannot be made.
    std::size_t Make();
    // Forgets the slot's instance, which is gone or about to go.
    void Free(std::size_t slot);
    void OnDestroy() override;

    Ref<GameObject> m_template;
    std::string m_templateName;  // for the log once the template is gone
    int m_preloadCount = 0;
    int m_capacity = 0;
    std::vector<Slot> m_slots;
    std::vector<std::size_t> m_freeSlots;
    std::vector<std::size_t> m_idle;                // slots of idle instances, the one given back last on top
    std::unordered_map<int, std::size_t> m_slotOf;  // instance id -> slot
    // The local pose of a fresh copy, given back to a recycled one on spawn.
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::one();
};

}  // namespace engine
