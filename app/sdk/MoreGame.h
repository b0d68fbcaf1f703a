#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"

namespace KelvoGame::SdkSupportNS {

// The more-games button: there only when the Android layer has a more-games page, with a badge while
// the player has opens left (the more-games counter). A click spends an open, when there is one, and
// opens the page in any case.
class MoreGame : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_oneImg;  // the badge; optional

    void OnClick();

private:
    // Listens to the button on its object.
    void Start() override;
    void OnDestroy() override;
    void ShowBadge(int count);
};

}  // namespace KelvoGame::SdkSupportNS
