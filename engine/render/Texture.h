#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A picture in memory: RGBA pixels on the CPU side, plus a slot where the backend keeps its own copy
// (a GPU texture) made on first draw. Shared by the sprites and materials that show it.
class Texture {
public:
    // What a backend keeps for a texture; the texture owns it and drops it with itself.
    class BackendData {
    public:
        virtual ~BackendData() = default;
    };

    // `width` x `height` pixels of `fill`; a size below 1 becomes 1, with an error.
    Texture(int width, int height, Color32 fill = {255, 255, 255, 255}, std::string name = {});
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Rows from the top, the way image files and backends store them.
    const std::vector<Color32>& pixels() const { return m_pixels; }
    // Replaces every pixel (rows from the top); refused, with an error, when the count is not width x height.
    bool SetPixels(std::vector<Color32> pixels);
    // y counts from the bottom row, as texture coordinates do; outside the picture the nearest edge pixel.
    Color32 GetPixel(int x, int y) const;
    // Outside the picture nothing changes.
    void SetPixel(int x, int y, Color32 color);
    // Tells the backend that pixels changed: it refreshes its copy when the version moved on.
    void Apply() { ++m_version; }
    std::uint64_t version() const { return m_version; }

    BackendData* backendData() const { return m_backendData.get(); }
    // Const: the backend fills the slot while drawing, through the const textures of a draw list.
    void SetBackendData(std::unique_ptr<BackendData> data) const { m_backendData = std::move(data); }

private:
    std::size_t IndexOf(int x, int y) const;

    std::string m_name;
    int m_width;
    int m_height;
    std::vector<Color32> m_pixels;
    std::uint64_t m_version = 1;
    mutable std::unique_ptr<BackendData> m_backendData;
};

}  // namespace engine
