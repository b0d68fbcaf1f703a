#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace KelvoGame::Bubble {

// A line of screen text for developer readouts such as the frame rate: what to show and in which
// colour. It holds no layout; the debug overlay that draws it places it.
class GUIText : public engine::Component {
public:
    std::string text;
    engine::Color color = engine::Color::white();
};

}  // namespace KelvoGame::Bubble
