/*
 * Checks the world boxes of sprites and text meshes, and the helper that encloses four corners.
 * Sprite and text tests place a renderer, change its pivot, flips, parent or content, and compare
 * the box with corners worked out by hand. Placement is kept between reads, so several tests read,
 * change something and read again to see that nothing stale comes back. The last test compares raw
 * bits, since ordinary equality hides the sign of zero and fails on NaN.
 */
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>

#include "RenderFixture.h"
#include "engine/render/TextMesh.h"

namespace engine {
namespace {

// One sprite setup and the world corners expected for it. The pivot is a share of the sprite's
// size, with (0, 0) at the bottom left.
struct BoundsCase {
    const char* name;
    Vector2 pivot;
    bool flipX;
    bool flipY;
    Vector2 min;
    Vector2 max;
};

class SpriteBounds : public RenderTest, public ::testing::WithParamInterface<BoundsCase> {};

// A 200 x 100 pixel sprite at 100 pixels a unit (2 x 1 units) on an object at (10, 20, 3).
TEST_P(SpriteBounds, FollowPivotAndFlips) {
    const BoundsCase& c = GetParam();
    SpriteRenderer* renderer = AddSprite("Sprite", {10.0f, 20.0f, 3.0f});
    renderer->SetSprite(Sprite::Create(std::make_shared<Texture>(200, 100), {0, 0, 200, 100}, c.pivot));
    renderer->flipX = c.flipX;
    renderer->flipY = c.flipY;
    const Bounds bounds = renderer->bounds();
    EXPECT_EQ(Vector2(bounds.min()), c.min) << c.name;
    EXPECT_EQ(Vector2(bounds.max()), c.max) << c.name;
    // The sprite is flat, so its box stays centred on the object's own z.
    EXPECT_FLOAT_EQ(bounds.center.z, 3.0f) << c.name;
}

// Take "flipY" with pivot (1, 0.25): the 2 x 1 sprite reaches from -2 to 0 in x and from -0.25 to
// 0.75 in y. The flip turns the y range into -0.75 to 0.25, and the object at (10, 20) gives (8,
// 19.25) to (10, 20.25).
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteBounds,
    ::testing::Values(
        BoundsCase{"centred pivot", {0.5f, 0.5f}, false, false, {9, 19.5f}, {11, 20.5f}},
        BoundsCase{"bottom-left pivot", {0, 0}, false, false, {10, 20}, {12, 21}},
        BoundsCase{"flipX mirrors about the pivot", {0, 0}, true, false, {8, 20}, {10, 21}},
        BoundsCase{"flipY mirrors about the pivot", {1, 0.25f}, false, true, {8, 19.25f}, {10, 20.25f}},
        BoundsCase{"both flips", {0, 0}, true, true, {8, 19}, {10, 20}},
        BoundsCase{"flips leave a centred pivot's box", {0.5f, 0.5f}, true, true, {9, 19.5f}, {11, 20.5f}}));

TEST_F(RenderTest, SpriteBoundsTurnAndScaleWithTheParents) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({10.0f, 20.0f, 0.0f});
    parent->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    parent->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    SpriteRenderer* renderer = AddSprite("Child");
    // Passing false keeps the local pose, so the child takes on the parent's place, turn and scale
    // instead of staying where it was in the world.
    renderer->transform()->SetParent(parent->transform(), false);
    renderer->SetSprite(Sprite::Create(std::make_shared<Texture>(200, 100), {0, 0, 200, 100}, {0, 0}));
    // 2 x 1 units from the pivot, doubled, then turned a quarter counter-clockwise.
    EXPECT_EQ(Vector2(renderer->bounds().min()), Vector2(8, 20));
    // The local box grows to 4 x 2, the turn maps (x, y) to (-y, x), giving x from -2 to 0 and y
    // from 0 to 4, and the parent adds (10, 20).
    EXPECT_EQ(Vector2(renderer->bounds().max()), Vector2(10, 24));
}

// The corners are kept between reads; every change that moves the picture shows in the next read,
// the drawn quad's included, also when it comes after the frame's culling has read them.
TEST_F(RenderTest, KeptSpriteCornersFollowEveryChange) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({-5.0f, 0.0f, 0.0f});
    SpriteRenderer* renderer = AddSprite("Child");
    renderer->transform()->SetParent(parent->transform(), false);
    renderer->SetSprite(Sprite::Create(std::make_shared<Texture>(200, 100), {0, 0, 200, 100}, {0, 0}));
    // Asks the renderer afresh at each call, so the checks see what it reports at that moment.
    auto minimum = [&] { return Vector2(renderer->bounds().min()); };
    EXPECT_EQ(minimum(), Vector2(0, 0));
    EXPECT_EQ(minimum(), Vector2(0, 0));  // kept

    parent->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    EXPECT_EQ(minimum(), Vector2(1, 2)) << "a parent moved";
    // The flip mirrors the 2 unit width about the pivot at x = 1, so the left edge moves to -1.
    renderer->flipX = true;
    EXPECT_EQ(minimum(), Vector2(-1, 2)) << "flipped";
    // Now 4 units wide and still flipped: 1 - 4 = -3.
    renderer->SetSprite(Sprite::Create(std::make_shared<Texture>(400, 100), {0, 0, 400, 100}, {0, 0}));
    EXPECT_EQ(minimum(), Vector2(-3, 2)) << "another sprite";
    // The new parent stands at (-5, 0), and the flipped sprite reaches 4 units to its left, to -9.
    renderer->transform()->SetParent(other->transform(), false);
    EXPECT_EQ(minimum(), Vector2(-9, 0)) << "another parent";

    // Culled in one frame, then moved before the next draws it.
    StepFrames(1);
    other->transform()->SetPosition({-4.0f, 1.0f, 0.0f});
    StepFrames(1);
    ASSERT_EQ(drawn().lastFrameItems().size(), 1u);
    EXPECT_EQ(minimum(), Vector2(-8, 1));
}

TEST_F(RenderTest, SpriteOfPartOfATextureHasItsOwnSizeAndTextureCoordinates) {
    auto sheet = std::make_shared<Texture>(400, 200);
    // At 50 pixels a unit the 50 x 100 pixel tile is 1 x 2 units. Its texture coordinates are
    // shares of the sheet: 100/400, 50/200, 50/400 and 100/200.
    const auto tile = Sprite::Create(sheet, {100, 50, 50, 100}, {0.5f, 0.5f}, 50.0f);
    EXPECT_EQ(Vector3(tile->bounds().size()), Vector3(1, 2, 0));
    EXPECT_EQ(tile->uvRect(), (Rect{0.25f, 0.25f, 0.125f, 0.5f}));

    // The rectangle would end at pixel 450 of 400, so it is cut to a width of 50. A sprite still
    // comes back, along with an error in the log.
    const auto clipped = Sprite::Create(sheet, {350, 0, 100, 100});
    EXPECT_EQ(clipped->rect(), (Rect{350, 0, 50, 100}));
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "reaches outside the texture"));
    EXPECT_EQ(Sprite::Create(nullptr), nullptr);
}

// An anchor and the box expected for a 1 x 1 unit text on an object at the origin.
struct TextCase {
    TextAnchor anchor;
    Vector2 min;
    Vector2 max;
};

// "Hi" at 10 pixels: 10 x 10 font pixels with the headless text estimate, 1 x 1 unit.
TEST_F(RenderTest, TextMeshBoundsSitOnTheirAnchor) {
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->text = "Hi";
    text->fontSize = 10;
    for (const TextCase& c : {TextCase{TextAnchor::UpperLeft, {0, -1}, {1, 0}},
                              TextCase{TextAnchor::MiddleCenter, {-0.5f, -0.5f}, {0.5f, 0.5f}},
                              TextCase{TextAnchor::LowerRight, {-1, 0}, {0, 1}}}) {
        text->anchor = c.anchor;
        EXPECT_EQ(Vector2(text->bounds().min()), c.min) << static_cast<int>(c.anchor);
        EXPECT_EQ(Vector2(text->bounds().max()), c.max) << static_cast<int>(c.anchor);
    }
    // The longer line has five letters of 5 pixels, 2.5 units, and two lines are 2 units high. A
    // character size of 2 doubles that to 5 x 4, hanging down from the upper left anchor.
    text->text = "Hi\nthere";
    text->characterSize = 2.0f;
    text->anchor = TextAnchor::UpperLeft;
    EXPECT_EQ(Vector2(text->bounds().min()), Vector2(0, -4));
    EXPECT_EQ(Vector2(text->bounds().max()), Vector2(5, 0));

    // Its place is kept between reads and follows a parent that moves.
    GameObject* board = GameObject::Create("Board");
    text->transform()->SetParent(board->transform(), false);
    board->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    EXPECT_EQ(Vector2(text->bounds().min()), Vector2(3, -3));
    // The text is now 8 units high and hangs from the board's y of 1, so its lower edge is at -7.
    board->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_EQ(Vector2(text->bounds().min()), Vector2(3, -7));
}

// The box around four corners is what folding std::min and std::max over all four from the first
// gives, to the bit: with -0 against +0 and a NaN corner the order of the operands shows.
TEST(WorldAxesBox, EnclosesFourCornersBitForBit) {
    // NaN compares false with everything, so std::min and std::max keep their first operand when
    // either one is NaN. A NaN in the first corner therefore stays to the end, while one in a
    // later corner is passed over.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    using Corners = std::array<Vector2, 4>;
    const Corners cases[] = {
        {Vector2{1.0f, 2.0f}, Vector2{-3.0f, 4.0f}, Vector2{5.0f, -6.0f}, Vector2{0.5f, 0.25f}},
        {Vector2{-0.0f, 0.0f}, Vector2{0.0f, -0.0f}, Vector2{-0.0f, -0.0f}, Vector2{0.0f, 0.0f}},
        {Vector2{0.0f, -0.0f}, Vector2{-0.0f, 0.0f}, Vector2{1.0f, -1.0f}, Vector2{-0.0f, 0.0f}},
        {Vector2{nan, 1.0f}, Vector2{2.0f, nan}, Vector2{-2.0f, 3.0f}, Vector2{0.0f, -0.0f}},
        {Vector2{1.0f, 1.0f}, Vector2{nan, 2.0f}, Vector2{-1.0f, nan}, Vector2{3.0f, -3.0f}},
    };
    // Compared as integers, -0 and +0 differ and a NaN equals itself if its bits match. Float
    // comparison gives the opposite answer in both cases.
    const auto bits = [](Vector3 v) { return std::bit_cast<std::array<std::uint32_t, 3>>(v); };
    for (const Corners& corners : cases) {
        Vector2 low = corners[0], high = corners[0];
        for (Vector2 p : corners) {
            // The running value has to be the first operand: on a tie between -0 and +0 std::min
            // returns that one, so swapping the two would change the expected sign.
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
        Bounds expected;
        // Passing -0 as the depth brings the sign of zero into the comparison on the z axis too.
        expected.SetMinMax({low.x, low.y, -0.0f}, {high.x, high.y, -0.0f});
        const Bounds box = WorldAxes::Enclose(corners, -0.0f);
        EXPECT_EQ(bits(box.center), bits(expected.center)) << corners[0] << corners[1];
        EXPECT_EQ(bits(box.extents), bits(expected.extents)) << corners[0] << corners[1];
    }
}

}  // namespace
}  // namespace engine
