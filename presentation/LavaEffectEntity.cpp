/*
 * Draws a quad sized from the first lava texture, blends it through the texture list with a
 * two-texture material, then hands its body over to physics with a random sideways kick. Awake
 * looks up the shader property ids that Init and the fade write through, so it has to run before
 * them. Init puts the material and the body back to the still first picture, and PlayAnim starts
 * the one coroutine that runs the fade and then the drop.
 */
#include "presentation/LavaEffectEntity.h"

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame::Bubble::Play {

namespace {

// Texture pixels per world unit: a 200 by 100 texture gives a quad of 2 by 1 units.
constexpr float kPixelsPerUnit = 100.0f;

}  // namespace

void LavaEffectEntity::Awake() {
    EntityBase::Awake();
    _timeName = engine::Shader::PropertyToID("_T");
    _tex2Name = engine::Shader::PropertyToID("_Tex2");
    if (!lavaTexList.empty()) BuildMesh();
}

void LavaEffectEntity::BuildMesh() {
    auto* filter = GetComponent<engine::MeshFilter>();
    if (!filter) filter = gameObject()->AddComponent<engine::MeshFilter>();
    // A filter that already has a mesh keeps it, and the material assignment at the end is skipped
    // with it.
    if (filter->mesh) return;
    const engine::Texture& first = *lavaTexList.front();
    const float w = static_cast<float>(first.width()) / kPixelsPerUnit;
    const float h = static_cast<float>(first.height()) / kPixelsPerUnit;
    auto mesh = std::make_shared<engine::Mesh>();
    // Corners run bottom left, top left, top right, bottom right, centred on the local origin. The
    // triangles and UVs below rely on this order.
    mesh->SetVertices(
        {{-w / 2, -h / 2, 0.0f}, {-w / 2, h / 2, 0.0f}, {w / 2, h / 2, 0.0f}, {w / 2, -h / 2, 0.0f}});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3});
    mesh->SetUV({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});
    mesh->RecalculateNormals();
    filter->mesh = std::move(mesh);
    if (engine::MeshRenderer* renderer = _meshRender.get()) renderer->SetSharedMaterial(_material);
}

void LavaEffectEntity::Init() {
    if (_material && !lavaTexList.empty()) {
        _material->SetMainTexture(lavaTexList[0]);
        _material->SetFloat(_timeName, 0.0f);
        // With a single picture there is nothing to blend to, so the second slot is cleared and
        // keeps no texture from earlier use.
        _material->SetTexture(_tex2Name, lavaTexList.size() > 1 ? lavaTexList[1] : nullptr);
    }
    if (engine::Rigidbody2D* body = _phsicsBody.get()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity(engine::Vector2::zero());
        body->SetAngularVelocity(0.0f);
    }
}

void LavaEffectEntity::PlayAnim() {
    // This also keeps CrossFadeAndDrop from dividing by zero, or by a wrapped size, when it
    // computes the time per pair.
    if (lavaTexList.size() < 2) return;
    StartRoutine(CrossFadeAndDrop());
}

engine::Routine LavaEffectEntity::CrossFadeAndDrop() {
    co_yield engine::Wait::Seconds(_animStartDelay);
    _curAnimTime = 0.0f;
    // A list of n pictures has n - 1 fades: 5 pictures over a _duration of 1 give each fade 0.25
    // seconds.
    const float pairTime = _duration / static_cast<float>(lavaTexList.size() - 1);
    for (std::size_t i = 0; i + 1 < lavaTexList.size(); ++i) {
        if (_material) {
            // Both slots move on by one picture. The blend value is rewritten before the next
            // yield, so the new pair is not shown with the finished blend of the old one.
            _material->SetTexture(_tex2Name, lavaTexList[i + 1]);
            _material->SetMainTexture(lavaTexList[i]);
        }
        float elapsed = 0.0f;
        while (elapsed <= pairTime) {
            elapsed += engine::Time::deltaTime();
            _curAnimTime += engine::Time::deltaTime();
            // A zero pairTime would divide by zero, so the blend goes straight to its end.
            if (_material) _material->SetFloat(_timeName, pairTime > 0.0f ? elapsed / pairTime : 1.0f);
            co_yield engine::Wait::NextFrame;
        }
    }
    co_yield engine::Wait::Seconds(_dropDelay);
    if (engine::Rigidbody2D* body = _phsicsBody.get()) {
        // The body has to be dynamic before the impulses, because a kinematic one does not respond
        // to forces.
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        // One draw decides both the push and the spin, so the direction of the spin is tied to the
        // side it falls to.
        const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
        body->AddForce({side * _force, 0.0f}, engine::ForceMode2D::Impulse);
        body->AddTorque(_torque * side, engine::ForceMode2D::Impulse);
    }
}

}  // namespace KelvoGame::Bubble::Play
