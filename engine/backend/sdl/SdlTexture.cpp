/*
 * Keeps the SDL copies of an engine texture, one plain and one per grey step, in the texture's own
 * backend data. Of and GreyOf go through For, which discards copies of another display or an older
 * version, and then upload what is missing.
 */
#include "engine/backend/sdl/SdlTexture.h"

#include <algorithm>
#include <vector>

#include "engine/backend/sdl/SdlDisplay.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Log.h"

namespace engine {
namespace {

std::vector<Color32> Greyed(const std::vector<Color32>& pixels, float amount) {
    std::vector<Color32> grey(pixels.size());
    std::transform(pixels.begin(), pixels.end(), grey.begin(), [amount](Color32 p) {
        const Color c = p.ToColor();
        const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
        return Color32::From(Color::Lerp(c, {luminance, luminance, luminance, c.a}, amount));
    });
    return grey;
}

}  // namespace

SdlTexture::SdlTexture(const Texture& texture, const std::shared_ptr<SdlDisplay>& display)
    : m_display(display), m_renderer(display->renderer()), m_version(texture.version()) {}

SdlTexture::~SdlTexture() {
    Release();
}

// With the display gone the pointers are only forgotten, because SDL frees a renderer's textures
// along with it. Clearing the failed flag gives changed pixels a new try.
void SdlTexture::Release() {
    if (!m_display.expired()) {
        if (m_plain) SDL_DestroyTexture(m_plain);
        for (auto& [step, grey] : m_greys)
            if (grey) SDL_DestroyTexture(grey);
    }
    m_plain = nullptr;
    m_plainFailed = false;
    m_greys.clear();
}

SdlTexture* SdlTexture::For(const Texture& texture, const std::shared_ptr<SdlDisplay>& display) {
    auto* data = dynamic_cast<SdlTexture*>(texture.backendData());
    // There is one slot per texture, so drawing it on a second display replaces the first one's
    // copies.
    if (!data || data->m_display.lock() != display) {
        texture.SetBackendData(std::unique_ptr<SdlTexture>(new SdlTexture(texture, display)));
        return static_cast<SdlTexture*>(texture.backendData());
    }
    if (data->m_version != texture.version()) {
        data->Release();
        data->m_version = texture.version();
    }
    return data;
}

SDL_Texture* SdlTexture::Upload(const Texture& texture, float grey) const {
    SDL_Texture* copy = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          texture.width(), texture.height());
    if (!copy) {
        Log::Error("SdlRenderer: cannot make a GPU copy of the texture \"", texture.name(), "\" (",
                   texture.width(), " x ", texture.height(), "): ", SDL_GetError());
        return nullptr;
    }
    const int pitch = texture.width() * static_cast<int>(sizeof(Color32));
    if (grey > 0.0f)
        SDL_UpdateTexture(copy, nullptr, Greyed(texture.pixels(), grey).data(), pitch);
    else
        SDL_UpdateTexture(copy, nullptr, texture.pixels().data(), pitch);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    return copy;
}

SDL_Texture* SdlTexture::Of(const Texture& texture, const std::shared_ptr<SdlDisplay>& display) {
    SdlTexture* data = For(texture, display);
    if (!data->m_plain && !data->m_plainFailed) {
        data->m_plain = data->Upload(texture, 0.0f);
        // Remembered so that a failing texture is tried and logged once, not at each draw.
        data->m_plainFailed = !data->m_plain;
    }
    return data->m_plain;
}

SDL_Texture* SdlTexture::GreyOf(const Texture& texture, float amount,
                                const std::shared_ptr<SdlDisplay>& display) {
    // Rounding to steps limits how many copies a gradual fade can create; below half a step the
    // plain copy serves.
    const int step = Mathf::RoundToInt(Mathf::Clamp01(amount) * kGreySteps);
    if (step == 0) return Of(texture, display);
    SdlTexture* data = For(texture, display);
    const auto [grey, added] = data->m_greys.try_emplace(step, nullptr);
    // A failed upload leaves a null entry, which also stops further tries until Release.
    if (added) grey->second = data->Upload(texture, static_cast<float>(step) / kGreySteps);
    return grey->second;
}

}  // namespace engine
