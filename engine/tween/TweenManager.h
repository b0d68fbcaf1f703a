#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/runtime/WorldSystem.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// Runs every tween in the animation phase of the frame, in the order they were made, each on scaled
// or unscaled frame time. A tween made during a frame (in Update, in a tween callback) gets its first
// update in the next frame, so a tween of d seconds completes d × 60 frames after it was made at 60
// frames a second. Tweens killed during the pass (by callbacks, by DOKill, by their target's death) are
// removed after it. Game code goes through Tweens and the shortcuts, not through this class.
class TweenManager final : public WorldSystem {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    // Tweens still running at the world's end stop without callbacks.
    ~TweenManager() override;

    // The current world's manager; null, with an error line, when there is none.
    static TweenManager* Find();

    void Add(std::shared_ptr<TweenCore> tween);
    // Kill the tweens (a sequence counts when it holds a matching tween); the number killed.
    int KillTarget(const void* targetId, bool complete);
    int KillId(std::string_view id, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const void* targetId) const;
    // Tweens and sequences of their own not yet killed; what is nested in a sequence counts with it.
    std::size_t Count() const;

private:
    void OnAnimate() override;
    void RemoveKilled();
    template <typename Match>
    int KillWhere(Match match, bool complete);

    std::vector<std::shared_ptr<TweenCore>> m_tweens;
    std::vector<std::shared_ptr<TweenCore>> m_killed;  // kept between frames: no allocation per frame
};

}  // namespace engine
