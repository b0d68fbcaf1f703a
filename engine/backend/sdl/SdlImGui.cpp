/*
 * Owns the ImGui context and ties it to the display's renderer and, when there is a window, to
 * SDL's events. Each frame runs NewFrame, then the widgets, then Render.
 */
#include "engine/backend/sdl/SdlImGui.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include "engine/backend/sdl/SdlDisplay.h"

namespace engine {
namespace {

constexpr float kOffscreenFrameTime = 1.0f / 60.0f;

}  // namespace

SdlImGui::SdlImGui(std::shared_ptr<SdlDisplay> display) : m_display(std::move(display)) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // debug windows are placed by code; nothing to remember between runs
    ImGui::StyleColorsDark();
    // Stays false offscreen, where events are ignored and NewFrame fills in the size and time
    // itself.
    if (m_display->window()) m_platform = ImGui_ImplSDL2_InitForSDLRenderer(m_display->window());
    ImGui_ImplSDLRenderer_Init(m_display->renderer());
}

SdlImGui::~SdlImGui() {
    // The backends keep their state with the context, so they shut down before it is destroyed.
    ImGui_ImplSDLRenderer_Shutdown();
    if (m_platform) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void SdlImGui::ProcessEvent(const SDL_Event& event) {
    if (m_platform) ImGui_ImplSDL2_ProcessEvent(&event);
}

bool SdlImGui::wantsPointer() const {
    return ImGui::GetIO().WantCaptureMouse;
}

bool SdlImGui::wantsKeyboard() const {
    return ImGui::GetIO().WantCaptureKeyboard;
}

void SdlImGui::NewFrame() {
    // Both backends, or the values set by hand, must be in place before ImGui::NewFrame reads them
    // to start the frame.
    ImGui_ImplSDLRenderer_NewFrame();
    if (m_platform) {
        ImGui_ImplSDL2_NewFrame();
    } else {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = {static_cast<float>(m_display->width()), static_cast<float>(m_display->height())};
        io.DeltaTime = kOffscreenFrameTime;
    }
    ImGui::NewFrame();
}

void SdlImGui::Render() {
    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
