#pragma once
#include "app/audio/SfxSoundType.h"
#include "engine/math/Vector3.h"

namespace engine {
class Collider2D;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class ICollectable;

// What every catch zone under the board does with a collider that meets it.
namespace CollectorContact {
// The collectable part of a falling thing (falling layer) on the collider's object or its parents.
// Anything on another layer is none, silently; a falling thing without one is none, with an error.
ICollectable* FindFallingCollectable(const engine::Collider2D* other);
// The same, but only while its body moves down. The plain collector and the black hole ask on both
// entering and leaving: a thing that came in moving up (thrown up from under the zone's top) and turned
// inside leaves through the bottom without ever entering on its way down, and would fall past them.
ICollectable* FindDroppingCollectable(const engine::Collider2D* other);
// Plays the sound unless `lastFrame` says it played in this frame already; several things caught
// in one frame make one sound.
void PlayOncePerFrame(Audio::SfxSoundType sound, int& lastFrame);
// Where a caught thing is in the world; the origin for one that is no scene component.
engine::Vector3 PositionOf(ICollectable& collectable);
}  // namespace CollectorContact

}  // namespace KelvoGame::Bubble::Play
