#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// The loading overlay, faded in and out through the alpha of its picture.
class LoadingUI : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> m_backgroundImage;  // set in the kernel scene

    float Alpha() const;
    void SetAlpha(float alpha);

private:
    // Takes the loading picture once it has been read.
    void Update() override;
};

}  // namespace KelvoGame::Bubble
