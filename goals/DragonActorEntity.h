#pragma once
#include "core/EntityBase.h"

namespace KelvoGame::Bubble::Play {

// The pooled dragon of the hit mode, which sits on the shield it guards. For now only the pooled entity
// that a dragon-shield graphic holds; the dragon's flight and its controller arrive with the goals.
class DragonActorEntity : public EntityBase {};

}  // namespace KelvoGame::Bubble::Play
