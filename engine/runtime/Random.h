#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// The engine's random source for game code. Integer ranges exclude their maximum, float ranges include
// it. Before InitState it runs from a fixed seed, so a run that never seeds still repeats; the app seeds
// it from the clock, tests and autoplay from a fixed number. Its stream is its own: draws from the
// geometry package's shared generator never shift it.
namespace Random {
void InitState(int seed);
// [min, max); an empty or reversed range gives min.
int Range(int min, int max);
// [min, max], both ends reachable; a reversed range gives a value in [max, min].
float Range(float min, float max);
float value();  // [0, 1]
Vector2 insideUnitCircle();
}  // namespace Random

}  // namespace engine
