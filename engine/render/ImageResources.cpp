/*
 * Loads pictures by Resources path and shares them while somebody still holds them. A path is
 * resolved to a file, the file's full path is looked up among the live textures or sprites, and
 * only a miss reads and decodes. Both caches hold weak pointers, so they never keep a picture
 * alive themselves; the callers' shared pointers decide its lifetime.
 */
#include "engine/render/ImageResources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/render/ImageDecoder.h"
#include "engine/runtime/Log.h"
#include "engine/storage/AssetFolder.h"
#include "engine/storage/FileReadOperation.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

// Keyed by the file's full path, so a test that moves the asset folder never sees another folder's picture.
template <typename T>
class InUse {
public:
    // An entry whose picture has been freed locks to null, so callers see it just like a missing
    // one and load again.
    std::shared_ptr<T> Find(const std::string& key) const {
        const auto it = m_items.find(key);
        return it == m_items.end() ? nullptr : it->second.lock();
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(std::count_if(
            m_items.begin(), m_items.end(), [](const auto& entry) { return !entry.second.expired(); }));
    }
    // Expired entries are swept out only here, so dead keys may linger until the next new picture
    // is kept. That is why Count has to skip them.
    void Keep(const std::string& key, const std::shared_ptr<T>& item) {
        std::erase_if(m_items, [](const auto& entry) { return entry.second.expired(); });
        m_items[key] = item;
    }

private:
    std::map<std::string, std::weak_ptr<T>> m_items;
};

InUse<Texture>& Textures() {
    static InUse<Texture> textures;
    return textures;
}

InUse<Sprite>& Sprites() {
    static InUse<Sprite> sprites;
    return sprites;
}

// The order of the extensions matters: when both files exist, the .png wins.
std::optional<std::filesystem::path> FindPictureQuietly(std::string_view path) {
    for (const char* extension : {".png", ".jpg"})
        if (auto file = Resources::FindFile(path, extension)) return file;
    return std::nullopt;
}

std::optional<std::filesystem::path> FindPicture(std::string_view path) {
    if (auto file = FindPictureQuietly(path)) return file;
    Log::Error("ImageResources: no picture \"", path, "\" (.png or .jpg) in ",
               AssetFolder::ResourcesPath().string());
    return std::nullopt;
}

// The texture of a picture file found under Resources; `path` names it in logs and on the texture.
std::shared_ptr<Texture> LoadFile(const std::filesystem::path& file, std::string_view path) {
    const std::string key = file.string();
    if (std::shared_ptr<Texture> kept = Textures().Find(key)) return kept;
    const FileReadOperation::Result read = FileReadOperation::ReadAll(file);
    if (!read.ok) {
        Log::Error("ImageResources: cannot read ", key, ": ", read.error);
        return nullptr;
    }
    std::shared_ptr<Texture> texture = ImageDecoder::Current().Decode(read.bytes, std::string(path));
    // A failed decode is not remembered, so the next request reads the file and tries again.
    if (texture) Textures().Keep(key, texture);
    return texture;
}

}  // namespace

std::shared_ptr<Texture> ImageResources::LoadTexture(std::string_view path) {
    const std::optional<std::filesystem::path> file = FindPicture(path);
    return file ? LoadFile(*file, path) : nullptr;
}

std::shared_ptr<Sprite> ImageResources::LoadSprite(std::string_view path) {
    const std::optional<std::filesystem::path> file = FindPicture(path);
    if (!file) return nullptr;
    const std::string key = file->string();
    // Sprites are looked up before textures. If the sprite is gone but its texture is still held,
    // LoadFile returns that texture and only the sprite is made anew.
    if (std::shared_ptr<Sprite> kept = Sprites().Find(key)) return kept;
    std::shared_ptr<Texture> texture = LoadFile(*file, path);
    if (!texture) return nullptr;
    std::shared_ptr<Sprite> sprite = Sprite::Create(std::move(texture));
    // "Sprites/Balloon_1" names the sprite "Balloon_1", while a texture decoded here is given the
    // whole path.
    sprite->SetName(std::filesystem::path(path).filename().string());
    Sprites().Keep(key, sprite);
    return sprite;
}

// Uses the quiet search, so asking about a picture that does not exist logs no error and just
// answers false.
bool ImageResources::InUse(std::string_view path) {
    const std::optional<std::filesystem::path> file = FindPictureQuietly(path);
    return file && Textures().Find(file->string()) != nullptr;
}

std::size_t ImageResources::TexturesInUse() {
    return Textures().Count();
}

}  // namespace engine
