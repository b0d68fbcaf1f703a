#pragma once
#include "core/CachedComponent.h"
#include "engine/scene/Object.h"

namespace KelvoGame {

namespace ObjectExtension {
// The cached lookup of T, callable from any scene object; the object itself plays no part.
template <typename T>
inline T* FindObjectOfTypeInCache(const engine::Object*) {
    return CachedComponent<T>::Instance();
}
}  // namespace ObjectExtension

}  // namespace KelvoGame
