/*
 * Keeps the scene records and runs loads and unloads from a queue: the async calls append a
 * request, and Update later takes those of earlier frames in order and completes each operation
 * after its work. Scenes are referred to by handle and looked up through Find, so one that has
 * gone in the meantime is noticed. A load creates its record first, clears the old scenes if the
 * mode is Single, and then runs the builder between BeginBuild and EndBuild.
 */
#include "engine/scene/SceneRegistry.h"

#include <algorithm>
#include <cassert>

#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRegistry.h"

namespace engine {
namespace {

constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

// A request that cannot be served still hands back an operation, finished, so a caller that
// waits on it goes on.
AsyncOperationPtr Finished() {
    auto operation = std::make_shared<AsyncOperation>();
    operation->Complete();
    return operation;
}

}  // namespace

SceneRegistry::SceneRegistry(ObjectRegistry& objects) : m_objects(objects) {
    m_activeHandle = Create("Untitled", false).handle;
}

SceneRegistry::~SceneRegistry() = default;

void SceneRegistry::Register(std::string name, Builder builder) {
    m_builders[std::move(name)] = std::move(builder);
}

bool SceneRegistry::IsRegistered(std::string_view name) const {
    return m_builders.find(name) != m_builders.end();
}

AsyncOperationPtr SceneRegistry::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("LoadSceneAsync: no scene named '", name, "' is registered");
        return Finished();
    }
    return Queue({name, 0, mode, nullptr, 0});
}

AsyncOperationPtr SceneRegistry::UnloadSceneAsync(const std::string& name) {
    Scene scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        Log::Error("UnloadSceneAsync: no loaded scene named '", name, "'");
        return Finished();
    }
    return UnloadSceneAsync(scene);
}

AsyncOperationPtr SceneRegistry::UnloadSceneAsync(Scene scene) {
    Record* record = Find(scene.handle());
    if (!record || record->persistent) {
        Log::Error("UnloadSceneAsync: the scene is not a loaded scene");
        return Finished();
    }
    // The empty name makes Update treat this as an unload; the mode is then not read.
    return Queue({{}, record->handle, LoadSceneMode::Single, nullptr, 0});
}

AsyncOperationPtr SceneRegistry::Queue(Request request) {
    request.operation = std::make_shared<AsyncOperation>();
    // A request made during frame 10 is passed over by Update(10) and runs in Update(11) at the
    // earliest.
    request.frame = Time::frameCount();
    m_requests.push_back(std::move(request));
    return m_requests.back().operation;
}

bool SceneRegistry::SetActiveScene(Scene scene) {
    Record* record = Find(scene.handle());
    if (!record || record->persistent) {
        Log::Error("SetActiveScene: the scene is not a loaded scene");
        return false;
    }
    m_activeHandle = record->handle;
    return true;
}

int SceneRegistry::sceneCount() const {
    return static_cast<int>(
        std::count_if(m_scenes.begin(), m_scenes.end(), [](const auto& r) { return !r->persistent; }));
}

Scene SceneRegistry::GetSceneAt(int index) const {
    // The persistent scene is tested first and so does not use up an index: with A, the persistent
    // scene and B loaded, index 1 gives B. A negative or too large index gives an invalid scene.
    for (const auto& record : m_scenes)
        if (!record->persistent && index-- == 0) return Scene(record->handle);
    return {};
}

Scene SceneRegistry::GetSceneByName(std::string_view name) const {
    for (const auto& record : m_scenes)
        if (!record->persistent && record->name == name) return Scene(record->handle);
    return {};
}

void SceneRegistry::DontDestroyOnLoad(GameObject& root) {
    Transform* transform = root.transform();
    if (transform->parent()) {
        Log::Warning("DontDestroyOnLoad: '", root.name(), "' is not a root object and stays where it is");
        return;
    }
    int persistent = PersistentScene();
    if (root.m_sceneHandle == persistent) return;
    // Detach comes first because it finds the transform through the scene handle that AttachTo
    // overwrites.
    transform->Detach();
    transform->AttachTo(nullptr, persistent);
}

void SceneRegistry::VisitObjects(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    // The loops run over the live lists, so visit must not add, remove or move scenes or root
    // objects.
    for (const auto& record : m_scenes)
        for (Transform* root : record->roots)
            if (!root->gameObject()->VisitTree(includeInactive, visit)) return;
}

void SceneRegistry::Update(int frame) {
    while (!m_requests.empty() && m_requests.front().frame < frame) {
        if (!m_requests.front().name.empty()) {
            m_requests.front().operation->SetProgress(0.9f);
            if (!m_requests.front().operation->allowSceneActivation) return;
        }
        // Moved out before it runs, since builders and destroy hooks may queue further requests
        // and so reallocate m_requests.
        Request request = std::move(m_requests.front());
        m_requests.erase(m_requests.begin());
        if (!request.name.empty()) {
            Load(request.name, request.mode);
        } else {
            Unload(request.unloadHandle);
        }
        request.operation->Complete();
    }
}

void SceneRegistry::Load(const std::string& name, LoadSceneMode mode) {
    // The new scene is active before the old ones go, so objects made in their OnDestroy land in it.
    int handle = Create(name, false).handle;
    if (mode == LoadSceneMode::Single) {
        m_activeHandle = handle;
        // The handles are collected first because Unload erases from m_scenes. The new record
        // already counts as loaded, so Unload does not refuse the last of the old ones.
        std::vector<int> doomed;
        for (const auto& record : m_scenes)
            if (!record->persistent && record->handle != handle) doomed.push_back(record->handle);
        for (int h : doomed)
            Unload(h);
    }
    Scene scene(handle);
    m_objects.BeginBuild();
    // Sends new roots to this scene even in an Additive load, where another scene stays active.
    int outer = std::exchange(m_buildingHandle, handle);
    m_builders.find(name)->second(scene);
    // Put back before EndBuild, so roots made by an Awake that runs there go to the active scene
    // once no build is under way.
    m_buildingHandle = outer;
    m_objects.EndBuild();
}

void SceneRegistry::Unload(int handle) {
    Record* record = Find(handle);
    if (!record) return;  // already gone
    // Tested when the request runs, not when it is queued: if both of two loaded scenes are queued
    // for unloading, the first goes and the second stays.
    if (sceneCount() == 1) {
        Log::Warning("UnloadSceneAsync: '", record->name, "' is the last loaded scene and stays");
        return;
    }
    if (m_activeHandle == handle) {
        // Another scene takes over before anything is destroyed, so roots made by the hooks do not
        // land in the dying one. The search finds one because at least two scenes are counted
        // here.
        auto next = std::find_if(m_scenes.begin(), m_scenes.end(),
                                 [&](const auto& r) { return !r->persistent && r->handle != handle; });
        m_activeHandle = (*next)->handle;
    }
    DestroyRoots(*record);
    // Searched for only now, as hooks run by DestroyRoots can add a scene to m_scenes and
    // invalidate an earlier iterator.
    m_scenes.erase(
        std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& r) { return r->handle == handle; }));
}

void SceneRegistry::DestroyRoots(Record& record) {
    // Roots made by OnDestroy hooks meanwhile go too.
    while (!record.roots.empty()) {
        // Takes the front each time instead of iterating, because the hooks can change the list. A
        // front that survives its destruction would keep the loop going forever, hence the return
        // below.
        Transform* front = record.roots.front();
        m_objects.DestroyImmediate(front->gameObject());
        if (!record.roots.empty() && record.roots.front() == front) return;  // already dying further up
    }
}

void SceneRegistry::DestroyAll() {
    // By index, since a hook may create the persistent scene and grow m_scenes during the loop.
    for (std::size_t i = 0; i < m_scenes.size(); ++i)
        DestroyRoots(*m_scenes[i]);
}

SceneRegistry::Record* SceneRegistry::Find(int handle) const {
    for (const auto& record : m_scenes)
        if (record->handle == handle) return record.get();
    return nullptr;
}

SceneRegistry::Record& SceneRegistry::Create(std::string name, bool persistent) {
    auto record = std::make_unique<Record>();
    // Starts at 1 and is not reused, so 0 can stand for none and an old Scene does not match a
    // newer record.
    record->handle = m_nextHandle++;
    record->name = std::move(name);
    record->persistent = persistent;
    m_scenes.push_back(std::move(record));
    return *m_scenes.back();
}

std::vector<Transform*>& SceneRegistry::RootsOf(int handle) {
    Record* record = Find(handle);
    assert(record && "an object's scene is always loaded");
    return record->roots;
}

int SceneRegistry::PersistentScene() {
    if (!m_persistentHandle) m_persistentHandle = Create(kPersistentSceneName, true).handle;
    return m_persistentHandle;
}

}  // namespace engine
