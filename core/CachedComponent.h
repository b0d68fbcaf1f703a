#pragma once
#include <vector>

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

// The one component of type T in the loaded scenes, for the components of content scenes: found on the
// first read, remembered until it is destroyed, then found again (the next scene's, or none). Never
// makes one.
template <typename T>
class CachedComponent {
public:
    CachedComponent() = delete;

    static T* Instance() {
        if (!_instance) {
            // Counted only when refilling, so a read of a filled cache stays cheap.
            const std::vector<T*> found = engine::Object::FindObjectsOfType<T>();
            _instance = found.empty() ? nullptr : found.front();
            if (found.size() > 1)
                engine::Log::Error(
                    "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                    "Reopening the scene might fix it.");
        }
        return _instance.get();
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace KelvoGame
