/*
 * Saves canvases below the art root, sprites as PNG and pictures as JPEG.
 */
#include "tools/artgen/ArtWriter.h"

namespace tools::art {

namespace {
constexpr int kJpegQuality = 90;
}

void ArtWriter::Sprite(const std::string& resourcePath, const Canvas& canvas) {
    canvas.SavePng(Prepare(m_root / "Resources" / (resourcePath + ".png")));
}

void ArtWriter::Picture(const std::string& assetPath, const Canvas& canvas) {
    canvas.SaveJpeg(Prepare(m_root / "StreamingAssets" / assetPath), kJpegQuality);
}

// Must run before the save, which needs the folder; the file is counted here, ahead of the
// writing.
std::filesystem::path ArtWriter::Prepare(const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    ++m_written;
    return path;
}

}  // namespace tools::art
