/*
 * Collects a frame's items in one list, shows them through another once the frame ends, and
 * answers buttons from a list of pending clicks.
 */
#include "engine/debug/NullDebugGui.h"

#include <algorithm>

namespace engine {

void NullDebugGui::BeginFrame() {
    m_drawing.clear();
}

void NullDebugGui::EndFrame() {
    // Until this swap the readers still see the previous frame; the next BeginFrame clears the old
    // list left in m_drawing.
    std::swap(m_drawn, m_drawing);
}

void NullDebugGui::BeginArea(const Rect&, bool) {
    m_drawing.push_back({Kind::Area, {}});
}

void NullDebugGui::EndArea() {}

void NullDebugGui::Box(const Rect&, std::string_view text) {
    m_drawing.push_back({Kind::Box, std::string(text)});
}

void NullDebugGui::Label(std::string_view text) {
    m_drawing.push_back({Kind::Label, std::string(text)});
}

bool NullDebugGui::Button(std::string_view label) {
    m_drawing.push_back({Kind::Button, std::string(label)});
    auto click = std::find(m_clicks.begin(), m_clicks.end(), label);
    if (click == m_clicks.end()) return false;
    // Only one entry goes, so a label clicked twice answers two draws.
    m_clicks.erase(click);
    return true;
}

std::vector<std::string> NullDebugGui::Labels() const {
    std::vector<std::string> labels;
    for (const Item& item : m_drawn)
        if (item.kind == Kind::Label) labels.push_back(item.text);
    return labels;
}

}  // namespace engine
