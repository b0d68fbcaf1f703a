#pragma once
#include <optional>

#include "engine/render/ImageDecoder.h"

namespace engine {

// The headless decoder: it reads only the picture's size from a PNG or JPEG header and makes a
// plain grey placeholder of that size (logged), so layouts that depend on picture sizes come out as
// in a window. A file it cannot size gets a placeholder of kFallbackSize; bytes that are no PNG or
// JPEG at all give no texture, as a real decoder would.
class NullImageDecoder : public ImageDecoder {
public:
    static constexpr int kFallbackSize = 64;
    static constexpr Color32 kPlaceholderColor{128, 128, 128, 255};

    std::shared_ptr<Texture> Decode(std::string_view bytes, const std::string& name) const override;

    struct Size {
        int width = 0;
        int height = 0;
    };
    // The size in a PNG header (IHDR) or a JPEG frame header (SOFn); none when it has none.
    static std::optional<Size> ReadSize(std::string_view bytes);
    static bool IsPng(std::string_view bytes);
    static bool IsJpeg(std::string_view bytes);
};

}  // namespace engine
