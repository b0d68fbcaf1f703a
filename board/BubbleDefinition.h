#pragma once
#include "board/BubbleAttrFlagType.h"
#include "board/BubbleColor.h"
#include "board/BubbleType.h"
#include "board/Vector2Int.h"
#include "board/Vector2IntRecord.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// One bubble a level places at load. A bubble covering several cells is written once, at its head.
struct BubbleDefinition {
    // A logical colour for RandomBubble, a real colour for the kinds that keep theirs, None otherwise.
    BubbleColor::Color color = BubbleColor::None;
    BubbleType::Type type = BubbleType::None;
    BubbleAttrFlagType attr = BubbleAttrFlagType::None;
    Vector2Int pos;  // offset cell: x the column, y the row

    friend bool operator==(const BubbleDefinition&, const BubbleDefinition&) = default;
};
KELVO_RECORD(BubbleDefinition, color, type, attr, pos)

}  // namespace KelvoGame::Bubble
