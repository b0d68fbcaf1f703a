#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace KelvoGame::Bubble::Widget {

// The filled part of a progress bar: an image filled from the left by its fill amount.
class StarProgressBarMask : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _maskImage;

    engine::Image* maskImage() const { return _maskImage.get(); }
    // 0 to 1.
    float Value() const;
    void SetValue(float value);
};

}  // namespace KelvoGame::Bubble::Widget
