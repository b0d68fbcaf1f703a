#pragma once
#include <string>
#include <variant>

#include "engine/host/HostObject.h"

namespace engine {

// An argument of a host call: a Java int, boolean or String.
using HostArg = std::variant<int, bool, std::string>;
// What a host call answers: nothing (a void method), an int, a boolean, a String or an object.
using HostValue = std::variant<std::monostate, int, bool, std::string, HostObject>;

// For log lines: 3, true, "text", Class#2, or nothing.
std::string ToString(const HostArg& arg);
std::string ToString(const HostValue& value);

}  // namespace engine
