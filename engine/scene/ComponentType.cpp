#include "engine/scene/ComponentType.h"

#include <algorithm>

namespace engine {
namespace {

int g_lastId = -1;

}  // namespace

int ComponentType::Next() {
    return ++g_lastId;
}

std::vector<ComponentType::Offset>& ComponentType::Row(std::size_t asked, std::size_t own) {
    if (asked >= s_offsets.size()) s_offsets.resize(asked + 1);
    std::vector<Offset>& row = s_offsets[asked];
    // Room for every class known so far, so that a row seldom grows again.
    if (own >= row.size()) row.resize(std::max(own, static_cast<std::size_t>(g_lastId)) + 1, kUnknown);
    return row;
}

}  // namespace engine
