#pragma once
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace KelvoGame::Bubble {

// Where a player would touch the object on the screen, in pixels: the middle of a UI element's
// rectangle, or the point of a world object through the main camera. None without a camera to see it.
std::optional<engine::Vector2> ScreenPointOf(const engine::GameObject& object);

}  // namespace KelvoGame::Bubble
