#pragma once
#include <initializer_list>
#include <string_view>

#include "engine/scene/Behaviour.h"

namespace KelvoGame {

// A field a component needs: set by the scene's builder, or found when the component starts.
struct RequiredField {
    const char* name;
    bool set;
};

// Checks a component's required fields once, when it starts. When any is missing, one error line names
// the object, the component and each missing field, and the component is disabled, so that none of its
// code runs without them; after a passed check the code uses the fields without testing them again.
bool CheckRequiredFields(engine::Behaviour& component, std::string_view componentName,
                         std::initializer_list<RequiredField> fields);

}  // namespace KelvoGame
