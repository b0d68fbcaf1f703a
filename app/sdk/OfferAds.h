#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

namespace KelvoGame::SdkSupportNS {

// The offer button: usable only while the Android layer has an offer task, which it asks again
// every two seconds. A click opens the offer; a completed offer pays its coins to the player.
class OfferAds : public engine::Behaviour {
public:
    float m_intervalTime = 2.0f;           // seconds between two asks
    engine::Ref<engine::Button> m_button;  // set in the scene
    float m_currentTime = 0.0f;            // seconds since the last ask

    void OnClick();
    // The button and its picture follow whether an offer is there.
    void Refresh();
    // Adds the coins of a completed offer to the inventory.
    void OnOfferReward(int coins);

private:
    void Start() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

}  // namespace KelvoGame::SdkSupportNS
