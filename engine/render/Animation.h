#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationState.h"
#include "engine/render/ComponentList.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// Plays clips by name on its object and the objects at the clips' paths. One clip plays at a time;
// a clip started during a frame shows its start pose in that frame and advances from the next, by the
// scaled frame time times its speed, sending its events as they pass. A Once clip stops and rewinds
// at its end (its last pose stays). Deactivation stops it; with playAutomatically the default clip
// plays whenever the animation is enabled.
class Animation : public Behaviour {
public:
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // for the clips whose own mode is Default

    const std::shared_ptr<AnimationClip>& clip() const { return m_clip; }
    // Also adds it under its name.
    void SetClip(std::shared_ptr<AnimationClip> clip);
    // Replaces a clip of the same name.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    void AddClip(std::shared_ptr<AnimationClip> clip);
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }
    AnimationClip* GetClip(std::string_view name) const;
    // Null for an unknown name.
    AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) const { return GetState(name); }

    // The default clip; false when there is none.
    bool Play();
    // Stops the others. A clip already playing goes on where it is. False (with a warning) for an unknown
    // name.
    bool Play(std::string_view name);
    // Stops and rewinds; the pose stays as it is.
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Applies the pose of every playing clip at its current time now, without sending events.
    void Sample();

private:
    friend class AnimationSystem;

    void OnEnable() override;
    void OnDisable() override;
    // One animation step: every playing clip advances by the frame time.
    void Tick();
    WrapMode EffectiveWrap(const AnimationState& state) const;
    void Begin(AnimationState& state);

    std::shared_ptr<AnimationClip> m_clip;
    std::vector<std::unique_ptr<AnimationState>> m_states;
    ComponentList<Animation>::Slot m_slot;
};

}  // namespace engine
