#pragma once
#include <queue>

#include "board/BubbleTypeColor.h"
#include "core/List.h"
#include "engine/runtime/Event.h"

namespace KelvoGame::Bubble {

class BubbleEntity;

// The blackboard through which the parts of one turn talk: the game mode queues attached shots, the
// turn handlers take bubbles from it one at a time, hold the hang search and the board scroll back with
// its timers, and announce what they decided through its events, which the board animations carry out.
// It holds no rules. The board root makes one and keeps it for the life of the play scene.
//
// Lists passed with the events stay their raiser's, except the colour removal's, which becomes the
// subscriber's; a subscriber copies what it keeps before its first wait.
class GameContext final {
public:
    // Bits of m_dirtyFlag: the follow-up searches the board needs.
    enum DirtyFlag : int {
        Hang = 1,    // the hang search is due
        Scroll = 2,  // the board scroll is due
    };

    using BubbleList = List<BubbleEntity*>;

    std::queue<BubbleEntity*> m_playerBubbleQueue;  // attached shots waiting to be processed
    std::queue<BubbleEntity*> m_bubbleEffectQueue;  // bubbles whose effect waits
    BubbleList m_shootingBubbleList;                // shots in flight
    bool m_isHandled = false;                       // the bubble in process was handled this frame
    bool m_skipResetInNextFrame = false;
    BubbleEntity* m_curPlayerBubble = nullptr;            // the attached shot in process this frame
    BubbleEntity* m_curProcessingEffectBubble = nullptr;  // the bubble whose effect is in process
    int m_dirtyFlag = 0;                                  // DirtyFlag bits
    float m_blockHangDelayTime = 0.0f;                    // seconds; -1 suspends the hang search
    float m_blockScrollDelayTime = 0.0f;                  // seconds; -1 suspends the board scroll
    bool m_isPlayerMove = false;                          // a shot's turn is in process
    bool m_isProcessing = false;                          // the game mode is running its turn handlers
    List<BubbleTypeColor> m_shootHistory;                 // every shot fired in this game, in order
    int m_userReplenishmentCount = 0;                     // continues granted in this game

    engine::Event<BubbleEntity*> m_onWindmillMoveEvent;  // the windmill head
    engine::Event<BubbleEntity*> m_onTriggerAwardBubbleEvent;
    engine::Event<BubbleEntity*, const BubbleList&> m_onTriggerLavaBubbleEvent;  // lava, what it burns
    engine::Event<BubbleEntity*, const BubbleList&> m_onExplosionBubblesEvent;   // bomb, what it destroys
    engine::Event<BubbleEntity*, const BubbleList&> m_onMatchBubbleEvent;        // start bubble, its group
    engine::Event<BubbleEntity*, const BubbleList&> m_onLightBubblesEvent;       // light, what it strikes
    engine::Event<int> m_onBubblePunishmentEvent;                                // punishment bubbles
    // The colour remover and the shown, alive regular bubbles of its colour, null when there is none;
    // the subscriber returns the list to the list pool when its animation ends.
    engine::Event<BubbleEntity*, BubbleList*> m_onColorRemoveEvent;

    // Empty queues, in-flight list and shot history; no dirty bits, no continues.
    void Init();

    // True while any dirty bit is set; writing sets or clears both.
    bool m_levelIsDirty() const { return m_dirtyFlag != 0; }
    void SetLevelIsDirty(bool dirty) { m_dirtyFlag = dirty ? (Hang | Scroll) : 0; }

    // A hold only grows: the longer of the remaining and the new one wins. Answers the new hold.
    float BlockHang(float delay);
    float BlockScroll(float delay);

    void TriggerOnWindmillMoveEvent(BubbleEntity* windmillHead) const { m_onWindmillMoveEvent(windmillHead); }
    void TriggerAwardBubbleEvent(BubbleEntity* award) const { m_onTriggerAwardBubbleEvent(award); }
    void TriggerLavaBubbleEvent(BubbleEntity* lava, const BubbleList& burnt) const {
        m_onTriggerLavaBubbleEvent(lava, burnt);
    }
    void TriggerOnExplosionBubbles(BubbleEntity* bomb, const BubbleList& destroyed) const {
        m_onExplosionBubblesEvent(bomb, destroyed);
    }
    void TriggerOnMatchBubbles(BubbleEntity* start, const BubbleList& matched) const {
        m_onMatchBubbleEvent(start, matched);
    }
    void TriggerOnLightBubbles(BubbleEntity* light, const BubbleList& struck) const {
        m_onLightBubblesEvent(light, struck);
    }
    void TriggerOnBubblePunishment(int count) const { m_onBubblePunishmentEvent(count); }
    void TriggerColorRemove(BubbleEntity* colorRemover, BubbleList* targets) const {
        m_onColorRemoveEvent(colorRemover, targets);
    }
};

}  // namespace KelvoGame::Bubble
