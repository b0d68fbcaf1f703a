#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() {
    // Also when disabled: the layout must forget what it said.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
