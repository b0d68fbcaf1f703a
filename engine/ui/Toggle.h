#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off control: a click flips it, and its graphic (the check mark) shows while it is on.
// onValueChanged fires on every change, from a click or from code; SetIsOnWithoutNotify changes
// it quietly. In a group, turning one on turns the others off, and the last one on stays on unless
// the group allows all off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Fade: the graphic fades in and out over 0.1 s of real time; None: it shows or hides at once.
    enum class ToggleTransition { None, Fade };

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    Event<bool>& onValueChanged() { return m_onValueChanged; }

    Graphic* graphic() const { return m_graphic.get(); }
    void SetGraphic(Graphic* graphic);
    ToggleTransition toggleTransition() const { return m_toggleTransition; }
    void SetToggleTransition(ToggleTransition transition) { m_toggleTransition = transition; }
    ToggleGroup* group() const { return m_group.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void PlayEffect(bool instant);

    bool m_isOn = false;
    Event<bool> m_onValueChanged;
    Ref<Graphic> m_graphic;
    ToggleTransition m_toggleTransition = ToggleTransition::Fade;
    Ref<ToggleGroup> m_group;
};

}  // namespace engine
