#pragma once
#include <memory>

#include "board/TemplateName.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace KelvoGame::Bubble {
class BubbleGraphic;
}  // namespace KelvoGame::Bubble

#include "rules/bubblectrl/BubbleCtrlBehaviour.h"

namespace KelvoGame::Bubble::Play::BubbleCtrl {

// An animal's cell sprite and its skeleton actor, made once per graphic and despawned with it.
class BubbleCtrl_PaintAnimalBubble : public BubbleCtrlBehaviour {
public:
    TemplateName m_spineName = TemplateName::Invalid;  // set by the play scene; Invalid: no actor
    std::shared_ptr<engine::Sprite> m_gridSprite;
    engine::Vector3 m_spineLocalPosition;
    engine::Vector3 m_spineLocalScale = engine::Vector3::one();

    void OnPaintBubble(BubbleEntity* bubble);
    void RemoveSpine(BubbleGraphic* graphic);

private:
    void Subscribe(BubbleController& controller) override;
    void Unsubscribe(BubbleController& controller) override;
};

}  // namespace KelvoGame::Bubble::Play::BubbleCtrl
