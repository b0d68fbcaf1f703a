#pragma once
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

// Toggles of which at most one is on (exactly one unless allowSwitchOff): they join it through
// Toggle::SetGroup while enabled.
class ToggleGroup : public UIBehaviour {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }

    bool AnyTogglesOn() const;
    // The members that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);

private:
    friend class Toggle;

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);
    // Turns every member but `toggle` off.
    void NotifyToggleOn(Toggle& toggle, bool sendCallback);
    // A group that may not be all off turns its first member on.
    void EnsureValidState();
    void OnEnable() override { EnsureValidState(); }
    void Start() override { EnsureValidState(); }

    bool m_allowSwitchOff = false;
    std::vector<Ref<Toggle>> m_toggles;
};

}  // namespace engine
