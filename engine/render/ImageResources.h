#pragma once
#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

// Pictures shipped under the asset folder's `Resources/`, by path without extension
// ("Sprites/Balloon_1"): `<path>.png`, else `<path>.jpg`. Read and decoded at once; while a picture
// is in use, loading it again gives the same texture or sprite.
class ImageResources {
public:
    // Null when there is no such picture or it cannot be decoded (logged).
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // A sprite of the whole picture, pivot at its centre, at the default pixels per unit.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Whether the picture at `path` is held in memory now: something still holds its texture.
    static bool InUse(std::string_view path);
    // How many pictures are held in memory now.
    static std::size_t TexturesInUse();
};

}  // namespace engine
