/*
 * Draws small scenes through the SDL renderer and checks single pixels of the picture that comes
 * out. A test puts sprites, meshes, quads or text into the world, steps one frame, and reads the
 * pixel under a world point by projecting it through the camera that drew it. The scene has to be
 * complete before the frame, since later changes can show up in the next one at the earliest. Near
 * compares red, green and blue within a few steps and leaves alpha out, so the alpha of an
 * expected colour has no effect there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeasure.h"
#include "engine/render/TextMesh.h"

namespace engine::testing {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};

// Texture pixels a colour of Picture takes, both ways. SDL's software geometry samples textures of
// two pixels or fewer across wrongly, and the game draws no such pictures.
constexpr int kBlock = 4;

// A picture of `rows` (from the top), a block of pixels per colour.
std::shared_ptr<Texture> Picture(std::vector<std::vector<Color>> rows) {
    // The first row sets the width, so there must be at least one row and the others must be as
    // long. Two rows of two colours give an 8 x 8 texture.
    const int columns = static_cast<int>(rows[0].size());
    auto texture = std::make_shared<Texture>(columns * kBlock, static_cast<int>(rows.size()) * kBlock);
    std::vector<Color32> pixels;
    // Each row is written kBlock times and each colour kBlock times along it, so a 2 x 2 list
    // becomes 64 pixels, top line first.
    for (const auto& row : rows)
        for (int line = 0; line < kBlock; ++line)
            for (Color c : row)
                pixels.insert(pixels.end(), kBlock, Color32::From(c));
    texture->SetPixels(std::move(pixels));
    return texture;
}

class SdlRendererTest : public OffscreenTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it opens the backend and attaches it to the world
        // the camera is created in.
        OffscreenTest::SetUp();
        camera = MakeCamera();
    }

    // A sprite of a Picture, one world unit a colour, centred on `position`.
    SpriteRenderer* MakeSprite(std::shared_ptr<Texture> texture, Vector3 position = {}) {
        GameObject* object = GameObject::Create("Sprite");
        object->transform()->SetPosition(position);
        // Measured before the texture is moved into the sprite below; afterwards the pointer would
        // be empty.
        const Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // With kBlock texture pixels to a world unit, a 2 x 2 picture spans -1 to 1 on both axes,
        // 200 screen pixels across.
        renderer->SetSprite(Sprite::Create(std::move(texture), whole, {0.5f, 0.5f}, kBlock));
        return renderer;
    }

    Camera* camera = nullptr;
};

// Red, green / blue, white: each quadrant of the drawn sprite shows which way up it came out.
struct OrientationCase {
    const char* name;
    float rotation;  // degrees, counter-clockwise
    bool flipX;
    // Colours expected on screen after rotation and flip, not the order in the picture. For a
    // quarter turn left, green moves from (0.5, 0.5) to (-0.5, 0.5) and so becomes topLeft.
    Color topLeft, topRight, bottomLeft, bottomRight;
};

class SpriteOrientation : public SdlRendererTest, public ::testing::WithParamInterface<OrientationCase> {};

TEST_P(SpriteOrientation, QuadrantsLandWhereTheTransformPutsThem) {
    const OrientationCase& c = GetParam();
    SpriteRenderer* sprite = MakeSprite(Picture({{kRed, kGreen}, {kBlue, kWhite}}));
    sprite->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, c.rotation));
    sprite->flipX = c.flipX;
    const std::shared_ptr<Texture> shot = Frame();
    ASSERT_NE(shot, nullptr);
    // The four samples are the quadrant centres, half a unit from the nearest colour border, so
    // smoothing along the borders can't reach them.
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {-0.5f, 0.5f, 0}), c.topLeft)) << c.name;
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {0.5f, 0.5f, 0}), c.topRight)) << c.name;
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {-0.5f, -0.5f, 0}), c.bottomLeft)) << c.name;
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {0.5f, -0.5f, 0}), c.bottomRight)) << c.name;
    // The sprite ends at y = 1, so a point at 1.5 shows that it was not drawn too large.
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {0.0f, 1.5f, 0}), kBackground)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteOrientation,
    ::testing::Values(OrientationCase{"upright", 0.0f, false, kRed, kGreen, kBlue, kWhite},
                      OrientationCase{"quarter turn left", 90.0f, false, kGreen, kWhite, kRed, kBlue},
                      OrientationCase{"mirrored", 0.0f, true, kGreen, kRed, kWhite, kBlue}));

// A sprite of (0.8, 0.4, 0.2) over the grey background, with one material each.
struct EffectCase {
    const char* name;
    ShaderEffect effect;
    // A plain function pointer, so the lambdas in the case list can't capture anything.
    void (*setUp)(Material&);
    // Set on the renderer, separately from any colour that setUp gives the material, so that the
    // two can be seen to multiply.
    Color tint;
    Color expected;
};

class MaterialEffect : public SdlRendererTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(MaterialEffect, ColoursThePixelsAsTheEffectSays) {
    const EffectCase& c = GetParam();
    // One flat colour, so the pixel at the sprite's centre shows the effect alone, whatever the
    // texture coordinate.
    SpriteRenderer* sprite = MakeSprite(Picture({{{0.8f, 0.4f, 0.2f, 1.0f}}}));
    auto material = std::make_shared<Material>(Shader::Get(c.effect));
    c.setUp(*material);
    sprite->SetSharedMaterial(material);
    sprite->SetColor(c.tint);
    const std::shared_ptr<Texture> shot = Frame();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {}), c.expected)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MaterialEffect,
    ::testing::Values(EffectCase{"tinted by the renderer",
                                 ShaderEffect::Default,
                                 [](Material&) {},
                                 {0.5f, 1, 1, 1},
                                 {0.4f, 0.4f, 0.2f, 1}},
                      EffectCase{"material colour on top",
                                 ShaderEffect::Default,
                                 [](Material& m) {
                                     m.SetColor({0.5f, 0.5f, 0.5f, 1});
                                 },
                                 kWhite,
                                 {0.4f, 0.2f, 0.1f, 1}},
                      EffectCase{"fully grey",
                                 ShaderEffect::GreyScale,
                                 [](Material& m) { m.SetFloat("_EffectAmount", 1.0f); },
                                 kWhite,
                                 {0.497f, 0.497f, 0.497f, 1}},
                      EffectCase{"added onto the background",
                                 ShaderEffect::Additive,
                                 [](Material&) {},
                                 kWhite,
                                 {1.0f, 0.6f, 0.4f, 1}},
                      EffectCase{"half transparent",
                                 ShaderEffect::Alpha,
                                 [](Material& m) { m.SetFloat("_Alpha", 0.5f); },
                                 kWhite,
                                 {0.5f, 0.3f, 0.2f, 1}},
                      EffectCase{"fire added onto the background at its intensity, faded by half",
                                 ShaderEffect::Fire,
                                 [](Material& m) {
                                     // With these two values the sprite's colour is added at full
                                     // strength, so _Alpha alone scales it: red is 0.2 + 0.8 * 0.5
                                     // = 0.6. The next case leaves both unset and expects nothing
                                     // to be added.
                                     m.SetFloat("_Value1", 64.0f);
                                     m.SetFloat("_Value2", 1.0f);
                                     m.SetFloat("_Alpha", 0.5f);
                                 },
                                 kWhite,
                                 {0.6f, 0.4f, 0.3f, 1}},
                      EffectCase{"fire at no intensity leaves the background",
                                 ShaderEffect::Fire,
                                 [](Material& m) { m.SetFloat("_Alpha", 1.0f); },
                                 kWhite,
                                 {0.2f, 0.2f, 0.2f, 1}},
                      EffectCase{"blended fully into the second texture", ShaderEffect::TwoTextureBlend,
                                 [](Material& m) {
                                     m.SetTexture("_Tex2", Picture({{kBlue}}));
                                     // At 1 the second texture replaces the first completely. The
                                     // following case leaves _T unset and expects the first
                                     // texture unchanged, so an unset value has to act as 0.
                                     m.SetFloat("_T", 1.0f);
                                 },
                                 kWhite, kBlue},
                      EffectCase{"blend at its start shows the first texture",
                                 ShaderEffect::TwoTextureBlend,
                                 [](Material& m) { m.SetTexture("_Tex2", Picture({{kBlue}})); },
                                 kWhite,
                                 {0.8f, 0.4f, 0.2f, 1}}));

// A capture asked for during a frame writes the picture of that frame, once.
TEST_F(SdlRendererTest, ACaptureWritesTheFrameAsDrawnOnce) {
    MakeSprite(Picture({{kRed, kGreen}, {kBlue, kWhite}}));
    const std::filesystem::path file = dataFolder() / "capture.png";
    // This only registers the request; the file is written while the next frame is stepped, so it
    // can't be read before StepFrames.
    RenderSystem::Current()->CaptureScreenshot(file);
    StepFrames(1);
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::shared_ptr<Texture> shot = ImageDecoder::Current().Decode(bytes, "capture");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), Screen::width());
    // Compared exactly, without the tolerance of Near: PNG is lossless and the sampled colours are
    // pure red and white.
    EXPECT_EQ(PixelAt(*shot, *camera, {-0.5f, 0.5f, 0.0f}), Color32::From(kRed));
    EXPECT_EQ(PixelAt(*shot, *camera, {0.5f, -0.5f, 0.0f}), Color32::From(kWhite));

    // With the first file gone, a request that was still pending would show itself by creating the
    // file again in the next frame.
    std::filesystem::remove(file);
    StepFrames(1);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(logs().ErrorCount(), 0);
}

TEST_F(SdlRendererTest, ChangedPixelsAreUploadedAgain) {
    std::shared_ptr<Texture> picture = Picture({{kRed}});
    MakeSprite(picture);
    // This first frame makes the renderer take up the red pixels; without it the later checks
    // could not tell a fresh upload from a repeated one.
    ASSERT_TRUE(Near(PixelAt(*Frame(), *camera, {}), kRed));

    for (int y = 0; y < kBlock; ++y)
        for (int x = 0; x < kBlock; ++x)
            picture->SetPixel(x, y, Color32::From(kGreen));
    // SetPixel changes the texture's own pixels, but the renderer keeps drawing what it took up
    // earlier until Apply marks the change.
    EXPECT_TRUE(Near(PixelAt(*Frame(), *camera, {}), kRed)) << "unchanged until applied";
    picture->Apply();
    EXPECT_TRUE(Near(PixelAt(*Frame(), *camera, {}), kGreen));
}

TEST_F(SdlRendererTest, CamerasFillTheirOwnViewports) {
    // Half of 720 pixels is 360, and at 100 pixels a unit each camera sees 3.6 units across, from
    // -1.8 to 1.8.
    camera->SetRect({0.0f, 0.0f, 0.5f, 1.0f});
    Camera* right = MakeCamera();
    right->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    right->SetBackgroundColor(kBlue);
    right->SetDepth(1.0f);
    // Straddles the middle of the screen, so each camera shows a piece of it.
    MakeSprite(Picture({{kRed}}), {0.0f, 0.0f, 0.0f})->transform()->SetLocalScale({3.0f, 1.0f, 1.0f});
    const std::shared_ptr<Texture> shot = Frame();
    ASSERT_NE(shot, nullptr);
    // Row 1000 lies 360 pixels above the centre row 640, far clear of the sprite, which reaches 50
    // pixels up.
    EXPECT_TRUE(Near(shot->GetPixel(100, 1000), kBackground));
    EXPECT_TRUE(Near(shot->GetPixel(620, 1000), kBlue));
    // Both cameras stand at the same place, so the world origin falls in the middle of each half,
    // at column 180 for the left and 540 for the right.
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {0.0f, 0.0f, 0}), kRed)) << "the left camera's view centre";
    EXPECT_TRUE(Near(PixelAt(*shot, *right, {0.0f, 0.0f, 0}), kRed)) << "the right camera's view centre";
    // Scaled by 3, the sprite ends at x = -1.5, while the view goes on to -1.8; -1.7 falls in the
    // gap.
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {-1.7f, 0.0f, 0}), kBackground)) << "past the sprite, left view";
}

// A wide red quad drawn under a clip rectangle covering the left half of it; then, with the cut
// lifted, a small green one to the right.
class ClippedQuads : public Renderer {
public:
    // Set by the test before the frame is stepped; without a value the red quad is drawn uncut.
    std::optional<Rect> clip;
    Bounds bounds() const override { return {{0, 0, 0}, {10, 10, 0}}; }

private:
    void Render(IRenderer& target) const override {
        target.SetClipRect(clip);
        QuadItem quad;
        quad.color = kRed;
        quad.corners = {Vector2{-2, -1}, Vector2{-2, 1}, Vector2{2, 1}, Vector2{2, -1}};
        target.DrawQuad(quad);
        // A clip rectangle stays in force on the target until it is replaced. Left in place, it
        // would cut away the green quad and could reach into whatever is drawn next.
        target.SetClipRect(std::nullopt);
        quad.color = kGreen;
        quad.corners = {Vector2{2.5f, 2}, Vector2{2.5f, 3}, Vector2{3, 3}, Vector2{3, 2}};
        target.DrawQuad(quad);
    }
};

TEST_F(SdlRendererTest, ClipRectangleCutsItemsUntilLifted) {
    // The rectangle starts at (-2, -1) and is 2 by 2, so it ends at x = 0 while the red quad runs
    // on to x = 2. The samples at -1 and 1 therefore fall on either side of the cut.
    GameObject::Create("Clipped")->AddComponent<ClippedQuads>()->clip = Rect{-2, -1, 2, 2};
    const std::shared_ptr<Texture> shot = Frame();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {-1.0f, 0.0f, 0}), kRed));
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {1.0f, 0.0f, 0}), kBackground));
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {2.75f, 2.5f, 0}), kGreen));
}

TEST_F(SdlRendererTest, MeshTrianglesCarryTheirVertexColours) {
    GameObject* object = GameObject::Create("Mesh");
    auto mesh = std::make_shared<Mesh>();
    // The slanted side runs from (-2, 2) to (2, -2), where x + y = 0. The sample (-1, -1) lies
    // below it, inside the triangle, and (1, 1) beyond it.
    mesh->SetVertices({{-2, -2, 0}, {-2, 2, 0}, {2, -2, 0}});
    mesh->SetColors({kGreen, kGreen, kGreen});
    mesh->SetTriangles({0, 1, 2});
    object->AddComponent<MeshFilter>()->mesh = mesh;
    object->AddComponent<MeshRenderer>();
    const std::shared_ptr<Texture> shot = Frame();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {-1.0f, -1.0f, 0}), kGreen));
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, {1.0f, 1.0f, 0}), kBackground)) << "beyond the hypotenuse";
}

TEST_F(SdlRendererTest, TextIsMeasuredAndDrawnWithTheFont) {
    const TextMeasure& measure = TextMeasure::Current();
    // Both strings have four characters, so a measure that merely counted characters would give
    // them equal widths.
    EXPECT_GT(measure.MeasureLine("WWWW", 20).x, 2.0f * measure.MeasureLine("iiii", 20).x)
        << "a proportional font, not the estimate";

    GameObject* object = GameObject::Create("Label");
    auto* label = object->AddComponent<TextMesh>();
    label->text = "Hello\nWorld";
    label->anchor = TextAnchor::MiddleCenter;
    label->SetColor(kWhite);
    const std::shared_ptr<Texture> shot = Frame();
    ASSERT_NE(shot, nullptr);

    // The text's bounds are in world units; their corners are projected to find the block of
    // pixels the glyphs should occupy.
    const Bounds box = label->bounds();
    const Vector3 low = camera->WorldToScreenPoint(box.min());
    const Vector3 high = camera->WorldToScreenPoint(box.max());
    int inked = 0;
    int total = 0;
    // The block is rounded outwards to whole pixels. A pixel counts as ink when a channel differs
    // from the background by more than 30, which leaves out the faintest edges of the glyphs.
    for (int y = Mathf::FloorToInt(low.y); y < Mathf::CeilToInt(high.y); ++y)
        for (int x = Mathf::FloorToInt(low.x); x < Mathf::CeilToInt(high.x); ++x, ++total)
            if (!Near(shot->GetPixel(x, y), kBackground, 30)) ++inked;
    // For a block of 1000 pixels, between 51 and 499 must be inked: too few would mean missing
    // text, too many a filled rectangle instead of letters.
    EXPECT_GT(inked, total / 20) << "glyphs inside the text's bounds";
    EXPECT_LT(inked, total / 2);
    EXPECT_TRUE(Near(PixelAt(*shot, *camera, box.max() + Vector3{0.5f, 0.5f, 0}), kBackground))
        << "nothing past the bounds";
}

}  // namespace
}  // namespace engine::testing
