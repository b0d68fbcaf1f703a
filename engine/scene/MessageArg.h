#pragma once
#include <string>
#include <variant>

namespace engine {

// The one optional argument of a message sent by name: none, an int, a bool, a float or a text.
using MessageArg = std::variant<std::monostate, int, bool, float, std::string>;

}  // namespace engine
