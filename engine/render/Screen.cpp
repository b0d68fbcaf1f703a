/*
 * Keeps the screen's size, density and orientation settings in one process-wide state that the
 * static accessors read and write. Only the size is checked on the way in; the other setters store
 * what they are given.
 */
#include "engine/render/Screen.h"

#include "engine/runtime/Log.h"

namespace engine {
namespace {

// The defaults live in these initialisers, and Reset relies on them, so a new setting needs its
// default here to be restored as well.
struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = Screen::kDefaultDpi;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
};

ScreenState g_screen;

}  // namespace

int Screen::width() {
    return g_screen.width;
}
int Screen::height() {
    return g_screen.height;
}
float Screen::dpi() {
    return g_screen.dpi;
}

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) {
        Log::Warning("Screen: a size of ", width, " x ", height,
                     " pixels is too small; using at least 1 x 1");
        // Each side is raised on its own: 0 x 720 becomes 1 x 720. RenderSystem divides by the
        // height to get the overlay's aspect, so a zero must not be stored.
        width = width < 1 ? 1 : width;
        height = height < 1 ? 1 : height;
    }
    g_screen.width = width;
    g_screen.height = height;
}

void Screen::SetDpi(float dpi) {
    g_screen.dpi = dpi;
}

ScreenOrientation Screen::orientation() {
    return g_screen.orientation;
}
// Stored as asked, without looking at the autorotate flags.
void Screen::SetOrientation(ScreenOrientation orientation) {
    g_screen.orientation = orientation;
}

bool Screen::autorotateToPortrait() {
    return g_screen.portrait;
}
bool Screen::autorotateToPortraitUpsideDown() {
    return g_screen.portraitUpsideDown;
}
bool Screen::autorotateToLandscapeLeft() {
    return g_screen.landscapeLeft;
}
bool Screen::autorotateToLandscapeRight() {
    return g_screen.landscapeRight;
}
void Screen::SetAutorotateToPortrait(bool allowed) {
    g_screen.portrait = allowed;
}
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    g_screen.portraitUpsideDown = allowed;
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    g_screen.landscapeLeft = allowed;
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    g_screen.landscapeRight = allowed;
}

void Screen::Reset() {
    // Assigning a fresh state replaces all the settings at once, including the size and density.
    g_screen = ScreenState{};
}

}  // namespace engine
