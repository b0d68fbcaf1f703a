#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "app/GameApp.h"
#include "apps/Options.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/debug/DebugGuiSystem.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/HostSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/pool/PoolSystem.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/XorShift.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileReadSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "scenes/DemoScene.h"
#include "scenes/DiagnosticsScene.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelLauncher.h"
#include "scenes/ShellTour.h"
#include "scenes/autoplay/AutoPlayer.h"
#include "scenes/autoplay/LevelRange.h"

namespace {

// What the engine calls by the app's names: the window, the folder under the data home, the assets
// folder and the variables that may name the assets folder and the font instead.
constexpr const char* kWindowTitle = "Kelvo Bubble";
constexpr const char* kDataFolderName = "kelvo-bubble";
constexpr const char* kAssetFolderName = "assets";
constexpr const char* kAssetFolderVariable = "KELVO_ASSETS";
constexpr const char* kFontVariable = "KELVO_FONT";
// The whole log of a run, in the data folder; the run before's is kept beside it as ".old".
constexpr const char* kLogFileName = "kelvo-bubble.log";

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
constexpr int kHeadlessFrames = 600;
// A window frame longer than this (a stall, a dragged window) counts as this long, so the game
// never jumps far ahead in one step.
constexpr float kMaxFrameTime = 0.1f;
// Without vsync the loop paces itself to the game's target frame rate.
std::chrono::steady_clock::duration PacedFrame() {
    const int rate = engine::Time::targetFrameRate();
    if (rate <= 0) return {};
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(1.0 / rate));
}

using KelvoGame::Desktop::Options;
using KelvoGame::Desktop::Screenshot;

void AddSystems(engine::World& world, const Options& options) {
    if (auto* desktop = dynamic_cast<engine::DesktopHost*>(&world.AddSystem<engine::HostSystem>().host()))
        desktop->SetLifeCount(options.lives);
    world.AddSystem<engine::FileReadSystem>(/*waitForReads=*/true);
    world.AddSystem<engine::PhysicsSystem>();
    world.AddSystem<engine::InputSystem>().SetColliderQuery(&engine::Physics2D::OverlapPointAll);
    world.AddSystem<engine::PoolSystem>();
    world.AddSystem<engine::TweenManager>();
    world.AddSystem<engine::AnimationSystem>();
    world.AddSystem<engine::SkeletonSystem>();
    world.AddSystem<engine::AudioSystem>();
    const engine::UiSystem& ui = world.AddSystem<engine::UiSystem>();
    world.AddSystem<engine::RenderSystem>().SetUiSource(
        [&ui](engine::UiDrawList& list) { ui.BuildDrawList(list); });
    world.AddSystem<engine::DebugGuiSystem>();
}

// Writes the screenshots due after `frame` frames; false when one could not be written.
bool TakeScreenshots(const Options& options, int frame, const engine::SdlBackend* backend) {
    bool written = true;
    for (const Screenshot& shot : options.screenshots) {
        if (shot.frame != frame) continue;
        if (backend && backend->SaveScreenshot(shot.path)) {
            std::printf("screenshot after frame %d: %s\n", frame, shot.path.c_str());
        } else {
            written = false;
        }
    }
    return written;
}

// The game's scenes, the engine's demo and the developers' scene, then the first scene; false when it is
// unknown.
bool OpenFirstScene(engine::World& world, const Options& options) {
    const std::string& scene = options.scene;
    KelvoGame::DemoScene::Register(world.scenes());
    KelvoGame::DiagnosticsScene::Register(world.scenes());
    KelvoGame::Bubble::RegisterGameScenes(world.scenes(), options.levelSelect, options.boosterBar);
    if (!world.scenes().IsRegistered(scene)) {
        std::fprintf(stderr, "kelvo-bubble: no scene named %s\n", scene.c_str());
        return false;
    }
    world.scenes().LoadSceneAsync(scene);
    return true;
}

void PrintSummary(engine::World& world) {
    std::printf("frames run: %d\n", engine::Time::frameCount());
    std::printf("simulated seconds: %.3f\n", static_cast<double>(engine::Time::time()));
    std::printf("scene: %s, objects: %zu, behaviours: %zu\n", world.scenes().GetActiveScene().name().c_str(),
                world.objects().Count(), world.behaviours().Count());
    std::printf("routines running: %zu\n", world.routines().Count());
}

// The game stopped its start-up for good (it has said why); nothing but the autoplayer's report is left.
bool StartFailed() {
    const auto* app = engine::Object::FindObjectOfType<KelvoGame::Bubble::GameApp>();
    return app && app->m_hasStartFailed;
}

// True while the run goes on after `frame` frames: an autoplay run until it has played its levels,
// any other until its frame count or a start-up that cannot go on.
bool RunsOn(const Options& options, int frame, int frames,
            const std::optional<KelvoGame::Bubble::AutoPlay::AutoPlayer>& autoplayer) {
    if (autoplayer) return !autoplayer->m_isDone() && (options.frames < 0 || frame < options.frames);
    return !StartFailed() && (frames < 0 || frame < frames);
}

// 0 when every level was played to a result without an error line (autoplay), else when the game
// started and every screenshot was written.
// Read before the quit, which ends the app's services.
int ExitCode(const std::optional<KelvoGame::Bubble::AutoPlay::AutoPlayer>& autoplayer, bool shotsWritten,
             bool startFailed) {
    if (!shotsWritten) return 1;
    if (!autoplayer) {
        if (!startFailed) return 0;
        std::fputs("kelvo-bubble: the game could not start; the log above says why\n", stderr);
        return 1;
    }
    for (const auto& level : autoplayer->m_results())
        if (level.errors > 0 || !level.IsDecided()) return 1;
    return autoplayer->m_isDone() ? 0 : 1;
}

// Fixed 1/60 s frames as fast as they run, in silence. Screenshots draw offscreen; without them
// nothing is drawn.
int RunHeadless(const Options& options, engine::SdlBackend::Settings settings) {
    std::unique_ptr<engine::SdlBackend> backend;
    if (!options.screenshots.empty()) {
        settings.sound = false;
        backend = engine::SdlBackend::OpenOffscreen(settings);
        if (!backend)
            engine::Log::Error("kelvo-bubble: cannot draw offscreen; no screenshots will be written");
    }
    int frames = options.frames < 0 ? kHeadlessFrames : options.frames;
    for (const Screenshot& shot : options.screenshots)
        if (options.frames < 0) frames = std::max(frames, shot.frame);

    engine::World world;
    AddSystems(world, options);
    if (backend) backend->Attach(world);
    if (!OpenFirstScene(world, options)) return 2;
    std::optional<KelvoGame::Bubble::AutoPlay::AutoPlayer> autoplayer;
    if (options.autoplay) autoplayer.emplace(*options.autoplay);
    KelvoGame::Bubble::ShellTour tour;
    KelvoGame::Bubble::LevelLauncher launcher(options.level);
    bool shotsWritten = true;
    for (int frame = 1;; ++frame) {
        world.Frame(kHeadlessFrameTime);
        if (autoplayer) {
            autoplayer->Frame(world);
        } else if (options.level > 0) {
            launcher.Frame();
        } else {
            tour.Frame(world);
        }
        shotsWritten = TakeScreenshots(options, frame, backend.get()) && shotsWritten;
        if (!RunsOn(options, frame, frames, autoplayer)) break;
    }
    PrintSummary(world);
    const bool startFailed = StartFailed();
    world.NotifyApplicationQuit();
    return ExitCode(autoplayer, shotsWritten, startFailed);
}

// Real frame times, clamped, until the window is closed or the frame limit is reached.
int RunWindow(const Options& options, engine::SdlBackend& backend) {
    engine::World world;
    AddSystems(world, options);
    backend.Attach(world);
    if (!OpenFirstScene(world, options)) return 2;
    std::optional<KelvoGame::Bubble::AutoPlay::AutoPlayer> autoplayer;
    if (options.autoplay) autoplayer.emplace(*options.autoplay);
    KelvoGame::Bubble::LevelLauncher launcher(options.level);
    bool shotsWritten = true;
    auto last = std::chrono::steady_clock::now();
    for (int frame = 1;; ++frame) {
        if (!backend.PumpEvents(world)) break;
        const auto now = std::chrono::steady_clock::now();
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameTime);
        last = now;
        world.Frame(dt);
        if (autoplayer) {
            autoplayer->Frame(world);
        } else if (options.level > 0) {
            launcher.Frame();
        }
        shotsWritten = TakeScreenshots(options, frame, &backend) && shotsWritten;
        backend.Present();
        if (!backend.vsync()) std::this_thread::sleep_until(now + PacedFrame());
        if (!RunsOn(options, frame, options.frames, autoplayer)) break;
    }
    PrintSummary(world);
    const bool startFailed = StartFailed();
    world.NotifyApplicationQuit();
    return ExitCode(autoplayer, shotsWritten, startFailed);
}

// An autoplay run without a data folder of its own plays on a fresh one, so that neither a player's
// saved progress changes it nor it the player's, and a seed gives the same run every time.
class ScratchDataFolder {
public:
    ScratchDataFolder() {
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        m_path = std::filesystem::temp_directory_path() / ("kelvo-autoplay-" + std::to_string(stamp));
        std::filesystem::create_directories(m_path);
        engine::DataFolder::Set(m_path);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;
    ~ScratchDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

private:
    std::filesystem::path m_path;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    switch (KelvoGame::Desktop::ParseOptions(argc, argv, options, error)) {
        case KelvoGame::Desktop::ParseResult::Help:
            KelvoGame::Desktop::PrintUsage(stdout);
            return 0;
        case KelvoGame::Desktop::ParseResult::Error:
            std::fprintf(stderr, "kelvo-bubble: %s\n", error.c_str());
            KelvoGame::Desktop::PrintUsage(stderr);
            return 2;
        case KelvoGame::Desktop::ParseResult::Run:
            break;
    }
    engine::DataFolder::SetAppFolderName(kDataFolderName);
    engine::AssetFolder::SetSearch(kAssetFolderName, kAssetFolderVariable);
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    std::optional<ScratchDataFolder> scratch;
    if (options.autoplay && options.dataDir.empty()) scratch.emplace();
    engine::Log::SetConsoleLevel(options.logLevel);
    engine::Log::OpenFile(engine::DataFolder::Path() / kLogFileName);
    const auto clockSeed =
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    // The generators take the seed's 32 bits as they are, whatever their sign as an int.
    const std::uint32_t seed = options.seed.value_or(clockSeed);
    engine::Random::InitState(static_cast<int>(seed));
    engine::XorShift::Shared().SetSeed(seed);
    engine::SdlBackend::Settings settings;
    settings.title = kWindowTitle;
    settings.fontFile = options.font;
    if (const char* font = std::getenv(kFontVariable); settings.fontFile.empty() && font && *font)
        settings.fontFile = font;
    if (!options.headless) {
        if (std::unique_ptr<engine::SdlBackend> window = engine::SdlBackend::OpenWindow(settings))
            return RunWindow(options, *window);
        std::puts("kelvo-bubble: no display; running headless");
    }
    return RunHeadless(options, settings);
}
