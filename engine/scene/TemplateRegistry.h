#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"

namespace engine {

class ObjectRegistry;

// Templates (prefabs): builders registered by name. Instantiating one makes a root object named
// after the template, with the chosen transform class, and hands it to the builder; the objects it
// makes wake (Awake, OnEnable) once the builder has returned, so they see the values it set.
class TemplateRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;

    explicit TemplateRegistry(ObjectRegistry& objects) : m_objects(objects) {}

    template <typename TTransform = Transform>
    void Register(std::string name, Builder builder) {
        m_templates[std::move(name)] = {std::move(builder), [](std::string n, Transform* parent) {
                                            return GameObject::Create<TTransform>(std::move(n), parent);
                                        }};
    }
    bool IsRegistered(std::string_view name) const { return m_templates.find(name) != m_templates.end(); }

    // Null, with an error, for an unknown name.
    GameObject* Instantiate(const std::string& name, Transform* parent);
    // Placed at a world position and rotation before it wakes.
    GameObject* Instantiate(const std::string& name, Vector3 position, Quaternion rotation,
                            Transform* parent);
    // The original's template again; the copy takes the original's active flag.
    GameObject* Instantiate(const GameObject& original, Transform* parent);

private:
    struct Entry {
        Builder builder;
        GameObject* (*makeRoot)(std::string name, Transform* parent);
    };

    // Runs the template; `place` adjusts the root before anything wakes.
    GameObject* Build(const std::string& name, Transform* parent,
                      const std::function<void(GameObject&)>& place);

    ObjectRegistry& m_objects;
    std::map<std::string, Entry, std::less<>> m_templates;
};

}  // namespace engine
