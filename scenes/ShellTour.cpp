#include "scenes/ShellTour.h"

#include <cstdio>

#include "app/SceneManager.h"
#include "core/CachedComponent.h"
#include "engine/runtime/Time.h"
#include "scenes/ShellButton.h"

namespace KelvoGame::Bubble {

namespace {
// The button pressed at each step of the tour; the tour ends after the last.
constexpr const char* kPresses[] = {"Play", "Level 1"};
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
    if (m_readyFrames == FramesOnEachScene) PressOn();
}

void ShellTour::PressOn() {
    if (m_step == static_cast<int>(std::size(kPresses))) return;
    const char* press = kPresses[m_step++];
    engine::GameObject* object = engine::GameObject::Find(press);
    ShellButton* button = object ? object->GetComponent<ShellButton>() : nullptr;
    if (!button) {
        std::printf("tour: no button \"%s\" here; the tour ends\n", press);
        m_step = static_cast<int>(std::size(kPresses));
        return;
    }
    std::printf("frame %d: press \"%s\"\n", engine::Time::frameCount(), press);
    button->Click();
}

}  // namespace KelvoGame::Bubble
