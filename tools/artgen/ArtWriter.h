#pragma once
#include <filesystem>
#include <string>

#include "tools/artgen/Canvas.h"

namespace tools::art {

// Knows where the game looks for art: sprites by resource path under Resources/ (PNG), pictures read
// as files under StreamingAssets/ (JPEG, named as the game names them).
class ArtWriter {
public:
    explicit ArtWriter(std::filesystem::path root) : m_root(std::move(root)) {}

    // "Sprites/Bubbles/bubble_red" becomes Resources/Sprites/Bubbles/bubble_red.png.
    void Sprite(const std::string& resourcePath, const Canvas& canvas);
    // Draws a sprite with `paint(cr, width, height)` and writes it as above.
    template <class Paint>
    void Sprite(const std::string& resourcePath, int width, int height, Paint&& paint) {
        Canvas canvas(width, height);
        paint(canvas.cr(), static_cast<double>(width), static_cast<double>(height));
        Sprite(resourcePath, canvas);
    }
    // "MainMenu/menu_scene.jpg" becomes StreamingAssets/MainMenu/menu_scene.jpg.
    void Picture(const std::string& assetPath, const Canvas& canvas);

    int written() const { return m_written; }

private:
    std::filesystem::path Prepare(const std::filesystem::path& path);

    std::filesystem::path m_root;
    int m_written = 0;
};

}  // namespace tools::art
