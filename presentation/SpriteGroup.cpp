/*
 * Sets the alpha, sorting layer or sorting order of a group of sprite renderers picked by index,
 * or the alpha of the groups flagged for it. Values go straight to the renderers and are not
 * recorded in the group.
 */
#include "presentation/SpriteGroup.h"

#include "engine/render/SpriteRenderer.h"

namespace KelvoGame::Bubble::Play {

void SpriteGroup::SetAllAlpha(float alpha) {
    for (SpriteGroupInfo& group : spriteGroups)
        if (group.updateAlpha) SetAlpha(group, alpha);
}

void SpriteGroup::SetAlpha(SpriteGroupInfo& group, float alpha) {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : group.spriteRendererList) {
        // An empty slot is passed over, so the rest of the group still changes.
        if (!renderer) continue;
        engine::Color color = renderer->color();
        // The tint is kept: (1, 0.5, 0, 1) at alpha 0.3 becomes (1, 0.5, 0, 0.3).
        color.a = alpha;
        renderer->SetColor(color);
    }
}

SpriteGroupInfo* SpriteGroup::At(int index) {
    // Negative values are caught before the cast to size_t, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(spriteGroups.size())) return nullptr;
    return &spriteGroups[static_cast<std::size_t>(index)];
}

void SpriteGroup::SetAlpha(int index, float alpha) {
    if (SpriteGroupInfo* group = At(index)) SetAlpha(*group, alpha);
}

void SpriteGroup::SetSortingLayer(int index, const std::string& layerName) {
    if (SpriteGroupInfo* group = At(index)) {
        for (const engine::Ref<engine::SpriteRenderer>& renderer : group->spriteRendererList)
            if (renderer) renderer->SetSortingLayerName(layerName);
    }
}

void SpriteGroup::SetSortingOrder(int index, int order) {
    if (SpriteGroupInfo* group = At(index)) {
        for (const engine::Ref<engine::SpriteRenderer>& renderer : group->spriteRendererList)
            if (renderer) renderer->sortingOrder = order;
    }
}

}  // namespace KelvoGame::Bubble::Play
