#pragma once
#include <string_view>

namespace engine {

// The state an animator is in, as its caller reads it.
struct AnimatorStateInfo {
    int shortNameHash = 0;  // of the state's name
    int fullPathHash = 0;   // of "Base Layer.<name>"
    // Time in the state over its length: 1 at the end of the first run; looping states go on past it.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds
    float speed = 1.0f;
    bool loop = false;

    // The state's name, alone or as "Base Layer.<name>".
    bool IsName(std::string_view name) const;
};

}  // namespace engine
