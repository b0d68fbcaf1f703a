#pragma once
#include <memory>

#include "engine/render/ImageDecoder.h"

namespace engine {

class SdlLibraries;

// Decodes PNG and JPEG files through SDL_image into RGBA textures.
class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();
    ~SdlImageDecoder() override;

    std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name) const override;

private:
    std::shared_ptr<SdlLibraries> m_libraries;
};

}  // namespace engine
