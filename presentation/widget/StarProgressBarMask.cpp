#include "presentation/widget/StarProgressBarMask.h"

#include "engine/ui/Image.h"

namespace KelvoGame::Bubble::Widget {

float StarProgressBarMask::Value() const {
    const engine::Image* image = _maskImage.get();
    return image ? image->fillAmount() : 0.0f;
}

void StarProgressBarMask::SetValue(float value) {
    if (engine::Image* image = _maskImage.get()) image->SetFillAmount(value);
}

}  // namespace KelvoGame::Bubble::Widget
