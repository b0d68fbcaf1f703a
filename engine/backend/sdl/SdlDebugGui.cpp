/*
 * Turns debug-screen calls into Dear ImGui windows and widgets, between a BeginFrame that resets
 * the per-frame counters and an EndFrame that closes what is still open and draws the result.
 * Labels and buttons pass through BeforeItem, which gives them a window when no area is open and
 * keeps a row on one line. Boxes skip the windows and go to ImGui's foreground draw list.
 */
#include "engine/backend/sdl/SdlDebugGui.h"

#include <imgui.h>

#include "engine/backend/sdl/SdlImGui.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr ImGuiWindowFlags kAreaFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings;

}  // namespace

void SdlDebugGui::BeginFrame() {
    m_imgui->NewFrame();
    m_areas = 0;
    m_areaIds = 0;
    m_itemIds = 0;
    m_screenWindow = false;
    m_inRow = false;
}

void SdlDebugGui::EndFrame() {
    if (m_areas > 0) Log::Warning("DebugGui: ", m_areas, " area(s) left open at the end of the frame");
    // ImGui needs an End for every Begin before it renders. The screen window can only open while
    // no area is open, so it is the outermost and closes last.
    for (; m_areas > 0; --m_areas)
        ImGui::End();
    if (m_screenWindow) ImGui::End();
    m_imgui->Render();
}

void SdlDebugGui::BeginArea(const Rect& screenRect, bool boxed) {
    ImGui::SetNextWindowPos({screenRect.x, screenRect.y});
    ImGui::SetNextWindowSize({screenRect.width, screenRect.height});
    // Names follow the order of areas within a frame: the third is "##area2" every frame, so ImGui
    // finds the same window again.
    m_label = "##area" + std::to_string(m_areaIds++);
    ImGui::Begin(m_label.c_str(), nullptr, boxed ? kAreaFlags : kAreaFlags | ImGuiWindowFlags_NoBackground);
    ++m_areas;
    m_inRow = false;
}

void SdlDebugGui::EndArea() {
    // An unmatched End would close the screen window, or one ImGui itself opened.
    if (m_areas == 0) {
        Log::Warning("DebugGui: EndArea without an area");
        return;
    }
    ImGui::End();
    --m_areas;
}

void SdlDebugGui::BeginRow() {
    m_inRow = true;
    m_rowStarted = false;
}

void SdlDebugGui::EndRow() {
    m_inRow = false;
}

void SdlDebugGui::BeforeItem() {
    if (m_areas == 0 && !m_screenWindow) {
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::Begin("##screen", nullptr,
                     kAreaFlags | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoBringToFrontOnFocus);
        m_screenWindow = true;
    }
    if (m_inRow && m_rowStarted) ImGui::SameLine();
    m_rowStarted = true;
}

void SdlDebugGui::Box(const Rect& screenRect, std::string_view text) {
    ImDrawList* drawList = ImGui::GetForegroundDrawList();
    const ImVec2 low{screenRect.x, screenRect.y};
    const ImVec2 high{screenRect.xMax(), screenRect.yMax()};
    drawList->AddRectFilled(low, high, ImGui::GetColorU32(ImGuiCol_WindowBg));
    drawList->AddRect(low, high, ImGui::GetColorU32(ImGuiCol_Border));
    const ImVec2 size = ImGui::CalcTextSize(text.data(), text.data() + text.size());
    drawList->AddText({low.x + 0.5f * (screenRect.width - size.x), low.y + ImGui::GetStyle().FramePadding.y},
                      ImGui::GetColorU32(ImGuiCol_Text), text.data(), text.data() + text.size());
}

void SdlDebugGui::Label(std::string_view text) {
    BeforeItem();
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

bool SdlDebugGui::Button(std::string_view label) {
    BeforeItem();
    m_label.assign(label);
    // Two buttons labelled "Add" get ids 0 and 1. The count restarts each frame, so a press and
    // its release in a later frame meet the same id as long as the order of buttons holds.
    ImGui::PushID(m_itemIds++);
    const bool clicked = ImGui::Button(m_label.c_str());
    ImGui::PopID();
    return clicked;
}

}  // namespace engine
