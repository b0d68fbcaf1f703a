#pragma once
#include <array>

#include "board/HexPoint.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "goals/BaseGameTarget.h"

namespace engine {
class Transform;
}  // namespace engine

namespace KelvoGame::Bubble {
class BubbleEntity;
class GameLevel;
class GridSpaceVisibilityManager;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play::Event {
struct OnGameExitEvent;
}  // namespace KelvoGame::Bubble::Play::Event

namespace KelvoGame::Bubble::Play {

class CollectionEntity;

// The diamond levels' goal: a diamond lies under each of the eleven roof cells and shows while no regular
// bubble covers it; the level is won when all eleven show. Every uncovering sends a copy of the diamond
// flying to the goal icon. The roof diamonds pulse while the roof row is in view and hide when it is not;
// they hang under the goal's object, which shares the placement of the board's bubbles.
class CollectionGameTarget : public BaseGameTarget {
public:
    static constexpr int kDiamondCount = 11;  // one per roof column
    static constexpr float TargetDefaultScale = 0.8f;
    static constexpr float kPulseShrink = 0.6f;
    static constexpr float kPulseSeconds = 1.0f;
    static constexpr float kPulseDelay = 0.5f;

    TargetType m_type() const override { return TargetType::Collection; }
    int m_collectionCount() const { return _collectionCount; }
    void SetupTarget() override;

    // The roof column of the cell; -1 off the roof row.
    int GetTargetByItem(const BubbleEntity& item) const;
    CollectionEntity* RoofDiamond(int column) const { return m_targets[column].get(); }
    bool IsVisible() const;
    const engine::Tween& m_animTween() const { return _animTween; }

    // Starts the flight of a copy of the diamond to the goal icon.
    void DoCollection(const CollectionEntity& item);
    // Ends the goal's part in the play: no more board or view changes, and the roof diamonds go.
    void ReleaseResource();

protected:
    void OnFirstEnable() override;
    void OnTargetDestroy() override;

private:
    void OnGameStart(const Event::OnGameStartEvent& e);
    void OnGameExit(const Event::OnGameExitEvent& e);
    void OnVisibleRangeUpdate(int top, int bottom);
    void OnAnimTweenUpdate(float scale);
    void OnAddBubble(BubbleEntity* item);
    void OnRemoveBubble(BubbleEntity* item);
    void SubscribeBoard(bool subscribe);
    void DespawnTargets();
    void SetVisible(bool visible);

    engine::Ref<GameLevel> m_gameLevel;
    engine::Ref<GridSpaceVisibilityManager> m_visibility;
    engine::Ref<engine::Transform> m_diamondRoot;
    std::array<engine::Ref<CollectionEntity>, kDiamondCount> m_targets{};
    std::array<HexPoint, kDiamondCount> m_cells{};
    // What counts, whether or not a diamond could be made for the cell.
    std::array<bool, kDiamondCount> m_isShowing{};
    int _collectionCount = 0;
    float m_pulseScale = TargetDefaultScale;
    engine::Tween _animTween;
    bool m_isBoardSubscribed = false;
    bool m_isRangeSubscribed = false;
};

}  // namespace KelvoGame::Bubble::Play
