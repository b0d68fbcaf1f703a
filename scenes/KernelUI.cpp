/*
 * Builds the popup manager with a camera of its own and one canvas that holds the shared popups.
 * The container and the camera are both put on the UI layer, and the manager is given pointers to
 * both. The canvas has to exist before the popup builders run, since each of them attaches its
 * objects to it.
 */
#include "scenes/KernelUI.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "scenes/popups/FreeCoinsVideo.h"
#include "scenes/popups/PopupFrame.h"
#include "scenes/popups/SmallPopups.h"
#include "scenes/popups/StartGamePopup.h"
#include "scenes/popups/TutorialPopups.h"
#include "ui/UIManager.h"

namespace KelvoGame::Bubble {

namespace {

// The UI layer: the UI camera draws it alone, over the game camera, without clearing.
constexpr int kUiLayer = 5;
constexpr float kUiCameraDepth = 2.0f;  // over the content scenes' cameras, which stand at 1

}  // namespace

void BuildKernelUI() {
    engine::GameObject* root = engine::GameObject::Create("UIManager");
    auto* manager = root->AddComponent<UI::UIManager>();

    engine::GameObject* eye = engine::GameObject::Create("UICamera", root->transform());
    eye->SetLayer(kUiLayer);
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetDepth(kUiCameraDepth);
    camera->SetClearFlags(engine::CameraClearFlags::Depth);
    // The mask has one bit per layer: 1 << 5 is 32, which selects layer 5 alone. An object left on
    // another layer would not be drawn by this camera.
    camera->SetCullingMask(1 << kUiLayer);
    manager->_UICamera = camera;

    engine::GameObject* container =
        engine::GameObject::Create<engine::RectTransform>("UIContainer", root->transform());
    container->SetLayer(kUiLayer);
    manager->_UIContainerTr = container->transform();
    engine::Transform* canvas = Popups::BuildPopupCanvas("PopupCanvas", container->transform())->transform();
    Popups::BuildSmallPopups(canvas);
    Popups::BuildStartGamePopup(canvas);
    Popups::BuildTutorialPopups(canvas);
    Popups::BuildHintRewardCoinPopup(canvas);
}

}  // namespace KelvoGame::Bubble
