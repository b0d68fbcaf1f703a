#pragma once
#include <string>
#include <typeinfo>

namespace KelvoGame {

// A type's name as written in code, namespaces included ("KelvoGame::Bubble::Play::Event::OnGameStartEvent").
std::string FullTypeName(const std::type_info& type);
// The last part of a full type name, without its namespaces ("OnGameStartEvent").
std::string ShortTypeName(const std::string& fullName);

}  // namespace KelvoGame
