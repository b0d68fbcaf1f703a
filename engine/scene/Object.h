#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/ComponentType.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// The base of everything that lives in a scene: game objects and their components.
// The statics are the engine's object API, reachable unqualified from any component.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    int GetInstanceID() const { return m_instanceId; }
    // True from the moment Destroy is asked for; the object itself goes at the end of the frame.
    bool IsDestroyed() const { return m_destroyRequested; }

    // Shared with every Ref to this object; `alive` turns false once the object is gone.
    // Refs live on the main thread only, so the count is a plain integer.
    struct Link {
        bool alive = true;
        int refs = 0;
    };
    Link* GetLink();

    // Deferred: at the end of the frame (or once `delay` seconds of scaled time have passed),
    // the object gets OnDisable, then OnDestroy, then is removed. A game object takes its children along.
    static void Destroy(Object* object, float delay = 0.0f);
    // At once; for pools, scene unloads and tests.
    static void DestroyImmediate(Object* object);
    // Moves the object's root to the persistent scene, which no Single load unloads.
    static void DontDestroyOnLoad(Object* object);

    // Runs the named template; the copy keeps the template's values, its root takes the template's name.
    static GameObject* Instantiate(const std::string& templateName, Transform* parent = nullptr);
    static GameObject* Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);
    // Copies an object made from a template by running that template again (runtime state is not copied).
    static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);

    // Over the loaded scenes in load order, each in hierarchy order. Inactive objects are skipped
    // unless asked for; disabled components are found.
    template <typename T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        VisitComponents(includeInactive, [&](Component* c) {
            found = ComponentType::Cast<T>(c);
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        VisitComponents(includeInactive, [&](Component* c) {
            if (T* t = ComponentType::Cast<T>(c)) found.push_back(t);
            return true;
        });
        return found;
    }

protected:
    explicit Object(std::string name = {});
    // Its OnDisable and OnDestroy are running or done; it goes when they have.
    bool IsBeingDestroyed() const { return m_destroying; }

private:
    friend class ObjectRegistry;
    // Calls `visit` for every component in find order until it returns false.
    static void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit);
    // Turns every Ref to this object null; the world calls it once OnDestroy has run.
    void Expire();

    std::string m_name;
    int m_instanceId;
    bool m_destroyRequested = false;
    bool m_destroying = false;  // its destruction has begun: hooks run once
    Link* m_link = nullptr;     // made on the first Ref
};

}  // namespace engine
