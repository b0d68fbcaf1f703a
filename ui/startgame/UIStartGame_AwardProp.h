#pragma once
#include <array>
#include <vector>

#include "app/GameItem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace KelvoGame::Bubble::GameUI {

class UIStartGame_Item;

// The panel under the gift box: what the opened gift box gives, one item or (one time in about seven)
// two, drawn from the offered items the player has not bought. A pre-booster it gives is granted in its
// sale slot too. Every give is followed by the gift box's advert.
class UIStartGame_AwardProp : public engine::Behaviour {
public:
    static constexpr int kTwoAwardsChance = 15;  // out of 100
    static constexpr float kSpreadX = 90.0f;
    static constexpr float kSpreadSeconds = 0.25f;
    static constexpr float kAdvertDelay = 0.1f;

    std::array<engine::Ref<UIStartGame_Item>, 2> m_propItems;
    engine::Ref<engine::GameObject> m_giftboxEffect;

    // Empty and hidden, its effect stopped.
    void Init();
    // The draw over the sale slots; the number of awards given.
    int ShowPropAnim(const std::vector<UIStartGame_Item*>& saleSlots);
    int RandUI(std::vector<GameItem::Type> types);

private:
    void Awake() override;
    std::vector<GameItem::Type> FilteBuyedPreGameProps(const std::vector<UIStartGame_Item*>& saleSlots);
    void AskForAdvert();

    std::vector<engine::Ref<UIStartGame_Item>> m_noBuyedPreGameProps;
};

}  // namespace KelvoGame::Bubble::GameUI
