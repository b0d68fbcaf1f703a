#pragma once
#include <memory>
#include <vector>

#include "core/EntityBase.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Ref.h"

namespace engine {
class Material;
class MeshFilter;
class MeshRenderer;
class Rigidbody2D;
class Texture;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

// The lava blob left where a lava shot burnt a bubble: it cross-fades through its pictures, waits,
// then drops off the board to one side, spinning, until a collector catches it.
class LavaEffectEntity : public EntityBase {
public:
    // Template settings.
    std::vector<std::shared_ptr<engine::Texture>> lavaTexList;  // its frames in order, at least two
    std::shared_ptr<engine::Material> _material;                // blends "_MainTex" towards "_Tex2" by "_T"
    float _duration = 1.0f;                                     // seconds over the whole list
    float _torque = 0.0f;
    float _force = 0.0f;
    float _animStartDelay = 0.0f;
    float _dropDelay = 0.0f;
    engine::Ref<engine::Rigidbody2D> _phsicsBody;
    engine::Ref<engine::MeshRenderer> _meshRender;

    // The first picture, still, on a kinematic body.
    void Init();
    // Cross-fades and drops; with fewer than two pictures nothing happens.
    void PlayAnim();

    float m_curAnimTime() const { return _curAnimTime; }

protected:
    void Awake() override;

private:
    engine::Routine CrossFadeAndDrop();
    void BuildMesh();

    int _timeName = 0;
    int _tex2Name = 0;
    float _curAnimTime = 0.0f;
};

}  // namespace KelvoGame::Bubble::Play
