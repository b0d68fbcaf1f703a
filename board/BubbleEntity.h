#pragma once
#include <cstdint>

#include "board/BubbleAttrFlagType.h"
#include "board/BubbleColor.h"
#include "board/BubbleEffectAbilityType.h"
#include "board/BubbleEffectTriggerSourceType.h"
#include "board/BubbleMatchType.h"
#include "board/BubbleSpawnSourceType.h"
#include "board/BubbleType.h"
#include "board/BubbleTypeColor.h"
#include "board/HexPoint.h"
#include "core/IntrusiveList.h"
#include "core/List.h"
#include "engine/scene/Ref.h"
#include "rules/BubbleHitResult.h"

namespace KelvoGame::Bubble {

class BubbleController;
class BubbleGraphic;
class GridSpaceContainer;
class GridSpaceDef;

// The plain record of one bubble: on the board, flying as a shot, waiting in an ammo slot or falling.
// It holds state only; everything done to a bubble goes through its kind's controller (the bubble
// operations), so kinds differ by controller and never by a subclass. Records are pooled and reused for
// the whole play scene, for any kind.
class BubbleEntity {
public:
    using Node = IntrusiveList<BubbleEntity>::Node;

    enum class GeneratorState : int32_t { State1 = 0, State2 = 1, State3 = 2 };

    BubbleEntity() = default;
    BubbleEntity(const BubbleEntity&) = delete;
    BubbleEntity& operator=(const BubbleEntity&) = delete;

    // Each node is made with the record and always holds it; the node's owner tells which list the
    // record is in.
    Node m_listNode{this};     // the board root's list of attached bubbles
    Node m_trackerNode{this};  // the stock tracker's list of its type and colour
    engine::Ref<BubbleController> m_bubbleCtrl;
    GridSpaceDef* m_gridSpace = nullptr;  // while attached: its cell record (a pattern bubble's head cell)
    BubbleSpawnSourceType m_spawnSource = BubbleSpawnSourceType::Predefine;
    bool m_isMovingByWindmill = false;
    engine::Ref<BubbleGraphic> m_bubbleGraphic;  // while one is shown
    bool m_isAttachingPlayerBubble = false;      // a shot is being merged into this board bubble
    bool m_isPendingDestroy = false;             // chosen for removal, removal not finished
    bool m_isAttachedToGrid = false;
    int m_hitCount = 0;
    bool m_isDestroyed = false;  // the record goes back to its pool on the next frame
    int m_matchDepth = 0;        // steps from the start bubble of the colour group it was found in
    BubbleColor::Color m_bubbleColor = BubbleColor::None;
    BubbleEntity* m_fromBubbleAmmo = nullptr;  // the shot being merged into it
    BubbleMatchType m_matchType = BubbleMatchType::None;
    bool m_hangIsProcessed = false;  // its fall has been asked for once
    bool m_isDropping = false;
    bool m_isShooting = false;
    bool m_isLoadedAtSlot = false;
    // For a shot that attached: what its contact did to each neighbour. The record owns the list, so
    // it keeps its room from shot to shot and is never lost with a reused record.
    List<Play::BubbleHitResult> m_hitResults;
    bool m_isInitedOnce = false;  // set by the first InitWith; the nodes are made with the record
    BubbleEffectTriggerSourceType m_effectTriggerSourceType = BubbleEffectTriggerSourceType::None;
    BubbleEffectAbilityType m_effectAbilityType = BubbleEffectAbilityType::None;
    // The bubbles its effect removes. Owned by the record and emptied when it is destroyed: a list lent
    // from the list pool would be lost whenever a record was reused before giving it back.
    List<BubbleEntity*> m_effectedBubbleList;
    List<HexPoint> m_chainPoint;  // a windmill head's ring of cells, in the level file's order
    Node m_iceListNode{this};     // the stock tracker's list of bubbles carrying Ice
    Node m_animalListNode{this};  // the stock tracker's list of bubbles carrying AttachedAnimal
    List<int> m_recordedMatchSequenceIdList;
    int m_matchSequenceId = 0;  // the colour match that chose it
    std::uint32_t m_attr = 0;   // BubbleAttrFlagType bits
    GeneratorState m_generatorState = GeneratorState::State1;
    BubbleColor::Color m_starTargetBubbleColor = BubbleColor::None;  // the colour a colour remover clears
    bool m_isWindmillMoving = false;
    int m_windmillMoveCount = 0;  // turns of this windmill head asked for and not yet carried out

    // Counts the record's spawns: each InitWith starts a new bubble on it (see BubbleHandle).
    std::uint32_t m_life() const { return _life; }
    // The controller's kind; None before the first InitWith.
    BubbleType::Type m_bubbleType() const;
    // The cell object of its cell record, null without a cell.
    GridSpaceContainer* m_gridSpaceUI() const;
    BubbleTypeColor m_typeColor() const { return {m_bubbleType(), m_bubbleColor}; }
    bool m_isBusy() const { return m_isAttachingPlayerBubble || m_isPendingDestroy; }
    bool m_isAlive() const {
        return m_hitCount > 0 && !m_isDestroyed && m_matchType == BubbleMatchType::None &&
               !m_isPendingDestroy;
    }
    // Attached, with a graphic, and its cell object is shown.
    bool IsAttachedAndVisible() const;

    // Binds the record to a kind and puts it into its starting state.
    void InitWith(BubbleController* controller);
    void DoInit();
    void InitGenerator() { m_generatorState = GeneratorState::State1; }
    void InitWindMill() {
        m_isWindmillMoving = false;
        m_windmillMoveCount = 0;
    }
    void SetSpawnReason(BubbleSpawnSourceType reason) { m_spawnSource = reason; }
    void SetDestroyed() { m_isDestroyed = true; }

    // The attribute word alone; the controller's AddAttr and RemoveAttr also keep the tracker's lists and
    // the graphic in step. HasAttr and HasAttrFlag need every given bit, HasAnyAttrFlag one of them.
    bool HasAttr(BubbleAttrFlagType flag) const { return HasAttrFlag(flag); }
    bool HasAttrFlag(BubbleAttrFlagType bits) const { return (m_attr & Bits(bits)) == Bits(bits); }
    bool HasAnyAttrFlag(BubbleAttrFlagType mask) const { return (m_attr & Bits(mask)) != 0; }
    void AddAttrFlag(BubbleAttrFlagType bits) { m_attr |= Bits(bits); }
    void RemoveAttrFlag(BubbleAttrFlagType bits) { m_attr &= ~Bits(bits); }
    void SetAttrFlag(std::uint32_t word) { m_attr = word; }

private:
    std::uint32_t _life = 0;

    static constexpr std::uint32_t Bits(BubbleAttrFlagType flags) {
        return static_cast<std::uint32_t>(flags);
    }
};

}  // namespace KelvoGame::Bubble
