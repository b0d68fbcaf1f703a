#pragma once

namespace KelvoGame::Bubble {

class BubbleEntity;
class GridSpaceDef;

// From cells to bubbles. Every board search goes through here, so that all cells of a pattern bubble
// answer with the one bubble.
namespace BubbleGridSpaceExtension {
// None for no cell; a pattern cell gives its head cell's bubble; any other cell its cell object's
// bubble, none without a cell object.
BubbleEntity* GetBubbleEntity(const GridSpaceDef* cell);
}  // namespace BubbleGridSpaceExtension

}  // namespace KelvoGame::Bubble
