/*
 * Decodes picture bytes from memory with SDL_image, converts them to RGBA and copies them into a
 * Texture. Failure at either step is logged and gives null.
 */
#include "engine/backend/sdl/SdlImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/runtime/Log.h"

namespace engine {

SdlImageDecoder::SdlImageDecoder() : m_libraries(SdlLibraries::Acquire()) {}

SdlImageDecoder::~SdlImageDecoder() = default;

std::shared_ptr<Texture> SdlImageDecoder::Decode(std::string_view bytes, const std::string& name) const {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // With freesrc set, SDL_image closes the stream whether or not decoding succeeds, so it must
    // not be closed again here.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, /*freesrc=*/1) : nullptr;
    if (!decoded) {
        Log::Error("SdlImageDecoder: cannot decode \"", name, "\": ", IMG_GetError());
        return nullptr;
    }
    // RGBA32 is the byte order of Color32 whatever the machine's endianness.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made its own surface, so the decoded one is freed before the check and
    // neither path leaks it.
    SDL_FreeSurface(decoded);
    if (!rgba) {
        Log::Error("SdlImageDecoder: cannot convert \"", name, "\" to RGBA: ", SDL_GetError());
        return nullptr;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * sizeof(Color32);
    std::vector<Color32> pixels(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // Copied row by row because SDL may pad rows: a picture 3 pixels wide has 12 bytes of pixels a
    // row, but its pitch may be larger. The vector has no padding.
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(rgba->w),
                    static_cast<const char*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_shared<Texture>(rgba->w, rgba->h, Color32{}, name);
    SDL_FreeSurface(rgba);
    texture->SetPixels(std::move(pixels));
    return texture;
}

}  // namespace engine
