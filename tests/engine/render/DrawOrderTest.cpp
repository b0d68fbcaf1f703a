/*
 * Steps a headless world frame by frame and checks which renderers reach the null renderer, in
 * what order and in which view. A test places sprites and views through the fixture, calls
 * StepFrames, then reads back the names, ids or items recorded for the last frame. Sort keys and
 * views take effect when a frame is stepped, so a change shows only after the next StepFrames.
 * Names are read through the recorded renderer and need it alive, while ids can still be compared
 * after it is destroyed.
 */
#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using Names = std::vector<std::string>;

// Sort keys in falling weight: the order counts only within the same layer, and z only when layer
// and order are both equal.
struct Keys {
    const char* layer;
    int order;
    float z;
};

struct OrderCase {
    const char* name;
    Keys a;  // made first
    Keys b;
    // From first drawn to last, so the last name ends up on top.
    Names drawn;
};

class DrawOrder : public RenderTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(DrawOrder, BackToFrontByLayerOrderThenDistance) {
    const OrderCase& c = GetParam();
    // A is created before B in every case, which is what the case with equal keys relies on.
    for (auto [name, keys] : {std::pair{"A", c.a}, std::pair{"B", c.b}}) {
        SpriteRenderer* sprite = AddSprite(name, {0.0f, 0.0f, keys.z});
        sprite->SetSortingLayerName(keys.layer);
        sprite->sortingOrder = keys.order;
    }
    StepFrames(1);
    EXPECT_EQ(DrawnNames(), c.drawn) << c.name;
}

// All cases but the tie expect B before A, the reverse of creation order, so a renderer that
// ignored the keys would fail them. In the first, Front comes after Default in the fixture's layer
// list, so A at order 0 still draws over B at order 99.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrder,
    ::testing::Values(
        OrderCase{
            "a later sorting layer beats a higher order", {"Front", 0, 0}, {"Default", 99, 0}, {"B", "A"}},
        OrderCase{"a layer behind Default draws first", {"Default", 0, 0}, {"Background", 5, -3}, {"B", "A"}},
        OrderCase{"order in layer beats distance", {"Default", 1, 5}, {"Default", 0, -5}, {"B", "A"}},
        OrderCase{"the farther (higher z) draws first", {"Default", 0, -1}, {"Default", 0, 2}, {"B", "A"}},
        OrderCase{"equal keys keep creation order", {"Default", 3, 1}, {"Default", 3, 1}, {"A", "B"}}));

// The order is worked out once a frame for all views and the last one is kept while it holds: a
// change of keys, or another renderer in the place of one that went, must still reorder the next frame.
TEST_F(RenderTest, EachFrameDrawsInTheOrderOfItsOwnKeys) {
    // Seen from the view at z -10 the distances are 13, 12 and 11, so the farthest-first order is
    // A, B, C. D at z 4 would come before them all, but is switched off for now.
    SpriteRenderer* a = AddSprite("A", {0.0f, 0.0f, 3.0f});
    SpriteRenderer* b = AddSprite("B", {0.0f, 0.0f, 2.0f});
    SpriteRenderer* c = AddSprite("C", {0.0f, 0.0f, 1.0f});
    SpriteRenderer* d = AddSprite("D", {0.0f, 0.0f, 4.0f});
    d->SetEnabled(false);
    // Both views see the same sprites, so the expected list is one order written twice.
    views = {View(0.0f), View(1.0f)};
    StepFrames(1);
    EXPECT_EQ(DrawnNames(), (Names{"A", "B", "C", "A", "B", "C"}));

    // C at z 5 becomes the farthest, and the higher order of A puts it last in spite of its
    // distance: C, B, A.
    c->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    a->sortingOrder = 1;
    StepFrames(1);
    EXPECT_EQ(DrawnNames(), (Names{"C", "B", "A", "C", "B", "A"}));

    b->SetEnabled(false);  // as many renderers as before, one of them another
    // D at z 4 draws after C at z 5 and before A, whose order is 1. The count stays at three, so a
    // kept order that was checked by count alone would still hold B.
    d->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(DrawnNames(), (Names{"C", "D", "A", "C", "D", "A"}));
}

// A renderer that keeps no picture cannot write one: the capture is refused with a line, once.
TEST_F(RenderTest, ACaptureWithoutAPictureIsRefusedOnce) {
    const std::filesystem::path file = dataFolder() / "capture.png";
    world().GetSystem<RenderSystem>()->CaptureScreenshot(file);
    // Two frames, so that a request left pending after the first would log a second line and fail
    // the exact match below.
    StepFrames(2);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(logs().Lines(),
              std::vector<std::string>{"error: cannot capture the screen into " + file.string()});
}

TEST_F(RenderTest, CamerasDrawByDepthEachWithItsOwnItems) {
    AddSprite("Board");
    AddSprite("Popup")->gameObject()->SetLayer(5);
    // The mask 1 << 5 lets in layer 5 alone and its complement everything else, so each sprite
    // belongs to one view. The view with depth 2 is listed first to show that the views are
    // sorted: -1 draws before 2.
    views = {View(2.0f, 1 << 5), View(-1.0f, ~(1 << 5))};
    StepFrames(1);

    ASSERT_EQ(drawn().lastFrameViews().size(), 2u);
    EXPECT_EQ(drawn().lastFrameViews()[0].depth, -1.0f);
    ASSERT_EQ(drawn().lastFrameItems().size(), 2u);
    // The index counts in the sorted list of views, not in the list handed in: Board belongs to
    // the view given second, yet its index is 0.
    EXPECT_EQ(drawn().lastFrameItems()[0].view, 0);
    EXPECT_EQ(drawn().lastFrameItems()[0].source->name(), "Board");
    EXPECT_EQ(drawn().lastFrameItems()[1].view, 1);
    EXPECT_EQ(drawn().lastFrameItems()[1].source->name(), "Popup");
}

TEST_F(RenderTest, TheEnabledCamerasAreTheViews) {
    // Without a view source the enabled Camera components supply the views, in place of the
    // fixture's list.
    world().GetSystem<RenderSystem>()->SetViewSource(nullptr);
    auto makeCamera = [](const char* name, float depth, int mask) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->SetDepth(depth);
        camera->SetCullingMask(mask);
        return camera;
    };
    // Made first but with the higher depth, so it has to end up as the second view.
    Camera* ui = makeCamera("UICamera", 1.0f, 1 << 5);
    // With these flags the view's clear is false, so the picture of the camera before it stays
    // underneath.
    ui->SetClearFlags(CameraClearFlags::Depth);
    makeCamera("GameCamera", 0.0f, ~(1 << 5));
    AddSprite("Board");
    AddSprite("Popup")->gameObject()->SetLayer(5);
    // In the middle of the view by x and y, but at z -20 it lies behind both cameras at z -10.
    AddSprite("BehindTheCamera", {0.0f, 0.0f, -20.0f});
    StepFrames(1);

    ASSERT_EQ(drawn().lastFrameViews().size(), 2u);
    EXPECT_TRUE(drawn().lastFrameViews()[0].clear);
    EXPECT_FALSE(drawn().lastFrameViews()[1].clear);
    EXPECT_EQ(drawn().lastFrameViews()[1].cameraId, ui->GetInstanceID());
    EXPECT_EQ(DrawnNames(), (Names{"Board", "Popup"}));

    // Popup goes with its camera, because the mask of the remaining one leaves out layer 5.
    ui->SetEnabled(false);
    StepFrames(1);
    EXPECT_EQ(DrawnNames(), Names{"Board"});
}

TEST_F(RenderTest, CullingMaskLeavesOutAnExcludedLayer) {
    AddSprite("Bubble");
    AddSprite("Hidden")->gameObject()->SetLayer(9);
    views = {View(0.0f, ~(1 << 9))};
    StepFrames(1);
    EXPECT_EQ(DrawnNames(), Names{"Bubble"});
}

TEST_F(RenderTest, OnlyWhatTheViewSeesAndWhatIsOnIsDrawn) {
    // Sprites are one unit wide and the default view spans -5 to 5. Inside covers x 3.5 to 4.5,
    // Touching begins at exactly 5 and still counts as seen, and Outside begins at 6.5.
    AddSprite("Inside", {4.0f, -4.0f, 0.0f});
    AddSprite("Touching", {5.5f, 0.0f, 0.0f});  // its left edge on the view's right edge
    AddSprite("Outside", {7.0f, 0.0f, 0.0f});
    SpriteRenderer* disabled = AddSprite("Disabled");
    disabled->SetEnabled(false);
    SpriteRenderer* inactive = AddSprite("Inactive");
    inactive->gameObject()->SetActive(false);
    // Enabled and active, yet it has no sprite and so nothing to draw.
    AddSprite("Blank")->SetSprite(nullptr);
    StepFrames(1);
    EXPECT_EQ(DrawnNames(), (Names{"Inside", "Touching"}));

    disabled->SetEnabled(true);
    inactive->gameObject()->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(DrawnNames(), (Names{"Inside", "Touching", "Disabled", "Inactive"}));
}

TEST_F(RenderTest, DestroyedRenderersLeaveTheList) {
    // The ids are taken while both objects exist, since the first one is gone by the last
    // comparison.
    const int doomed = AddSprite("Doomed")->GetInstanceID();
    const int kept = AddSprite("Kept")->GetInstanceID();
    Object::Destroy(GameObject::Find("Doomed"));
    StepFrames(1);  // drawn once more: destruction comes at the end of the frame
    EXPECT_EQ(DrawnIds(), (std::vector<int>{doomed, kept}));
    StepFrames(1);
    EXPECT_EQ(DrawnIds(), std::vector<int>{kept});
    // The destroyed renderer must leave the system's own list too, not merely be skipped when
    // drawing.
    EXPECT_EQ(world().GetSystem<RenderSystem>()->renderers().size(), 1u);
}

// Stands for a screen-space UI canvas: drawn over every camera, in pixels.
class OverlayPanel : public Renderer {
public:
    Bounds bounds() const override { return box; }
    Bounds box;

private:
    bool IsScreenOverlay() const override { return true; }
    void Render(IRenderer& target) const override {
        QuadItem quad;
        // The null renderer records the source with the item, and DrawnNames reads the panel's
        // name through it.
        quad.source = this;
        target.DrawQuad(quad);
    }
};

TEST_F(RenderTest, ScreenOverlaysDrawAfterEveryCameraInPixels) {
    // An order of -5 would put the panel before Board if the two were sorted together; overlays
    // are kept apart from the cameras' items.
    GameObject::Create("Panel")->AddComponent<OverlayPanel>()->sortingOrder = -5;
    AddSprite("Board");
    views = {View(3.0f), View(1.0f)};
    StepFrames(1);

    EXPECT_EQ(DrawnNames(), (Names{"Board", "Board", "Panel"}));
    ASSERT_EQ(drawn().lastFrameViews().size(), 3u);
    // The overlays get a view of their own after the two cameras, hence index 2. It measures the
    // screen in pixels from a corner at 0, 0 and does not clear, or the cameras' picture would be
    // lost.
    const RenderView& overlay = drawn().lastFrameViews().back();
    EXPECT_EQ(drawn().lastFrameItems().back().view, 2);
    EXPECT_EQ(overlay.WorldRect(), (Rect{0.0f, 0.0f, 720.0f, 1280.0f}));
    EXPECT_FALSE(overlay.clear);
}

// A depth that compares with nothing leaves the order partial; the view still draws all it has.
TEST_F(RenderTest, AnOverlayWithoutADepthStillDraws) {
    GameObject::Create("Near")->AddComponent<OverlayPanel>()->box.center.z = 1.0f;
    GameObject::Create("Lost")->AddComponent<OverlayPanel>()->box.center.z =
        std::numeric_limits<float>::quiet_NaN();
    GameObject::Create("Far")->AddComponent<OverlayPanel>()->box.center.z = 2.0f;
    StepFrames(2);
    Names drawn = DrawnNames();
    // NaN is neither less nor greater than another depth, so the drawing order is left open.
    // Sorting by name checks only that all three are there.
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (Names{"Far", "Lost", "Near"}));
}

TEST_F(RenderTest, UnknownSortingLayerFallsBackToDefault) {
    SpriteRenderer* sprite = AddSprite("Lost");
    sprite->SetSortingLayerName("Nowhere");
    EXPECT_EQ(sprite->sortingLayerName(), "Default");
    EXPECT_TRUE(logs().Contains(LogLevel::Warning, "no sorting layer 'Nowhere'"));
}

TEST_F(RenderTest, ReorderingLayersKeepsTheirIds) {
    // The id names a layer for good, while the value gives its place in the drawing order. Front
    // moves from last to first, so its value falls below that of Default and its id stays the
    // same.
    const int front = SortingLayer::NameToID("Front");
    SortingLayer::SetLayers({"Front", "Default", "Background"});
    EXPECT_EQ(SortingLayer::NameToID("Front"), front);
    EXPECT_LT(SortingLayer::GetLayerValueFromID(front),
              SortingLayer::GetLayerValueFromID(SortingLayer::kDefaultId));
    EXPECT_EQ(SortingLayer::NameToID("Gone"), -1);
}

}  // namespace
}  // namespace engine
