#pragma once
#include <memory>
#include <string>

#include "engine/render/AnimationClip.h"

namespace engine {

// One clip of an animation component as it plays: its time, speed and wrap mode.
class AnimationState {
public:
    AnimationState(std::string stateName, std::shared_ptr<AnimationClip> stateClip)
        : name(std::move(stateName)), clip(std::move(stateClip)), wrapMode(clip->wrapMode) {}

    const std::string name;
    const std::shared_ptr<AnimationClip> clip;
    float time = 0.0f;     // seconds played, not wrapped
    float speed = 1.0f;    // negative plays backwards
    WrapMode wrapMode;     // Default: the animation's mode
    bool enabled = false;  // playing

    float length() const { return clip->length(); }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float normalized) { time = normalized * length(); }

private:
    friend class Animation;
    int m_startFrame = -1;   // the frame it was started in: it shows its start pose, then advances
    bool m_started = false;  // started and the start's events not yet sent
};

}  // namespace engine
