#pragma once
#include <string>

#include "engine/math/Bounds.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace KelvoGame {

// One tile of the world map's background: where its picture lies in the resources and the sprite
// renderer that shows it while the tile is in range.
class MapRenderer : public engine::Behaviour {
public:
    std::string m_filePath;  // resource path of the tile's picture
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
};

}  // namespace KelvoGame
