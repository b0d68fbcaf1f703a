#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

class Behaviour;

// An object in a scene: a name, a tag, a layer, an active flag, a transform (or a class derived
// from it, such as a UI rect transform), ordered components and, through the transform, ordered children.
class GameObject final : public Object {
public:
    // Made in the scene being built, else the active scene, or under `parent` when given.
    // `TTransform` picks the transform class: GameObject::Create<RectTransform>("Panel", canvas).
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr) {
        static_assert(std::is_base_of_v<Transform, TTransform>);
        auto transform = std::make_unique<TTransform>();
        transform->m_typeId = ComponentType::Of<TTransform>();
        return Make(std::move(name), parent, std::move(transform));
    }

    Transform* transform() const { return m_transform; }
    Scene scene() const;

    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer);  // 0..31

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // The template this object was made from, empty when it was built by hand.
    const std::string& templateName() const { return m_templateName; }

    // The component's Awake (and OnEnable) run inside the call when the object is active.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>,
                      "a game object has exactly one transform, made with it");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        component->m_typeId = ComponentType::Of<T>();
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }

    // Lookups work for any class or interface a component derives from. The searches below go
    // depth-first in hierarchy order, starting at this object; inactive objects are skipped unless asked for.
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (T* t = ComponentType::Cast<T>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components)
            if (T* t = ComponentType::Cast<T>(c.get())) out.push_back(t);
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        GetComponents(found);
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        VisitTree(includeInactive, [&](GameObject& go) {
            go.GetComponents(out);
            return true;
        });
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        GetComponentsInChildren(found, includeInactive);
        return found;
    }
    // The first component of type T in the search above for which `match` holds; nothing is collected.
    template <typename T, typename Match>
    T* FindComponentInChildren(Match&& match, bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](GameObject& go) {
            for (const auto& c : go.m_components)
                if (T* t = ComponentType::Cast<T>(c.get()); t && match(*t)) {
                    found = t;
                    return false;
                }
            return true;
        });
        return found;
    }
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->Parent())
            if (includeInactive || go->m_activeInHierarchy)
                if (T* t = go->GetComponent<T>()) return t;
        return nullptr;
    }
    std::size_t componentCount() const { return m_components.size(); }
    // Goes up whenever a component is added to or removed from any object.
    static std::uint64_t componentsVersion() { return s_componentsVersion; }
    // componentsVersion() right after a component was last added to or removed from this object.
    std::uint64_t componentsChanged() const { return m_componentsChanged; }
    Component* GetComponentAt(std::size_t index) const { return m_components[index].get(); }

    // Calls the handler named `message` on every component of this object whose class has one;
    // the others are skipped silently. True when some handler ran.
    bool SendMessage(std::string_view message, const MessageArg& arg = {});
    // The same for this object and every active descendant, in hierarchy order.
    bool BroadcastMessage(std::string_view message, const MessageArg& arg = {});

    // An active object by name over the loaded scenes; "Root/Child/Leaf" names a path from a root.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class ObjectRegistry;
    friend class SceneRegistry;
    friend class TemplateRegistry;
    friend class Transform;

    explicit GameObject(std::string name);
    static GameObject* Make(std::string name, Transform* parent, std::unique_ptr<Transform> transform);
    void Attach(std::unique_ptr<Component> component);
    const GameObject* Parent() const;
    // Calls `visit` on this object and its descendants, depth-first, until it returns false.
    bool VisitTree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    // After a change of activeSelf or of the parent: updates activeInHierarchy below this object
    // and runs the hooks of what became active or inactive.
    void RefreshActive();
    void CollectActiveChanges(bool parentActive, std::vector<GameObject*>& changed);
    // Appends the behaviours now on the object; a hook that destroys one leaves its Ref null.
    void CollectBehaviours(std::vector<Ref<Behaviour>>& out) const;
    // Awake and OnEnable for this object's behaviours that are due.
    void ActivateComponents();
    void DeactivateComponents();

    static inline std::uint64_t s_componentsVersion = 1;

    std::vector<std::unique_ptr<Component>> m_components;  // the transform first
    Transform* m_transform = nullptr;
    std::uint64_t m_componentsChanged = 0;
    std::string m_tag = "Untagged";
    std::string m_templateName;
    int m_layer = 0;
    int m_sceneHandle = 0;  // for a root: the scene it belongs to
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_building = false;  // made by a builder that has not returned yet: hooks wait for it
};

template <typename T>
T* Component::GetComponent() const {
    return m_gameObject->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return m_gameObject->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace engine
