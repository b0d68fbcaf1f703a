/*
 * Gives scene objects their identity and the link that lets Refs notice their end, and forwards
 * the static object API to the current world's registries. Destruction, scenes and templates are
 * each handled by the registry called here, so a World must exist before these statics are used.
 */
#include "engine/scene/Object.h"

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRegistry.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Counts game objects and components together, so the first object gets 1 and the two kinds never
// share a number. It is a plain int, so objects must be made on one thread.
int g_lastInstanceId = 0;

}  // namespace

Object::Object(std::string name) : m_name(std::move(name)), m_instanceId(++g_lastInstanceId) {}

Object::~Object() {
    // Does nothing if the registry has already expired the object, since m_link is null by then.
    Expire();
}

Object::Link* Object::GetLink() {
    if (!m_link) {
        m_link = new Link;
        m_link->refs = 1;  // the object's own share, given up in Expire
    }
    return m_link;
}

void Object::Expire() {
    if (!m_link) return;
    m_link->alive = false;
    // Refs that still hold a share keep the Link alive after the object, so they can read `alive`
    // as false; it is freed here only when none remain.
    if (--m_link->refs == 0) delete m_link;
    m_link = nullptr;
}

void Object::Destroy(Object* object, float delay) {
    World::Current().objects().Destroy(object, delay);
}

void Object::DestroyImmediate(Object* object) {
    World::Current().objects().DestroyImmediate(object);
}

void Object::DontDestroyOnLoad(Object* object) {
    auto* go = dynamic_cast<GameObject*>(object);
    // A component stands for its game object. A null argument fails both casts and is ignored.
    if (auto* component = dynamic_cast<Component*>(object)) go = component->gameObject();
    if (go) World::Current().scenes().DontDestroyOnLoad(*go);
}

GameObject* Object::Instantiate(const std::string& templateName, Transform* parent) {
    return World::Current().templates().Instantiate(templateName, parent);
}

GameObject* Object::Instantiate(const std::string& templateName, Vector3 position, Quaternion rotation,
                                Transform* parent) {
    return World::Current().templates().Instantiate(templateName, position, rotation, parent);
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent) {
    if (!original) {
        Log::Error("Instantiate: the original is null");
        return nullptr;
    }
    return World::Current().templates().Instantiate(*original, parent);
}

void Object::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    World::Current().scenes().VisitObjects(includeInactive, [&](GameObject& go) {
        for (std::size_t i = 0; i < go.componentCount(); ++i)
            if (!visit(go.GetComponentAt(i))) return false;
        return true;
    });
}

}  // namespace engine
