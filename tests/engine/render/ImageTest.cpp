/*
 * Follows a picture from file bytes through the decoder to a texture or sprite, using short
 * hand-built PNG and JPEG starts that carry little more than a size. Put writes such files below
 * an assets folder set up for each test, and they are then loaded by file address or by resource
 * path. A texture request completes in a stepped frame, while a load by resource path returns its
 * result at once.
 */
#include <cstdint>
#include <fstream>
#include <string>

#include "RenderFixture.h"
#include "engine/render/ImageResources.h"
#include "engine/render/NullImageDecoder.h"
#include "engine/render/TextureRequest.h"
#include "engine/storage/AssetFolder.h"

namespace engine {
namespace {

// Gives the lowest `bytes` bytes of the value, highest first, which is how both formats store
// their numbers: BigEndian(720, 2) is 0x02 0xD0.
std::string BigEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// The start of a PNG file: signature and header chunk, enough for the null decoder.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The 13 is the length of the chunk's data: 4 + 4 bytes of size and the 5 after them. Those 5
    // need an explicit count, as a plain literal would end at its first zero byte.
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13, 4) + "IHDR" + BigEndian(width, 4) +
           BigEndian(height, 4) + std::string("\x08\x06\0\0\0", 5);
}

// A JPEG start with an application segment before the frame header.
std::string JpegHeader(std::uint32_t width, std::uint32_t height) {
    // The 16 counts its own two bytes and the 14 of filler, and a reader has to skip by it to
    // reach the frame header. There the height comes before the width, the reverse of PNG.
    return std::string("\xFF\xD8", 2) + std::string("\xFF\xE0", 2) + BigEndian(16, 2) + std::string(14, 'j') +
           std::string("\xFF\xC0", 2) + BigEndian(17, 2) + "\x08" + BigEndian(height, 2) +
           BigEndian(width, 2) + std::string(12, '\0');
}

class Images : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        AssetFolder::SetRoot(dataFolder() / "assets");
    }
    // The asset root is static and outlives the fixture, so it is reset here; otherwise the next
    // test would start with this test's folder.
    void TearDown() override {
        AssetFolder::SetRoot({});
        RenderTest::TearDown();
    }
    // The stream is a temporary, so the file is closed when the statement ends and can be read at
    // once. Binary mode keeps the line-end bytes in the PNG signature unchanged.
    std::filesystem::path Put(const std::string& relative, const std::string& bytes) {
        const std::filesystem::path path = dataFolder() / "assets" / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(Images, TheNullDecoderSizesItsPlaceholderFromTheHeader) {
    struct Case {
        const char* name;
        std::string bytes;
        int width;
        int height;
    };
    // A width of 0 makes the header unusable as a whole: the valid height of 5 is dropped as well
    // and both sides take the fallback size.
    for (const Case& c :
         {Case{"png", PngHeader(720, 1280), 720, 1280}, Case{"jpeg", JpegHeader(1080, 1920), 1080, 1920},
          Case{"png with a broken header", PngHeader(0, 5), NullImageDecoder::kFallbackSize,
               NullImageDecoder::kFallbackSize}}) {
        std::shared_ptr<Texture> decoded = ImageDecoder::Current().Decode(c.bytes, c.name);
        ASSERT_NE(decoded, nullptr) << c.name;
        EXPECT_EQ(decoded->width(), c.width) << c.name;
        EXPECT_EQ(decoded->height(), c.height) << c.name;
    }
    // Bytes of neither format give null and an error, unlike a known format with a bad size, which
    // still yields a placeholder.
    EXPECT_EQ(ImageDecoder::Current().Decode("plain text", "notes"), nullptr);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "'notes' is no PNG or JPEG picture"));
}

TEST_F(Images, PixelsAreStoredFromTheTopRowAndAddressedFromTheBottom) {
    Texture checker(2, 2, {}, "checker");
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    const std::uint64_t before = checker.version();
    // Red and green form the top row, blue and white the bottom one. As y counts from the bottom,
    // (0, 0) is blue and (1, 1) is green.
    ASSERT_TRUE(checker.SetPixels({red, green, blue, white}));  // as a decoder hands them over
    EXPECT_GT(checker.version(), before);
    EXPECT_EQ(checker.GetPixel(0, 0), blue);
    EXPECT_EQ(checker.GetPixel(1, 1), green);
    EXPECT_EQ(checker.GetPixel(5, -3), white);  // the nearest edge pixel
    checker.SetPixel(0, 0, red);
    // The bottom row is stored second, so (0, 0) is at index (2 - 1 - 0) * 2 + 0 = 2.
    EXPECT_EQ(checker.pixels()[2], red);
    EXPECT_FALSE(checker.SetPixels({red}));
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "'checker' takes 4 pixels, not 1"));
}

TEST_F(Images, ARequestForAFileAddressCompletesInALaterFrameWithTheTexture) {
    const std::filesystem::path file = Put("StreamingAssets/GamePlay/BG/day.jpg", JpegHeader(640, 960));
    std::shared_ptr<TextureRequest> request = TextureRequest::Get("file://" + file.string());
    // Get itself completes nothing, even for a file that is already there; the next frame does.
    EXPECT_FALSE(request->isDone());
    StepFrames(1);
    ASSERT_TRUE(request->isDone());
    ASSERT_NE(request->texture(), nullptr);
    EXPECT_EQ(request->texture()->width(), 640);
    EXPECT_TRUE(request->error().empty());
}

TEST_F(Images, ARequestForAMissingOrBrokenFileEndsWithAnError) {
    std::shared_ptr<TextureRequest> missing = TextureRequest::Get((dataFolder() / "none.jpg").string());
    std::shared_ptr<TextureRequest> broken = TextureRequest::Get(Put("bad.png", "not a picture").string());
    StepFrames(1);
    // Failed requests become done as well, so a caller waiting on isDone goes on and can tell
    // failure by the null texture and the error text.
    for (const auto& request : {missing, broken}) {
        EXPECT_TRUE(request->isDone());
        EXPECT_EQ(request->texture(), nullptr);
        EXPECT_FALSE(request->error().empty());
    }
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "TextureRequest: cannot decode"));
}

TEST_F(Images, SpritesByResourcePathAreSharedWhileInUse) {
    Put("Resources/Sprites/Balloon_1.png", PngHeader(50, 80));
    Put("Resources/Map/Tile_3.jpg", JpegHeader(200, 100));
    // A resource path leaves out the Resources folder and the extension, so .png and .jpg files
    // are found alike.
    std::shared_ptr<Sprite> balloon = ImageResources::LoadSprite("Sprites/Balloon_1");
    ASSERT_NE(balloon, nullptr);
    EXPECT_EQ(balloon->name(), "Balloon_1");
    // At 100 pixels to a unit, 50 x 80 pixels make 0.5 x 0.8 units.
    EXPECT_EQ(Vector3(balloon->bounds().size()), Vector3(0.5f, 0.8f, 0.0f));
    // `balloon` keeps the sprite in use here, so a second load must return the same object, and
    // its texture is shared with LoadTexture.
    EXPECT_EQ(ImageResources::LoadSprite("Sprites/Balloon_1"), balloon);
    EXPECT_EQ(ImageResources::LoadTexture("Sprites/Balloon_1"), balloon->texture());
    ASSERT_NE(ImageResources::LoadTexture("Map/Tile_3"), nullptr);
    EXPECT_EQ(ImageResources::LoadTexture("Map/Tile_3")->width(), 200);

    EXPECT_EQ(ImageResources::LoadSprite("Sprites/Missing"), nullptr);
    EXPECT_TRUE(logs().Contains(LogLevel::Error, "no picture \"Sprites/Missing\""));
}

}  // namespace
}  // namespace engine
