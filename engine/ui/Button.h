#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/runtime/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A control that raises onClick when clicked with the primary button while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& onClick() { return m_onClick; }

    void OnPointerClick(const PointerEventData& eventData) override;

private:
    Event<> m_onClick;
};

}  // namespace engine
