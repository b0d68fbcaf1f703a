#pragma once
#include "engine/scene/Behaviour.h"

namespace KelvoGame::Bubble::Play {

// The last trigger far under the collectors: a falling bubble that got past them is removed here, so
// that nothing falls for ever and the turn can end. Reaching it is a fault worth a log line.
class CollectEscapeBubble : public engine::Behaviour {
private:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace KelvoGame::Bubble::Play
