/*
 * Demangles a type's name through the C++ ABI and cuts full names down to what follows the last
 * "::".
 */
#include "engine/runtime/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The buffer is malloc's and the caller's to free; name holds its own copy.
    std::free(demangled);
    return name;
}

std::string ShortTypeName(const std::string& fullName) {
    const auto colon = fullName.rfind("::");
    return colon == std::string::npos ? fullName : fullName.substr(colon + 2);
}

}  // namespace engine
