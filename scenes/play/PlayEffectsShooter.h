#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble {

// The shooter character beside the turret, who throws every shot, and the fountain that fires the
// shots left over at a win; the turret hands its shots to the character.
void BuildPlayShooterCharacter(engine::Transform* root);

}  // namespace KelvoGame::Bubble
