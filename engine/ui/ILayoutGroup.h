#pragma once
#include "engine/ui/ILayoutController.h"

namespace engine {

// A layout controller that places its object's children. Its object is the root of their layout.
class ILayoutGroup : public ILayoutController {};

}  // namespace engine
