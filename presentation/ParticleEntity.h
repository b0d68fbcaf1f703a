#pragma once
#include "core/EntityBase.h"

namespace KelvoGame::Bubble::Play {

// A pooled particle effect that gives itself back once its particles have ended. For now only the
// pooled entity that the board keeps and returns; its particle systems and their end arrive with the
// play presentation.
class ParticleEntity : public EntityBase {};

}  // namespace KelvoGame::Bubble::Play
