/*
 * Checks how a camera converts between screen pixels, viewport fractions and world points, and how
 * the main camera is chosen. The parameterised part builds one orthographic camera per case,
 * compares its lower-left corner and centre with values worked out by hand, then converts points
 * there and back. The last test creates several cameras and switches them off one after another,
 * watching which one counts as main and which are still listed.
 */
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/testing/WorldTest.h"

namespace inputtest {
namespace {

using engine::Camera;
using engine::GameObject;
using engine::Rect;
using engine::Screen;
using engine::Vector3;

// The tolerance of a thousandth of a unit absorbs float rounding in the conversions; `what` tells
// which of the several checks in a test failed.
void ExpectNear(Vector3 actual, Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

struct ViewCase {
    const char* name;
    int screenWidth, screenHeight;
    Rect viewport;
    float size;
    Vector3 position;
    float turn;  // degrees about z
    float aspect;
    Vector3 lowerLeftWorld;  // the world point at the viewport's lower-left pixel, 10 in front
};

void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraView : public engine::testing::WorldTest, public ::testing::WithParamInterface<ViewCase> {
protected:
    // Builds the camera from the current case. The screen size is set as well, because the aspect
    // comes from the pixels the viewport covers and not from the viewport fractions alone.
    Camera* Make() {
        const ViewCase& c = GetParam();
        Screen::SetSize(c.screenWidth, c.screenHeight);
        GameObject* go = GameObject::Create("Camera");
        go->transform()->SetPosition(c.position);
        go->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, c.turn));
        auto* camera = go->AddComponent<Camera>();
        camera->SetOrthographicSize(c.size);
        camera->SetRect(c.viewport);
        return camera;
    }
};

TEST_P(CameraView, MapsTheViewportCornerAndRoundTrips) {
    Camera* camera = Make();
    const ViewCase& c = GetParam();
    EXPECT_NEAR(camera->aspect(), c.aspect, 1e-4f);

    // The corner is taken from the camera's own pixel rectangle, which for the right half of a 720
    // pixel wide screen starts at x = 360. The third coordinate is the distance in front of the
    // camera, so 10 from a camera at z = -10 lands on z = 0.
    Rect pixels = camera->pixelRect();
    ExpectNear(camera->ScreenToWorldPoint({pixels.x, pixels.y, 10.0f}), c.lowerLeftWorld,
               "lower-left corner");
    // The viewport's middle lies on the viewing axis, so neither size, aspect nor a turn about z
    // may move it.
    ExpectNear(camera->ViewportToWorldPoint({0.5f, 0.5f, 10.0f}), c.position + Vector3(0.0f, 0.0f, 10.0f),
               "centre");

    // The points lie at different depths, and some are outside the view: x = -7 is beyond the
    // portrait camera's half width of 3.0375. The round trip must hold there too, so the
    // conversions may not clamp to the visible area.
    for (Vector3 world :
         {Vector3(0.0f, 0.0f, 0.0f), Vector3(1.25f, -3.5f, 2.0f), Vector3(-7.0f, 4.0f, -3.0f)}) {
        ExpectNear(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world, "screen round trip");
        ExpectNear(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world,
                   "viewport round trip");
        // Goes from viewport to screen and back without passing through the world, so an offset or
        // scale missing from only one of the two direct conversions shows up.
        Vector3 viewport = camera->WorldToViewportPoint(world);
        ExpectNear(camera->ScreenToViewportPoint(camera->ViewportToScreenPoint(viewport)), viewport,
                   "screen and viewport agree");
    }
}

// The right half covers 360 x 1280 pixels, so its half width is 5.4 * 0.28125 = 1.51875, still
// centred on the camera. The moved camera has a half width of 1.8 * 1.77778 = 3.2, so its corner
// is (2 - 3.2, 3 - 1.8). The viewport that runs off the screen keeps 500 x 500 pixels, hence
// aspect 1. The quarter turn maps (x, y) to (-y, x), taking (-2.8125, -5) to (5, -2.8125).
INSTANTIATE_TEST_SUITE_P(Cases, CameraView,
                         ::testing::Values(ViewCase{"portrait phone, whole screen",
                                                    720,
                                                    1280,
                                                    {0, 0, 1, 1},
                                                    5.4f,
                                                    {0, 0, -10},
                                                    0,
                                                    0.5625f,
                                                    {-3.0375f, -5.4f, 0.0f}},
                                           ViewCase{"right half of the screen",
                                                    720,
                                                    1280,
                                                    {0.5f, 0, 0.5f, 1},
                                                    5.4f,
                                                    {0, 0, -10},
                                                    0,
                                                    0.28125f,
                                                    {-1.51875f, -5.4f, 0.0f}},
                                           ViewCase{"landscape, moved camera",
                                                    1920,
                                                    1080,
                                                    {0, 0, 1, 1},
                                                    1.8f,
                                                    {2, 3, -10},
                                                    0,
                                                    1.77778f,
                                                    {-1.2f, 1.2f, 0.0f}},
                                           ViewCase{"viewport partly off screen is cut to the screen",
                                                    1000,
                                                    1000,
                                                    {0.5f, 0.5f, 1, 1},
                                                    2.0f,
                                                    {0, 0, -10},
                                                    0,
                                                    1.0f,
                                                    {-2.0f, -2.0f, 0.0f}},
                                           ViewCase{"camera turned a quarter left",
                                                    720,
                                                    1280,
                                                    {0, 0, 1, 1},
                                                    5.0f,
                                                    {0, 0, -10},
                                                    90,
                                                    0.5625f,
                                                    {5.0f, -2.8125f, 0.0f}}));

using CameraRegistry = engine::testing::WorldTest;

TEST_F(CameraRegistry, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    auto make = [](const char* name, bool tagged) {
        GameObject* go = GameObject::Create(name);
        if (tagged) go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    };
    Camera* other = make("Ui", false);
    // A camera without the tag is never used as a fallback, even when it is the only one.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = make("First", true);
    Camera* second = make("Second", true);
    EXPECT_EQ(Camera::main(), first);

    // Disabling the component and deactivating the whole object are two separate ways to drop out;
    // both must let the choice pass on.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The list holds only cameras that are enabled on an active object, so the two switched-off
    // ones are missing although they still exist.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{other}));

    // Destruction takes effect within the call, so the count can be checked without stepping a
    // frame.
    GameObject::DestroyImmediate(other->gameObject());
    EXPECT_EQ(Camera::allCamerasCount(), 0);
}

}  // namespace
}  // namespace inputtest
