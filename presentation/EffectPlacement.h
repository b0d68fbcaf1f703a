#pragma once
#include "board/TemplateName.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}  // namespace engine

namespace KelvoGame {
class RecyclableObject;
}  // namespace KelvoGame

namespace KelvoGame::Bubble::Play {

class AlphaPlane;

// Where the board effects put their pieces, shared by every effect that makes them.
class EffectPlacement {
public:
    EffectPlacement() = delete;

    // Depth of the flying pieces and bursts, in front of the board and the dim plane's shade.
    static constexpr float kPieceZ = -3.1f;

    // A dim plane under the object root, before the game camera, playing its whole fade at `scale`.
    static AlphaPlane* Dim(float scale, bool withCamera = true);
    // A pooled particle under the particle root at the world point.
    static RecyclableObject* Particle(RecyclableObject* particleTemplate, engine::Vector3 at);
    // An entity of the registry under the object root at the world point; none without a template.
    static RecyclableObject* Entity(TemplateName name, engine::Vector3 at);
    // The play area's left or right edge, on the side of `x` (the right for 0).
    static float EdgeX(float x);
};

}  // namespace KelvoGame::Bubble::Play
