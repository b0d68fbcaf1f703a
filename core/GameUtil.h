#pragma once
#include <string>

#include "board/HexPoint.h"
#include "board/Vector2Int.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Canvas;
class GameObject;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace KelvoGame {

// Static helpers shared across the game.
class GameUtil {
public:
    GameUtil() = delete;

    // Even rows, negative ones included, are the long rows of 11 cells; odd rows hold 10, half a cell right.
    static bool IsLongRow(int y);

    // Offset column = x + floor(y / 2), so every row's columns start at the board's left edge.
    static Bubble::Vector2Int HexPointToOffsetPoint(Bubble::HexPoint p);
    static void HexPointToOffsetPoint(int x, int y, int& column, int& row);
    static Bubble::HexPoint OffsetPointToHexPoint(Bubble::Vector2Int p);
    static Bubble::HexPoint OffsetPointToHexPoint(int column, int row);
    static void OffsetPointToHexPoint(int column, int row, int& x, int& y);

    // Destroys every pool whose template is a pooled entity (RecyclableObject), after clearing the pool
    // stored on its template, so that the next play scene makes its pools afresh. Pools of plain
    // templates stay.
    static void DestroyAllRecycleObjectPool();

    // 1 for the levels played at night (numbers ending in 0, 4, 5 or 9), else 0: the index of the
    // background picture. Below zero only numbers ending in 0 are night levels.
    static int IsNightByLevelName(int level);
    // The file `fileName` in `folder` of the read-only asset folder, as a plain path.
    static std::string GetStreamAssetFullPath(const std::string& folder, const std::string& fileName);

    // The sprite's picture in world units at scale 1.
    static engine::Vector2 GetSpriteOriginalSize(const engine::Sprite& sprite);

    // The object and all its descendants; every caller wants the whole tree, so `recursive` is not read.
    static void SetObjectLayer(engine::GameObject* object, int layer, bool recursive);
    static void SetLocalZ(engine::Transform* transform, float z);

    // The first root canvas on the element or its UI parents; null once the walk meets an object that is
    // not a UI element, or the top.
    static engine::Canvas* GetRootCanvas(const engine::RectTransform* element);

    // The screen rectangle in pixels, from the camera's screen points of the bottom-left and top-right
    // corners. Without a camera (an overlay canvas has none) world units are already pixels.
    static engine::Rect GetScreenRect(const engine::RectTransform& element, const engine::Camera* camera);
    static engine::Rect GetScreenRect(const engine::Rect& worldRect, const engine::Camera* camera);
};

}  // namespace KelvoGame
