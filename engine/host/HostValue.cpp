/*
 * Turns call arguments and answers into log text: std::visit passes the alternative held to one
 * template, which picks its branch by type at compile time.
 */
#include "engine/host/HostValue.h"

#include <type_traits>

namespace engine {
namespace {

template <typename T>
std::string Describe(const T& value) {
    if constexpr (std::is_same_v<T, std::monostate>) {
        return "nothing";
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, int>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "\"" + value + "\"";
    } else {
        // Only HostObject reaches this branch; a handle with id 0 tests false and prints null.
        return value ? value.className() + "#" + std::to_string(value.id()) : "null";
    }
}

}  // namespace

std::string ToString(const HostArg& arg) {
    return std::visit([](const auto& v) { return Describe(v); }, arg);
}

std::string ToString(const HostValue& value) {
    return std::visit([](const auto& v) { return Describe(v); }, value);
}

}  // namespace engine
