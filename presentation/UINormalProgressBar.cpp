/*
 * Fills an image in proportion to a value and reports each change.
 */
#include "presentation/UINormalProgressBar.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace KelvoGame::Bubble::GameUI {

void UINormalProgressBar::SetProgressValue(int value) {
    if (value == _value) return;
    // With a maximum of 120, 30 fills 0.25 and 150 fills 1; _value and the event still carry 150.
    if (engine::Image* image = _backgroundImage.get())
        image->SetFillAmount(std::clamp(static_cast<float>(value) / _max, 0.0f, 1.0f));
    _value = value;
    OnProgressValueChangedEvent.Raise(static_cast<float>(value));
}

void UINormalProgressBar::setupMax(float max) {
    // Nothing is redrawn here, so set the maximum before the value.
    if (max > 0.0f) _max = max;
}

}  // namespace KelvoGame::Bubble::GameUI
