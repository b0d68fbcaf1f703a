/*
 * Gathers the names of all unset fields before logging, so that one start reports them together,
 * and disables the component if there are any.
 */
#include "core/RequiredFields.h"

#include <string>

#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"

namespace KelvoGame {

bool CheckRequiredFields(engine::Behaviour& component, std::string_view componentName,
                         std::initializer_list<RequiredField> fields) {
    std::string missing;
    for (const RequiredField& field : fields) {
        if (field.set) continue;
        // The separator goes in front of the second and later names: unset a and c give "a, c".
        if (!missing.empty()) missing += ", ";
        missing += field.name;
    }
    if (missing.empty()) return true;
    engine::Log::Error(componentName, " on \"", component.gameObject()->name(), "\": not set: ", missing,
                       "; the component is disabled");
    component.SetEnabled(false);
    return false;
}

}  // namespace KelvoGame
