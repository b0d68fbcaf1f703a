#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

class Behaviour;

class BehaviourList;
class Component;
class GameObject;

// Owns every game object of the world, runs destruction (deferred and immediate), and holds the
// hooks of objects made by a scene or template builder until the outermost builder has returned.
class ObjectRegistry {
public:
    explicit ObjectRegistry(BehaviourList& behaviours);
    ObjectRegistry(const ObjectRegistry&) = delete;
    ObjectRegistry& operator=(const ObjectRegistry&) = delete;
    ~ObjectRegistry();

    GameObject* Adopt(std::unique_ptr<GameObject> object);
    std::size_t Count() const { return m_objects.size(); }

    // Between these, new objects wait: their Awake and OnEnable run at the outermost EndBuild,
    // object by object in creation order.
    void BeginBuild() { ++m_buildDepth; }
    void EndBuild();

    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    // Switches the behaviour off in the next pass of deferred destructions, in turn with those asked
    // for before and after it: what a Destroy of it would do to the systems it takes part in, while
    // it stays on its object to be enabled again.
    void DisableLater(Behaviour& behaviour);
    // The destructions that are due by `now` (scaled time), those they cause included.
    void RunDeferredDestroys(float now);

private:
    struct Pending {
        Ref<Object> target;
        float dueTime = 0.0f;
        bool disableOnly = false;
    };

    struct DestroyLists;
    class DestroyScratch;

    void DestroyGameObject(GameObject& root);
    void DestroyComponent(Component& component);
    // Turns the Refs null, leaves the list of behaviours, and frees the object with its components.
    void Remove(GameObject& object);

    BehaviourList& m_behaviours;
    std::unordered_map<int, std::unique_ptr<GameObject>> m_objects;  // by instance id
    std::vector<Ref<GameObject>> m_built;
    std::vector<Pending> m_pending;
    int m_buildDepth = 0;
    // The lists of the destroy passes under way, one per nesting level (a hook of a dying object may
    // destroy another); kept between passes, so destroying stops allocating once they have grown.
    std::vector<std::unique_ptr<DestroyLists>> m_destroyLists;
    std::size_t m_destroyDepth = 0;
};

}  // namespace engine
