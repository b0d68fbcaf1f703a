/*
 * Holds the parts of Singleton that need only the type's name or the running world, not T itself.
 */
#include "core/Singleton.h"

#include <string_view>

#include "app/Definition.h"
#include "engine/runtime/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace KelvoGame::singleton_detail {

void LogDestroyed(const std::string& typeName) {
    engine::Log::Info(
        typeName,
        " [Singleton] is already destroyed. Returning null. Please check HasInstance first before "
        "accessing instance in destructor.");
}

std::uint64_t CurrentRun() {
    // Singleton stores this number when its instance goes: after a quit in run 3, Instance gives
    // null while the number is still 3 and drops the quit flag once it reads 4.
    return engine::World::Exists() ? engine::World::Current().serial() : 0;
}

void WarnUnlessPersistent(const engine::GameObject& created, const std::string& typeName) {
    const engine::Scene scene = created.scene();
    // The string_view makes this a comparison of the characters, not of pointers.
    if (scene.isPersistent() || scene.name() == std::string_view(Bubble::Definition::KernelSceneName)) return;
    engine::Log::Warning(typeName, " [Singleton] was created in the scene \"", scene.name(),
                         "\" and ends with it; long-lived services belong to the kernel scene.");
}

}  // namespace KelvoGame::singleton_detail
