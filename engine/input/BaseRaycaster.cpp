/*
 * Keeps one list of live raycasters: construction appends and destruction erases, so the order of
 * creation holds without any sorting.
 */
#include "engine/input/BaseRaycaster.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<BaseRaycaster*>& Registry() {
    static std::vector<BaseRaycaster*> raycasters;
    return raycasters;
}

}  // namespace

BaseRaycaster::BaseRaycaster() {
    Registry().push_back(this);
}

BaseRaycaster::~BaseRaycaster() {
    std::erase(Registry(), this);
}

const std::vector<BaseRaycaster*>& BaseRaycaster::All() {
    return Registry();
}

}  // namespace engine
