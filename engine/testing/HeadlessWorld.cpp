/*
 * Builds a world with repeatable inputs and steps it by hand. The constructor first sets the
 * process-wide state (data folder, random seeds, calendar, screen) and then adds the systems, and
 * frames run only through StepFrames and StepUntil, on which LoadScene is built. Teardown runs the
 * other way: the world goes first, then the data folder and calendar are released.
 */
#include "engine/testing/HeadlessWorld.h"

#include <stdlib.h>

#include "engine/audio/AudioSystem.h"
#include "engine/debug/DebugGuiSystem.h"
#include "engine/host/HostSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/pool/PoolSystem.h"
#include "engine/render/AnimationSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/WallClock.h"
#include "engine/runtime/XorShift.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileReadSystem.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine-world-XXXXXX").string();
    // mkdtemp replaces the X's in place, so afterwards `pattern` holds the name of the folder it
    // made.
    if (!mkdtemp(pattern.data())) {
        Log::Error("HeadlessWorld: cannot make a temporary data folder from ", pattern);
        return {};
    }
    return pattern;
}

}  // namespace

HeadlessWorld::HeadlessWorld() : m_dataFolder(MakeTemporaryFolder()) {
    DataFolder::Set(m_dataFolder);
    Random::InitState(kSeed);
    XorShift::Shared().SetSeed(kSeed);
    WallClock::FixLocal(kLocalStart);
    Screen::Reset();
    m_world = std::make_unique<World>();
    m_world->clock().fixedDeltaTime = kFrameTime;
    m_world->AddSystem<HostSystem>();
    m_world->AddSystem<FileReadSystem>(/*waitForReads=*/true);
    m_world->AddSystem<PhysicsSystem>();
    m_world->AddSystem<InputSystem>().SetColliderQuery(&Physics2D::OverlapPointAll);
    m_world->AddSystem<PoolSystem>();
    m_world->AddSystem<TweenManager>();
    m_world->AddSystem<AnimationSystem>();
    m_world->AddSystem<SkeletonSystem>();
    m_world->AddSystem<AudioSystem>();
    const UiSystem& ui = m_world->AddSystem<UiSystem>();
    // The lambda keeps a reference to the UI system, which must therefore live as long as the
    // render system may call it.
    m_world->AddSystem<RenderSystem>().SetUiSource([&ui](UiDrawList& list) { ui.BuildDrawList(list); });
    m_world->AddSystem<DebugGuiSystem>();
}

HeadlessWorld::~HeadlessWorld() {
    // The world ends while the temporary folder and fixed calendar are still set, so its teardown
    // still sees them.
    Shutdown();
    DataFolder::Set({});
    WallClock::Release();
    std::error_code ignored;
    // The path is empty when no folder could be made; the error code keeps a failed removal from
    // throwing out of the destructor.
    if (!m_dataFolder.empty()) std::filesystem::remove_all(m_dataFolder, ignored);
}

void HeadlessWorld::Shutdown() {
    // Resetting twice does nothing, so the destructor may follow an earlier call; no frame may be
    // stepped afterwards.
    m_world.reset();
}

void HeadlessWorld::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        m_world->Frame(kFrameTime);
}

bool HeadlessWorld::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i)
        m_world->Frame(kFrameTime);
    // Asks again to cover the last frame, so a condition that ended the loop is called twice and
    // must hold both times.
    return done();
}

bool HeadlessWorld::LoadScene(const std::string& name, LoadSceneMode mode, int maxFrames) {
    AsyncOperationPtr operation = m_world->scenes().LoadSceneAsync(name, mode);
    return StepUntil([&] { return operation->isDone(); }, maxFrames) && m_world->scenes().IsRegistered(name);
}

}  // namespace engine::testing
