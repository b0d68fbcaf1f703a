#pragma once
#include "core/CachedComponent.h"
#include "engine/scene/Object.h"

namespace KelvoGame {

class ObjectExtension {
public:
    ObjectExtension() = delete;

    // The cached lookup of T, callable from any scene object; the object itself plays no part.
    template <typename T>
    static T* FindObjectOfTypeInCache(const engine::Object*) {
        return CachedComponent<T>::Instance();
    }
};

}  // namespace KelvoGame
