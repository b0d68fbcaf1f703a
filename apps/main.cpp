#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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
#include "engine/runtime/XorShift.h"
#include "engine/scene/World.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileReadSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"
#include "scenes/DemoScene.h"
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

constexpr float kHeadlessFrameTime = 1.0f / 60.0f;
constexpr int kHeadlessFrames = 600;
// A window frame longer than this (a stall, a dragged window) counts as this long, so the game
// never jumps far ahead in one step.
constexpr float kMaxFrameTime = 0.1f;
// Without vsync the loop paces itself to about this.
constexpr auto kPacedFrame = std::chrono::microseconds(16667);

struct Screenshot {
    int frame = 0;  // written after this many frames
    std::string path;
};

struct Options {
    bool headless = false;
    int frames = -1;  // run until the window closes
    unsigned seed = 0;
    std::string dataDir;
    std::string font;
    std::vector<Screenshot> screenshots;
    int lives = 5;                      // what the desktop host's user data reports
    std::string scene = "KernelScene";  // the first scene the game opens
    int level = 0;                      // a level to open in the play scene; 0 for none
    std::optional<KelvoGame::Bubble::AutoPlay::LevelRange> autoplay;  // the levels to play by themselves
};

void PrintUsage() {
    std::puts(
        "usage: kelvo-bubble [--headless] [--frames N] [--seed N] [--data-dir DIR] [--font FILE]\n"
        "                    [--screenshot FRAME:PATH]... [--lives N] [--scene NAME] [--level N]\n"
        "                    [--autoplay FIRST[-LAST]]\n"
        "  --headless               run without a window (also when there is no display)\n"
        "  --frames N               stop after N frames\n"
        "  --seed N                 seed the random source (default: the clock)\n"
        "  --data-dir DIR           where preferences and saved games live\n"
        "  --font FILE              the font for text (default: $KELVO_FONT, else DejaVu Sans)\n"
        "  --screenshot FRAME:PATH  write a PNG of the screen after FRAME frames; headless, it is\n"
        "                           drawn offscreen\n"
        "  --lives N                the life count the desktop host reports (default 5)\n"
        "  --scene NAME             the first scene (default KernelScene, the game; Demo shows the\n"
        "                           engine alone); headless, the game taps its way through its scenes\n"
        "  --level N                open level N in the play scene once the game is up\n"
        "  --autoplay FIRST[-LAST]  play those levels by itself and print one line per level; without\n"
        "                           --data-dir it plays on a fresh, temporary data folder");
}

bool ParseScreenshot(std::string_view value, Options& options) {
    const std::size_t colon = value.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == value.size()) return false;
    char* end = nullptr;
    const std::string frame(value.substr(0, colon));
    const long number = std::strtol(frame.c_str(), &end, 10);
    if (*end != '\0' || number < 1) return false;
    options.screenshots.push_back({static_cast<int>(number), std::string(value.substr(colon + 1))});
    return true;
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--data-dir" || arg == "--font" ||
                   arg == "--screenshot" || arg == "--lives" || arg == "--scene" || arg == "--level" ||
                   arg == "--autoplay") {
            const char* v = value();
            if (!v) return false;
            if (arg == "--frames") options.frames = std::atoi(v);
            if (arg == "--seed") options.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
            if (arg == "--data-dir") options.dataDir = v;
            if (arg == "--font") options.font = v;
            if (arg == "--lives") options.lives = std::atoi(v);
            if (arg == "--scene") options.scene = v;
            if (arg == "--level") options.level = std::atoi(v);
            if (arg == "--screenshot" && !ParseScreenshot(v, options)) return false;
            if (arg == "--autoplay" &&
                !(options.autoplay = KelvoGame::Bubble::AutoPlay::LevelRange::Parse(v)))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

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

// The game's scenes and the engine's demo, then the first scene; false when it is unknown.
bool OpenFirstScene(engine::World& world, const std::string& scene) {
    KelvoGame::DemoScene::Register(world.scenes());
    KelvoGame::Bubble::RegisterGameScenes(world.scenes());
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

// True while the run goes on after `frame` frames: an autoplay run until it has played its levels,
// any other until its frame count.
bool RunsOn(const Options& options, int frame, int frames,
            const std::optional<KelvoGame::Bubble::AutoPlay::AutoPlayer>& autoplayer) {
    if (autoplayer) return !autoplayer->m_isDone() && (options.frames < 0 || frame < options.frames);
    return frames < 0 || frame < frames;
}

// 0 when every level was played to a result without an error line.
int AutoplayExitCode(const KelvoGame::Bubble::AutoPlay::AutoPlayer& autoplayer) {
    for (const auto& level : autoplayer.m_results())
        if (level.errors > 0 || !level.IsDecided()) return 1;
    return autoplayer.m_isDone() ? 0 : 1;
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
    if (!OpenFirstScene(world, options.scene)) return 2;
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
    world.NotifyApplicationQuit();
    if (autoplayer) return AutoplayExitCode(*autoplayer);
    return shotsWritten ? 0 : 1;
}

// Real frame times, clamped, until the window is closed or the frame limit is reached.
int RunWindow(const Options& options, engine::SdlBackend& backend) {
    engine::World world;
    AddSystems(world, options);
    backend.Attach(world);
    if (!OpenFirstScene(world, options.scene)) return 2;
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
        if (!backend.vsync()) std::this_thread::sleep_until(now + kPacedFrame);
        if (!RunsOn(options, frame, options.frames, autoplayer)) break;
    }
    PrintSummary(world);
    world.NotifyApplicationQuit();
    if (autoplayer) return AutoplayExitCode(*autoplayer);
    return shotsWritten ? 0 : 1;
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
    if (!Parse(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    engine::DataFolder::SetAppFolderName(kDataFolderName);
    engine::AssetFolder::SetSearch(kAssetFolderName, kAssetFolderVariable);
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    std::optional<ScratchDataFolder> scratch;
    if (options.autoplay && options.dataDir.empty()) scratch.emplace();
    auto clockSeed = std::chrono::system_clock::now().time_since_epoch().count();
    const auto seed = static_cast<unsigned>(options.seed ? options.seed : static_cast<unsigned>(clockSeed));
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
