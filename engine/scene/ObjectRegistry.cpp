/*
 * Owns the game objects by instance id and takes them, or single components, through their
 * destruction. Destroy only queues; RunDeferredDestroys later passes due entries to
 * DestroyImmediate, which runs the hooks, turns Refs null and frees memory. Hooks can re-enter
 * this code, so the passes hold Refs, mark objects as destroying before any hook and use separate
 * lists for each nesting level.
 */
#include "engine/scene/ObjectRegistry.h"

#include <algorithm>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BehaviourList.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The objects below `root`, `root` first, depth-first in hierarchy order.
void CollectTree(GameObject& root, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&root);
    Transform* t = root.transform();
    for (int i = 0; i < t->childCount(); ++i)
        CollectTree(*t->GetChild(i)->gameObject(), out);
}

}  // namespace

// `wasActive` runs parallel to `tree`: the same index means the same object.
struct ObjectRegistry::DestroyLists {
    std::vector<Ref<GameObject>> tree;
    std::vector<bool> wasActive;
    std::vector<Ref<Behaviour>> behaviours;
    std::vector<Ref<GameObject>> doomed;
};

// The lists of one destroy pass, taken at its nesting level and emptied when it ends.
class ObjectRegistry::DestroyScratch {
public:
    explicit DestroyScratch(ObjectRegistry& registry) : m_registry(registry) {
        auto& levels = registry.m_destroyLists;
        if (registry.m_destroyDepth == levels.size()) levels.push_back(std::make_unique<DestroyLists>());
        // The lists sit behind unique_ptr, so this pointer stays good when a nested pass adds a
        // level to the vector.
        m_lists = levels[registry.m_destroyDepth++].get();
    }
    DestroyScratch(const DestroyScratch&) = delete;
    DestroyScratch& operator=(const DestroyScratch&) = delete;
    ~DestroyScratch() {
        m_lists->tree.clear();
        m_lists->wasActive.clear();
        m_lists->behaviours.clear();
        m_lists->doomed.clear();
        --m_registry.m_destroyDepth;
    }

    DestroyLists& lists() { return *m_lists; }

private:
    ObjectRegistry& m_registry;
    DestroyLists* m_lists = nullptr;
};

ObjectRegistry::ObjectRegistry(BehaviourList& behaviours) : m_behaviours(behaviours) {}

ObjectRegistry::~ObjectRegistry() = default;

GameObject* ObjectRegistry::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* adopted = object.get();
    m_objects.emplace(adopted->GetInstanceID(), std::move(object));
    // During a build, activation waits: the flag keeps Attach from waking behaviours until
    // EndBuild has the finished objects.
    if (m_buildDepth > 0) {
        adopted->m_building = true;
        m_built.emplace_back(adopted);
    }
    return adopted;
}

void ObjectRegistry::EndBuild() {
    if (--m_buildDepth > 0) return;
    // Awake may build again (a template instantiated from Awake), which appends to the list.
    for (std::size_t i = 0; i < m_built.size(); ++i) {
        GameObject* object = m_built[i].get();
        if (!object) continue;
        // Cleared before activation, so a component that Awake adds to this object wakes at once
        // in Attach.
        object->m_building = false;
        if (object->activeInHierarchy()) object->ActivateComponents();
    }
    m_built.clear();
}

void ObjectRegistry::Destroy(Object* object, float delay) {
    // The first request wins: Destroy with a delay of 5 followed by one without still waits the 5
    // seconds.
    if (!object || object->m_destroyRequested) return;
    object->m_destroyRequested = true;
    m_pending.push_back({Ref<Object>(object), Time::time() + delay});
}

void ObjectRegistry::DestroyImmediate(Object* object) {
    // Tests m_destroying and not the request flag, so an object already queued by Destroy can
    // still go now, while a hook that destroys its own dying object does not start over.
    if (!object || object->m_destroying) return;
    object->m_destroyRequested = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObject(*go);
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponent(*component);
    }
}

void ObjectRegistry::DisableLater(Behaviour& behaviour) {
    m_pending.push_back({Ref<Object>(&behaviour), Time::time(), true});
}

void ObjectRegistry::RunDeferredDestroys(float now) {
    // OnDestroy may ask for more destruction; that is served in the same pass.
    for (std::size_t i = 0; i < m_pending.size(); ++i) {
        // An entry queued at time 10 with delay 2 is due at 12: a pass at 11.9 leaves it, one at
        // 12 serves it.
        if (m_pending[i].dueTime > now) continue;
        Object* target = m_pending[i].target.get();
        // Cleared before the hooks run, which marks the entry as served for the erase below.
        // Entries are reached by index each time because a hook may append and reallocate
        // m_pending.
        m_pending[i].target = nullptr;
        if (!m_pending[i].disableOnly) {
            DestroyImmediate(target);
        } else if (auto* behaviour = dynamic_cast<Behaviour*>(target)) {
            behaviour->SetEnabled(false);
        }
    }
    std::erase_if(m_pending, [](const Pending& p) { return !p.target; });
}

void ObjectRegistry::DestroyGameObject(GameObject& root) {
    DestroyScratch scratch(*this);
    std::vector<Ref<GameObject>>& tree = scratch.lists().tree;
    CollectTree(root, tree);
    std::vector<bool>& wasActive = scratch.lists().wasActive;
    // The whole tree is marked before the first hook, components included, so no hook can start a
    // second destruction of any part of it.
    for (auto& object : tree) {
        object->m_destroying = true;
        for (auto& component : object->m_components)
            component->m_destroying = true;
        wasActive.push_back(object->m_activeInHierarchy);
        object->m_activeInHierarchy = false;  // no hook below sees a dying object as active
    }
    // All objects are deactivated before the first OnDestroy, so one object's OnDestroy never
    // precedes another's deactivation in this tree. The saved flags are needed because the live
    // ones were just cleared.
    for (std::size_t i = 0; i < tree.size(); ++i)
        if (tree[i] && wasActive[i]) tree[i]->DeactivateComponents();
    std::vector<Ref<Behaviour>>& behaviours = scratch.lists().behaviours;
    for (auto& object : tree) {
        if (!object) continue;
        behaviours.clear();
        object->CollectBehaviours(behaviours);
        // A behaviour that never had its Awake gets no OnDestroy either.
        for (auto& b : behaviours)
            if (b && b->m_awoken) b->OnDestroy();
    }
    // A hook may have moved objects out of the tree or added children to it; all of them go.
    std::vector<Ref<GameObject>>& doomed = scratch.lists().doomed;
    for (auto& object : tree) {
        if (!object) continue;
        Transform* parent = object->transform()->parent();
        // Only the tops of what is left start a collection; an object under a dying parent is
        // reached through that parent, so it is not listed twice.
        if (!parent || !parent->gameObject()->m_destroying) CollectTree(*object, doomed);
    }
    for (auto& object : doomed) {
        Transform* parent = object->transform()->parent();
        // Parents come before children in the list, so a child finds its parent already marked and
        // stays attached. Just the tops are cut loose from a surviving parent.
        if (!parent || !parent->gameObject()->m_destroying) object->transform()->Detach();
        object->m_destroying = true;
    }
    for (auto& object : doomed)
        if (object) Remove(*object);
}

void ObjectRegistry::DestroyComponent(Component& component) {
    GameObject& owner = *component.gameObject();
    if (&component == owner.transform()) {
        Log::Error("Destroy: the transform of '", owner.name(),
                   "' cannot be destroyed; destroy the game object");
        return;
    }
    component.m_destroying = true;
    // Either hook may end up freeing this component, so `alive` is tested before the component is
    // touched again.
    Ref<Component> alive(&component);
    if (auto* b = ComponentType::Cast<Behaviour>(&component)) {
        b->Deactivate();
        if (alive && b->m_awoken) b->OnDestroy();
        if (!alive) return;
        m_behaviours.Remove(*b);
    }
    component.Expire();
    auto& list = owner.m_components;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    // Moved out first so that the destructor runs at the end of the function, when the list and
    // the version are already up to date.
    std::unique_ptr<Component> freed = std::move(*it);
    list.erase(it);
    owner.m_componentsChanged = ++GameObject::s_componentsVersion;
}

void ObjectRegistry::Remove(GameObject& object) {
    // Behaviours leave the update list and all Refs turn null before the erase frees the object
    // together with its components.
    for (auto& component : object.m_components) {
        if (auto* b = ComponentType::Cast<Behaviour>(component.get())) m_behaviours.Remove(*b);
        component->Expire();
    }
    object.Expire();
    m_objects.erase(object.GetInstanceID());
}

}  // namespace engine
