#pragma once
#include <cairo.h>

#include <filesystem>

namespace tools::art {

// One ARGB picture and its cairo context; the unit every painter draws into.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }

    // Softens the whole picture (premultiplied channels, so edges stay clean); used for shadows and glows.
    void Blur(int radius);

    void SavePng(const std::filesystem::path& path) const;
    // Pictures streamed as files are JPEG; alpha is dropped onto black, so they are drawn opaque.
    void SaveJpeg(const std::filesystem::path& path, int quality) const;

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

}  // namespace tools::art
