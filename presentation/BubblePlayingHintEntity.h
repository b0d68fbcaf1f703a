#pragma once
#include "core/EntityBase.h"
#include "engine/scene/MessageTable.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble::Play {

class SpriteGroup;

// A pooled word over the board (the combo count, the praise of a big match). Its template's appear
// animation ends by calling OnAnimOver, which floats it up, fades and shrinks it and gives it back to its
// pool. It stays upright under a turning board.
class BubblePlayingHintEntity : public EntityBase {
public:
    engine::Ref<SpriteGroup> rootGroup;
    float yDelta = 0.5f;  // units it rises while it fades
    float duration = 0.5f;
    float delay = 0.0f;
    float targetAlpha = 0.0f;

    void OnAnimOver();
    void OnSpawn() override;
    void OnDespawn() override;

    const engine::MessageTable* messageTable() const override;

protected:
    void LateUpdate() override;
};

}  // namespace KelvoGame::Bubble::Play
