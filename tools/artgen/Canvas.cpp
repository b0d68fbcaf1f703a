/*
 * Wraps a cairo image surface as the picture painters draw on, and gets the result out as PNG or
 * JPEG. The constructor pairs the surface with a context, and the destructor releases both.
 * Blurring and JPEG saving bypass cairo and touch the pixel memory directly, so they flush pending
 * drawing first. Failing to write a PNG or to open a JPEG file raises std::runtime_error with the
 * path.
 */
#include "tools/artgen/Canvas.h"

#include <jpeglib.h>
#include <cstdio>

#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools::art {
namespace {

// One pass of a running-sum box blur over every row (or column) of 8-bit channels.
void BoxBlurPass(uint8_t* data, int stride, int width, int height, int radius, bool horizontal) {
    // The same loop serves both directions: step moves along a line and lineStep moves to the next
    // line, both in bytes. A pixel is 4 bytes wide, and a row is stride bytes.
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    const int step = horizontal ? 4 : stride;
    const int lineStep = horizontal ? stride : 4;
    std::vector<uint8_t> line(static_cast<size_t>(length) * 4);
    const int window = radius * 2 + 1;
    for (int l = 0; l < lines; ++l) {
        uint8_t* base = data + static_cast<ptrdiff_t>(l) * lineStep;
        // The line is copied first because results overwrite the pixels in place, while the sum
        // still needs the old values behind the current one.
        for (int i = 0; i < length; ++i)
            std::memcpy(&line[static_cast<size_t>(i) * 4], base + i * step, 4);
        for (int c = 0; c < 4; ++c) {
            int sum = 0;
            // Pixels beyond the ends count as zero, so colour and alpha fade out towards the
            // picture's border.
            auto at = [&](int i) { return i < 0 || i >= length ? 0 : line[static_cast<size_t>(i) * 4 + c]; };
            for (int i = -radius; i <= radius; ++i)
                sum += at(i);
            for (int i = 0; i < length; ++i) {
                base[i * step + c] = static_cast<uint8_t>(sum / window);
                // Slides the window by adding the entering value and dropping the leaving one, so
                // the cost does not grow with the radius. With radius 1, the values 0, 90, 0 give
                // sums of 90, 90, 90 and become 30, 30, 30.
                sum += at(i + radius + 1) - at(i - radius);
            }
        }
    }
}

}  // namespace

Canvas::Canvas(int width, int height)
    : m_width(width),
      m_height(height),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      m_cr(cairo_create(m_surface)) {
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas() {
    // The context goes first, as it was created on the surface and draws into it.
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

void Canvas::Blur(int radius) {
    if (radius <= 0) return;
    cairo_surface_flush(m_surface);
    uint8_t* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);
    // Three box passes approach a Gaussian closely enough for shadows.
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlurPass(data, stride, m_width, m_height, radius, true);
        BoxBlurPass(data, stride, m_width, m_height, radius, false);
    }
    // Tells cairo that the pixels changed behind its back, so later drawing does not rely on stale
    // copies.
    cairo_surface_mark_dirty(m_surface);
}

void Canvas::SavePng(const std::filesystem::path& path) const {
    cairo_surface_flush(m_surface);
    if (cairo_surface_write_to_png(m_surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + path.string());
}

void Canvas::SaveJpeg(const std::filesystem::path& path, int quality) const {
    cairo_surface_flush(m_surface);
    const uint8_t* data = cairo_image_surface_get_data(m_surface);
    const int stride = cairo_image_surface_get_stride(m_surface);

    // The pointer closes the file on return, after jpeg_finish_compress has written the remaining
    // data.
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path.string());

    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file.get());
    info.image_width = static_cast<JDIMENSION>(m_width);
    info.image_height = static_cast<JDIMENSION>(m_height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set before. Quality comes after,
    // because the defaults would reset it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);

    // Cairo keeps native-endian 0xAARRGGBB words; the opaque pictures need no unpremultiplying.
    std::vector<JSAMPLE> row(static_cast<size_t>(m_width) * 3);
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
        const auto* pixels =
            reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(info.next_scanline) * stride);
        for (int x = 0; x < m_width; ++x) {
            // Shifting the whole word makes byte order irrelevant: 0xFF204060 yields red 0x20,
            // green 0x40 and blue 0x60.
            const uint32_t p = pixels[x];
            row[static_cast<size_t>(x) * 3 + 0] = static_cast<JSAMPLE>((p >> 16) & 0xFF);
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<JSAMPLE>((p >> 8) & 0xFF);
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<JSAMPLE>(p & 0xFF);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
}

}  // namespace tools::art
