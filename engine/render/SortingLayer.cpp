/*
 * Keeps the sorting layers in one registry with two views of them: the current order, which
 * SetLayers replaces, and a list of names that only grows and whose index is the layer's id. Name
 * lookups and validity checks go by the order, while the draw value comes from a table computed by
 * SetLayers.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

struct Layer {
    std::string name;
    int id;
};

struct Registry {
    std::vector<Layer> order{{"Default", SortingLayer::kDefaultId}};  // back to front
    std::vector<std::string> names{"Default"};                        // by id, every name ever given
    int defaultIndex = 0;
    std::vector<int> values{0};  // by id, the place counted from "Default"; 0 for a name not in the order
};

Registry& Layers() {
    static Registry registry;
    return registry;
}

// Ids are never reused or removed, since an id is the name's index; a new name takes the next free
// one.
int IdOf(Registry& registry, std::string_view name) {
    const auto it = std::find(registry.names.begin(), registry.names.end(), name);
    if (it != registry.names.end()) return static_cast<int>(it - registry.names.begin());
    registry.names.emplace_back(name);
    return static_cast<int>(registry.names.size()) - 1;
}

}  // namespace

void SortingLayer::SetLayers(std::initializer_list<std::string_view> backToFront) {
    Registry& registry = Layers();
    registry.order.clear();
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end()) {
        Log::Warning("SortingLayer: the layers have no \"Default\"; it goes first");
        registry.order.push_back({"Default", kDefaultId});
    }
    for (std::string_view name : backToFront) {
        const int id = IdOf(registry, name);
        // A repeated name keeps its first, rearmost place.
        if (std::none_of(registry.order.begin(), registry.order.end(),
                         [id](const Layer& l) { return l.id == id; }))
            registry.order.push_back({std::string(name), id});
    }
    const auto isDefault = [](const Layer& l) { return l.id == kDefaultId; };
    registry.defaultIndex = static_cast<int>(
        std::find_if(registry.order.begin(), registry.order.end(), isDefault) - registry.order.begin());
    // Every renderer asks each frame, so the answers are worked out here once.
    registry.values.assign(registry.names.size(), 0);
    for (std::size_t i = 0; i < registry.order.size(); ++i)
        registry.values[static_cast<std::size_t>(registry.order[i].id)] =
            static_cast<int>(i) - registry.defaultIndex;
}

int SortingLayer::NameToID(std::string_view name) {
    const Registry& registry = Layers();
    // Searches the current order, so a name known only from an earlier SetLayers gives -1.
    const auto it = std::find_if(registry.order.begin(), registry.order.end(),
                                 [name](const Layer& l) { return l.name == name; });
    return it == registry.order.end() ? -1 : it->id;
}

const std::string& SortingLayer::IDToName(int id) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string none;
    return IsValid(id) ? Layers().names[static_cast<std::size_t>(id)] : none;
}

bool SortingLayer::IsValid(int id) {
    const Registry& registry = Layers();
    return std::any_of(registry.order.begin(), registry.order.end(),
                       [id](const Layer& l) { return l.id == id; });
}

int SortingLayer::GetLayerValueFromID(int id) {
    const std::vector<int>& values = Layers().values;
    // An id beyond the table, or a negative one, sorts level with "Default" instead of reading out
    // of range.
    return id >= 0 && static_cast<std::size_t>(id) < values.size() ? values[static_cast<std::size_t>(id)] : 0;
}

}  // namespace engine
