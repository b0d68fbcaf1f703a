#pragma once
#include "board/TemplateName.h"
#include "core/RecyclableObject.h"

namespace KelvoGame {

// The base of most pooled entities (score labels, effects, wall pieces, hint and sound entities):
// a pooled object that knows which template of the play scene's registry it was made from.
class EntityBase : public RecyclableObject {
public:
    Bubble::TemplateName m_templateName = Bubble::TemplateName::Invalid;

protected:
    EntityBase() = default;
};

}  // namespace KelvoGame
