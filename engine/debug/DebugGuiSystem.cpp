#include "engine/debug/DebugGuiSystem.h"

#include "engine/debug/DebugGuiBehaviour.h"
#include "engine/debug/NullDebugGui.h"

namespace engine {

DebugGuiSystem::DebugGuiSystem() : m_gui(std::make_unique<NullDebugGui>()) {}

void DebugGuiSystem::Add(DebugGuiBehaviour* behaviour) {
    m_behaviours.emplace_back(behaviour);
}

void DebugGuiSystem::OnRender() {
    std::erase(m_behaviours, nullptr);
    m_gui->BeginFrame();
    // By index: an OnGUI may make another debug behaviour, which draws from the next frame.
    const std::size_t count = m_behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        DebugGuiBehaviour* behaviour = m_behaviours[i].get();
        if (behaviour && behaviour->isActiveAndEnabled()) behaviour->OnGUI(*m_gui);
    }
    m_gui->EndFrame();
}

}  // namespace engine
