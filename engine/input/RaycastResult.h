#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class BaseRaycaster;

// One object a raycaster found under the pointer, with what the event system sorts hits by.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;  // the raycaster that found it
    float distance = 0.0f;      // in front of the raycaster's camera, in world units
    float index = 0.0f;         // place in the event system's raycast, for stable sorting
    int depth = 0;              // UI draw depth within a canvas; higher is on top
    int sortingLayer = 0;       // the sorting layer's order value; higher is on top
    int sortingOrder = 0;       // order within the sorting layer; higher is on top
    Vector3 worldPosition;
    Vector3 worldNormal;
    Vector2 screenPosition;

    bool isValid() const { return gameObject && module; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace engine
