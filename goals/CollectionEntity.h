#pragma once
#include "board/HexPoint.h"
#include "core/EntityBase.h"
#include "engine/scene/Ref.h"

namespace KelvoGame::Bubble {
class GamePlayScene;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

class CollectionGameTarget;

// A diamond of the diamond levels: one lies under each roof cell, and a copy of it flies from the roof
// to the goal icon whenever its cell is uncovered; the copy counts for the goal when it arrives.
class CollectionEntity : public EntityBase {
public:
    static constexpr float kFlightSeconds = 1.5f;
    static constexpr float kFlightScale = 2.0f;
    static constexpr int kPathResolution = 10;

    HexPoint hexPoint;  // the roof cell of a roof diamond

    void Init(CollectionGameTarget* target, GamePlayScene* gamePlay);
    // Dips one cell below where it is, then rises to the goal icon.
    void ShowCollectionAnim();
    void OnCollectionAnimComplete();

    void OnDespawn() override;

private:
    engine::Ref<GamePlayScene> gamePlay;
    engine::Ref<CollectionGameTarget> gameTarget;
};

}  // namespace KelvoGame::Bubble::Play
