/*
 * Checks which object receives a pointer event when boxes overlap, have parents, lie under an
 * overlay or vanish during a gesture. Labelled recorders share one list, so a single comparison
 * shows who heard what and in which order. Between them the tests follow the whole route:
 * raycasters report hits, the front one is chosen, a handler is searched from the hit object
 * upwards, and the pressed object is kept per finger until release.
 */
#include <string>
#include <vector>

#include "PointerFixture.h"
#include "engine/math/Rect.h"

namespace inputtest {
namespace {

using engine::GameObject;
using engine::Vector2;
using Names = std::vector<std::string>;

// Stands in for the UI's canvas raycaster: a screen overlay (no camera) that hits its own object
// wherever the pointer is inside `area`, in pixels.
class OverlayRaycaster : public engine::BaseRaycaster {
public:
    engine::Rect area;

    // Adds at most one hit. Outside `area` the results are left untouched, so the pointer falls
    // through to whatever the other raycasters found.
    void Raycast(const engine::PointerEventData& eventData,
                 std::vector<engine::RaycastResult>& results) override {
        if (!area.Contains(eventData.position)) return;
        engine::RaycastResult hit;
        hit.gameObject = gameObject();
        hit.module = this;
        results.push_back(hit);
    }
    // A null camera marks the hit as lying directly in screen pixels.
    engine::Camera* eventCamera() const override { return nullptr; }
    int sortOrderPriority() const override { return 0; }
    int renderOrderPriority() const override { return 0; }
};

using PointerRouting = PointerFixture;

TEST_F(PointerRouting, ADragThatLeavesThePressedColliderStillReachesIt) {
    Listen<PointerRecorder>(Box("A", {0.0f, 0.0f, 0.0f}), "a");
    GameObject* b = Box("B", {2.0f, 0.0f, 0.0f});
    Listen<PointerRecorder>(b, "b");

    // The centres are 2 units or 256 pixels apart, so each of the four steps is 64 pixels and
    // gives one Drag. The last lands on B's centre, but B hears nothing, since the press was on A.
    input().Drag(ScreenOf({0.0f, 0.0f, 0.0f}), ScreenOf({2.0f, 0.0f, 0.0f}), 4);

    EXPECT_EQ(HeardNames(), (Names{"a.Down", "a.PotentialDrag", "a.BeginDrag", "a.Drag", "a.Drag", "a.Drag",
                                   "a.Drag", "a.Up", "a.EndDrag"}));
    const Heard* up = Last("a.Up");
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->data.pointerCurrentRaycast.gameObject, b);  // over B, yet A hears it
    EXPECT_EQ(up->data.enterEventCamera(), camera);
}

TEST_F(PointerRouting, TheFirstObjectUpTheHierarchyWithAnEnabledHandlerHearsIt) {
    GameObject* grand = GameObject::Create("Grand");
    GameObject* parent = GameObject::Create("Parent", grand->transform());
    // The child is what the pointer hits, but it has no recorder, so the search has to climb to
    // the parent.
    Box("Child", {0.0f, 0.0f, 0.0f}, parent->transform());
    Listen<PressRecorder>(grand, "grand");
    auto* first = Listen<PressRecorder>(parent, "p1");
    auto* second = Listen<PressRecorder>(parent, "p2");
    Vector2 child = ScreenOf({0.0f, 0.0f, 0.0f});

    input().Tap(child);
    // Both recorders on the parent hear each event, in the order they were added, and the search
    // stops there: the grandparent hears nothing.
    EXPECT_EQ(HeardNames(), (Names{"p1.Down", "p2.Down", "p1.Up", "p2.Up", "p1.Click", "p2.Click"}));

    heard.clear();
    first->SetEnabled(false);
    input().Tap(child);
    EXPECT_EQ(HeardNames(), (Names{"p2.Down", "p2.Up", "p2.Click"}));

    heard.clear();
    // With both of its recorders disabled the parent no longer counts as a handler, and the search
    // goes on to the grandparent.
    second->SetEnabled(false);
    input().Tap(child);
    EXPECT_EQ(HeardNames(), (Names{"grand.Down", "grand.Up", "grand.Click"}));
}

TEST_F(PointerRouting, ADragTakenByAParentEndsTheChildsPressWithoutAClick) {
    GameObject* view = GameObject::Create("ScrollView");
    Listen<DragRecorder>(view, "view");
    Listen<PressRecorder>(Box("Button", {0.0f, 0.0f, 0.0f}, view->transform()), "button");
    Vector2 centre = ScreenOf({0.0f, 0.0f, 0.0f});

    // Press and drag handlers are searched separately, so the button takes the press and the view
    // the drag. Once the drag begins, the button gets its Up at once, before the first Drag. The
    // real release then brings only EndDrag, so scrolling a list by one of its buttons does not
    // click it.
    input().Drag(centre, centre + Vector2{0.0f, 40.0f}, 2);

    EXPECT_EQ(HeardNames(), (Names{"button.Down", "view.PotentialDrag", "view.BeginDrag", "button.Up",
                                   "view.Drag", "view.Drag", "view.EndDrag"}));
}

TEST_F(PointerRouting, AnOverlayRaycasterOnTopBlocksTheColliderBelow) {
    Listen<PressRecorder>(Box("Board", {0.0f, 0.0f, 0.0f}, nullptr, {4.0f, 4.0f}), "board");
    GameObject* panel = GameObject::Create("Panel");
    panel->AddComponent<OverlayRaycaster>()->area = {0.0f, 640.0f, 720.0f, 640.0f};  // the top half
    Listen<PressRecorder>(panel, "panel");

    // World y = 1 is pixel 640 + 128 = 768, inside the panel's area; y = -1 is pixel 512, below
    // it. The board spans 384 to 896 and so lies under both taps, yet only the second reaches it.
    input().Tap(ScreenOf({0.0f, 1.0f, 0.0f}));
    input().Tap(ScreenOf({0.0f, -1.0f, 0.0f}));

    EXPECT_EQ(HeardNames(),
              (Names{"panel.Down", "panel.Up", "panel.Click", "board.Down", "board.Up", "board.Click"}));
}

TEST_F(PointerRouting, TheNearestColliderOnTheRaycastLayersWins) {
    Listen<PressRecorder>(Box("Back", {0.0f, 0.0f, 0.0f}), "back");
    GameObject* front = Box("Front", {0.0f, 0.0f, -1.0f});
    Listen<PressRecorder>(front, "front");
    // Has no recorder on purpose for the check: if this box at z = -11, behind the camera at z =
    // -10, were hit, a tap would be heard by nobody.
    Box("BehindTheCamera", {0.0f, 0.0f, -11.0f});
    front->SetLayer(8);
    Vector2 centre = ScreenOf({0.0f, 0.0f, 0.0f});

    // Front is 9 units from the camera and Back is 10, so Front wins while its layer takes part.
    input().Tap(centre);
    // The mask clears bit 8 alone, which hides Front and leaves the other layers hittable.
    raycaster->SetEventMask(~(1 << 8));
    input().Tap(centre);
    // Setting all bits again makes sure that the third tap is decided by the camera's culling mask
    // alone.
    raycaster->SetEventMask(-1);
    camera->SetCullingMask(~(1 << 8));
    input().Tap(centre);

    EXPECT_EQ(HeardNames(), (Names{"front.Down", "front.Up", "front.Click", "back.Down", "back.Up",
                                   "back.Click", "back.Down", "back.Up", "back.Click"}));
}

TEST_F(PointerRouting, APressedObjectDestroyedMidDragHearsNothingMore) {
    GameObject* a = Box("A", {0.0f, 0.0f, 0.0f});
    Listen<PointerRecorder>(a, "a");
    Vector2 centre = ScreenOf({0.0f, 0.0f, 0.0f});
    input().PointerDown(centre);
    input().PointerMove(centre + Vector2{20.0f, 0.0f});
    StepFrames(1);
    // The object goes away while the finger is still down, and a frame runs before the next input.
    // The later move and release must cope with a press target that no longer exists.
    engine::Object::Destroy(a);
    StepFrames(1);

    input().PointerMove(centre + Vector2{40.0f, 0.0f});
    input().PointerUp(centre + Vector2{40.0f, 0.0f});
    StepFrames(1);

    // Up and EndDrag are missing: they are neither sent to the destroyed object nor passed to
    // another.
    EXPECT_EQ(HeardNames(), (Names{"a.Down", "a.PotentialDrag", "a.BeginDrag", "a.Drag"}));
}

TEST_F(PointerRouting, EachFingerKeepsItsOwnPressAndDrag) {
    Listen<PointerRecorder>(Box("A", {-1.0f, 0.0f, 0.0f}), "a");
    Listen<PointerRecorder>(Box("B", {1.0f, 0.0f, 0.0f}), "b");
    Vector2 a = ScreenOf({-1.0f, 0.0f, 0.0f});
    Vector2 b = ScreenOf({1.0f, 0.0f, 0.0f});
    input().PointerDown(a, 0);
    input().PointerDown(b, 1);
    StepFrames(1);
    // Each finger now lies over the other's box, so events routed by what is under the finger
    // would be swapped.
    input().PointerMove(b, 0);  // the fingers cross
    input().PointerMove(a, 1);
    StepFrames(1);
    input().PointerUp(b, 0);
    StepFrames(1);

    // Only finger 0 is lifted, so B, still held by finger 1, has neither Up nor EndDrag.
    EXPECT_EQ(HeardNames(), (Names{"a.Down", "a.PotentialDrag", "b.Down", "b.PotentialDrag", "a.BeginDrag",
                                   "a.Drag", "b.BeginDrag", "b.Drag", "a.Up", "a.EndDrag"}));
    EXPECT_EQ(Last("b.Drag")->data.pointerId, 1);
}

TEST_F(PointerRouting, KnowsWhetherAFingerIsOverAnObject) {
    // The box has no recorder; being over an object depends on the hit, not on a handler.
    Box("A", {0.0f, 0.0f, 0.0f});
    auto* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    Vector2 centre = ScreenOf({0.0f, 0.0f, 0.0f});

    input().PointerDown(centre);
    StepFrames(1);
    // The answer is read after the frame that processed the event and stored, because the later
    // steps change it.
    bool overWhilePressed = events->IsPointerOverGameObject(0);
    input().PointerMove(centre + Vector2{200.0f, 0.0f});
    StepFrames(1);
    bool overAfterLeaving = events->IsPointerOverGameObject(0);
    // The release point is over the box again, so the final false can only come from the finger
    // having been lifted.
    input().PointerUp(centre);
    StepFrames(1);

    EXPECT_TRUE(overWhilePressed);
    EXPECT_FALSE(overAfterLeaving);
    EXPECT_FALSE(events->IsPointerOverGameObject(0));  // the finger is gone
}

}  // namespace
}  // namespace inputtest
