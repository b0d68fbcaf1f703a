#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animation;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

class BaseGameTarget;

// The HUD's goal: the icon of the level's goal kind and its "current/required" counter. The goal units
// freed on the board fly to the icon.
class UIGameTarget : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _gameTypeIcon;
    engine::Ref<engine::Text> _text;
    engine::Ref<engine::Animation> _animation;  // played at every count change
    std::shared_ptr<engine::Sprite> gameTypeSpriteSave;
    std::shared_ptr<engine::Sprite> gameTypeSpriteHit;
    std::shared_ptr<engine::Sprite> gameTypeSpriteWheel;
    std::shared_ptr<engine::Sprite> gameTypeSpriteClassic;

    // The icon's world position, a unit nearer the camera.
    engine::Vector3 GetTargetPosition() const;
    void RefreshUI();

private:
    void OnEnable() override;
    void OnDestroy() override;
    void OnGameTargetSetup(BaseGameTarget* gameTarget);
    void OnCountChange(int count);

    // Subscribed to the counts of the first goal set up; that goal is the scene's for its whole life.
    bool isEventRegiest = false;
    bool m_enabledOnce = false;
};

}  // namespace KelvoGame::Bubble::Play
