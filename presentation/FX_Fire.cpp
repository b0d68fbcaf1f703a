/*
 * Swaps the material when the component is enabled or disabled, and in between feeds the fire
 * material its values each frame. Awake looks up the shader property ids that Update writes
 * through.
 */
#include "presentation/FX_Fire.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace KelvoGame::Bubble::Play {

void FX_Fire::Awake() {
    m_value1_ID = engine::Shader::PropertyToID("_Value1");
    m_value2_ID = engine::Shader::PropertyToID("_Value2");
    m_alpha_ID = engine::Shader::PropertyToID("_Alpha");
    // Read before the first swap, while the sprite still has its usual material.
    if (const auto* sprite = GetComponent<engine::SpriteRenderer>())
        m_defaultMaterial = sprite->sharedMaterial();
}

void FX_Fire::Show(const std::shared_ptr<engine::Material>& spriteMaterial, bool fire) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) {
        sprite->SetSharedMaterial(spriteMaterial);
    } else if (auto* image = GetComponent<engine::Image>()) {
        // An image ignores spriteMaterial and returns to its own default, as Awake keeps only a
        // sprite's material.
        image->SetMaterial(fire ? m_fireMaterial : image->defaultMaterial());
    }
}

void FX_Fire::OnEnable() {
    Show(m_fireMaterial, true);
}

void FX_Fire::OnDisable() {
    Show(m_defaultMaterial, false);
}

void FX_Fire::Update() {
    engine::Material* fire = m_fireMaterial.get();
    if (!fire) return;
    // The values go into the material itself, so objects sharing one m_fireMaterial also share its
    // look.
    fire->SetFloat(m_value1_ID, m_fireSpeed);
    fire->SetFloat(m_value2_ID, m_fireIntensity);
    // Fading is turned into opacity: 0.25 gives an alpha of 0.75.
    fire->SetFloat(m_alpha_ID, 1.0f - m_fireFading);
}

}  // namespace KelvoGame::Bubble::Play
