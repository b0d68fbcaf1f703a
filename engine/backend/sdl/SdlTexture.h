#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include <SDL.h>

#include "engine/render/Texture.h"

namespace engine {

class SdlDisplay;

// The GPU copy of a texture, kept in the texture's backend slot: made at its first draw, refreshed
// when the texture's version moves on, and with grey-scale copies made on the CPU at the grey amounts
// asked for. It frees its SDL textures only while their renderer lives (destroying the renderer frees
// them itself).
class SdlTexture : public Texture::BackendData {
public:
    // Grey amounts are rounded to this many steps, so an animated amount makes a bounded set of copies.
    static constexpr int kGreySteps = 16;

    ~SdlTexture() override;

    // The copy of `texture` drawn on `display`; null when it cannot be made (logged).
    static SDL_Texture* Of(const Texture& texture, const std::shared_ptr<SdlDisplay>& display);
    // The copy turned towards grey by `amount` (0 none, 1 fully grey).
    static SDL_Texture* GreyOf(const Texture& texture, float amount,
                               const std::shared_ptr<SdlDisplay>& display);

private:
    SdlTexture(const Texture& texture, const std::shared_ptr<SdlDisplay>& display);

    // The data in `texture`'s slot for `display`, made or refreshed as needed.
    static SdlTexture* For(const Texture& texture, const std::shared_ptr<SdlDisplay>& display);
    SDL_Texture* Upload(const Texture& texture, float grey) const;
    void Release();

    std::weak_ptr<SdlDisplay> m_display;
    SDL_Renderer* m_renderer = nullptr;
    std::uint64_t m_version = 0;
    // A copy that could not be made is not tried again until the pixels change, nor logged again.
    SDL_Texture* m_plain = nullptr;
    bool m_plainFailed = false;
    std::map<int, SDL_Texture*> m_greys;  // by step; null where it could not be made
};

}  // namespace engine
