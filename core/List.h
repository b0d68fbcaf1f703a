#pragma once
#include <vector>

namespace KelvoGame {

// The game's growable list: work lists come from ListPool and keep their capacity between uses.
template <typename T>
using List = std::vector<T>;

}  // namespace KelvoGame
