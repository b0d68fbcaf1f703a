#pragma once
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/backend/sdl/SdlTextCache.h"
#include "engine/backend/sdl/SdlTextMeasure.h"
#include "engine/render/IRenderer.h"

namespace engine {

class SdlDisplay;
class SdlFonts;

// Draws the frame's views through SDL's renderer, on a window or offscreen: quads and meshes as
// geometry (rotated, tinted, with their material's effect), text through SDL_ttf, UI masks as clip
// rectangles. Items in a row that share a texture and a blend mode go to SDL as one geometry call.
class SdlRenderer : public IRenderer {
public:
    SdlRenderer(std::shared_ptr<SdlDisplay> display, std::shared_ptr<SdlFonts> fonts);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() override;

    void BeginFrame() override;
    void BeginView(const RenderView& view) override;
    void DrawQuad(const QuadItem& quad) override;
    void DrawMesh(const MeshItem& mesh) override;
    void DrawText(const TextItem& text) override;
    void DrawUiTriangles(std::span<const UiDrawList::Vertex> vertices, std::span<const std::uint32_t> indices,
                         const Texture* texture, const Material* material) override;
    void SetClipRect(const std::optional<Rect>& worldRect) override;
    void EndView() override;
    void EndFrame() override;
    bool SaveFrame(const std::filesystem::path& file) override;

private:
    // How an item's material makes it look: the texture to draw and how, the tint on its vertices,
    // and for the two-texture blend a second texture drawn over it at `overlayAlpha`.
    struct Look {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
        Color tint;
        SDL_Texture* overlay = nullptr;
        float overlayAlpha = 0.0f;
        bool visible = true;  // false when the texture could not be made
    };

    Look LookOf(const Texture* texture, const Material* material, Color tint) const;
    SDL_FPoint ToPixels(Vector2 world) const;
    // Adds triangles to the batch, drawing the batch first when the texture or blend mode differ.
    void Append(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                const int* indices, int indexCount);
    void AppendQuad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<Vector2, 4>& corners,
                    const std::array<Vector2, 4>& uvs, Color tint);
    // UI triangles of `vertices` by m_uiIndices.
    void AppendUi(SDL_Texture* texture, SDL_BlendMode blend, const std::vector<SDL_Vertex>& vertices);
    // SDL's software renderer fills triangles pixel by pixel, many times slower than it copies
    // rectangles; so there an upright quad (nearly every sprite and UI piece) is copied as a
    // rectangle. False when the quad is no such rectangle.
    bool CopyRectangle(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&quad)[4]);
    void Flush();
    // The view's viewport, cut to the mask when one is set.
    void ApplyClip();

    std::shared_ptr<SdlDisplay> m_display;
    SDL_Renderer* m_renderer;
    bool m_software = false;
    SdlTextMeasure m_measure;
    SdlTextCache m_text;

    // The current view: its world rectangle and its viewport in pixels (SDL's, from the top).
    Rect m_world;
    SDL_FRect m_viewport{};
    std::optional<Rect> m_mask;
    bool m_clippedAway = false;  // the mask leaves nothing of the viewport

    SDL_Texture* m_batchTexture = nullptr;
    SDL_BlendMode m_batchBlend = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<SDL_Vertex> m_meshVertices;  // kept for its capacity
    std::vector<int> m_uiIndices;            // likewise
};

}  // namespace engine
