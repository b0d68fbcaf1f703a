/*
 * Registers each debug behaviour, from its base constructor, with the current world's
 * DebugGuiSystem, if it has one.
 */
#include "engine/debug/DebugGuiBehaviour.h"

#include "engine/debug/DebugGuiSystem.h"
#include "engine/scene/World.h"

namespace engine {

DebugGuiBehaviour::DebugGuiBehaviour() {
    if (DebugGuiSystem* system = World::Current().GetSystem<DebugGuiSystem>()) system->Add(this);
}

}  // namespace engine
