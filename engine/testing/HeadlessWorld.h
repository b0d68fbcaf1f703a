#pragma once
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/World.h"
#include "engine/testing/InputDriver.h"
#include "engine/testing/LogCapture.h"

namespace engine::testing {

// A world for tests and benchmarks: frames of exactly 1/60 s with a 1/60 s fixed step (one
// physics step a frame), the engine's systems (input, pools, tweens), the log captured, a fresh
// temporary data folder, a fixed random seed and the calendar fixed at kLocalStart, all undone at
// destruction; the screen starts as a 720 x 1280 portrait phone's.
class HeadlessWorld {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;
    static constexpr int kSeed = 1234;
    // At noon: no change to or from summer time falls on it.
    static constexpr std::chrono::local_seconds kLocalStart =
        std::chrono::local_days{std::chrono::year{2026} / 3 / 16} + std::chrono::hours{12};

    HeadlessWorld();
    HeadlessWorld(const HeadlessWorld&) = delete;
    HeadlessWorld& operator=(const HeadlessWorld&) = delete;
    ~HeadlessWorld();

    World& world() { return *m_world; }
    LogCapture& logs() { return m_log; }
    // Touches and keys played into the world's input.
    InputDriver& input() { return m_input; }
    const std::filesystem::path& dataFolder() const { return m_dataFolder; }

    void StepFrames(int frames);
    // Steps until `done` holds, testing it first and after each frame; false if it still does
    // not after `maxFrames`.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);
    // Destroys the world's objects and the world now; the destructor does it otherwise.
    void Shutdown();

    // Asks for a registered scene and steps until it is loaded; false if it is not within `maxFrames`.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single, int maxFrames = 10);

private:
    LogCapture m_log;  // first in, last out: the world's own lines at both ends are kept
    std::filesystem::path m_dataFolder;
    std::unique_ptr<World> m_world;
    InputDriver m_input{*this};
};

}  // namespace engine::testing
