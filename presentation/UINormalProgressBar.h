#pragma once
#include "engine/runtime/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace KelvoGame::Bubble::GameUI {

// A bar that shows a whole-number value over a maximum by filling its image.
class UINormalProgressBar : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _backgroundImage;  // a filled image
    engine::Event<float> OnProgressValueChangedEvent;

    int ProgressValue() const { return _value; }
    void SetProgressValue(int value);
    // A maximum of 0 or less is ignored.
    void setupMax(float max);

private:
    int _value = 0;
    float _max = 1.0f;
};

}  // namespace KelvoGame::Bubble::GameUI
