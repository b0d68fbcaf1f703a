#include "engine/scene/Ref.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/runtime/TypeNames.h"

namespace engine {

void StopAtDeadRef(const std::type_info& type, bool destroyed) {
    // Straight to stderr, as an assertion does: the process ends here, whatever the log's sink is.
    const std::string name = FullTypeName(type);
    std::fprintf(stderr, "Ref<%s>: dereferenced %s\n", name.c_str(),
                 destroyed ? "after its target was destroyed" : "while null");
    std::abort();
}

}  // namespace engine
