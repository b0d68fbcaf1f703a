#pragma once
#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/runtime/TypeNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

namespace singleton_detail {

void LogDestroyed(const std::string& typeName);
// The serial of the running world, 0 when none runs.
std::uint64_t CurrentRun();
// Warns when `created` is in neither the persistent scene nor the kernel scene (whose root objects the
// app makes persistent at start-up): such a service ends with its scene.
void WarnUnlessPersistent(const engine::GameObject& created, const std::string& typeName);

}  // namespace singleton_detail

// The base of the services that live for the whole run: T derives from Singleton<T>. Instance finds
// the one T in the loaded scenes, or makes it on an object of its own named after T, in the active
// scene. Once a T is destroyed or the app quits, Instance gives null for the rest of the run, that is
// of the world (a test that starts the game again in a new world gets new services).
// (The static IsDestroyed hides Object::IsDestroyed on T; engine code reaches that one through Object.)
template <typename T>
class Singleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (applicationIsQuitting && quitRun != singleton_detail::CurrentRun()) applicationIsQuitting = false;
        if (applicationIsQuitting) {
            singleton_detail::LogDestroyed(Name());
            return nullptr;
        }
        if (!_instance) _instance = engine::Object::FindObjectOfType<T>();
        if (!_instance) _instance = Create();
        return _instance.get();
    }
    static bool HasInstance() { return static_cast<bool>(_instance); }
    static bool IsDestroyed() { return !HasInstance(); }

protected:
    Singleton() = default;

    // A derived class that overrides either hook calls this one first.
    void OnDestroy() override { Forget(); }
    void OnApplicationQuit() override { Forget(); }

private:
    static std::string Name() { return engine::ShortTypeName(engine::FullTypeName(typeid(T))); }
    static T* Create() {
        const std::string name = Name();
        engine::GameObject* object = engine::GameObject::Create(name);
        T* created = object->AddComponent<T>();
        // Checked after Awake, which may have made the object persistent itself.
        singleton_detail::WarnUnlessPersistent(*object, name);
        return created;
    }
    static void Forget() {
        _instance = nullptr;
        applicationIsQuitting = true;
        quitRun = singleton_detail::CurrentRun();
    }

    static inline engine::Ref<T> _instance;
    static inline bool applicationIsQuitting = false;
    static inline std::uint64_t quitRun = 0;  // the world in which applicationIsQuitting was set
};

}  // namespace KelvoGame
