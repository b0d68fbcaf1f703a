#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A type's name as written in code, namespaces included ("game::play::StartEvent").
std::string FullTypeName(const std::type_info& type);
// The last part of a full type name, without its namespaces ("StartEvent").
std::string ShortTypeName(const std::string& fullName);

}  // namespace engine
