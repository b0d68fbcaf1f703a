/*
 * Checks how a texture cache shares, delivers, forgets and retries its loads, against real files
 * written below the test's data folder. A test requests a path, which starts a read in the
 * background, then steps frames until the answers land in a shared list in order of arrival. That
 * list holds the pictures as well as the callers' names, so a test can compare them after the
 * cache has let go.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/TextureManager.h"
#include "engine/storage/FileReadSystem.h"
#include "engine/testing/WorldTest.h"

namespace KelvoGame {
namespace {

using engine::GameObject;
using engine::Texture;
using TexturePtr = std::shared_ptr<Texture>;

// The most significant byte comes first, as PNG stores its numbers: 640 is 0x280 and becomes the
// bytes 00 00 02 80.
std::string BigEndian(std::uint32_t value) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
    return out;
}

// As much of a PNG file as the headless decoder reads: signature and header chunk.
std::string PngOf(std::uint32_t width, std::uint32_t height) {
    // The 13 is the length of the header's data: two 4-byte sizes and the five bytes at the end.
    // Those five contain zeros, so their length is passed explicitly; without it the string would
    // stop after two bytes.
    return std::string("\x89PNG\r\n\x1a\n", 8) + BigEndian(13) + "IHDR" + BigEndian(width) +
           BigEndian(height) + std::string("\x08\x06\0\0\0", 5);
}

class Background : public engine::Behaviour {
public:
    std::vector<TexturePtr> received;
    void OnTextureLoaded(TexturePtr texture) { received.push_back(std::move(texture)); }
};

class TextureCache : public engine::testing::WorldTest {
protected:
    void SetUp() override {
        // Placed by hand: the singleton's own lookup is gone for the process once a world has ended.
        textures = GameObject::Create("TextureManager")->AddComponent<TextureManager>();
    }

    std::string Put(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = dataFolder() / name;
        // The unnamed stream closes at the end of the statement, so the bytes are on disk before
        // the path is handed to a load. Binary mode keeps the line feeds in the PNG signature as
        // they are.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    // The name is captured by copy because the callback runs in a later frame, when the caller's
    // argument is gone.
    TextureManager::Callback Record(const std::string& who) {
        return TextureManager::Callback::FromCallable([this, who](TexturePtr texture) {
            calls.push_back({who, std::move(texture)});
        });
    }
    std::size_t ReadsInFlight() { return world().GetSystem<engine::FileReadSystem>()->pendingCount(); }

    struct Call {
        std::string who;
        TexturePtr texture;
    };
    TextureManager* textures = nullptr;
    std::vector<Call> calls;
};

TEST_F(TextureCache, RequestsDuringALoadShareItAndLaterOnesGetTheCachedPicture) {
    const std::string path = "file://" + Put("day.png", PngOf(640, 960));
    // Null here means the picture is not cached yet, and the callback will bring it.
    EXPECT_EQ(textures->LoadTexSync(path, Record("first")), nullptr);
    EXPECT_EQ(textures->LoadTexSync(path, Record("second")), nullptr);
    // Two requests, one read: the second joined the load already under way.
    EXPECT_EQ(ReadsInFlight(), 1u);
    EXPECT_TRUE(calls.empty());

    StepFrames(1);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].who, "first");
    EXPECT_EQ(calls[1].who, "second");
    ASSERT_NE(calls[0].texture, nullptr);
    EXPECT_EQ(calls[0].texture->width(), 640);
    EXPECT_EQ(calls[1].texture, calls[0].texture);

    // A cached picture comes back as the return value, and the callback is left alone: the count
    // below stays at 2 even after two more frames.
    EXPECT_EQ(textures->LoadTexSync(path, Record("third")), calls[0].texture);
    EXPECT_EQ(textures->GetTexture(path), calls[0].texture);
    StepFrames(2);
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(ReadsInFlight(), 0u);
}

// Delivering a failed load as a picture would show an empty background and keep the failure cached.
TEST_F(TextureCache, AFailedLoadIsReportedAsNoPictureAndIsTriedAgainNextTime) {
    const std::string missing = (dataFolder() / "none.jpg").string();
    const std::string broken = Put("broken.png", "no picture at all");
    // One path has no file, the other has bytes that are no picture. Both kinds of failure must
    // look the same to the caller.
    for (const std::string& path : {missing, broken}) {
        SCOPED_TRACE(path);
        calls.clear();
        logs().Clear();
        textures->LoadTexSync(path, Record("background"));
        textures->LoadTexSync(path, Record("logo"));
        StepFrames(1);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].texture, nullptr);
        EXPECT_EQ(calls[1].texture, nullptr);
        EXPECT_TRUE(logs().Contains(engine::LogLevel::Error, "TextureManager: cannot load '" + path + "'"));
        EXPECT_EQ(textures->GetTexture(path), nullptr);

        EXPECT_EQ(textures->LoadTexSync(path, Record("again")), nullptr);
        // A fresh read shows that the failure was not remembered for this path.
        EXPECT_EQ(ReadsInFlight(), 1u);
        StepFrames(1);
        EXPECT_EQ(calls.size(), 3u);
    }
}

TEST_F(TextureCache, ReleasingOnlyForgetsThePath) {
    const std::string path = Put("bg.png", PngOf(4, 4));
    // Releasing a path that was never loaded does nothing, whether before its load or, as below,
    // while another path's load is in flight.
    textures->ReleaseTexture(path);
    textures->LoadTexSync(path, Record("background"));
    textures->ReleaseTexture("never/loaded.png");
    StepFrames(1);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(textures->GetTexture(path), calls[0].texture);

    textures->ReleaseTexture(path);
    EXPECT_EQ(textures->GetTexture(path), nullptr);
    EXPECT_EQ(calls[0].texture->width(), 4) << "the picture itself lives on with its holder";
    EXPECT_EQ(textures->LoadTexSync(path, Record("again")), nullptr);
    StepFrames(1);
    ASSERT_EQ(calls.size(), 2u);
    // The first picture is still held in the list, so its address cannot have been reused, and a
    // different pointer proves a second load.
    EXPECT_NE(calls[1].texture, calls[0].texture);

    textures->ClearAllTexture();
    EXPECT_EQ(textures->GetTexture(path), nullptr);
}

TEST_F(TextureCache, AMethodOfAnObjectThatIsGoneIsNotCalled) {
    const std::string path = Put("bg.png", PngOf(8, 8));
    auto* kept = GameObject::Create("Kept")->AddComponent<Background>();
    auto* gone = GameObject::Create("Gone")->AddComponent<Background>();
    // The doomed object asks first, so its dead callback stands ahead of the surviving one in the
    // same load and must not keep that one from being served.
    textures->LoadTexSync(path, gone, &Background::OnTextureLoaded);
    textures->LoadTexSync(path, kept, &Background::OnTextureLoaded);
    engine::Object::DestroyImmediate(gone->gameObject());
    StepFrames(1);
    ASSERT_EQ(kept->received.size(), 1u);
    EXPECT_EQ(kept->received[0], textures->GetTexture(path));
}

}  // namespace
}  // namespace KelvoGame
