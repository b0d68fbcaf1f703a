#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The named sorting layers, back to front: renderers on a later layer draw over those on an earlier
// one whatever their order in layer. "Default" (id 0) always exists; the game names its own layers
// at start-up.
class SortingLayer {
public:
    static constexpr int kDefaultId = 0;

    // Replaces the order, back to front. "Default" is put first when missing (with a warning); a name
    // keeps its id across calls, so renderers keep their layer when the order changes.
    static void SetLayers(std::initializer_list<std::string_view> backToFront);

    // The id of a named layer, or -1.
    static int NameToID(std::string_view name);
    // Empty for an id no layer has.
    static const std::string& IDToName(int id);
    static bool IsValid(int id);
    // The layer's place in the order counted from "Default" (negative behind it); 0 for an unknown id.
    static int GetLayerValueFromID(int id);
};

}  // namespace engine
