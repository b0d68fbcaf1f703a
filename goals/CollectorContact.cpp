/*
 * Narrows a collider that meets a catch zone down to a falling collectable, and supplies the
 * position and the sound for the catch. It keeps no state of its own: the caller holds the frame
 * number that limits the sound.
 */
#include "goals/CollectorContact.h"

#include "app/audio/AudioManager.h"
#include "board/BubbleLayer.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Transform.h"
#include "goals/ICollectable.h"
#include "goals/SimpleBubbleCollectorManager.h"

namespace KelvoGame::Bubble::Play {

ICollectable* CollectorContact::FindFallingCollectable(const engine::Collider2D* other) {
    if (!other || other->gameObject()->layer() != BubbleLayer::HangLayerIndex) return nullptr;
    auto* collectable = other->GetComponentInParent<ICollectable>(true);
    if (!collectable) engine::Log::Error("Collision with hang layer, but it has no EntityBase");
    return collectable;
}

ICollectable* CollectorContact::FindDroppingCollectable(const engine::Collider2D* other) {
    ICollectable* collectable = FindFallingCollectable(other);
    // The collectable is tested first, which also guarantees that `other` is not null when its
    // body is read.
    return collectable && SimpleBubbleCollectorManager::IsDropping(other->attachedRigidbody()) ? collectable
                                                                                               : nullptr;
}

engine::Vector3 CollectorContact::PositionOf(ICollectable& collectable) {
    // ICollectable is no component itself, so this casts across to the Component base of the same
    // object.
    const auto* component = dynamic_cast<engine::Component*>(&collectable);
    return component ? component->transform()->position() : engine::Vector3::zero();
}

void CollectorContact::PlayOncePerFrame(Audio::SfxSoundType sound, int& lastFrame) {
    const int frame = engine::Time::frameCount();
    if (frame == lastFrame) return;
    // Recorded even without an audio manager. Callers sharing one `lastFrame` share the limit.
    lastFrame = frame;
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySound(sound);
}

}  // namespace KelvoGame::Bubble::Play
