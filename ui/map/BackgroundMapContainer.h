#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace KelvoGame {

class MapRenderer;

// The object that holds the map's background tiles, listed in map order from the bottom.
class BackgroundMapContainer : public engine::Behaviour {
public:
    std::vector<engine::Ref<MapRenderer>> m_backgroundMapRendererList;
};

}  // namespace KelvoGame
