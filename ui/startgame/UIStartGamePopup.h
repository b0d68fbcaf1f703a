#pragma once
#include <memory>
#include <vector>

#include "app/GamPlaySettings.h"
#include "app/GameItem.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace KelvoGame::UI {
class UIPopup;
namespace InOut {
class UIButton;
struct InOutAnimationSetInfo;
}  // namespace InOut
}  // namespace KelvoGame::UI

namespace KelvoGame::Bubble::GameUI {

class UIGiftboxAnimControler;
class UIStartGame_AwardProp;
class UIStartGame_ExplainPropItem;
class UIStartGame_Item;

// The popup before a level: "Level N", the items the level offers for coins (a tap buys, a second
// sells back, closing pays back every purchase), a gift box that gives one or two of them for free,
// and the settings record the opener hands to the play scene. The opener shows the popup, calls Init,
// then listens to the play event; it learns nothing else.
class UIStartGamePopup : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_playButton;
    engine::Ref<engine::Button> m_getItButton;
    engine::Ref<UIGiftboxAnimControler> m_giftboxAnimCtr;
    engine::Ref<UIStartGame_AwardProp> m_awardProp;
    engine::Ref<engine::Text> m_levelNameText;
    engine::Event<UIStartGamePopup*> m_onPlayButtonClickEvent;  // Init and every hide clear it
    std::vector<engine::Ref<UIStartGame_Item>> m_items;
    std::vector<engine::Ref<UIStartGame_ExplainPropItem>> m_explainPropItems;
    engine::Ref<engine::Button> m_explainButton;
    engine::Ref<engine::GameObject> m_explainPanel;
    engine::Ref<engine::GameObject> m_giftboxPanel;

    bool m_isPlayButtonClick() const { return _isPlayButtonClick; }
    // The record of the last Init.
    const std::shared_ptr<GamPlaySettings>& m_gamePlaySettings() const { return _gamePlaySettings; }
    const std::vector<GameItem::Type>* m_shopProps() const { return m_hasShopProps ? &_shopProps : nullptr; }
    bool m_isLoadedRes() const { return _isLoadedRes; }
    bool m_showAnimCompleted() const { return _showAnimCompleted; }

    void Init(int levelName);
    // The chosen items into the settings record, once however often it is called.
    void CollectPreGameBooster();

    void OnPlayButtonClick();
    void OnCloseBtnClicked();
    void OnGetItButtonClick();
    void OnExplainBtnClicked();
    void OnExplainCloseBtnClicked();
    void OnHideByButton(UI::InOut::UIButton* button);

    const engine::MessageTable* messageTable() const override;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FillSlots();
    void OnShowAnimStart(const UI::InOut::InOutAnimationSetInfo&, bool) {}
    void OnShowAnimComplete(const UI::InOut::InOutAnimationSetInfo& set, bool instant);
    void UpdateGiftboxBtnAvailabled();
    void OnGiftboxClicked();
    void OnGiftboxOpened();
    void OnHideBySelf();
    void OnGameItemChange(GameItem::Type type, int count);
    void ShowPlayButton(bool play);
    std::vector<UIStartGame_Item*> SaleSlots() const;

    engine::Ref<UI::UIPopup> m_popup;
    std::vector<GameItem::Type> _shopProps;
    bool m_hasShopProps = false;
    bool m_handledInitedGiftbox = false;
    bool _showAnimCompleted = false;
    bool _isLoadedRes = false;
    bool _isPlayButtonClick = false;
    bool m_listensToItems = false;
    std::shared_ptr<GamPlaySettings> _gamePlaySettings;
};

}  // namespace KelvoGame::Bubble::GameUI
