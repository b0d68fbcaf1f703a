/*
 * Picks a level's collector by fixed precedence, with the bucket row as the fallback.
 */
#include "goals/BubbleCollectorKind.h"

#include <algorithm>

#include "board/LevelItemFullDefinition.h"

namespace KelvoGame::Bubble::Play {

BubbleCollectorKind ChooseBubbleCollector(const LevelItemFullDefinition& level) {
    const bool hasBlackHole =
        std::any_of(level.bubbleList.begin(), level.bubbleList.end(),
                    [](const auto& b) { return b.type == BubbleType::BlackHoleBubble; });
    // Tested before the target type: a SaveGhost level with a black hole bubble gets BlackHole,
    // not Simple.
    if (hasBlackHole) return BubbleCollectorKind::BlackHole;
    if (level.m_targetType == TargetType::SaveGhost) return BubbleCollectorKind::Simple;
    return BubbleCollectorKind::Bucket;
}

}  // namespace KelvoGame::Bubble::Play
