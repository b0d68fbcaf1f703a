/*
 * Checks that canvas content is drawn in the same frame as the sprites and lands in the right
 * view. AddCanvas builds a small tree of an image and a text, a test steps one frame, and the
 * recorded kinds, view indices and views are read back. An overlay canvas brings a view of its own
 * after the cameras, while a canvas tied to a camera is drawn in that camera's view.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/render/RenderFixture.h"

namespace engine {
namespace {

using Kind = NullRenderer::Kind;

class UiDrawTest : public RenderTest {
protected:
    // A canvas holding an image and, over it, a text; an overlay unless a camera is given.
    void AddCanvas(Camera* camera = nullptr) {
        GameObject* canvasObject = GameObject::Create<RectTransform>("Canvas");
        auto* canvas = canvasObject->AddComponent<Canvas>();
        // With no camera the canvas keeps the render mode it starts with, which draws as an
        // overlay.
        if (camera) {
            canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
            canvas->SetWorldCamera(camera);
        }
        // Creating the object with a RectTransform is what makes the static_cast of its transform
        // valid.
        GameObject* image = GameObject::Create<RectTransform>("Image", canvasObject->transform());
        static_cast<RectTransform*>(image->transform())->SetSizeDelta({200.0f, 100.0f});
        image->AddComponent<Image>();
        // Siblings draw in the order they were added, so the label has to come after the image to
        // lie over it.
        GameObject* label = GameObject::Create<RectTransform>("Label", canvasObject->transform());
        static_cast<RectTransform*>(label->transform())->SetSizeDelta({300.0f, 60.0f});
        label->AddComponent<Text>()->SetText("Play");
    }

    std::vector<Kind> DrawnKinds() {
        std::vector<Kind> kinds;
        for (const NullRenderer::Drawn& item : drawn().lastFrameItems())
            kinds.push_back(item.kind);
        return kinds;
    }
};

TEST_F(UiDrawTest, OverlayCanvasIsDrawnAfterTheCamerasInOrder) {
    AddSprite("Sprite");
    AddCanvas();
    StepFrames(1);

    EXPECT_EQ(DrawnKinds(), (std::vector<Kind>{Kind::Quad, Kind::UiTriangles, Kind::Text}));
    const std::vector<NullRenderer::Drawn>& items = drawn().lastFrameItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].view, 0);
    EXPECT_EQ(items[1].view, 1);  // the screen's pixels, after every camera
    EXPECT_EQ(items[2].view, 1);
    EXPECT_EQ(drawn().lastFrame().uiTriangles, 2);  // the image's quad
    ASSERT_EQ(drawn().lastFrameViews().size(), 2u);
    // A view is twice its orthographic size high, so half the screen's height makes one unit one
    // pixel.
    EXPECT_EQ(drawn().lastFrameViews()[1].orthographicSize, static_cast<float>(Screen::height()) * 0.5f);
}

TEST_F(UiDrawTest, CameraCanvasIsDrawnInItsCamerasView) {
    // The fixture's view list knows no Camera component; without it the views come from the camera
    // made here, which the canvas can then refer to.
    world().GetSystem<RenderSystem>()->SetViewSource(nullptr);
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<Camera>();
    AddSprite("Sprite");
    AddCanvas(camera);
    StepFrames(1);

    EXPECT_EQ(DrawnKinds(), (std::vector<Kind>{Kind::Quad, Kind::UiTriangles, Kind::Text}));
    EXPECT_EQ(drawn().lastFrame().views, 1) << "no overlay view";
    EXPECT_EQ(drawn().lastFrameViews()[0].cameraId, camera->GetInstanceID());
}

TEST_F(UiDrawTest, WithoutCanvasesNoOverlayViewIsDrawn) {
    AddSprite("Sprite");
    StepFrames(1);

    EXPECT_EQ(DrawnKinds(), (std::vector<Kind>{Kind::Quad}));
    // The screen's own view must come with overlay content, not with every frame.
    EXPECT_EQ(drawn().lastFrame().views, 1);
}

}  // namespace
}  // namespace engine
