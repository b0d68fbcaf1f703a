#pragma once

namespace KelvoGame::Bubble {
class BubbleEntity;
}  // namespace KelvoGame::Bubble

namespace KelvoGame::Bubble::Play {

// What an attached player bubble's contact did to one of its neighbours.
class BubbleHitResult {
public:
    BubbleEntity* bubble = nullptr;  // the neighbour
    // Its hit count was lowered by the contact, or that of a neighbour earlier in the same list was.
    bool isDamgedByHit = false;
    bool isKilledByHit = false;  // it was no longer alive after the contact
};

}  // namespace KelvoGame::Bubble::Play
