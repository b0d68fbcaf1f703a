/*
 * Files each attached bubble in one intrusive list per stock slot and keeps a running total beside
 * the lists. GetIndex turns a type and colour into the slot that adding, removing and the count
 * queries share. Removal goes by the list that owns the bubble's node, not by its present colour,
 * and publishes the run-out event when that list empties with no result set. The ice and animal
 * lists use nodes of their own, so a bubble can be in them and in the stock at once.
 */
#include "board/BubbleTracker.h"

#include "board/BubbleEntity.h"
#include "board/GameState.h"
#include "core/CachedComponent.h"
#include "core/CurrentEventManager.h"
#include "core/event/play/OnBubbleTypeRunOutEvent.h"
#include "engine/runtime/Log.h"

namespace KelvoGame::Bubble {
namespace {

// Slots below this base hold kinds by type value, slots from it on hold regular bubbles by colour:
// colour 4 gives slot 132, and 132 - 128 gives the colour back.
constexpr int kColorSlotBase = BubbleType::MAX_BUBBLE_TYPE;

// Without a play state (a board outside the play scene) nothing has ended either.
bool HasNoResult() {
    const GameState* state = CachedComponent<GameState>::Instance();
    return !state || state->m_resultType() == GameResultType::None;
}

// A node that already sits in a list is left there, so adding twice has no effect.
void AddTo(BubbleTracker::BubbleList& list, BubbleEntity::Node& node) {
    if (!node.Owner()) list.AddLast(node);
}

// Comparing the owner with this very list makes removing an unlisted bubble do nothing.
void RemoveFrom(BubbleTracker::BubbleList& list, BubbleEntity::Node& node) {
    if (node.Owner() == &list) list.Remove(node);
}

}  // namespace

int BubbleTracker::GetIndex(BubbleTypeColor typeColor) {
    if (typeColor.type == BubbleType::RegularBubble) {
        const bool known =
            typeColor.color >= BubbleColor::None && typeColor.color <= BubbleColor::MAX_BUBBLE_COLOR;
        return known ? kColorSlotBase + typeColor.color : -1;
    }
    // The upper bound is exclusive, so no type can land in the colour slots.
    const bool known = typeColor.type >= BubbleType::None && typeColor.type < BubbleType::MAX_BUBBLE_TYPE;
    return known ? typeColor.type : -1;
}

int BubbleTracker::AddBubbleToStockmap(BubbleEntity& bubble) {
    const int slot = GetIndex(bubble.m_typeColor());
    if (slot < 0) {
        engine::Log::Error("no stock slot for ", bubble.m_typeColor());
        return 0;
    }
    // A node in a list cannot join a second one; counting the bubble twice would break the total.
    if (bubble.m_trackerNode.Owner()) {
        engine::Log::Error("bubble is tracked already");
        return GetCount(bubble.m_typeColor());
    }
    std::unique_ptr<BubbleList>& list = m_bubbleStockMap[slot];
    if (!list) list = std::make_unique<BubbleList>();
    list->AddLast(bubble.m_trackerNode);
    ++_stockBubbleCount;
    return list->Count();
}

void BubbleTracker::RemoveBubbleFromStockmap(BubbleEntity& bubble) {
    if (!bubble.m_trackerNode.Owner()) {
        engine::Log::Error("no tracknode in bubble");
        return;
    }
    // Looked up before the node is unlinked, since its owner is the only record of where it was
    // counted.
    const int slot = SlotHolding(bubble);
    if (slot < 0) {
        engine::Log::Error("error??");
        return;
    }
    if (_stockBubbleCount <= 0) {
        engine::Log::Error("error sum count??");
        return;
    }
    --_stockBubbleCount;
    BubbleList& list = *m_bubbleStockMap[slot];
    list.Remove(bubble.m_trackerNode);
    // The emptied list stays in its slot, so pointers handed out by GetBubbleListByType remain
    // valid.
    if (list.Count() == 0 && HasNoResult()) {
        // What ran out is what the slot counted: for a regular bubble recoloured in place, its old colour.
        const BubbleTypeColor ranOut =
            slot >= kColorSlotBase
                ? BubbleTypeColor(BubbleType::RegularBubble,
                                  static_cast<BubbleColor::Color>(slot - kColorSlotBase))
                : BubbleTypeColor(static_cast<BubbleType::Type>(slot), bubble.m_bubbleColor);
        // Sent last, so a handler that asks for the count already gets 0 for this slot.
        CurrentEventManager::Publish(Play::Event::OnBubbleTypeRunOutEvent{ranOut});
    }
}

int BubbleTracker::SlotHolding(const BubbleEntity& bubble) const {
    const auto* owner = bubble.m_trackerNode.Owner();
    // Almost always the slot of its current pair; only a colour changed in place sends the search on.
    const int current = GetIndex(bubble.m_typeColor());
    // The caller has ruled out a null owner, which would equal the null pointer of an unused slot.
    if (current >= 0 && m_bubbleStockMap[current].get() == owner) return current;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (m_bubbleStockMap[slot] && m_bubbleStockMap[slot].get() == owner) return slot;
    return -1;
}

int BubbleTracker::GetCount(BubbleTypeColor typeColor) const {
    const BubbleList* list = GetBubbleListByType(typeColor);
    return list ? list->Count() : 0;
}

const BubbleTracker::BubbleList* BubbleTracker::GetBubbleListByType(BubbleTypeColor typeColor) const {
    const int slot = GetIndex(typeColor);
    return slot < 0 ? nullptr : m_bubbleStockMap[slot].get();
}

void BubbleTracker::AddIceBubble(BubbleEntity& bubble) {
    AddTo(_iceBubbleList, bubble.m_iceListNode);
}

void BubbleTracker::RemoveIceBubble(BubbleEntity& bubble) {
    RemoveFrom(_iceBubbleList, bubble.m_iceListNode);
}

void BubbleTracker::AddAnimalBubble(BubbleEntity& bubble) {
    AddTo(_animalBubbleList, bubble.m_animalListNode);
}

void BubbleTracker::RemoveAnimalBubble(BubbleEntity& bubble) {
    RemoveFrom(_animalBubbleList, bubble.m_animalListNode);
}

}  // namespace KelvoGame::Bubble
