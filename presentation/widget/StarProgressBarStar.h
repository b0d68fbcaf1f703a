#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace KelvoGame::Bubble::Widget {

// One star mark of the score bar: where it sits along the bar, the score it stands for, whether the
// score has reached it, and its star, lit once the flying star has landed on it.
class StarProgressBarStar : public engine::Behaviour {
public:
    int _index = 0;
    float position = 0.0f;  // 0 (left) to 1 (right)
    float value = 0.0f;     // the score threshold
    engine::Ref<engine::Toggle> imageToggle;
    engine::Ref<engine::GameObject> _starObject;  // the flying star aims at it

    int index() const { return _index; }
    engine::GameObject* m_starObject() const { return _starObject.get(); }
    bool m_isReached() const { return _isReached; }
    void SetReached(bool reached) { _isReached = reached; }
    void SetStarImageOn(bool isOn);
    bool IsImageOn() const;

private:
    bool _isReached = false;
};

}  // namespace KelvoGame::Bubble::Widget
