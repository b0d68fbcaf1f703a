#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A skeleton as the game sees it: a name, the sprite it is drawn with and its animations by name,
// each with a duration and a simple motion of that sprite standing in for the bones. Shared by every
// skeleton made from it, and never changed once they play.
class SkeletonData {
public:
    // How the sprite moves over one cycle of an animation. Each motion is back at rest at the start
    // and at the end of the cycle, so a once animation that has ended shows the sprite at rest.
    enum class Motion {
        Still,
        Bob,    // up `amount` units, as far below, and back
        Hop,    // up and back, `amount` units
        Pulse,  // grows and shrinks by the fraction `amount`
        Sway,   // tilts both ways by `amount` degrees
        Spin,   // `amount` whole turns
    };

    struct Animation {
        std::string name;
        float duration = 0.0f;  // seconds of one cycle
        Motion motion = Motion::Still;
        float amount = 0.0f;
    };

    explicit SkeletonData(std::string name, std::string sprite = {});

    // Adds an animation, or replaces the one of the same name.
    SkeletonData& AddAnimation(Animation animation);
    const Animation* FindAnimation(std::string_view name) const;

    const std::string& name() const { return m_name; }
    // The sprite's resource path.
    const std::string& sprite() const { return m_sprite; }
    const std::vector<Animation>& animations() const { return m_animations; }

private:
    std::string m_name;
    std::string m_sprite;
    std::vector<Animation> m_animations;
};

}  // namespace engine
