#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/DebugGui.h"

namespace engine {

// A debug GUI that draws nothing. It keeps what was drawn in the last frame, and a test can click a
// button by its label: the next time a button with that label is drawn, it answers true, once.
class NullDebugGui : public DebugGui {
public:
    enum class Kind { Area, Box, Label, Button };
    struct Item {
        Kind kind;
        std::string text;  // empty for an area
    };

    void BeginFrame() override;
    void EndFrame() override;
    void BeginArea(const Rect& screenRect, bool boxed) override;
    void EndArea() override;
    void BeginRow() override {}
    void EndRow() override {}
    void Box(const Rect& screenRect, std::string_view text) override;
    void Label(std::string_view text) override;
    bool Button(std::string_view label) override;

    void Click(std::string label) { m_clicks.push_back(std::move(label)); }
    // What the last whole frame drew, in order.
    const std::vector<Item>& drawn() const { return m_drawn; }
    // The texts of that frame's labels.
    std::vector<std::string> Labels() const;

private:
    std::vector<Item> m_drawing;
    std::vector<Item> m_drawn;
    std::vector<std::string> m_clicks;
};

}  // namespace engine
