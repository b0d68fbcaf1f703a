#pragma once
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/AnimatorController.h"
#include "engine/render/AnimatorStateInfo.h"
#include "engine/render/ComponentList.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays a controller's states on its object, one layer (layer 0). Each animation step the current
// state advances by the frame time times the animator's and the state's speeds, its clip is applied
// and its events sent; then the first transition whose conditions hold is taken, entering its state
// at time 0. A state entered during a frame by Play shows its start pose in that frame and advances
// from the next. Disabling holds the state; deactivating the object sends it back to the default
// state (with the parameters' defaults) when the object is next activated, so pooled objects start over.
class Animator : public Behaviour {
public:
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return m_controller; }
    // Starts over in the controller's default state.
    void SetController(std::shared_ptr<AnimatorController> controller);

    // The id of a state or parameter name; the same for the same name for the whole run.
    static int StringToHash(std::string_view name);

    // By name or by StringToHash of the name. An unknown parameter, or one of the other kind, is
    // refused with a warning; a trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetParameter(Parameter(StringToHash(name), true, name), true); }
    void SetTrigger(int id) { SetParameter(Parameter(id, true, {}), true); }
    void ResetTrigger(std::string_view name) {
        SetParameter(Parameter(StringToHash(name), true, name), false);
    }
    void ResetTrigger(int id) { SetParameter(Parameter(id, true, {}), false); }
    void SetBool(std::string_view name, bool value) {
        SetParameter(Parameter(StringToHash(name), false, name), value);
    }
    void SetBool(int id, bool value) { SetParameter(Parameter(id, false, {}), value); }
    bool GetBool(std::string_view name) const {
        return GetParameter(Parameter(StringToHash(name), false, name));
    }
    bool GetBool(int id) const { return GetParameter(Parameter(id, false, {})); }

    // Enters the state at `normalizedTime`; without one, a state not playing starts at 0 and the state
    // playing goes on where it is. Layer -1 means layer 0, the only one.
    // An unknown state is refused with a warning.
    void Play(std::string_view stateName, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity()) {
        PlayState(StringToHash(stateName), layer, normalizedTime, stateName);
    }
    void Play(int stateNameHash, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity()) {
        PlayState(stateNameHash, layer, normalizedTime, {});
    }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    bool HasState(int layer, int stateNameHash) const;
    // Back to the default state and the parameters' defaults.
    void Rebind();

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;
    // One animation step.
    void Tick();
    void PlayState(int stateNameHash, int layer, float normalizedTime, std::string_view name);
    void Enter(int state, float time);
    // The index of the parameter of that id and kind, or -1 (warned, with `name` when known).
    int Parameter(int id, bool trigger, std::string_view name) const;
    void SetParameter(int index, bool value);
    bool GetParameter(int index) const;
    bool TakeTransition();
    void ApplyPose(float from, bool includeFrom);

    std::shared_ptr<AnimatorController> m_controller;
    std::vector<bool> m_values;  // per parameter: a trigger is set, a bool is true
    int m_state = -1;
    float m_time = 0.0f;
    int m_enteredFrame = -1;
    bool m_startEvents = false;      // the state was entered and its events at the start not yet sent
    bool m_restartOnEnable = false;  // the object was deactivated
    ComponentList<Animator>::Slot m_slot;
};

}  // namespace engine
