#pragma once
#include "board/GridSpaceDef.h"

namespace KelvoGame::Bubble {

class BubbleEntity;

// Keeps each board record's match key (GridSpaceDef::m_matchKey), the colour search's summary of the
// objects behind the record, in step with them. Every change that can alter a key, a bubble's kind,
// colour, attributes, graphic, attachment or shown cell, or a record's cell object or group, ends by
// refreshing the records it touched here, so no key is left stale.
namespace BubbleMatchKey {
// Works the key out from the objects behind the record, as the colour search did before it had keys.
MatchKey Compute(const GridSpaceDef& record);
// The record, its group head and all the head's other cells.
void Refresh(GridSpaceDef* record);
// The records of the bubble's cell and of its group.
void Refresh(const BubbleEntity& bubble);
}  // namespace BubbleMatchKey

}  // namespace KelvoGame::Bubble
