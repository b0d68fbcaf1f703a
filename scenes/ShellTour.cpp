/*
 * Walks through the scenes by tapping named objects, one per scene. Frame counts how long the
 * current scene has been ready and calls PressOn when the count is reached; PressOn finds the next
 * object and sends a touch at its screen point.
 */
#include "scenes/ShellTour.h"

#include <cstdio>
#include <optional>

#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "scenes/ScreenPoint.h"

namespace KelvoGame::Bubble {

namespace {
// What is tapped at each step of the tour; the tour ends after the last.
constexpr const char* kPresses[] = {"Play", "Level 1"};
constexpr int kFinger = 0;
}  // namespace

void ShellTour::Frame(engine::World& world) {
    const std::string scene = world.scenes().GetActiveScene().name();
    if (scene != m_lastScene) {
        std::printf("frame %d (%.2f s): scene %s\n", engine::Time::frameCount(),
                    static_cast<double>(engine::Time::time()), scene.c_str());
        m_lastScene = scene;
    }
    SceneManager* scenes = CachedComponent<SceneManager>::Instance();
    const bool ready = scenes && scenes->CurrentScene() && !scenes->IsInSceneTransition();
    m_readyFrames = ready ? m_readyFrames + 1 : 0;
    // Equality makes this fire once per stretch of readiness: frame 60 taps, frame 61 does not.
    // The next tap needs a scene switch to set the count back to 0.
    if (m_readyFrames == FramesOnEachScene) PressOn(world);
}

void ShellTour::PressOn(engine::World& world) {
    if (m_step == static_cast<int>(std::size(kPresses))) return;
    const char* press = kPresses[m_step++];
    const engine::GameObject* object = engine::GameObject::Find(press);
    const std::optional<engine::Vector2> at = object ? ScreenPointOf(*object) : std::nullopt;
    engine::InputSystem* input = world.GetSystem<engine::InputSystem>();
    if (!at || !input) {
        std::printf("tour: nothing \"%s\" to tap here; the tour ends\n", press);
        // Moving the step past the last press makes later calls return at once.
        m_step = static_cast<int>(std::size(kPresses));
        return;
    }
    std::printf("frame %d: tap \"%s\"\n", engine::Time::frameCount(), press);
    input->events().TouchDown(kFinger, *at);
    input->events().TouchUp(kFinger, *at);
}

}  // namespace KelvoGame::Bubble
