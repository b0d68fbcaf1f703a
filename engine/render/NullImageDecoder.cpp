/*
 * Tells PNG from JPEG by the leading bytes, reads width and height from the header without
 * decoding pixels, and makes a one-colour texture of that size. Decode refuses bytes of neither
 * format first, then asks ReadSize, which hands over to the parser for the format. The parsers
 * check lengths before they read, because the byte helpers do not.
 */
#include "engine/render/NullImageDecoder.h"

#include <cstdint>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
// Pictures larger than this in a header are taken for a broken header.
constexpr std::uint32_t kLargestSide = 16384;

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
    // Goes through uint8_t because char may be signed: 0xFF would otherwise widen to 0xFFFFFFFF
    // and spoil the shifts and comparisons.
    return static_cast<std::uint8_t>(bytes[at]);
}

std::uint32_t BigEndian16(std::string_view bytes, std::size_t at) {
    // The high byte comes first: 0x01 0x2C gives 256 + 44 = 300.
    return (Byte(bytes, at) << 8) | Byte(bytes, at + 1);
}

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    return (BigEndian16(bytes, at) << 16) | BigEndian16(bytes, at + 2);
}

std::optional<NullImageDecoder::Size> Checked(std::uint32_t width, std::uint32_t height) {
    // The upper limit also keeps the casts to int below from overflowing.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return NullImageDecoder::Size{static_cast<int>(width), static_cast<int>(height)};
}

// The signature is followed by the IHDR chunk: length, "IHDR", width, height.
std::optional<NullImageDecoder::Size> PngSize(std::string_view bytes) {
    // Eight signature bytes, four of length and four of type put the width at 16 and the height at
    // 20, ending at byte 24.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    return Checked(BigEndian32(bytes, 16), BigEndian32(bytes, 20));
}

// Walks the marker segments up to the first frame header (SOF0..SOF15 without DHT, JPG and DAC).
std::optional<NullImageDecoder::Size> JpegSize(std::string_view bytes) {
    // Starts behind the two-byte start marker that IsJpeg has matched.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (Byte(bytes, at) != 0xFF) return std::nullopt;
        const std::uint32_t marker = Byte(bytes, at + 1);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        const std::uint32_t length = BigEndian16(bytes, at + 2);
        const bool frameHeader =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader) {
            // From the marker on: two bytes of marker, two of length, one of precision, then
            // height at 5 and width at 7, so nine bytes are needed.
            if (at + 9 > bytes.size()) return std::nullopt;
            return Checked(BigEndian16(bytes, at + 7), BigEndian16(bytes, at + 5));
        }
        if (marker == 0xD9 || marker == 0xDA || length < 2)
            return std::nullopt;  // end or scan before a frame
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

bool NullImageDecoder::IsPng(std::string_view bytes) {
    return bytes.substr(0, kPngSignature.size()) == kPngSignature;
}

bool NullImageDecoder::IsJpeg(std::string_view bytes) {
    return bytes.size() >= 3 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8 && Byte(bytes, 2) == 0xFF;
}

std::optional<NullImageDecoder::Size> NullImageDecoder::ReadSize(std::string_view bytes) {
    if (IsPng(bytes)) return PngSize(bytes);
    if (IsJpeg(bytes)) return JpegSize(bytes);
    return std::nullopt;
}

std::shared_ptr<Texture> NullImageDecoder::Decode(std::string_view bytes, const std::string& name) const {
    if (!IsPng(bytes) && !IsJpeg(bytes)) {
        Log::Error("NullImageDecoder: '", name, "' is no PNG or JPEG picture");
        return nullptr;
    }
    Size size{kFallbackSize, kFallbackSize};
    if (const std::optional<Size> read = ReadSize(bytes)) {
        size = *read;
    } else {
        Log::Warning("NullImageDecoder: no size in the header of '", name, "'");
    }
    Log::Info("NullImageDecoder: a ", size.width, "x", size.height, " placeholder stands in for '", name,
              "'");
    return std::make_shared<Texture>(size.width, size.height, kPlaceholderColor, name);
}

}  // namespace engine
