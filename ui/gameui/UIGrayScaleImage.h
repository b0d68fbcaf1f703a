#pragma once
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Material;
}  // namespace engine

namespace KelvoGame::Bubble::GameUI {

// Greys a UI image out by an amount through the shared grey-scale material ("_EffectAmount"); every
// image on that material shows the last amount set.
class UIGrayScaleImage : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_image;  // the object's own image when not set
    std::shared_ptr<engine::Material> m_grayScaleMaterial;

    // Above 0: that much grey; 0 or less: the image's normal look.
    void SetLevel(float amount);

private:
    void Awake() override;

    int m_effectAmountID = 0;
};

}  // namespace KelvoGame::Bubble::GameUI
