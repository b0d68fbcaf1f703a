#pragma once
#include <string>

#include "engine/scene/MessageArg.h"

namespace engine {

// At `time` seconds into a clip, the handler named `functionName` is called on the components of the
// animated object that have one (a message by name), with `parameter` when it has one.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArg parameter;
};

}  // namespace engine
