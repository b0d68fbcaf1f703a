/*
 * Checks the component type before downcasting the object's transform, since the static cast
 * itself tests nothing.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

namespace engine {

RectTransform* UIBehaviour::rectTransform() const {
    Transform* place = transform();
    return IsA<RectTransform>(*place) ? static_cast<RectTransform*>(place) : nullptr;
}

}  // namespace engine
