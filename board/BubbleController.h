#pragma once
#include "board/BubbleAttrFlagType.h"
#include "board/BubbleColor.h"
#include "board/BubbleGroupPatternType.h"
#include "board/BubbleType.h"
#include "core/List.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace KelvoGame::Bubble::Play {
class TailParticle;
}  // namespace KelvoGame::Bubble::Play

namespace KelvoGame::Bubble {

class BubbleEntity;
class BubbleGraphic;
class BubbleManager;
class BubbleTracker;
class GameFactory;
class GameLevel;
class GridSpaceContainer;
class GridSpaceVisibilityManager;

// The controller of one bubble kind, one per kind under the controller host of the play scene. Every
// operation on a bubble goes through the controller of its kind: it keeps the bubble's board bookkeeping,
// makes and removes its graphic, shoots it, merges a shot into the board, makes it fall, draws its
// attribute overlay and raises the per-bubble events. Kinds differ by the behaviours on the controller's
// object, which subscribe to these events; nothing subclasses the controller.
class BubbleController final : public engine::Behaviour {
public:
    // Scene settings.
    BubbleType::Type _bubbleType = BubbleType::None;
    engine::Ref<BubbleGraphic> m_bubbleGraphTemplate;
    // Keeps the kind's shown bubbles (group heads) in m_visibleBubbleList, for the per-move rules of
    // the chameleon, generator and windmill kinds.
    bool m_recordVisibleBubble = false;
    int m_defaultHitCount = 1;  // hit points of a new bubble of this kind
    engine::Ref<Play::TailParticle> m_tailParticleTemplate;
    BubbleGroupPatternType _groupPatternType = BubbleGroupPatternType::None;

    // Shown bubbles, in the order they were shown; kept only with m_recordVisibleBubble.
    List<BubbleEntity*> m_visibleBubbleList;

    // The per-bubble events, raised with the bubble first. Subscribers run in subscription order.
    engine::Event<BubbleEntity*, BubbleColor::Color, bool>
        m_onBubbleColorChangedEvent;  // new colour, animated
    engine::Event<BubbleEntity*> m_onPaintBubbleEvent;
    engine::Event<BubbleEntity*, BubbleEntity*> m_onHitByPlayerBubbleEvent;     // the hitting shot
    engine::Event<BubbleEntity*, BubbleEntity*> m_onPlayerBubbleAttachedEvent;  // the shot beside it
    engine::Event<BubbleEntity*> m_ctlPlayIdleAnimationEvent;
    engine::Event<BubbleEntity*> m_ctlStopIdleAnimationEvent;
    engine::Event<BubbleEntity*> m_onBecameVisibleEvent;
    engine::Event<BubbleEntity*> m_onBecameInvisibleEvent;
    engine::Event<BubbleEntity*> m_ctlGeneratorGoToNextEvent;
    engine::Event<BubbleEntity*, BubbleEntity*> m_onNeighborBubbleRemovedEvent;  // the removed neighbour
    // Asked before an effect removes the bubble (other bubble's type, display delay in seconds): a
    // behaviour that takes the bubble over and removes it itself sets the answer. Every subscriber is
    // asked with an answer of its own, and one yes is enough, so a later behaviour that has nothing to
    // do with the bubble cannot overrule the one that rescued it.
    engine::Event<BubbleEntity*, BubbleType::Type, float, bool&> m_onRemovedByOtherEvent;

    BubbleType::Type m_bubbleType() const { return _bubbleType; }
    BubbleGroupPatternType m_groupPatternType() const { return _groupPatternType; }

    // Nothing to set up: the scene lookups are made when the controller is first enabled.
    void Init() {}
    // Binds a pooled record to this kind, with its colour and attribute bits.
    BubbleEntity& CreateBubbleEntity(BubbleEntity& record, BubbleColor::Color color,
                                     BubbleAttrFlagType flags);

    // Board bookkeeping.
    void OnAttachedToBoard(BubbleEntity& bubble, GridSpaceContainer& cell);
    void OnDetachFromBoard(BubbleEntity& bubble);
    void DetachFromBoard(BubbleEntity& bubble);
    // The cell object while it has one, else the graphic; none, with an error, without both.
    engine::Transform* GetRootTransform(BubbleEntity& bubble);

    // Graphic.
    void CreateBubbleGraphic(BubbleEntity& bubble);
    void RemoveBubbleGraphic(BubbleEntity& bubble);
    void PaintBubble(BubbleEntity& bubble);
    void ChangeColor(BubbleEntity& bubble, BubbleColor::Color color, bool withAnimation);
    void PlayIdleAnimation(BubbleEntity& bubble);
    void StopIdleAnimation(BubbleEntity& bubble);
    // The cell object tells when its row is shown or hidden.
    void OnAttachedAndVisiblityBecameVisible(BubbleEntity& bubble);
    void OnAttachedAndVisibilityBecameInvisible(BubbleEntity& bubble);
    // Every physics step for shown bubbles: graphics stay upright while the board turns, and the spring
    // pulls the cell back.
    void Tick(BubbleEntity& bubble, float dt);

    // Attribute overlay and attribute bits.
    void UpdateBubbleGraphicFromAttr(BubbleEntity& bubble);
    void AddAttr(BubbleEntity& bubble, BubbleAttrFlagType bit);
    void RemoveAttr(BubbleEntity& bubble, BubbleAttrFlagType bit);
    void Freeze(BubbleEntity& bubble, bool withAnimation);
    void UnFreeze(BubbleEntity& bubble);
    void Uncover(BubbleEntity& bubble, bool withAnimation);
    void AddShield(BubbleEntity& bubble, bool withAnimation);
    void RemoveShield(BubbleEntity& bubble, bool withAnimation);
    void RemoveAttachedAnimal(BubbleEntity& bubble);

    // Contacts and events.
    void HitByPlayerBubble(BubbleEntity& bubble, BubbleEntity& shot);
    void PlayerBubbleAttached(BubbleEntity& bubble, BubbleEntity& shot);
    void OnRemoveNeighborBubble(BubbleEntity& bubble, BubbleEntity& neighbour);
    void OnCollisionWithWall(BubbleEntity& bubble);
    // True when a behaviour of the kind took the bubble over and removed it itself.
    bool TriggerBubbleRemoveByOther(BubbleEntity& bubble, BubbleType::Type otherType, float delay);
    void GeneratorGoToNextState(BubbleEntity& bubble);
    bool OnDragToBlackHole(BubbleEntity&, BubbleEntity&) { return true; }

    // Shooting and merging.
    void Shoot(BubbleEntity& bubble, engine::Vector2 dir, float magnitude);
    void CancelShoot(BubbleEntity& bubble);
    // The flight ended: the shot is attached to the board, or destroyed.
    void OnShootFinish(BubbleEntity& bubble);
    // A shield on the shot passes to the board bubble it becomes.
    void OnSpawnFromAmmoBubble(BubbleEntity& bubble, BubbleEntity& shot);
    // The board bubble starts where the shot stopped; the spring pulls it into its cell once the merge ends.
    void OnAttachPlayerBubbleStart(BubbleEntity& bubble, BubbleEntity& shot);
    void OnAttachPlayerBubbleFinish(BubbleEntity& bubble);

    // Falling and removal.
    void OnBubbleHang(BubbleEntity& bubble);
    void DestroyBubble(BubbleEntity& bubble);

private:
    struct PendingRecord {
        BubbleEntity* record;
        int frame;  // destroyed in this frame
    };
    struct PendingGraphic {
        engine::Ref<BubbleGraphic> graphic;
        int frame;  // removed in this frame
        float dueTime;
    };

    void OnEnable() override;

    // The first refusal of a fall on its own, before anything changes; null when it can fall.
    const char* FallRefusal(const BubbleEntity& bubble) const;
    void Fall(BubbleEntity& bubble);
    void RemoveVisible(BubbleEntity& bubble, bool reportMissing);
    bool IsGroupHead(const BubbleEntity& bubble) const;

    // The looks of the attribute overlay; each needs the graphic.
    void ShowMainSprite(BubbleGraphic& graphic, bool show);
    void ClearOverlay(BubbleGraphic& graphic);
    void ShowOverlay(BubbleGraphic& graphic, BubbleAttrFlagType look);

    // Records go back to the factory's pool a frame after destruction, graphics to theirs 0.001 s and
    // one end of frame after removal, so that what still reads them in this frame finds them intact. One
    // sequence carries every return: a sequence per bubble would cost heap allocations for each.
    engine::Routine ReturnToPools();
    void ReturnRecords();
    void ReturnGraphics();

    engine::Ref<BubbleManager> m_bubbleManager;
    engine::Ref<GameFactory> m_bubbleFactory;
    engine::Ref<BubbleTracker> m_bubbleTracker;
    engine::Ref<GridSpaceVisibilityManager> m_gridSpaceUIVisibilityManager;
    engine::Ref<GameLevel> m_gameLevel;
    bool m_enabledOnce = false;

    List<PendingRecord> m_pendingRecords;
    List<PendingGraphic> m_pendingGraphics;
    std::size_t m_dueGraphicCount = 0;  // the first of m_pendingGraphics due at this end of frame
    engine::RoutineHandle m_returnRoutine;
};

}  // namespace KelvoGame::Bubble
