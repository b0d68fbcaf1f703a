#pragma once
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace KelvoGame::Bubble {

// The scene's copy of a template, kept inactive: pools copy it by running its template again.
inline engine::GameObject* SceneTemplate(const char* name, engine::Transform* parent) {
    engine::GameObject* object = engine::Object::Instantiate(name, parent);
    object->SetActive(false);
    return object;
}

template <typename T>
T* SceneTemplate(const char* name, engine::Transform* parent) {
    return SceneTemplate(name, parent)->GetComponent<T>();
}

}  // namespace KelvoGame::Bubble
