#include "core/GameUtil.h"

#include <array>
#include <cstdint>
#include <filesystem>

#include "core/RecyclableObject.h"
#include "engine/pool/PoolSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace KelvoGame {

namespace {

// y >> 1 is floor(y / 2) for negative rows too; the sum wraps like HexPoint's own arithmetic, so
// converting INVALID stays defined.
int ColumnOf(int x, int y) {
    return static_cast<int>(std::int64_t{x} + (y >> 1));
}
int AxialXOf(int column, int row) {
    return static_cast<int>(std::int64_t{column} - (row >> 1));
}

constexpr int kNightByLastDigit[10] = {1, 0, 0, 0, 1, 1, 0, 0, 0, 1};

engine::Vector3 ScreenPoint(engine::Vector3 world, const engine::Camera* camera) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

engine::Rect ScreenRectBetween(engine::Vector3 worldMin, engine::Vector3 worldMax,
                               const engine::Camera* camera) {
    const engine::Vector3 min = ScreenPoint(worldMin, camera);
    const engine::Vector3 max = ScreenPoint(worldMax, camera);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

bool GameUtil::IsLongRow(int y) {
    return (y & 1) == 0;
}

Bubble::Vector2Int GameUtil::HexPointToOffsetPoint(Bubble::HexPoint p) {
    return {ColumnOf(p.x, p.y), p.y};
}

void GameUtil::HexPointToOffsetPoint(int x, int y, int& column, int& row) {
    column = ColumnOf(x, y);
    row = y;
}

Bubble::HexPoint GameUtil::OffsetPointToHexPoint(Bubble::Vector2Int p) {
    return {AxialXOf(p.x, p.y), p.y};
}

Bubble::HexPoint GameUtil::OffsetPointToHexPoint(int column, int row) {
    return {AxialXOf(column, row), row};
}

void GameUtil::OffsetPointToHexPoint(int column, int row, int& x, int& y) {
    x = AxialXOf(column, row);
    y = row;
}

void GameUtil::DestroyAllRecycleObjectPool() {
    engine::PoolSystem& pools = engine::PoolSystem::Current();
    for (engine::TemplatePool* pool : pools.Pools()) {
        engine::GameObject* templateObject = pool->templateObject();
        auto* entity = templateObject ? templateObject->GetComponent<RecyclableObject>() : nullptr;
        if (!entity) continue;
        entity->SetPool(nullptr);
        pools.DestroyPool(pool);
    }
}

int GameUtil::IsNightByLevelName(int level) {
    const int lastDigit = level % 10;
    return lastDigit < 0 ? 0 : kNightByLastDigit[lastDigit];
}

std::string GameUtil::GetStreamAssetFullPath(const std::string& folder, const std::string& fileName) {
    return engine::AssetFolder::StreamingAssetPath(std::filesystem::path(folder) / fileName).string();
}

engine::Vector2 GameUtil::GetSpriteOriginalSize(const engine::Sprite& sprite) {
    return sprite.rect().size() / sprite.pixelsPerUnit();
}

void GameUtil::SetObjectLayer(engine::GameObject* object, int layer, bool) {
    object->SetLayer(layer);
    engine::Transform* transform = object->transform();
    for (int i = 0; i < transform->childCount(); ++i)
        SetObjectLayer(transform->GetChild(i)->gameObject(), layer, true);
}

void GameUtil::SetLocalZ(engine::Transform* transform, float z) {
    engine::Vector3 position = transform->localPosition();
    position.z = z;
    transform->SetLocalPosition(position);
}

engine::Canvas* GameUtil::GetRootCanvas(const engine::RectTransform* element) {
    for (; element; element = element->parentRectTransform()) {
        auto* canvas = element->GetComponent<engine::Canvas>();
        if (canvas && canvas->isRootCanvas()) return canvas;
    }
    return nullptr;
}

engine::Rect GameUtil::GetScreenRect(const engine::RectTransform& element, const engine::Camera* camera) {
    std::array<engine::Vector3, 4> corners;
    element.GetWorldCorners(corners);
    return ScreenRectBetween(corners[0], corners[2], camera);
}

engine::Rect GameUtil::GetScreenRect(const engine::Rect& worldRect, const engine::Camera* camera) {
    return ScreenRectBetween({worldRect.xMin(), worldRect.yMin(), 0.0f},
                             {worldRect.xMax(), worldRect.yMax(), 0.0f}, camera);
}

}  // namespace KelvoGame
