#pragma once
#include <string_view>

#include "engine/math/Rect.h"

namespace engine {

// The immediate-mode debug screen: what a debug behaviour draws in its OnGUI is shown for that
// frame only, and a button tells, as it is drawn, whether it was clicked. Rectangles are in screen
// pixels from the top left. Items go top to bottom inside the current area (the whole screen
// outside any), side by side between BeginRow and EndRow. Dear ImGui draws it in the window; the
// null one draws nothing.
class DebugGui {
public:
    virtual ~DebugGui() = default;

    // Around each frame's OnGUI calls; the debug GUI system calls them.
    virtual void BeginFrame() = 0;
    virtual void EndFrame() = 0;

    // An area the following items are laid out in, framed when `boxed`; areas nest.
    virtual void BeginArea(const Rect& screenRect, bool boxed = false) = 0;
    virtual void EndArea() = 0;
    virtual void BeginRow() = 0;
    virtual void EndRow() = 0;

    // A framed rectangle with a text, outside the layout.
    virtual void Box(const Rect& screenRect, std::string_view text) = 0;
    virtual void Label(std::string_view text) = 0;
    // True in the frame the button was clicked.
    virtual bool Button(std::string_view label) = 0;
};

}  // namespace engine
