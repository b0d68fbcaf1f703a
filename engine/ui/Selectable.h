#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/scene/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Graphic;

// The base of the controls (buttons, toggles, scrollbars): interactable when its own flag and every
// canvas group above allow it, and showing its state (normal, pressed while a press that began on it
// lasts, disabled) by tinting its target graphic. The target graphic is the graphic on its object
// unless another is set.
class Selectable : public UIBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    enum class Transition { None, ColorTint };

    bool interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    Transition transition() const { return m_transition; }
    void SetTransition(Transition transition);
    const ColorBlock& colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);
    Graphic* targetGraphic() const { return m_targetGraphic.get(); }
    void SetTargetGraphic(Graphic* graphic);

    virtual bool IsInteractable() const;

    void OnPointerDown(const PointerEventData& eventData) override;
    void OnPointerUp(const PointerEventData& eventData) override;

protected:
    enum class SelectionState { Normal, Pressed, Disabled };

    Selectable() = default;

    SelectionState currentSelectionState() const;
    virtual void DoStateTransition(SelectionState state, bool instant);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCanvasGroupChanged() override { ShowState(false); }
    void OnTransformParentChanged() override { ShowState(false); }

private:
    void ShowState(bool instant);

    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    ColorBlock m_colors;
    Ref<Graphic> m_targetGraphic;
    bool m_pointerDown = false;
};

}  // namespace engine
