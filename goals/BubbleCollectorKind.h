#pragma once

namespace KelvoGame::Bubble {
struct LevelItemFullDefinition;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// Which collector stands under the board of a level. The play scene holds one of each and wakes the
// one its level calls for; the level checker makes sure the shipped levels use every kind.
enum class BubbleCollectorKind { Bucket = 0, Simple = 1, BlackHole = 2 };

// A board with black holes falls into a black hole; the turning wheel drops into the plain catcher,
// which leaves its view open; every other level has the bucket row.
BubbleCollectorKind ChooseBubbleCollector(const LevelItemFullDefinition& level);

}  // namespace KelvoGame::Bubble::Play
