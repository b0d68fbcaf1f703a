#include "engine/debug/DebugGuiBehaviour.h"

#include "engine/debug/DebugGuiSystem.h"
#include "engine/runtime/World.h"

namespace engine {

DebugGuiBehaviour::DebugGuiBehaviour() {
    if (DebugGuiSystem* system = World::Current().GetSystem<DebugGuiSystem>()) system->Add(this);
}

}  // namespace engine
