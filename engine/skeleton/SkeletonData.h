#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

// A skeleton as the game sees it: a name, a small tree of bones that carry the pictures it is drawn
// with, and its animations by name. An animation lasts a duration, moves the whole figure by a simple
// motion, moves single bones by keyframes and raises named events at given times. Shared by every
// skeleton made from it, and never changed once they play.
class SkeletonData {
public:
    // How the whole figure moves over one cycle of an animation. Each motion is back at rest at the
    // start and at the end of the cycle, so a once animation that has ended shows the figure at rest.
    enum class Motion {
        Still,
        Bob,    // up `amount` units, as far below, and back
        Hop,    // up and back, `amount` units
        Pulse,  // grows and shrinks by the fraction `amount`
        Sway,   // tilts both ways by `amount` degrees
        Spin,   // `amount` whole turns
    };

    // A bone's placement in its parent's space (the skeleton object's for a root bone).
    struct BonePlacement {
        Vector2 position = {};
        float rotation = 0.0f;  // degrees, counter-clockwise
        float scale = 1.0f;
    };

    struct Bone {
        std::string name = {};
        int parent = -1;  // an earlier bone; -1 hangs from the object
        BonePlacement rest = {};
        std::string sprite = {};   // resource path of the picture it carries; empty carries none
        float spriteScale = 1.0f;  // the picture's size in the bone's units, times its own
    };

    // A bone's pose at one time, laid over its rest placement: the offset and rotation add, the
    // scale multiplies. Between two keys a bone moves in a straight line; before the first and after
    // the last it holds that key's pose.
    struct BoneKey {
        float time = 0.0f;  // seconds into the cycle
        Vector2 offset = {};
        float rotation = 0.0f;
        float scale = 1.0f;
    };

    struct BoneTimeline {
        int bone = 0;
        std::vector<BoneKey> keys = {};  // by time
    };

    // Raised by the entry that plays the animation when its time passes `time`, once a cycle.
    struct EventKey {
        float time = 0.0f;
        std::string name = {};
    };

    struct Animation {
        std::string name = {};
        float duration = 0.0f;  // seconds of one cycle
        Motion motion = Motion::Still;
        float amount = 0.0f;
        std::vector<BoneTimeline> timelines = {};
        std::vector<EventKey> events = {};  // by time
    };

    // With a sprite, the skeleton has one root bone "root" carrying it.
    explicit SkeletonData(std::string name, std::string sprite = {});

    // Adds a bone after the others and returns its index. A parent that is not an earlier bone is
    // logged and the bone hangs from the object.
    int AddBone(Bone bone);
    // Adds an animation, or replaces the one of the same name. Timelines of unknown bones are logged
    // and dropped; keys and events are sorted by time.
    SkeletonData& AddAnimation(Animation animation);
    const Animation* FindAnimation(std::string_view name) const;
    // The bone's index, or -1.
    int FindBone(std::string_view name) const;

    const std::string& name() const { return m_name; }
    const std::vector<Bone>& bones() const { return m_bones; }
    const std::vector<Animation>& animations() const { return m_animations; }

private:
    std::string m_name;
    std::vector<Bone> m_bones;
    std::vector<Animation> m_animations;
};

}  // namespace engine
