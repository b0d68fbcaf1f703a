/*
 * Builds game objects and keeps their active flags, components and messages in step with the
 * transform hierarchy. Make hands a new object to the registry, which owns it, and ties it to its
 * transform; Attach adds later components and wakes a behaviour if the object is active. SetActive
 * leads to RefreshActive, which first updates flags down the tree and then runs hooks through
 * Refs, since a hook may destroy objects. The walks share a stack of scratch lists without a lock,
 * so they must stay on one thread.
 */
#include "engine/scene/GameObject.h"

#include <memory>
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/MessageTable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// The lists one activation walk works through. A hook may activate or deactivate other objects while
// a walk runs, so every nesting level has lists of its own; they are kept and emptied between walks,
// so pooled objects switched on and off every frame stop allocating once the lists have grown.
struct ActivationLists {
    std::vector<GameObject*> changed;
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Behaviour>> behaviours;
};

// Claims the lists of the current nesting level for one scope. Scopes must end in reverse order of
// their start, which local variables ensure, because the destructor just lowers the shared depth.
class ActivationScratch {
public:
    ActivationScratch() : m_lists(Acquire()) {}
    ActivationScratch(const ActivationScratch&) = delete;
    ActivationScratch& operator=(const ActivationScratch&) = delete;
    ~ActivationScratch() {
        m_lists.changed.clear();
        m_lists.objects.clear();
        m_lists.behaviours.clear();
        --Depth();
    }

    ActivationLists& lists() { return m_lists; }

private:
    static std::size_t& Depth() {
        static std::size_t depth = 0;
        return depth;
    }
    static ActivationLists& Acquire() {
        // Held by pointer so that adding a level moves no existing lists: outer walks keep
        // references into theirs while an inner one grows this vector.
        static std::vector<std::unique_ptr<ActivationLists>> levels;
        if (Depth() == levels.size()) levels.push_back(std::make_unique<ActivationLists>());
        return *levels[Depth()++];
    }

    ActivationLists& m_lists;
};

// Delivers to the components present when the message was sent; one destroyed by an earlier
// handler is skipped.
bool Deliver(const GameObject& object, std::string_view message, const MessageArg& arg) {
    // Refs are gathered before any handler runs, so a handler may add or remove components without
    // upsetting the loop.
    std::vector<Ref<Component>> targets;
    for (std::size_t i = 0; i < object.componentCount(); ++i)
        if (object.GetComponentAt(i)->messageTable()) targets.emplace_back(object.GetComponentAt(i));
    bool handled = false;
    for (auto& target : targets) {
        if (!target) continue;
        switch (target->messageTable()->Invoke(*target, message, arg)) {
            case MessageTable::Result::Handled:
                handled = true;
                break;
            case MessageTable::Result::WrongArgument:
                Log::Error("SendMessage '", message, "' to '", object.name(),
                           "': the handler takes another argument");
                break;
            case MessageTable::Result::NoHandler:
                break;
        }
    }
    return handled;
}

}  // namespace

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

// The order matters: the raw transform pointer is saved before ownership moves into m_components,
// and the transform knows its object before AttachTo links it into the tree. The transform is
// pushed first, which keeps it at index 0.
GameObject* GameObject::Make(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
    World& world = World::Current();
    GameObject* object = world.objects().Adopt(std::unique_ptr<GameObject>(new GameObject(std::move(name))));
    object->m_transform = transform.get();
    transform->m_gameObject = object;
    object->m_components.push_back(std::move(transform));
    object->m_transform->OnBeforeTransformParentChanged();
    object->m_transform->AttachTo(parent, world.scenes().SceneForNewRoot());
    // Set directly instead of through RefreshActive, as the new object has no behaviours whose
    // hooks would have to run.
    object->m_activeInHierarchy = !parent || parent->gameObject()->m_activeInHierarchy;
    object->m_transform->OnTransformParentChanged(false);
    return object;
}

Scene GameObject::scene() const {
    // The handle is kept up to date for roots, so a child has to ask its root.
    return Scene(m_transform->root()->gameObject()->m_sceneHandle);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: ", layer, " is not a layer (0 to 31) for '", name(), "'");
        return;
    }
    if (layer == m_layer) return;
    m_layer = layer;
    m_transform->MarkChanged();  // the contact filter must see it
}

// Under an inactive parent this changes just the object's own flag; no hook runs until the parent
// becomes active.
void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActive();
}

const GameObject* GameObject::Parent() const {
    Transform* parent = m_transform->parent();
    return parent ? parent->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* attached = component.get();
    attached->m_gameObject = this;
    m_components.push_back(std::move(component));
    // The object stores the new global version, so a cache can compare one number to notice a
    // change: if the counter was 7, both now read 8.
    m_componentsChanged = ++s_componentsVersion;
    if (auto* b = ComponentType::Cast<Behaviour>(attached)) {
        World::Current().behaviours().Add(*b);
        // Activation comes last, so Awake already finds the component on its object and in the
        // behaviour list. While the object is being built it is left to ObjectRegistry::EndBuild.
        if (m_activeInHierarchy && !m_building) b->Activate();
    }
}

void GameObject::RefreshActive() {
    if (IsBeingDestroyed()) return;  // a dying object never wakes again
    const GameObject* parent = Parent();
    ActivationScratch scratch;
    std::vector<GameObject*>& changed = scratch.lists().changed;
    // Example: switching on A under an active parent, with child B on and child C off by its own
    // flag, collects A and B; C and everything below it stay as they are.
    CollectActiveChanges(!parent || parent->m_activeInHierarchy, changed);
    if (changed.empty()) return;
    // Flags first, hooks after: a hook sees the whole tree in its new state.
    std::vector<Ref<GameObject>>& objects = scratch.lists().objects;
    objects.assign(changed.begin(), changed.end());
    // One flag speaks for the whole list: a subtree switches in a single direction, since a child
    // is active only under an active parent. It is read before the hooks, which may change it
    // again.
    bool nowActive = changed.front()->m_activeInHierarchy;
    for (auto& object : objects) {
        if (!object || object->m_building) continue;
        if (nowActive) {
            // An earlier hook may have switched this object off again, in which case it must not
            // wake.
            if (object->m_activeInHierarchy) object->ActivateComponents();
        } else {
            object->DeactivateComponents();
        }
    }
}

void GameObject::CollectActiveChanges(bool parentActive, std::vector<GameObject*>& changed) {
    bool active = parentActive && m_activeSelf;
    // Relies on the flags below already matching this object's old state. Skipping an update
    // anywhere would make this early return leave stale flags further down.
    if (active == m_activeInHierarchy) return;  // then nothing below changes either
    m_activeInHierarchy = active;
    changed.push_back(this);
    for (Transform* child : m_transform->m_children)
        child->gameObject()->CollectActiveChanges(active, changed);
}

void GameObject::CollectBehaviours(std::vector<Ref<Behaviour>>& out) const {
    for (const auto& component : m_components)
        if (auto* b = ComponentType::Cast<Behaviour>(component.get())) out.emplace_back(b);
}

// Works on a snapshot, because Awake may add components and so reallocate m_components. The
// scratch is a level deeper than the one RefreshActive holds, so the caller's lists stay
// untouched.
void GameObject::ActivateComponents() {
    ActivationScratch scratch;
    CollectBehaviours(scratch.lists().behaviours);
    for (auto& b : scratch.lists().behaviours)
        if (b) b->Activate();
}

void GameObject::DeactivateComponents() {
    ActivationScratch scratch;
    CollectBehaviours(scratch.lists().behaviours);
    for (auto& b : scratch.lists().behaviours)
        if (b) b->Deactivate();
}

// False means stop the whole walk and is passed up through every level; a skipped inactive subtree
// returns true so that its siblings are still visited. The child list is walked live, so `visit`
// must not change the hierarchy.
bool GameObject::VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    GameObject& self = *m_transform->gameObject();
    if (!includeInactive && !m_activeInHierarchy) return true;
    if (!visit(self)) return false;
    for (Transform* child : m_transform->m_children)
        if (!child->gameObject()->VisitTree(includeInactive, visit)) return false;
    return true;
}

bool GameObject::SendMessage(std::string_view message, const MessageArg& arg) {
    return Deliver(*this, message, arg);
}

bool GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg) {
    // Targets are collected before delivery, so handlers may move or destroy objects. This object
    // is a target even when inactive; its descendants must be active.
    std::vector<Ref<GameObject>> targets{Ref<GameObject>(this)};
    for (Transform* child : m_transform->m_children)
        child->gameObject()->VisitTree(false, [&](GameObject& go) {
            targets.emplace_back(&go);
            return true;
        });
    bool handled = false;
    for (auto& target : targets)
        if (target) handled = Deliver(*target, message, arg) || handled;
    return handled;
}

GameObject* GameObject::Find(std::string_view name) {
    // For "Root/Child/Leaf", slash is 4, first is "Root" and the rest handed to Transform::Find is
    // "Child/Leaf". Without a slash, an object at any depth can match.
    std::string_view path = name.substr(name.starts_with('/') ? 1 : 0);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    GameObject* found = nullptr;
    World::Current().scenes().VisitObjects(false, [&](GameObject& go) {
        if (slash != std::string_view::npos && go.m_transform->parent()) return true;
        if (go.name() != first) return true;
        if (slash == std::string_view::npos) {
            found = &go;
        } else if (Transform* t = go.m_transform->Find(path.substr(slash + 1));
                   t && t->gameObject()->m_activeInHierarchy) {
            found = t->gameObject();
        }
        // A root with the right name but no active object at the path does not end the search;
        // another root of that name may still have it.
        return found == nullptr;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    World::Current().scenes().VisitObjects(false, [&](GameObject& go) {
        if (go.CompareTag(tag)) found = &go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    World::Current().scenes().VisitObjects(false, [&](GameObject& go) {
        if (go.CompareTag(tag)) found.push_back(&go);
        return true;
    });
    return found;
}

}  // namespace engine
