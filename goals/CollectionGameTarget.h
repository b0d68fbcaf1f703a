#pragma once
#include <array>

#include "board/HexPoint.h"
#include "engine/scene/Ref.h"
#include "goals/BaseGameTarget.h"

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// The diamond levels' goal: a diamond lies under each of the eleven roof cells and shows while no regular
// bubble covers it; the level is won when all eleven show. For now the counting of the diamonds that
// show; the roof diamonds' look, their pulse and their flight to the HUD come with the goal's visuals.
class CollectionGameTarget : public BaseGameTarget {
public:
    static constexpr int kDiamondCount = 11;  // one per roof column

    TargetType m_type() const override { return TargetType::Collection; }
    int m_collectionCount() const { return _collectionCount; }
    void SetupTarget() override;

protected:
    void OnFirstEnable() override;
    void OnTargetDestroy() override;

private:
    void OnAddBubble(BubbleEntity* item);
    void OnRemoveBubble(BubbleEntity* item);
    // The roof column the bubble's cell covers; -1 off the roof row or without a cell.
    int GetTargetByItem(const BubbleEntity& item) const;
    void Subscribe(bool subscribe);

    engine::Ref<GameLevel> m_gameLevel;
    std::array<HexPoint, kDiamondCount> m_targets{};
    std::array<bool, kDiamondCount> m_isShowing{};
    int _collectionCount = 0;
    bool m_isSubscribed = false;
};

}  // namespace KelvoGame::Bubble::Play
