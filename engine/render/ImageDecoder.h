#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

// Turns the bytes of an image file (PNG, JPEG) into a texture. The engine core decodes nothing
// itself: the window backend installs a real decoder at start-up; headless runs keep the null one.
class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;

    // A texture named `name`, or null when the bytes are no picture it can read (logged).
    virtual std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name) const = 0;

    static const ImageDecoder& Current();
    // Not owned, and must outlive its use; null brings the null decoder back.
    static void Install(const ImageDecoder* decoder);
};

}  // namespace engine
