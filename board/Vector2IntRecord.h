#pragma once
#include "board/Vector2Int.h"
#include "engine/storage/JsonRecord.h"

namespace KelvoGame::Bubble {

// Level files write a cell as {"x": column, "y": row}.
KELVO_RECORD(Vector2Int, x, y)

}  // namespace KelvoGame::Bubble
