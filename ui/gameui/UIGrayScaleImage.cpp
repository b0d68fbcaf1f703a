/*
 * Switches an image between the shared grey-scale material and its default one; Awake looks up the
 * shader property id that SetLevel writes through.
 */
#include "ui/gameui/UIGrayScaleImage.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/ui/Image.h"

namespace KelvoGame::Bubble::GameUI {

void UIGrayScaleImage::Awake() {
    if (!m_image) m_image = GetComponent<engine::Image>();
    m_effectAmountID = engine::Shader::PropertyToID("_EffectAmount");
}

void UIGrayScaleImage::SetLevel(float amount) {
    engine::Image* image = m_image.get();
    if (!image) return;
    // With no grey-scale material assigned, even a positive amount falls through to the default
    // look.
    if (amount > 0.0f && m_grayScaleMaterial) {
        image->SetMaterial(m_grayScaleMaterial);
        m_grayScaleMaterial->SetFloat(m_effectAmountID, amount);
        return;
    }
    image->SetMaterial(image->defaultMaterial());
}

}  // namespace KelvoGame::Bubble::GameUI
