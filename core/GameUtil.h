#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/GameItem.h"
#include "board/GameModeType.h"
#include "board/HexPoint.h"
#include "board/Vector2Int.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
struct Bounds;
class Camera;
class Canvas;
class Collision2D;
class GameObject;
class RectTransform;
class Sprite;
class SpriteRenderer;
class Transform;
struct ContactPoint2D;
}  // namespace engine

namespace KelvoGame {

// Static helpers shared across the game.
class GameUtil {
public:
    GameUtil() = delete;

    // Even rows, negative ones included, are the long rows of 11 cells; odd rows hold 10, half a cell right.
    static bool IsLongRow(int y) { return (y & 1) == 0; }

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

    // The outline of a world rectangle (left, top, right and bottom edge at depth 0) on the debug lines,
    // which are drawn only while the debug view is on.
    static void DrawGizmosRect(const engine::Rect& rect);
    static void DrawGizmosRect(const engine::Bounds& bounds);
    static void DrawGizmosRect(float xMin, float yMin, float xMax, float yMax);

    // The numbered level background picture "Level_bg/bg0<index>.jpg" of the read-only asset folder.
    static std::string GetBackgrondTextPath(int index);
    // A rectangle of the sprite's world size centred on the renderer's local position; empty without a
    // sprite.
    static engine::Rect GetSpriteLocalBound(const engine::SpriteRenderer& renderer);
    // Scales the object's sprite to fit a circle of `radius`; false when the object shows no sprite.
    static bool SetCircleSpriteSize(engine::GameObject* object, float radius);
    // The first contact made by the collision's own collider, else the first contact.
    static engine::ContactPoint2D FindContactPoint(const engine::Collision2D& collision);

    // "save" and the mode names, any letter case; anything else is logged and read as CLASSIC.
    static Bubble::GameModeType ParseGameModeString(std::string_view text);
    // Comma-separated item numbers; empty and non-numeric pieces are skipped.
    static std::vector<Bubble::GameItem::Type> ParseShopProp(std::string_view text);

    // Both throw std::invalid_argument naming the parameter: a missing argument is a programming error.
    static void ArgumentNotNull(const void* value, std::string_view name);
    [[noreturn]] static void ArgumentException(std::string_view name);

    // Base64 of the text's bytes in the named encoding ("utf-8" or "ascii", any letter case); an unknown
    // encoding throws std::invalid_argument.
    static std::string EncodeBase64(std::string_view encoding, std::string_view text);
    // Malformed Base64 throws std::invalid_argument; bytes that do not read in the encoding (or an unknown
    // encoding) give the input back unchanged.
    static std::string DecodeBase64(std::string_view encoding, std::string_view base64);
};

}  // namespace KelvoGame
