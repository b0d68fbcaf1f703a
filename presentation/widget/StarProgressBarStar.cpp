#include "presentation/widget/StarProgressBarStar.h"

#include "engine/ui/Toggle.h"

namespace KelvoGame::Bubble::Widget {

void StarProgressBarStar::SetStarImageOn(bool isOn) {
    if (engine::Toggle* toggle = imageToggle.get()) toggle->SetIsOn(isOn);
}

bool StarProgressBarStar::IsImageOn() const {
    const engine::Toggle* toggle = imageToggle.get();
    return toggle && toggle->isOn();
}

}  // namespace KelvoGame::Bubble::Widget
