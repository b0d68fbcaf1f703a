#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/audio/AudioSystem.h"
#include "engine/debug/DebugGuiSystem.h"
#include "engine/host/HostSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/pool/PoolSystem.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/World.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileReadSystem.h"
#include "engine/tween/TweenManager.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // run until the window closes
    unsigned seed = 0;
    std::string dataDir;
};

void PrintUsage() {
    std::puts(
        "usage: kelvo-bubble [--headless] [--frames N] [--seed N] [--data-dir DIR]\n"
        "  --headless      run without a window\n"
        "  --frames N      stop after N frames\n"
        "  --seed N        seed the random source (default: the clock)\n"
        "  --data-dir DIR  where preferences and saved games live");
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--data-dir") {
            const char* v = value();
            if (!v) return false;
            if (arg == "--frames") options.frames = std::atoi(v);
            if (arg == "--seed") options.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
            if (arg == "--data-dir") options.dataDir = v;
        } else {
            return false;
        }
    }
    return true;
}

// Until the game's own scenes exist, the headless run shows the engine at work on a small scene:
// a frame counter and a beacon whose routine blinks it on and off.
class FrameCounter : public engine::Behaviour {
public:
    int frames = 0;
    int fixedSteps = 0;

private:
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++frames; }
};

class Beacon : public engine::Behaviour {
public:
    float period = 0.5f;  // set by the demo scene
    int blinks = 0;
    engine::Ref<engine::GameObject> light;  // set by the demo scene

private:
    void Start() override { StartRoutine(Blink()); }
    engine::Routine Blink() {
        for (;;) {
            co_yield engine::Wait::Seconds(period);
            if (!light) co_return;
            light->SetActive(!light->activeSelf());
            ++blinks;
        }
    }
};

void BuildDemoScene(engine::Scene&) {
    engine::GameObject::Create("Counter")->AddComponent<FrameCounter>();
    engine::GameObject* beacon = engine::GameObject::Create("Beacon");
    auto* blinker = beacon->AddComponent<Beacon>();
    blinker->period = 0.25f;
    blinker->light = engine::GameObject::Create("Light", beacon->transform());
}

int RunHeadlessDemo(int frames) {
    constexpr float kFrameTime = 1.0f / 60.0f;
    engine::World world;
    world.AddSystem<engine::HostSystem>();
    world.AddSystem<engine::FileReadSystem>(/*waitForReads=*/true);
    world.AddSystem<engine::PhysicsSystem>();
    world.AddSystem<engine::InputSystem>().SetColliderQuery(&engine::Physics2D::OverlapPointAll);
    world.AddSystem<engine::PoolSystem>();
    world.AddSystem<engine::TweenManager>();
    world.AddSystem<engine::AnimationSystem>();
    world.AddSystem<engine::SkeletonSystem>();
    world.AddSystem<engine::AudioSystem>();
    world.AddSystem<engine::RenderSystem>();
    world.AddSystem<engine::DebugGuiSystem>();
    world.scenes().Register("Demo", BuildDemoScene);
    world.scenes().LoadSceneAsync("Demo");
    for (int i = 0; i < frames; ++i)
        world.Frame(kFrameTime);

    auto* counter = engine::Object::FindObjectOfType<FrameCounter>();
    auto* beacon = engine::Object::FindObjectOfType<Beacon>();
    std::printf("frames run: %d\n", engine::Time::frameCount());
    std::printf("simulated seconds: %.3f\n", static_cast<double>(engine::Time::time()));
    std::printf("scene: %s, objects: %zu, behaviours: %zu\n", world.scenes().GetActiveScene().name().c_str(),
                world.objects().Count(), world.behaviours().Count());
    if (counter) std::printf("counter: %d updates, %d fixed steps\n", counter->frames, counter->fixedSteps);
    if (beacon) std::printf("beacon: %d blinks\n", beacon->blinks);
    std::printf("routines running: %zu\n", world.routines().Count());
    world.NotifyApplicationQuit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    auto clockSeed = std::chrono::system_clock::now().time_since_epoch().count();
    engine::Random::InitState(
        static_cast<int>(options.seed ? options.seed : static_cast<unsigned>(clockSeed)));
    if (!options.headless) {
        std::puts("kelvo-bubble: no window yet; run with --headless");
        return 0;
    }
    return RunHeadlessDemo(options.frames < 0 ? 600 : options.frames);
}
