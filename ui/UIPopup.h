#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "ui/UIPopupNameType.h"

namespace KelvoGame::UI {

namespace InOut {
class UIInOutAnimation;
struct InOutAnimationSetInfo;
}  // namespace InOut

// A dialog: the component beside the popup's own content component. It shows and hides the popup
// through the in/out animations on it and its children (the main one last, so its Out completion
// ends the popup after every other animation has started leaving) and registers it under its slot
// name with the popup manager. The content component answers its opener through its own events.
class UIPopup : public engine::Behaviour {
public:
    engine::Ref<InOut::UIInOutAnimation> m_overlayAnimation;               // the backdrop; a tap on it closes
    engine::Ref<InOut::UIInOutAnimation> m_mainAnimation;                  // else the first one found
    std::vector<engine::Ref<InOut::UIInOutAnimation>> m_allAnimationList;  // in play order
    UIPopupNameType m_popupName = UIPopupNameType::Other;
    bool m_useCustomPosition = false;
    engine::Vector3 m_customPosition = engine::Vector3::zero();
    bool m_disableOnAwake = true;
    bool m_animOnStart = false;
    bool m_disableOnHide = true;
    bool m_canHideOnStack = true;
    bool m_hideOnBackKey = true;

    // Shown already: finishes the running animations and only draws it over its siblings, unless
    // `ignoreActive` replays the In animations.
    void Show(bool instant, bool ignoreActive);
    void Hide(bool instant);
    // The "OnBackKeyPressed" message: hides through the manager, so the one below comes back.
    virtual void OnBackKeyPressed();

    const engine::MessageTable* messageTable() const override;

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetupAnimations();
    void OnAnimtionHideComplete(const InOut::InOutAnimationSetInfo& set, bool instant);
    void OnOverlayerClick();
};

// The main animation of the popup that `content` sits beside; null without one.
InOut::UIInOutAnimation* MainAnimationOf(const engine::Component& content);

}  // namespace KelvoGame::UI
