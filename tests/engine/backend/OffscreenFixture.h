#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/WorldTest.h"

namespace engine::testing {

// A headless world drawn by the SDL backend into an offscreen 720 x 1280 picture, with one portrait
// camera at z = -10 showing 100 pixels a world unit. Drivers are set so that nothing needs a display
// or a sound card.
class OffscreenTest : public WorldTest {
protected:
    static constexpr Color kBackground{0.2f, 0.2f, 0.2f, 1.0f};

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        backend = SdlBackend::OpenOffscreen(Settings());
        ASSERT_NE(backend, nullptr);
        backend->Attach(world());
    }
    void TearDown() override {
        WorldTest::TearDown();
        backend.reset();
    }
    virtual SdlBackend::Settings Settings() const {
        SdlBackend::Settings settings;
        settings.sound = false;
        return settings;
    }

    Camera* MakeCamera() {
        GameObject* object = GameObject::Create("Camera");
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(6.4f);
        camera->SetBackgroundColor(kBackground);
        return camera;
    }

    // One frame, then what it drew.
    std::shared_ptr<Texture> Frame() {
        StepFrames(1);
        return backend->ReadPixels();
    }

    // The drawn pixel under a world point of `camera`'s view.
    static Color32 PixelAt(const Texture& shot, const Camera& camera, Vector3 world) {
        const Vector3 screen = camera.WorldToScreenPoint(world);
        return shot.GetPixel(Mathf::FloorToInt(screen.x), Mathf::FloorToInt(screen.y));
    }

    static ::testing::AssertionResult Near(Color32 actual, Color expected, int tolerance = 4) {
        const Color32 e = Color32::From(expected);
        const auto off = [&](std::uint8_t a, std::uint8_t b) {
            return std::abs(int{a} - int{b}) > tolerance;
        };
        if (off(actual.r, e.r) || off(actual.g, e.g) || off(actual.b, e.b))
            return ::testing::AssertionFailure()
                   << "drew (" << int{actual.r} << ", " << int{actual.g} << ", " << int{actual.b}
                   << "), expected (" << int{e.r} << ", " << int{e.g} << ", " << int{e.b} << ")";
        return ::testing::AssertionSuccess();
    }

    std::unique_ptr<SdlBackend> backend;
};

}  // namespace engine::testing
