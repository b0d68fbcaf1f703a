#pragma once
#include "core/EntityBase.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The plane that dims the board behind an effect: it fades in, stays and fades out, then tells the
// background the dim is over and goes back to its pool.
class AlphaPlane : public EntityBase {
public:
    float _maxAlpha = 128.0f;  // of 255
    engine::Ref<engine::SpriteRenderer> m_spriteRender;
    float _fadeInDuration = 1.0f;  // seconds
    float _fadeOutDuration = 1.0f;
    float _stayDuration = 1.0f;
    float _z = -4.0f;

    // In front of the camera, hidden.
    void Init(const engine::Camera* camera);
    // In, stay, out, over durations times `scale`; then back to the pool.
    void PlayAnim(float scale);
    // In only; it stays until PlayHideAnim.
    void PlayShowAnim(float scale);
    void PlayHideAnim(float scale);

private:
    void Show();
    void OnAnimComplete();
};

}  // namespace KelvoGame::Bubble::Play
