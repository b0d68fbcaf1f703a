#pragma once
#include <string>
#include <variant>

namespace engine {

class Component;

// The one optional argument of a message sent by name: none, an int, a bool, a float, a text or a
// component (good for the one call only, as any raw pointer).
using MessageArg = std::variant<std::monostate, int, bool, float, std::string, Component*>;

}  // namespace engine
