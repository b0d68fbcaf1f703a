#pragma once
#include <array>
#include <memory>

#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "board/BubbleTypeColor.h"
#include "core/IntrusiveList.h"
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble {

class BubbleEntity;

// The stock of the board: for every kind, and for regular bubbles every colour, the attached bubbles of
// it, plus the attached bubbles that carry Ice and AttachedAnimal. When the last bubble of a slot leaves
// the board while no result is set, it publishes OnBubbleTypeRunOutEvent, so the shooter stops offering
// a colour that is gone. One per play scene.
class BubbleTracker : public engine::Behaviour {
public:
    using BubbleList = IntrusiveList<BubbleEntity>;

    // Regular bubbles by colour in the slots after the kinds: 128 + colour.
    static constexpr int SlotCount = BubbleType::MAX_BUBBLE_TYPE + BubbleColor::MAX_BUBBLE_COLOR + 1;

    // The slot of a pair: 128 + colour for a regular bubble (128 without a colour), the type value for
    // any other kind whatever its colour; -1 for a type or colour outside the table.
    static int GetIndex(BubbleTypeColor typeColor);

    // The board root calls these for every bubble it attaches and detaches.
    void OnAddBubbleItem(BubbleEntity& bubble) { AddBubbleToStockmap(bubble); }
    void OnRemoveBubbleItem(BubbleEntity& bubble) { RemoveBubbleFromStockmap(bubble); }
    // Counts the bubble under its current type and colour; answers the slot's new count.
    int AddBubbleToStockmap(BubbleEntity& bubble);
    // Takes the bubble out of the slot it was counted under, which is not its current colour's when the
    // colour changed in place.
    void RemoveBubbleFromStockmap(BubbleEntity& bubble);

    // 0 for a slot never used.
    int GetCount(BubbleTypeColor typeColor) const;
    // For kinds other than the regular bubble.
    int GetCount(BubbleType::Type type) const { return GetCount(BubbleTypeColor(type)); }
    // The slot's own list, not to be changed by the caller; null for a slot never used, empty once its
    // last bubble left.
    const BubbleList* GetBubbleListByType(BubbleTypeColor typeColor) const;

    void AddIceBubble(BubbleEntity& bubble);
    void RemoveIceBubble(BubbleEntity& bubble);
    void AddAnimalBubble(BubbleEntity& bubble);
    void RemoveAnimalBubble(BubbleEntity& bubble);

    BubbleList& m_iceBubbleList() { return _iceBubbleList; }
    const BubbleList& m_iceBubbleList() const { return _iceBubbleList; }
    BubbleList& m_animalBubbleList() { return _animalBubbleList; }
    const BubbleList& m_animalBubbleList() const { return _animalBubbleList; }
    // The bubbles in all slots together.
    int m_stockBubbleCount() const { return _stockBubbleCount; }

private:
    // The slot whose list holds the bubble's tracker node, -1 when none of this tracker's lists does.
    int SlotHolding(const BubbleEntity& bubble) const;

    std::array<std::unique_ptr<BubbleList>, SlotCount> m_bubbleStockMap;  // a list made at a slot's first use
    BubbleList _iceBubbleList;
    BubbleList _animalBubbleList;
    int _stockBubbleCount = 0;
};

}  // namespace KelvoGame::Bubble
