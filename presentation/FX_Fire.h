#pragma once
#include <memory>

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// A fire look on a sprite or a UI image while it is enabled: its fire material in place of the usual
// one, kept burning at its speed, intensity and fading.
class FX_Fire : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> m_fireMaterial;
    float m_fireSpeed = 64.0f;
    float m_fireIntensity = 1.0f;
    float m_fireFading = 1.0f;  // 1 shows no fire, 0 all of it
    std::shared_ptr<engine::Material> m_defaultMaterial;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Show(const std::shared_ptr<engine::Material>& spriteMaterial, bool fire);

    int m_value1_ID = 0;
    int m_value2_ID = 0;
    int m_alpha_ID = 0;
};

}  // namespace KelvoGame::Bubble::Play
