#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace KelvoGame::Bubble::Play {

struct SpriteGroupInfo {
    float alpha = 1.0f;
    std::string sortingLayer;
    int sortingOrder = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRendererList;
    bool updateAlpha = false;
    bool updateSortingLayer = false;
    bool updateSortingOrder = false;
};

// Groups of sprites that fade and sort together, for the pieces of a floating hint.
class SpriteGroup : public engine::Component {
public:
    std::vector<SpriteGroupInfo> spriteGroups;

    // Every group marked to follow the alpha.
    void SetAllAlpha(float alpha);
    static void SetAlpha(SpriteGroupInfo& group, float alpha);
    // The group at `index`, whatever its marks; nothing for an index outside the list.
    void SetAlpha(int index, float alpha);
    void SetSortingLayer(int index, const std::string& layerName);
    void SetSortingOrder(int index, int order);

private:
    SpriteGroupInfo* At(int index);
};

}  // namespace KelvoGame::Bubble::Play
