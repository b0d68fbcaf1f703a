#pragma once

namespace engine {

// The world's clock, advanced by World::Frame. Game code reads it through the static accessors.
struct Clock {
    float time = 0.0f;       // scaled seconds since start
    float deltaTime = 0.0f;  // scaled; the fixed step while fixed steps run
    float unscaledTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedTime = 0.0f;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 1.0f / 3.0f;  // a long stall never runs more than this in fixed steps
    float timeScale = 1.0f;
    float realtimeSinceStartup = 0.0f;
    int frameCount = 0;
    bool inFixedTimeStep = false;
    // Frames a second the window's loop paces itself to when the display does not; 0 or less: as fast
    // as they come.
    int targetFrameRate = 60;
};

class Time {
public:
    static float time() { return s_clock->time; }
    static float deltaTime() {
        return s_clock->inFixedTimeStep ? s_clock->fixedDeltaTime : s_clock->deltaTime;
    }
    static float unscaledTime() { return s_clock->unscaledTime; }
    static float unscaledDeltaTime() { return s_clock->unscaledDeltaTime; }
    static float fixedTime() { return s_clock->fixedTime; }
    static float fixedDeltaTime() { return s_clock->fixedDeltaTime; }
    static float realtimeSinceStartup() { return s_clock->realtimeSinceStartup; }
    static float timeScale() { return s_clock->timeScale; }
    static void SetTimeScale(float scale) { s_clock->timeScale = scale < 0.0f ? 0.0f : scale; }
    static int frameCount() { return s_clock->frameCount; }
    static int targetFrameRate() { return s_clock->targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_clock->targetFrameRate = framesPerSecond; }

    // The clock the accessors read; the world installs its own.
    static Clock& Current() { return *s_clock; }
    static void Install(Clock* clock);

private:
    static Clock* s_clock;
};

}  // namespace engine
