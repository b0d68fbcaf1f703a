#include "board/CameraResize.h"

#include "engine/render/Screen.h"

namespace KelvoGame::Bubble {

namespace {
engine::Vector2 ScreenSize() {
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}
}  // namespace

float CameraResize::OrthographicSizeFor(engine::Vector2 screenSize, float fixedWidth) {
    return screenSize.y / screenSize.x * fixedWidth * 0.5f;
}

void CameraResize::Awake() {
    mCamera = GetComponent<engine::Camera>();
    if (!mCamera) mCamera = engine::Camera::main();
    mLastScreenSize = ScreenSize();
}

// Applied at once too: a screen that never changes would otherwise keep the camera's own size.
void CameraResize::Start() {
    Apply();
}

void CameraResize::Update() {
    if (ScreenSize() == mLastScreenSize) return;
    mLastScreenSize = ScreenSize();
    Apply();
}

void CameraResize::Apply() {
    if (mCamera) mCamera->SetOrthographicSize(OrthographicSizeFor(mLastScreenSize, mFixedWidth));
}

}  // namespace KelvoGame::Bubble
