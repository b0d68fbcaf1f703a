#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::LevelSelect {

class UILevelItemStarCtrl;

// One level button of the grid: its number, a lock mark or the open face, and its stars.
class UILevelItem : public engine::Behaviour {
public:
    engine::Ref<engine::Text> m_levelName;
    engine::Ref<engine::Button> m_button;
    engine::Ref<engine::GameObject> m_lockObject;
    engine::Ref<engine::GameObject> m_unlockObject;
    engine::Ref<UILevelItemStarCtrl> m_starCtrl;
    engine::Ref<engine::RectTransform> m_rootRectTr;  // the visible part; hidden for a slot without a level
    engine::Event<UILevelItem&> m_onClickEvent;       // a tap on the button

    void SetLocked(bool locked);
    void SetStar(int starCount);

private:
    void Start() override;
    void OnDestroy() override;
    void OnClick();
};

}  // namespace KelvoGame::Bubble::LevelSelect
