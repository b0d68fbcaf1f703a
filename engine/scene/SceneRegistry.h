#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;
class ObjectRegistry;
class Transform;

enum class LoadSceneMode { Single, Additive };

// The world's scenes: builders registered by name, the loaded scenes in load order, the active
// scene, and the persistent "DontDestroyOnLoad" scene. A world starts with one empty scene, "Untitled".
class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    explicit SceneRegistry(ObjectRegistry& objects);
    SceneRegistry(const SceneRegistry&) = delete;
    SceneRegistry& operator=(const SceneRegistry&) = delete;
    ~SceneRegistry();

    // The builder makes the scene's root objects; their Awake runs once it has returned.
    void Register(std::string name, Builder builder);
    bool IsRegistered(std::string_view name) const;

    // Loads and unloads run in the order asked for, at the start of a later frame, so an
    // operation always completes over at least one frame. A load whose allowSceneActivation is
    // false holds at progress 0.9, and the requests behind it wait. Single first unloads every
    // loaded scene (the persistent one stays) and makes the new scene active.
    AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    AsyncOperationPtr UnloadSceneAsync(const std::string& name);
    AsyncOperationPtr UnloadSceneAsync(Scene scene);

    Scene GetActiveScene() const { return Scene(m_activeHandle); }
    bool SetActiveScene(Scene scene);
    // The loaded scenes, not counting the persistent one.
    int sceneCount() const;
    Scene GetSceneAt(int index) const;
    Scene GetSceneByName(std::string_view name) const;

    // Moves a root object into the persistent scene; other objects stay, with a warning.
    void DontDestroyOnLoad(GameObject& root);

    // Calls `visit` on each object of every loaded scene, the persistent one included, in load
    // order then hierarchy order, until it returns false. Inactive objects only when asked for.
    void VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;

    // Called by the world once a frame, after the main-thread queue: runs what was asked for before `frame`.
    void Update(int frame);

    // Destroys every object of every scene, at the world's end.
    void DestroyAll();

private:
    friend class GameObject;
    friend class Object;
    friend class Scene;
    friend class Transform;

    struct Record {
        int handle = 0;
        std::string name;
        std::vector<Transform*> roots;
        bool persistent = false;
    };
    struct Request {
        std::string name;  // a load when set
        int unloadHandle = 0;
        LoadSceneMode mode = LoadSceneMode::Single;
        AsyncOperationPtr operation;
        int frame = 0;  // asked for during this frame
    };

    Record* Find(int handle) const;
    Record& Create(std::string name, bool persistent);
    std::vector<Transform*>& RootsOf(int handle);
    // Where a new root object goes: the scene being built, else the active scene.
    int SceneForNewRoot() const { return m_buildingHandle ? m_buildingHandle : m_activeHandle; }
    int PersistentScene();
    void Load(const std::string& name, LoadSceneMode mode);
    void Unload(int handle);
    void DestroyRoots(Record& record);
    AsyncOperationPtr Queue(Request request);

    ObjectRegistry& m_objects;
    std::map<std::string, Builder, std::less<>> m_builders;
    std::vector<std::unique_ptr<Record>> m_scenes;  // in load order
    std::vector<Request> m_requests;
    int m_nextHandle = 1;
    int m_activeHandle = 0;
    int m_persistentHandle = 0;
    int m_buildingHandle = 0;
};

}  // namespace engine
