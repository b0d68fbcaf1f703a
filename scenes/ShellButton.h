#pragma once
#include <functional>
#include <string>

#include "engine/input/PointerEvents.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble {

// A labelled box in the world that runs `onClick` when tapped: the least a shell screen needs
// before its real screen exists.
class ShellButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr float LabelSize = 0.4f;  // a label about 0.64 world units tall

    std::function<void()> onClick;

    static ShellButton* Create(const std::string& label, engine::Vector3 position,
                               std::function<void()> onClick, engine::Transform* parent = nullptr);
    void OnPointerClick(const engine::PointerEventData& eventData) override;
    void Click();
};

}  // namespace KelvoGame::Bubble
