#pragma once
#include <memory>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureRequest.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The start logo: the menu picture over everything from the app's first frame until the first
// content scene is ready. Its canvas object's active state is whether it shows.
class MainLogoUI : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> m_canvas;                  // set in the kernel scene
    engine::Ref<engine::SpriteRenderer> m_backgroundRenderer;  // set in the kernel scene

    bool IsShow() const { return m_canvas && m_canvas->activeSelf(); }
    void ShowLogo();
    // Fades out over 0.3 s, then lets the picture go.
    void HideLogo();

private:
    void Awake() override;
    engine::Routine ShowCoroutine();
    void SetAlpha(float alpha);
    float Alpha() const;
};

}  // namespace KelvoGame::Bubble
