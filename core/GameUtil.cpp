#include "core/GameUtil.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "core/RecyclableObject.h"
#include "engine/math/Bounds.h"
#include "engine/physics/Collision2D.h"
#include "engine/pool/PoolSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Log.h"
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

constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

enum class TextEncoding { Utf8, Ascii };

std::optional<TextEncoding> EncodingNamed(std::string_view name) {
    const std::string lowered = Lowered(name);
    if (lowered == "utf-8" || lowered == "utf8") return TextEncoding::Utf8;
    if (lowered == "ascii" || lowered == "us-ascii") return TextEncoding::Ascii;
    return std::nullopt;
}

// Whether the bytes are well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

int Base64Value(char c) {
    const std::size_t at = kBase64Alphabet.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

// The bytes of a Base64 text (padded to whole groups of four, as the standard form is).
std::string Base64Bytes(std::string_view base64) {
    if (base64.size() % 4 != 0)
        throw std::invalid_argument("malformed Base64: its length is not a multiple of 4");
    std::string bytes;
    for (std::size_t at = 0; at < base64.size(); at += 4) {
        const bool last = at + 4 == base64.size();
        const int padding = last ? (base64[at + 3] == '=') + (base64[at + 2] == '=') : 0;
        std::uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = base64[at + k];
            const int value = k >= 4 - padding ? (c == '=' ? 0 : -1) : Base64Value(c);
            if (value < 0) throw std::invalid_argument("malformed Base64: a character outside the alphabet");
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        for (int k = 0; k < 3 - padding; ++k)
            bytes.push_back(static_cast<char>((group >> (16 - 8 * k)) & 0xFF));
    }
    return bytes;
}

}  // namespace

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

void GameUtil::DrawGizmosRect(const engine::Rect& rect) {
    DrawGizmosRect(rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax());
}

void GameUtil::DrawGizmosRect(const engine::Bounds& bounds) {
    DrawGizmosRect(bounds.min().x, bounds.min().y, bounds.max().x, bounds.max().y);
}

void GameUtil::DrawGizmosRect(float xMin, float yMin, float xMax, float yMax) {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!render || !render->debugLinesVisible()) return;
    const engine::Color color = engine::Color::green();
    render->DrawDebugLine({xMin, yMin}, {xMin, yMax}, color);
    render->DrawDebugLine({xMin, yMax}, {xMax, yMax}, color);
    render->DrawDebugLine({xMax, yMax}, {xMax, yMin}, color);
    render->DrawDebugLine({xMax, yMin}, {xMin, yMin}, color);
}

std::string GameUtil::GetBackgrondTextPath(int index) {
    return GetStreamAssetFullPath("Level_bg", "bg0" + std::to_string(index) + ".jpg");
}

engine::Rect GameUtil::GetSpriteLocalBound(const engine::SpriteRenderer& renderer) {
    const engine::Sprite* sprite = renderer.sprite().get();
    if (!sprite) return {};
    const engine::Vector2 size = GetSpriteOriginalSize(*sprite);
    const engine::Vector3 centre = renderer.transform()->localPosition();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

bool GameUtil::SetCircleSpriteSize(engine::GameObject* object, float radius) {
    auto* renderer = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (!renderer || !renderer->sprite()) return false;
    const engine::Vector2 size = GetSpriteOriginalSize(*renderer->sprite());
    const float scale = std::min(2.0f * radius / size.y, 2.0f * radius / size.x);
    object->transform()->SetLocalScale({scale, scale, 1.0f});
    return true;
}

engine::ContactPoint2D GameUtil::FindContactPoint(const engine::Collision2D& collision) {
    const std::span<const engine::ContactPoint2D> contacts = collision.contacts();
    const auto own = std::find_if(
        contacts.begin(), contacts.end(),
        [&](const engine::ContactPoint2D& contact) { return contact.collider == collision.collider(); });
    if (own != contacts.end()) return *own;
    return contacts.empty() ? engine::ContactPoint2D{} : contacts.front();
}

Bubble::GameModeType GameUtil::ParseGameModeString(std::string_view text) {
    using Bubble::GameModeType;
    const std::string lowered = Lowered(text);
    if (lowered == "save" || lowered == "classic") return GameModeType::CLASSIC;
    if (lowered == "wheel") return GameModeType::WHEEL;
    if (lowered == "hit") return GameModeType::HIT;
    engine::Log::Error("Unsupported GameMode(", text, ") supplied! Default will be used.");
    return GameModeType::CLASSIC;
}

std::vector<Bubble::GameItem::Type> GameUtil::ParseShopProp(std::string_view text) {
    std::vector<Bubble::GameItem::Type> items;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view piece = text.substr(0, comma);
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (!piece.empty() && error == std::errc{} && end == piece.data() + piece.size())
            items.push_back(static_cast<Bubble::GameItem::Type>(value));
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return items;
}

void GameUtil::ArgumentNotNull(const void* value, std::string_view name) {
    if (value == nullptr) ArgumentException(name);
}

void GameUtil::ArgumentException(std::string_view name) {
    throw std::invalid_argument("argument missing: " + std::string(name));
}

std::string GameUtil::EncodeBase64(std::string_view encoding, std::string_view text) {
    const std::optional<TextEncoding> known = EncodingNamed(encoding);
    if (!known) throw std::invalid_argument("unknown text encoding: " + std::string(encoding));
    std::string bytes(text);
    // ASCII has no letter above 127: such a character is written as '?'.
    if (*known == TextEncoding::Ascii)
        std::replace_if(
            bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; }, '?');
    std::string base64;
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t taken = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k)
            group = (group << 8) | (k < taken ? static_cast<unsigned char>(bytes[at + k]) : 0u);
        for (std::size_t k = 0; k < 4; ++k)
            base64.push_back(k <= taken ? kBase64Alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return base64;
}

std::string GameUtil::DecodeBase64(std::string_view encoding, std::string_view base64) {
    std::string bytes = Base64Bytes(base64);
    const std::optional<TextEncoding> known = EncodingNamed(encoding);
    const bool reads = known == TextEncoding::Utf8 ? IsUtf8(bytes)
                       : known == TextEncoding::Ascii
                           ? std::all_of(bytes.begin(), bytes.end(),
                                         [](char c) { return static_cast<unsigned char>(c) <= 0x7F; })
                           : false;
    return reads ? bytes : std::string(base64);
}

}  // namespace KelvoGame
