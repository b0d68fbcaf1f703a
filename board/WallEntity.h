#pragma once
#include "app/audio/SfxSoundType.h"
#include "board/EntityType.h"
#include "core/EntityBase.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {

// A side wall or the roof: the line a shot reflects off while the wall can bounce, with its sound.
class WallEntity : public EntityBase {
public:
    EntityType::WallType _wallType = EntityType::WallType::None;  // set by the play scene
    bool _canBounce = true;
    engine::Ref<engine::EdgeCollider2D> _edgeCollider2D;  // set by the play scene
    Audio::SfxSoundType _bounceSoundType = Audio::SfxSoundType::Sfx_Wall_Bounce;

    EntityType::WallType m_wallType() const { return _wallType; }
    bool m_canBounce() const { return _canBounce; }
    void SetCanBounce(bool canBounce) { _canBounce = canBounce; }
    engine::EdgeCollider2D* m_edgeCollider2D() const { return _edgeCollider2D.get(); }
    Audio::SfxSoundType bounceSoundType() const { return _bounceSoundType; }
};

}  // namespace KelvoGame::Bubble
