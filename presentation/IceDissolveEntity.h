#pragma once
#include "core/EntityBase.h"

namespace KelvoGame::Bubble::Play {

// The melting ice of a freed bubble; a pooled look with nothing of its own to do.
class IceDissolveEntity : public EntityBase {};

}  // namespace KelvoGame::Bubble::Play
