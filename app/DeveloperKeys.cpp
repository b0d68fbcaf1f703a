/*
 * Polls two keys every frame; GetKeyDown reports just the frame of the press, so holding a key
 * does not repeat its action.
 */
#include "app/DeveloperKeys.h"

#include "app/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {

void DeveloperKeys::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F1) && m_fpsReadout)
        m_fpsReadout->SetActive(!m_fpsReadout->activeSelf());
    if (engine::Input::GetKeyDown(engine::KeyCode::F12)) ScreenCapture::Capture();
}

}  // namespace KelvoGame::Bubble
