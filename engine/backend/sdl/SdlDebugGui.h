#pragma once
#include <memory>
#include <string>

#include "engine/debug/DebugGui.h"

namespace engine {

class SdlImGui;

// The debug screen drawn by Dear ImGui: areas are borderless windows at their rectangles (framed
// when boxed), rows put items on one line, boxes are drawn straight onto the screen. Items outside
// any area go into a window that fits them at the screen's top-left.
class SdlDebugGui : public DebugGui {
public:
    explicit SdlDebugGui(std::shared_ptr<SdlImGui> imgui) : m_imgui(std::move(imgui)) {}

    void BeginFrame() override;
    void EndFrame() override;
    void BeginArea(const Rect& screenRect, bool boxed) override;
    void EndArea() override;
    void BeginRow() override;
    void EndRow() override;
    void Box(const Rect& screenRect, std::string_view text) override;
    void Label(std::string_view text) override;
    bool Button(std::string_view label) override;

private:
    // Before each item: a window to put it in, and its place in a row.
    void BeforeItem();

    std::shared_ptr<SdlImGui> m_imgui;
    int m_areas = 0;    // open areas
    int m_areaIds = 0;  // areas begun this frame, for their window names
    int m_itemIds = 0;  // items this frame, so equal labels stay distinct buttons
    bool m_screenWindow = false;
    bool m_inRow = false;
    bool m_rowStarted = false;
    std::string m_label;  // ImGui wants terminated strings
};

}  // namespace engine
