/*
 * Keeps the table of 32 layer names and turns names into layer numbers and bit masks. The table is
 * shared by the whole program and has no lock, so naming layers must not overlap with lookups on
 * another thread.
 */
#include "engine/scene/LayerMask.h"

#include <array>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

std::array<std::string, kLayerCount>& Names() {
    // Built on first use, so it is ready even for static initialisers in other files.
    static std::array<std::string, kLayerCount> names = [] {
        std::array<std::string, kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("LayerMask: ", layer, " is not a layer (0 to 31)");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this check an empty name would match layer 3.
    if (name.empty()) return -1;
    const auto& names = Names();
    // If two layers share a name, the lower number wins.
    for (int i = 0; i < kLayerCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return layer < 0 || layer >= kLayerCount ? none : Names()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view name : names) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask: no layer is named '", name, "'");
            continue;
        }
        // "Water" and "UI" give 16 | 32 = 48.
        mask |= 1 << layer;
    }
    return mask;
}

}  // namespace engine
