#pragma once
#include <functional>
#include <string>

#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
class SkeletonAnimation;
class SkeletonAnimationState;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

// The start popup's gift box: locked (with the no-advert sign) or waiting to be opened, the first
// unlock once per installation with its own entrance. A tap on it is raised as the click event; it
// takes taps only once its entrance is over.
class UIGiftboxAnimControler : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> m_animation;
    std::string m_idleAnimationName;
    std::string m_luckedAnimationName;
    std::string m_entryLuckAnimationName;
    std::string m_startUnLuckAnimationName;
    std::string m_startOpenAnimationName;
    engine::Ref<engine::GameObject> m_noAds;
    engine::Event<> m_onGiftboxClickedEvent;
    engine::Ref<engine::Button> m_giftboxBtn;  // may be absent

    void PlayInitAnim(bool isLocked, bool isFistUnlock);
    // `onCompleted` runs when the box has opened; then the box hides.
    void PlayOpenAnim(std::function<void()> onCompleted);

private:
    void Start() override;
    void OnDestroy() override;
    void OnGiftboxClick() { m_onGiftboxClickedEvent.Raise(); }
    void OnInitAnimComplete(engine::SkeletonAnimationState& state, int track, int loops);
    void OnOpenAnimComplete(engine::SkeletonAnimationState& state, int track, int loops);
    void Opened();
    void SetButtonInteractable(bool interactable);

    std::function<void()> m_onOpened;
};

}  // namespace KelvoGame::Bubble::GameUI
