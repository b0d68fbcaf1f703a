/*
 * Turns world-space items into SDL draw calls. A view sets the world rectangle, viewport and clip;
 * each item then gets a look from its material, has its points mapped to pixels and lands in a
 * batch that is drawn when the texture, blend mode or clip changes. On SDL's software renderer
 * upright rectangles skip the batch and are copied directly, after a flush that keeps the painting
 * order. Calls are expected as BeginFrame, then BeginView, draws and EndView for each view, then
 * EndFrame.
 */
#include "engine/backend/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/backend/sdl/SdlDisplay.h"
#include "engine/backend/sdl/SdlFonts.h"
#include "engine/backend/sdl/SdlTexture.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextBlock.h"

namespace engine {
namespace {

// Text is drawn from glyphs of the size it has on screen, so scaled-up UI text stays sharp; this keeps
// a huge scale from asking the font for absurd sizes.
constexpr int kMaxTextPixels = 256;

SDL_Color ToSdl(Color c) {
    const Color32 q = Color32::From(c);
    return {q.r, q.g, q.b, q.a};
}

// The weights add up to 1, so white stays white, and alpha is kept. Pure red at amount 1 becomes
// 0.299 in each channel; at 0.5 it is halfway there, about (0.65, 0.15, 0.15).
Color Desaturated(Color c, float amount) {
    const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return Color::Lerp(c, {luminance, luminance, luminance, c.a}, amount);
}

struct EffectProperties {
    int effectAmount = Shader::PropertyToID("_EffectAmount");
    int alpha = Shader::PropertyToID("_Alpha");
    int secondTexture = Shader::PropertyToID("_Tex2");
    int blend = Shader::PropertyToID("_T");
    int fireIntensity = Shader::PropertyToID("_Value2");
};

// The names are turned into ids once, on the first call, and not for each item drawn.
const EffectProperties& Properties() {
    static const EffectProperties properties;
    return properties;
}

}  // namespace

// `fonts` is copied into m_measure before m_text moves it away, which relies on the members'
// declaration order. The renderer is likewise read from m_display, because the parameter has been
// moved from by then.
SdlRenderer::SdlRenderer(std::shared_ptr<SdlDisplay> display, std::shared_ptr<SdlFonts> fonts)
    : m_display(std::move(display)),
      m_renderer(m_display->renderer()),
      m_measure(fonts),
      m_text(m_renderer, std::move(fonts)) {
    SDL_RendererInfo info;
    // If SDL can't describe the renderer it counts as not software, and everything goes through
    // the geometry path.
    m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Members go in reverse order, so m_text destroys its textures while m_display is still held.
SdlRenderer::~SdlRenderer() = default;

// Parts of the window that no view covers stay black. The batch isn't touched here; EndFrame has
// already emptied it.
void SdlRenderer::BeginFrame() {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_renderer);
}

void SdlRenderer::BeginView(const RenderView& view) {
    // Batched vertices are already in pixels of the previous view and belong under its clip, so
    // they are drawn before either changes.
    Flush();
    const float width = static_cast<float>(m_display->width());
    const float height = static_cast<float>(m_display->height());
    m_world = view.WorldRect();
    // The view's rect is in fractions of the display from the bottom-left, while SDL counts from
    // the top. On a display 600 high, a view with y 0.5 and height 0.5 gets top (1 - 1) * 600 = 0
    // and height 300.
    m_viewport = {std::round(view.rect.x * width), std::round((1.0f - view.rect.yMax()) * height),
                  std::round(view.rect.width * width), std::round(view.rect.height * height)};
    // A mask belongs to one view. It is dropped before ApplyClip, which reads m_viewport and
    // m_mask, so both must be up to date by now.
    m_mask.reset();
    ApplyClip();
    if (view.clear && !m_clippedAway) {
        const SDL_Color background = ToSdl(view.backgroundColor);
        // Blending is off so the background replaces what is there, whatever alpha its colour has.
        SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(m_renderer, background.r, background.g, background.b, 255);
        SDL_RenderFillRectF(m_renderer, &m_viewport);
    }
}

// Items batched so far were meant for the old mask, so they are drawn before the clip moves. An
// empty optional opens the clip to the whole viewport again.
void SdlRenderer::SetClipRect(const std::optional<Rect>& worldRect) {
    Flush();
    m_mask = worldRect;
    ApplyClip();
}

void SdlRenderer::EndView() {
    Flush();
    m_mask.reset();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

// The flush must come first: the text cache may destroy textures when its frame ends, and the
// batch could still point at one.
void SdlRenderer::EndFrame() {
    Flush();
    m_text.EndFrame();
}

// Saves what the display holds. Items still waiting in the batch aren't drawn by this call, so it
// belongs after EndFrame.
bool SdlRenderer::SaveFrame(const std::filesystem::path& file) {
    return m_display->SavePng(file);
}

// Maps the view's world rectangle onto the viewport, with y turned over. With world x from -4 to
// 4, y from -3 to 3 and an 800 x 600 viewport at the origin, (2, 1.5) gives x = 6 / 8 * 800 = 600
// and y = 600 - 4.5 / 6 * 600 = 150.
SDL_FPoint SdlRenderer::ToPixels(Vector2 world) const {
    // An empty world rectangle would divide by zero, so each point falls on the viewport's corner.
    if (m_world.width <= 0.0f || m_world.height <= 0.0f) return {m_viewport.x, m_viewport.y};
    return {m_viewport.x + (world.x - m_world.x) / m_world.width * m_viewport.w,
            m_viewport.y + m_viewport.h - (world.y - m_world.y) / m_world.height * m_viewport.h};
}

void SdlRenderer::ApplyClip() {
    float left = m_viewport.x;
    float top = m_viewport.y;
    float right = m_viewport.x + m_viewport.w;
    float bottom = m_viewport.y + m_viewport.h;
    if (m_mask) {
        // The mask's lower corner has the larger pixel y, because the axis is turned over; hence
        // the min and max on each pair below.
        const SDL_FPoint low = ToPixels(m_mask->min());
        const SDL_FPoint high = ToPixels(m_mask->max());
        left = std::max(left, std::min(low.x, high.x));
        right = std::min(right, std::max(low.x, high.x));
        top = std::max(top, std::min(low.y, high.y));
        bottom = std::min(bottom, std::max(low.y, high.y));
    }
    const SDL_Rect clip{static_cast<int>(std::round(left)), static_cast<int>(std::round(top)),
                        static_cast<int>(std::round(right - left)),
                        static_cast<int>(std::round(bottom - top))};
    // When nothing is left, SDL keeps its former clip rectangle. The draw methods therefore have
    // to check m_clippedAway themselves before they add anything.
    m_clippedAway = clip.w <= 0 || clip.h <= 0;
    if (!m_clippedAway) SDL_RenderSetClipRect(m_renderer, &clip);
}

// Works out texture, blend mode and tint for one item. No texture means a plain coloured fill and
// is visible; a texture whose SDL copy could not be made hides the item, so that it doesn't show
// up as a solid block.
SdlRenderer::Look SdlRenderer::LookOf(const Texture* texture, const Material* material, Color tint) const {
    Look look;
    look.tint = tint;
    look.texture = texture ? SdlTexture::Of(*texture, m_display) : nullptr;
    look.visible = !texture || look.texture;
    if (!material) return look;
    const EffectProperties& ids = Properties();
    switch (material->shader().effect()) {
        case ShaderEffect::Default:
            break;
        case ShaderEffect::GreyScale: {
            const float amount = Mathf::Clamp01(material->GetFloat(ids.effectAmount));
            // A vertex colour can only multiply channels, not mix them, so a textured item needs a
            // copy with grey pixels. Without a texture the tint is the whole picture and can be
            // greyed directly.
            if (texture)
                look.texture = SdlTexture::GreyOf(*texture, amount, m_display);
            else
                look.tint = Desaturated(look.tint, amount);
            // The texture was swapped for its grey copy, so visibility has to be decided again
            // from that one.
            look.visible = !texture || look.texture;
            break;
        }
        case ShaderEffect::Additive:
            look.blend = SDL_BLENDMODE_ADD;
            break;
        case ShaderEffect::TwoTextureBlend: {
            // Cross-fading needs a shader; drawing the second texture over the first at the blend's
            // amount comes close where the pictures are opaque.
            const std::shared_ptr<Texture>& second = material->GetTexture(ids.secondTexture);
            look.overlayAlpha = Mathf::Clamp01(material->GetFloat(ids.blend));
            // At amount 0 the second texture would add nothing and is skipped. At 0.3, over an
            // opaque first picture with an opaque tint, the result is 0.3 of the second and 0.7 of
            // the first. If the second can't be made, the first is still drawn alone.
            if (second && look.overlayAlpha > 0.0f) look.overlay = SdlTexture::Of(*second, m_display);
            break;
        }
        case ShaderEffect::Alpha:
            // An alpha never set leaves the look as it is rather than hiding it.
            if (material->HasProperty(ids.alpha))
                look.tint.a *= Mathf::Clamp01(material->GetFloat(ids.alpha));
            break;
        case ShaderEffect::Fire: {
            // The flicker needs a shader; without one the fire burns steady at its intensity.
            look.blend = SDL_BLENDMODE_ADD;
            // Additive blending adds the colour to what lies behind, so scaling the tint dims the
            // glow: at intensity 0 nothing is added.
            const float intensity = Mathf::Clamp01(material->GetFloat(ids.fireIntensity));
            look.tint = {look.tint.r * intensity, look.tint.g * intensity, look.tint.b * intensity,
                         look.tint.a * Mathf::Clamp01(material->GetFloat(ids.alpha))};
            break;
        }
    }
    return look;
}

// The overlay is appended after the base with the same corners, and the batch keeps that order, so
// it lands on top.
void SdlRenderer::DrawQuad(const QuadItem& quad) {
    if (m_clippedAway) return;
    const Color tint = quad.material ? quad.color * quad.material->color() : quad.color;
    const Look look = LookOf(quad.texture, quad.material, tint);
    if (!look.visible) return;
    AppendQuad(look.texture, look.blend, quad.corners, quad.uvs, look.tint);
    if (look.overlay)
        AppendQuad(look.overlay, look.blend, quad.corners, quad.uvs,
                   {look.tint.r, look.tint.g, look.tint.b, look.tint.a * look.overlayAlpha});
}

// Corners and uvs run bottom-left, top-left, top-right, bottom-right; CopyRectangle depends on
// that order. The two triangles share the diagonal from corner 0 to corner 2.
void SdlRenderer::AppendQuad(SDL_Texture* texture, SDL_BlendMode blend, const std::array<Vector2, 4>& corners,
                             const std::array<Vector2, 4>& uvs, Color tint) {
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Color color = ToSdl(tint);
    SDL_Vertex vertices[4];
    // The v coordinate is turned over because SDL counts texture rows from the top: a corner at v
    // = 1 reads row 0.
    for (int i = 0; i < 4; ++i)
        vertices[i] = {ToPixels(corners[static_cast<std::size_t>(i)]),
                       color,
                       {uvs[static_cast<std::size_t>(i)].x, 1.0f - uvs[static_cast<std::size_t>(i)].y}};
    if (m_software && CopyRectangle(texture, blend, vertices)) return;
    Append(texture, blend, vertices, 4, kIndices, 6);
}

// A false result means nothing was drawn and the batch is untouched, so the caller must append the
// quad as geometry instead. On true the quad is already on the target.
bool SdlRenderer::CopyRectangle(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex (&quad)[4]) {
    // Corners bottom-left, top-left, top-right, bottom-right; in pixels rows grow downwards.
    constexpr float kSlack = 1e-3f;
    // The slack absorbs float rounding from the transforms. It is a thousandth of a pixel for
    // positions and a thousandth of the texture's size for uvs.
    const auto same = [](float a, float b) { return std::fabs(a - b) <= kSlack; };
    const SDL_FPoint bl = quad[0].position, tl = quad[1].position, tr = quad[2].position,
                     br = quad[3].position;
    // The left and right edges must be vertical, the top and bottom ones level.
    if (!same(bl.x, tl.x) || !same(tr.x, br.x) || !same(tl.y, tr.y) || !same(bl.y, br.y)) return false;
    if (!(tl.x < tr.x) || !(tl.y < bl.y)) return false;  // turned or mirrored by the transform
    const SDL_FPoint uvTopLeft = quad[1].tex_coord, uvBottomRight = quad[3].tex_coord;
    // The uvs must form an upright rectangle too, since a copy can't turn or shear the picture.
    // Mirrored uvs pass and become flips further down.
    if (!same(quad[0].tex_coord.x, uvTopLeft.x) || !same(quad[2].tex_coord.x, uvBottomRight.x) ||
        !same(quad[2].tex_coord.y, uvTopLeft.y) || !same(quad[0].tex_coord.y, uvBottomRight.y))
        return false;
    const SDL_Color color = quad[0].color;
    const SDL_FRect destination{tl.x, tl.y, tr.x - tl.x, bl.y - tl.y};
    if (!texture) {
        // This draws at once, so the items batched earlier have to go out first or they would
        // cover it.
        Flush();
        SDL_SetRenderDrawBlendMode(m_renderer, blend);
        SDL_SetRenderDrawColor(m_renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(m_renderer, &destination);
        return true;
    }
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    // The source rectangle needs its low edge first; which way the uvs ran is kept for the flip
    // flags.
    const float u0 = std::min(uvTopLeft.x, uvBottomRight.x), u1 = std::max(uvTopLeft.x, uvBottomRight.x);
    const float v0 = std::min(uvTopLeft.y, uvBottomRight.y), v1 = std::max(uvTopLeft.y, uvBottomRight.y);
    // From uvs to texels: u from 0.25 to 0.5 on a texture 128 wide gives x = 32 and w = 32.
    const SDL_Rect source{static_cast<int>(std::lround(u0 * static_cast<float>(width))),
                          static_cast<int>(std::lround(v0 * static_cast<float>(height))),
                          static_cast<int>(std::lround((u1 - u0) * static_cast<float>(width))),
                          static_cast<int>(std::lround((v1 - v0) * static_cast<float>(height)))};
    // A piece less than half a texel wide or high rounds to nothing. Geometry can still sample it,
    // so it is left to the caller, and this comes before the flush to keep the batch whole.
    if (source.w <= 0 || source.h <= 0) return false;
    Flush();
    const int flip = (uvTopLeft.x > uvBottomRight.x ? SDL_FLIP_HORIZONTAL : 0) |
                     (uvTopLeft.y > uvBottomRight.y ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(m_renderer, texture, &source, &destination, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    // The modulation is stored on the texture, which other items share, so it goes back to
    // neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    return true;
}

// The item brings the vertex positions; uvs, colours and triangles come from the mesh. The arrays
// may differ in length: a vertex without a uv gets (0, 0), one without a colour gets the bare
// tint.
void SdlRenderer::DrawMesh(const MeshItem& item) {
    if (m_clippedAway || !item.mesh) return;
    const Mesh& mesh = *item.mesh;
    const Look look = LookOf(item.texture, item.material, item.color);
    if (!look.visible) return;
    const std::vector<Vector2>& uv = mesh.uv();
    const std::vector<Color>& colors = mesh.colors();
    const std::size_t count = item.positions.size();
    std::vector<SDL_Vertex>& vertices = m_meshVertices;
    vertices.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 texel = i < uv.size() ? uv[i] : Vector2{};
        const Color color = i < colors.size() ? colors[i] * look.tint : look.tint;
        vertices[i] = {ToPixels(item.positions[i]), ToSdl(color), {texel.x, 1.0f - texel.y}};
    }
    const std::vector<int>& triangles = mesh.triangles();
    const int vertexCount = static_cast<int>(count);
    if (std::any_of(triangles.begin(), triangles.end(), [&](int index) { return index >= vertexCount; }))
        return;  // the positions lag behind a mesh changed since; next frame draws it whole
    Append(look.texture, look.blend, vertices.data(), vertexCount, triangles.data(),
           static_cast<int>(triangles.size()));
    if (look.overlay) {
        // Append has copied the vertices, so they can be changed in place for the second pass. An
        // alpha of 200 at overlay amount 0.3 becomes 60.
        for (SDL_Vertex& v : vertices)
            v.color.a = static_cast<Uint8>(std::lround(v.color.a * look.overlayAlpha));
        Append(look.overlay, look.blend, vertices.data(), vertexCount, triangles.data(),
               static_cast<int>(triangles.size()));
    }
}

// Layout is done in font pixels at the item's own size, and only the glyphs are rendered at screen
// size. The block therefore keeps its proportions at any zoom, while each line is a textured quad
// that can be turned or scaled like any other.
void SdlRenderer::DrawText(const TextItem& item) {
    if (m_clippedAway || item.text.empty()) return;
    const int fontSize = std::max(item.fontSize, 1);
    // Screen pixels one font pixel covers, from the view's vertical scale.
    const float pixelsPerUnit = m_world.height > 0.0f ? m_viewport.h / m_world.height : 1.0f;
    const float onScreen = item.pixelUp.magnitude() * pixelsPerUnit;
    // A font size of 20 shown at 2 screen pixels per font pixel is rendered at 40, and each texel
    // then covers 0.5 font pixels. Size 200 at the same scale would need 400, is held at 256, and
    // is stretched by the quad to the same final size.
    const int drawnSize =
        std::clamp(static_cast<int>(std::lround(static_cast<float>(fontSize) * onScreen)), 1, kMaxTextPixels);
    const float fontPixelsPerTexel = static_cast<float>(fontSize) / static_cast<float>(drawnSize);

    const Vector2 block = TextBlock::Size(item.text, fontSize, item.lineSpacing, m_measure);
    const Vector2 anchor = Vector2::Scale(TextBlock::AnchorPoint(item.anchor), block);
    const float lineStep = m_measure.LineHeight(fontSize) * item.lineSpacing;
    // Block coordinates start at the bottom-left with y upwards. Taking off the anchor puts the
    // block's anchor point exactly on item.position.
    auto world = [&](float x, float y) {
        return item.position + item.pixelRight * (x - anchor.x) + item.pixelUp * (y - anchor.y);
    };
    static constexpr std::array<Vector2, 4> kWhole{Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1},
                                                   Vector2{1, 0}};
    std::string_view rest = item.text;
    // Blank lines draw nothing but still count, so in "a\n\nb" the b sits two steps below the a.
    // With no newline left, substr takes the whole rest and the loop ends after it.
    for (int line = 0;; ++line) {
        const std::size_t end = rest.find('\n');
        const std::string_view text = rest.substr(0, end);
        const SdlTextCache::Line drawn = m_text.Get(text, drawnSize, item.bold);
        if (drawn.texture) {
            const float left =
                TextBlock::LineLeft(item.alignment, m_measure.MeasureLine(text, fontSize).x, block.x);
            const float top = block.y - static_cast<float>(line) * lineStep;
            // The texture's size is in texels of drawnSize; the factor brings it back to the font
            // pixels of the layout.
            const float right = left + static_cast<float>(drawn.width) * fontPixelsPerTexel;
            const float bottom = top - static_cast<float>(drawn.height) * fontPixelsPerTexel;
            AppendQuad(drawn.texture, SDL_BLENDMODE_BLEND,
                       {world(left, bottom), world(left, top), world(right, top), world(right, bottom)},
                       kWhole, item.color);
        }
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
}

void SdlRenderer::DrawUiTriangles(std::span<const UiDrawList::Vertex> vertices,
                                  std::span<const std::uint32_t> indices, const Texture* texture,
                                  const Material* material) {
    if (m_clippedAway || indices.empty()) return;
    const Color tint = material ? material->color() : Color::white();
    const Look look = LookOf(texture, material, tint);
    if (!look.visible) return;
    // An index past the vertices drops the whole call, since the conversion below reads vertices
    // by these indices.
    if (std::any_of(indices.begin(), indices.end(),
                    [&](std::uint32_t index) { return index >= vertices.size(); }))
        return;
    // Only the vertices the triangles use are converted: the list holds the whole frame's UI.
    const auto [low, high] = std::minmax_element(indices.begin(), indices.end());
    // The used range is moved to start at 0: indices between 100 and 103 convert four vertices and
    // become 0 to 3. minmax_element needs at least one index, which the check at the top ensures.
    const std::uint32_t first = *low;
    std::vector<SDL_Vertex>& converted = m_meshVertices;
    converted.resize(*high - first + 1);
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const UiDrawList::Vertex& v = vertices[first + i];
        converted[i] = {ToPixels(v.position), ToSdl(v.color * look.tint), {v.uv.x, 1.0f - v.uv.y}};
    }
    m_uiIndices.resize(indices.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        m_uiIndices[i] = static_cast<int>(indices[i] - first);
    AppendUi(look.texture, look.blend, converted);
    if (look.overlay) {
        // The first pass is already copied or drawn, so its vertices can be faded in place and
        // used again for the overlay.
        for (SDL_Vertex& v : converted)
            v.color.a = static_cast<Uint8>(std::lround(v.color.a * look.overlayAlpha));
        AppendUi(look.overlay, look.blend, converted);
    }
}

void SdlRenderer::AppendUi(SDL_Texture* texture, SDL_BlendMode blend,
                           const std::vector<SDL_Vertex>& vertices) {
    const int indexCount = static_cast<int>(m_uiIndices.size());
    if (!m_software) {
        Append(texture, blend, vertices.data(), static_cast<int>(vertices.size()), m_uiIndices.data(),
               indexCount);
        return;
    }
    // Graphics come as quads of four vertices in two triangles; the upright ones are copied as
    // rectangles, the rest drawn a triangle at a time.
    static constexpr int kQuad[6] = {0, 1, 2, 2, 3, 0};
    static constexpr int kTriangle[3] = {0, 1, 2};
    int i = 0;
    // Stops when fewer than three indices remain, so a leftover one or two are ignored.
    while (i + 3 <= indexCount) {
        const int a = m_uiIndices[static_cast<std::size_t>(i)];
        // The six indices must follow kQuad from their first one, such as 8, 9, 10, 10, 11, 8. The
        // bound on a + 3 keeps the four-vertex copy inside the array.
        bool quad = i + 6 <= indexCount && a + 3 < static_cast<int>(vertices.size());
        for (int k = 0; quad && k < 6; ++k)
            quad = m_uiIndices[static_cast<std::size_t>(i + k)] == a + kQuad[k];
        if (quad) {
            SDL_Vertex corners[4];
            std::copy_n(vertices.begin() + a, 4, corners);
            // A quad that can't be copied stays whole and joins the batch, and CopyRectangle
            // flushes that batch before its next direct draw, so pieces keep their order.
            if (!CopyRectangle(texture, blend, corners)) Append(texture, blend, corners, 4, kQuad, 6);
            i += 6;
            continue;
        }
        SDL_Vertex triangle[3];
        for (int k = 0; k < 3; ++k)
            triangle[k] = vertices[static_cast<std::size_t>(m_uiIndices[static_cast<std::size_t>(i + k)])];
        Append(texture, blend, triangle, 3, kTriangle, 3);
        i += 3;
    }
}

// Copies the vertices and shifts the indices to where they land: for a second quad in the batch,
// base is 4 and index 2 becomes 6. A null texture is a batch of its own kind, plain coloured
// triangles. Indices must be below vertexCount; they aren't checked here.
void SdlRenderer::Append(SDL_Texture* texture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                         int vertexCount, const int* indices, int indexCount) {
    if (texture != m_batchTexture || blend != m_batchBlend) {
        Flush();
        m_batchTexture = texture;
        m_batchBlend = blend;
    }
    const int base = static_cast<int>(m_vertices.size());
    m_vertices.insert(m_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i)
        m_indices.push_back(base + indices[i]);
}

// Must run before anything that changes the clip, draws directly or destroys a batched texture.
// The batch's texture and blend mode stay set, so further items of the same kind simply go on
// filling it.
void SdlRenderer::Flush() {
    if (m_indices.empty()) return;
    // SDL takes the blend mode of textured geometry from the texture, and that of untextured
    // geometry from the renderer.
    if (m_batchTexture)
        SDL_SetTextureBlendMode(m_batchTexture, m_batchBlend);
    else
        SDL_SetRenderDrawBlendMode(m_renderer, m_batchBlend);
    SDL_RenderGeometry(m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace engine
