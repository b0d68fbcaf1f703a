#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

class UINormalProgressBar;

// The relive offer of a lost level: a countdown of real seconds, a watch-video button shown when a
// video is ready and a pay-with-coins button shown when the coins cover the price. It hides itself
// when the countdown runs out; on a button it only tells its opener, which hides it. Each showing
// carries only the listeners subscribed for it.
class UIFreeVideoPopup : public engine::Behaviour {
public:
    engine::Ref<engine::Button> m_buttonFree;
    engine::Ref<engine::Button> m_buttonCoin;
    engine::Ref<engine::Text> m_coinText;
    engine::Event<> m_onButtonFreeClickEvent;
    engine::Event<> m_onButtonCoinClickEvent;
    int m_delayTime = 10;  // seconds
    float m_totalTime = 0.0f;
    bool m_isCountdownning = false;
    engine::Ref<UINormalProgressBar> m_processBar;

    // Restarts the countdown and shows the buttons the player can use now.
    void Init();
    void OnButtonFreeClick();
    void OnButtonCoinClick();

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StopCountdown();
};

}  // namespace KelvoGame::Bubble::GameUI
