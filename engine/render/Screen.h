#pragma once

namespace engine {

enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};

// The screen the game draws on, in pixels. The backend sets its size when the window opens or
// changes; tests set it themselves. The orientation settings are requests to the host, which turns
// the device screen; on the desktop they are only kept.
class Screen {
public:
    static constexpr int kDefaultWidth = 720;  // a portrait phone
    static constexpr int kDefaultHeight = 1280;
    static constexpr float kDefaultDpi = 320.0f;

    static int width();
    static int height();
    static float dpi();
    // Sizes below one pixel are refused with a warning and become one pixel.
    static void SetSize(int width, int height);
    static void SetDpi(float dpi);

    static ScreenOrientation orientation();
    static void SetOrientation(ScreenOrientation orientation);
    // Which orientations an AutoRotation screen may turn to.
    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    // Back to the defaults: 720 x 1280, portrait, every rotation allowed. Each test world starts so.
    static void Reset();
};

}  // namespace engine
