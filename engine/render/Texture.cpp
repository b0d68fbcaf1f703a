/*
 * Stores pixels with the top row first while addressing single pixels from the bottom row.
 * IndexOf() does the conversion for both reading and writing.
 */
#include "engine/render/Texture.h"

#include <algorithm>

#include "engine/runtime/Log.h"

namespace engine {
namespace {

int AtLeastOne(int size, const std::string& name) {
    if (size >= 1) return size;
    Log::Error("Texture: size ", size, " of '", name, "' is below 1; using 1");
    return 1;
}

}  // namespace

// Relies on the declaration order: the name is needed by the size errors, and the corrected sizes
// by the pixel count.
Texture::Texture(int width, int height, Color32 fill, std::string name)
    : m_name(std::move(name)),
      m_width(AtLeastOne(width, m_name)),
      m_height(AtLeastOne(height, m_name)),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fill) {}

bool Texture::SetPixels(std::vector<Color32> pixels) {
    if (pixels.size() != m_pixels.size()) {
        Log::Error("Texture: '", m_name, "' takes ", m_pixels.size(), " pixels, not ", pixels.size());
        return false;
    }
    m_pixels = std::move(pixels);
    // Moves the version on at once; SetPixel() does not, so single-pixel edits need a call to
    // Apply() afterwards.
    Apply();
    return true;
}

std::size_t Texture::IndexOf(int x, int y) const {
    const int column = std::clamp(x, 0, m_width - 1);
    // In a picture 4 wide and 4 high, (1, 0) is row 3 from the top, index 3 x 4 + 1 = 13.
    const int rowFromTop = m_height - 1 - std::clamp(y, 0, m_height - 1);
    return static_cast<std::size_t>(rowFromTop) * static_cast<std::size_t>(m_width) +
           static_cast<std::size_t>(column);
}

Color32 Texture::GetPixel(int x, int y) const {
    return m_pixels[IndexOf(x, y)];
}

void Texture::SetPixel(int x, int y, Color32 color) {
    // Tested here because IndexOf() clamps and would recolour an edge pixel instead.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[IndexOf(x, y)] = color;
}

}  // namespace engine
