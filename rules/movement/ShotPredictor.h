#pragma once
#include <optional>
#include <vector>

#include "board/HexPoint.h"
#include "engine/math/Vector2.h"

namespace KelvoGame::Bubble::Play {

// Where a shot would attach, found by flying a shot-less flight from the same place with the same sweeps,
// steps and bounces as a real one. It breaks nothing on its way, so what a fire shot or an empty bubble
// would change is not foreseen.
class ShotPredictor {
public:
    static constexpr int kMaxSteps = 600;  // physics steps: ten seconds of flight

    // A cell a shot can reach and the aim that takes it there.
    struct AimCandidate {
        engine::Vector2 dir;
        HexPoint cell;
    };

    // The cell a regular shot launched at `origin` (world) along `dir` at `speed` units per second would
    // take; none when its flight would end without attaching.
    static std::optional<HexPoint> PredictAttachPoint(engine::Vector2 origin, engine::Vector2 dir,
                                                      float speed, int maxSteps = kMaxSteps);
    // The cells reached by aims across the cone (degrees either side of straight up, open at its edges)
    // tried every `stepDegrees`, left to right: each run of neighbouring aims that reach the same cell
    // gives one candidate with its middle aim, so a cell reached both straight and banked comes twice.
    static std::vector<AimCandidate> AimCandidates(engine::Vector2 origin, float speed, float coneDegrees,
                                                   float stepDegrees = 1.0f);
};

}  // namespace KelvoGame::Bubble::Play
