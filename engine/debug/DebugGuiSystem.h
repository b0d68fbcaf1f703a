#pragma once
#include <memory>
#include <vector>

#include "engine/debug/DebugGui.h"
#include "engine/runtime/WorldSystem.h"
#include "engine/scene/Ref.h"

namespace engine {

class DebugGuiBehaviour;

// Runs the debug behaviours' OnGUI at the render phase, between the GUI's BeginFrame and EndFrame.
// The GUI is the null one until the window's backend sets its own.
class DebugGuiSystem : public WorldSystem {
public:
    DebugGuiSystem();

    void SetGui(std::unique_ptr<DebugGui> gui) { m_gui = std::move(gui); }
    DebugGui& gui() { return *m_gui; }

    // Debug behaviours add themselves when they are made.
    void Add(DebugGuiBehaviour* behaviour);

    void OnRender() override;

private:
    std::unique_ptr<DebugGui> m_gui;
    std::vector<Ref<DebugGuiBehaviour>> m_behaviours;
};

}  // namespace engine
