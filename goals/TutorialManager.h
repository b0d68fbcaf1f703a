#pragma once
#include "app/GameItem.h"
#include "board/BubbleType.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/UIPopupNameType.h"

namespace KelvoGame::Bubble::Play {

// The play scene's booster tutorials: the first click on a booster in the booster bar shows that
// booster's tutorial popup, once per player; the click itself goes on as usual.
class TutorialManager : public engine::Behaviour {
public:
    static TutorialManager* Instance() { return s_instance.get(); }

    // The booster's tutorial popup; Other for items without one.
    static UI::UIPopupNameType GameTypeToTutorialPopupType(GameItem::Type gameItem);
    void OnPlayerClickInventoryItem(GameItem::Type gameItem, BubbleType::Type bubbleType, bool fromTutorial);

private:
    void Awake() override;
    void OnDestroy() override;

    bool m_registered = false;
    static inline engine::Ref<TutorialManager> s_instance;
};

}  // namespace KelvoGame::Bubble::Play
