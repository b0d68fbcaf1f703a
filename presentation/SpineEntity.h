#pragma once
#include "core/EntityBase.h"

namespace KelvoGame::Bubble::Play {

// A pooled entity holding a skeletal animation, attached to a bubble graphic by a behaviour. For now only
// the pooled entity that the board returns; its skeleton arrives with the play presentation.
class SpineEntity : public EntityBase {};

}  // namespace KelvoGame::Bubble::Play
