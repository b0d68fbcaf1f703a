#pragma once
#include <string_view>

namespace engine {
class SkeletonAnimation;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The now-and-then extra animation a resting drop-area creature plays on its second track: after a
// random wait of up to 5 s, nine times in ten, it plays the animation once, then waits anew.
class SkeletonIdleBlink {
public:
    static constexpr int kTrack = 1;

    float nextBlinkTime = 0.0f;  // seconds
    float lastBlinkTime = 0.0f;

    void Reset() { nextBlinkTime = lastBlinkTime = 0.0f; }
    // One frame, `deltaTime` seconds long.
    void Update(engine::SkeletonAnimation* skeleton, std::string_view animationName, float deltaTime);
};

}  // namespace KelvoGame::Bubble::Play
