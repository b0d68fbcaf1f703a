/*
 * Checks the generated pictures and sounds by reading the files from disk, without starting the
 * game. Small parsers take sizes and lengths straight from PNG, JPEG and WAV headers and return
 * nullopt for a layout they don't accept, which the tests turn into a failure naming the file.
 * Cairo decodes the sprites where actual pixels matter. The sound tests go through the JSON bank
 * to find each file, and the last test pins the order of the event list.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tools/soundgen/SoundEvents.h"

namespace {

namespace fs = std::filesystem;

// The root of the generated tree, fixed at build time by a macro; each path the tests open starts
// here.
const fs::path kAssets = KELVO_GENERATED_ASSETS;

struct Size {
    uint32_t width = 0;
    uint32_t height = 0;
};

// A file that can't be opened gives an empty vector rather than an error. The parsers'
// minimum-size checks then turn it into nullopt.
std::vector<uint8_t> ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Does no bounds check, so callers must make sure that `bytes` bytes exist from `at`; more than
// four would push the first ones out of the result. The bytes 00 00 02 D0 give 720.
uint32_t BigEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// Walks from the last byte down, so the first byte ends up lowest: 44 AC 00 00 gives 44100. The
// same limits hold as for BigEndian.
uint32_t LittleEndian(const std::vector<uint8_t>& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | b[at + static_cast<size_t>(i)];
    return v;
}

// The size from a PNG's header, when the file is a PNG with 8-bit RGB or RGBA pixels.
std::optional<Size> PngSize(const fs::path& path) {
    const std::vector<uint8_t> b = ReadAll(path);
    const uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 33 bytes cover the 8-byte signature and the whole IHDR chunk (4 length, 4 type, 13 data, 4
    // checksum), so the fixed offsets below stay inside the file.
    if (b.size() < 33 || !std::equal(std::begin(signature), std::end(signature), b.begin()))
        return std::nullopt;
    // Byte 24 is the bit depth and byte 25 the colour type, where 2 is RGB and 6 is RGBA. Palette
    // and greyscale files are refused.
    if (std::string(b.begin() + 12, b.begin() + 16) != "IHDR" || b[24] != 8 || (b[25] != 2 && b[25] != 6))
        return std::nullopt;
    return Size{BigEndian(b, 16, 4), BigEndian(b, 20, 4)};
}

// The size from a JPEG's frame header, when the file is a whole JPEG.
std::optional<Size> JpegSize(const fs::path& path) {
    const std::vector<uint8_t> b = ReadAll(path);
    // The file must begin with the start-of-image marker and end with the end-of-image marker, so
    // one cut short, or with bytes after its end, is refused.
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8 || b[b.size() - 2] != 0xFF || b[b.size() - 1] != 0xD9)
        return std::nullopt;
    // Steps from segment to segment until a frame header turns up. The bound keeps the furthest
    // read, the width at at + 7 and at + 8, inside the file.
    for (size_t at = 2; at + 9 < b.size();) {
        if (b[at] != 0xFF) return std::nullopt;
        const uint8_t marker = b[at + 1];
        // C0 is a baseline frame and C2 a progressive one. After the marker, length and precision
        // come the height and then the width, hence the swapped offsets.
        if (marker == 0xC0 || marker == 0xC2) return Size{BigEndian(b, at + 7, 2), BigEndian(b, at + 5, 2)};
        // The stored length counts its own two bytes but not the two marker bytes, so a length of
        // 16 moves on by 18.
        at += 2 + BigEndian(b, at + 2, 2);
    }
    return std::nullopt;
}

// The length in seconds of a 16-bit mono 44.1 kHz PCM WAV file.
std::optional<double> WavSeconds(const fs::path& path) {
    const std::vector<uint8_t> b = ReadAll(path);
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt ")
        return std::nullopt;
    // Offset 20 is the format (1 for PCM), 22 the channel count, 24 the sample rate and 34 the
    // bits per sample.
    const bool pcm = LittleEndian(b, 20, 2) == 1 && LittleEndian(b, 22, 2) == 1 &&
                     LittleEndian(b, 24, 4) == 44100 && LittleEndian(b, 34, 2) == 16;
    const uint32_t data = LittleEndian(b, 40, 4);
    // The data chunk must follow the format chunk directly and fill the rest of the file, so a WAV
    // with extra chunks is refused.
    if (!pcm || std::string(b.begin() + 36, b.begin() + 40) != "data" || data + 44 != b.size())
        return std::nullopt;
    // Two bytes make one sample: 88200 bytes are 44100 samples, or 1.0 second.
    return data / 2 / 44100.0;
}

// Alpha (0-255) of one pixel of a PNG sprite.
class Pixels {
public:
    // On failure cairo returns a surface in an error state, not null, so call ok() before reading
    // pixels.
    explicit Pixels(const fs::path& path) : m_surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Pixels() { cairo_surface_destroy(m_surface); }
    // The destructor gives up the only reference held here; a copy would destroy the same surface
    // twice.
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    bool ok() const { return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS; }
    // The stride is in bytes, so the row is found on the byte pointer before the cast to 32-bit
    // pixels. Cairo keeps alpha in the top 8 bits of each native-endian pixel. Coordinates are not
    // checked.
    int Alpha(int x, int y) const {
        const auto* row =
            cairo_image_surface_get_data(m_surface) + y * cairo_image_surface_get_stride(m_surface);
        return static_cast<int>(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
    }
    bool AnyVisible() const {
        for (int y = 0; y < cairo_image_surface_get_height(m_surface); ++y)
            for (int x = 0; x < cairo_image_surface_get_width(m_surface); ++x)
                if (Alpha(x, y) > 0) return true;
        return false;
    }

private:
    cairo_surface_t* m_surface;
};

// The extension includes its dot and is compared by case. The order of the result is unspecified,
// and a missing root throws.
std::vector<fs::path> FilesWithExtension(const fs::path& root, const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    return files;
}

// The spelling of each path is part of the check: a file under another name reads as empty and
// gives no size.
TEST(GeneratedPictures, ScreensReadAsFilesArePortraitJpegsUnderTheirGameNames) {
    for (const char* name : {"MainMenu/menu_scene.jpg", "Loading/Bg.jpg", "LevelScene/Bg.jpg",
                             "GamePlay/BG/bg_day.jpg", "GamePlay/BG/bg_night.jpg"}) {
        const std::optional<Size> size = JpegSize(kAssets / "StreamingAssets" / name);
        ASSERT_TRUE(size) << name;
        EXPECT_EQ(size->width, 720u) << name;
        EXPECT_EQ(size->height, 1280u) << name;
    }
}

// The sprite names the scenes and catalogues rely on, as the tools README lists them.
struct SpriteCase {
    // Relative to Resources and without an extension; the test appends ".png".
    std::string path;
    uint32_t width;
    uint32_t height;
};

std::vector<SpriteCase> NamedSprites() {
    std::vector<SpriteCase> cases = {
        {"Sprites/BalloonBlue", 128, 224},  {"Sprites/BalloonYellow", 128, 224},
        {"Sprites/BalloonGreen", 128, 224}, {"Sprites/Bubbles/t3", 256, 256},
        {"Sprites/Bubbles/t7", 384, 384},   {"Sprites/Play/aim_dot", 32, 32},
    };
    // Each colour adds two sprites: "red" gives bubble_red at 128 pixels and the larger
    // dragon_shield_red at 192.
    for (const char* color : {"red", "blue", "yellow", "green", "purple", "orange", "pink"}) {
        cases.push_back({std::string("Sprites/Bubbles/bubble_") + color, 128, 128});
        cases.push_back({std::string("Sprites/Bubbles/dragon_shield_") + color, 192, 192});
    }
    for (const char* kind : {"ice",
                             "punishment",
                             "cloud",
                             "shield",
                             "empty",
                             "ghost",
                             "wood",
                             "wood_damaged",
                             "brick",
                             "light",
                             "small_bomb",
                             "black_hole",
                             "golden_stone_1",
                             "golden_stone_2",
                             "golden_stone_3",
                             "tint",
                             "attached_animal",
                             "bomb",
                             "rainbow",
                             "fire",
                             "lava"})
        cases.push_back({std::string("Sprites/Bubbles/") + kind, 128, 128});
    for (const char* item :
         {"Coin", "Gem", "Heart", "LavaBubble", "RainbowBuble", "FireBubble", "BombBubble", "MagicBottle",
          "Award10", "AimingLine", "DoubleCoins", "Shield", "Award8", "ReliveCoin"})
        cases.push_back({std::string("Sprites/Items/") + item, 128, 128});
    return cases;
}

TEST(GeneratedPictures, NamedSpritesExistWithTheirSizes) {
    for (const SpriteCase& c : NamedSprites()) {
        const std::optional<Size> size = PngSize(kAssets / "Resources" / (c.path + ".png"));
        ASSERT_TRUE(size) << c.path;
        EXPECT_EQ(size->width, c.width) << c.path;
        EXPECT_EQ(size->height, c.height) << c.path;
    }
}

TEST(GeneratedPictures, BubblesAreRoundAndFillTheirCell) {
    // A bubble must cover its cell's centre and leave the corners clear, or neighbours would overlap.
    for (const char* color : {"red", "blue", "yellow", "green", "purple", "orange", "pink"}) {
        const Pixels bubble(kAssets / "Resources/Sprites/Bubbles" /
                            (std::string("bubble_") + color + ".png"));
        ASSERT_TRUE(bubble.ok()) << color;
        EXPECT_EQ(bubble.Alpha(64, 64), 255) << color;
        // On the 128-pixel sprite this point is 60 pixels above the centre, so the disc must reach
        // almost to the edge. The corner points lie over 85 pixels from the centre, well outside
        // it.
        EXPECT_EQ(bubble.Alpha(64, 4), 255) << color;
        EXPECT_EQ(bubble.Alpha(2, 2), 0) << color;
        EXPECT_EQ(bubble.Alpha(125, 125), 0) << color;
    }
}

TEST(GeneratedPictures, EveryPictureIsWholeAndNotBlank) {
    const std::vector<fs::path> pngs = FilesWithExtension(kAssets / "Resources", ".png");
    // Without this, an empty folder would pass because the loop would have nothing to check.
    ASSERT_FALSE(pngs.empty());
    for (const fs::path& png : pngs) {
        const std::optional<Size> size = PngSize(png);
        ASSERT_TRUE(size) << png;
        EXPECT_TRUE(size->width > 0 && size->width <= 4096 && size->height > 0 && size->height <= 4096)
            << png;
        // PngSize reads only the header; decoding the picture here also catches damaged pixel
        // data.
        const Pixels pixels(png);
        ASSERT_TRUE(pixels.ok()) << png;
        EXPECT_TRUE(pixels.AnyVisible()) << png;
    }
    for (const fs::path& jpg : FilesWithExtension(kAssets / "StreamingAssets", ".jpg"))
        EXPECT_TRUE(JpegSize(jpg)) << jpg;
}

class SoundBank : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(m_bankPath);
        ASSERT_TRUE(in) << m_bankPath;
        // With exceptions turned off, bad JSON comes back as a discarded value, which the next
        // line turns into a test failure.
        m_bank = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(m_bank.is_discarded());
    }

    fs::path m_bankPath = kAssets / tools::sound::kBankPath;
    // Initialised from m_bankPath, so it must stay declared after it. The bank's file names are
    // relative to this folder.
    fs::path m_folder = m_bankPath.parent_path();
    nlohmann::json m_bank;
};

TEST_F(SoundBank, EveryEventHasAShortSoundInAMuteGroup) {
    for (std::string_view event : tools::sound::kSfxEvents) {
        const std::string name(event);
        // Must come before the lookup: operator[] on a non-const JSON object adds a null entry for
        // a missing key instead of failing.
        ASSERT_TRUE(m_bank["sounds"].contains(name)) << name;
        const nlohmann::json& entry = m_bank["sounds"][name];
        const std::optional<double> seconds = WavSeconds(m_folder / entry["file"].get<std::string>());
        ASSERT_TRUE(seconds) << name;
        EXPECT_TRUE(*seconds > 0.02 && *seconds < 3.0) << name << " lasts " << *seconds;
        EXPECT_TRUE(entry["volume"] > 0.0 && entry["volume"] <= 1.0) << name;
        const std::string group = entry["group"];
        EXPECT_TRUE(group == tools::sound::kPlayGroup || group == tools::sound::kDialogGroup) << name;
    }
    // The button sound is in the dialog group: muting sound effects must silence menus too.
    EXPECT_EQ(m_bank["sounds"]["Sfx_Generic_Button_1"]["group"], tools::sound::kDialogGroup);
}

TEST_F(SoundBank, MusicLoopsLastBetweenTwentyAndThirtySeconds) {
    for (std::string_view track : {tools::sound::kMenuMusic, tools::sound::kPlayMusic}) {
        const nlohmann::json& entry = m_bank["music"][std::string(track)];
        // A missing track was just added as null by the lookup, and null is not an object, so it
        // fails here.
        ASSERT_TRUE(entry.is_object()) << track;
        const std::optional<double> seconds = WavSeconds(m_folder / entry["file"].get<std::string>());
        ASSERT_TRUE(seconds) << track;
        EXPECT_TRUE(*seconds >= 20.0 && *seconds <= 30.0) << track << " lasts " << *seconds;
        EXPECT_EQ(entry["loop"], true) << track;
    }
}

TEST(SoundEvents, NamesFollowTheSoundTypeValues) {
    // Index = sound type value - 1; the game posts by value, so a shifted list plays the wrong sounds.
    EXPECT_EQ(tools::sound::kSfxEvents.front(), "Sfx_BlackHole_Absorb");
    // The pins at both ends and in between show where the list moved: an entry dropped before
    // index 33 shifts this name and those after it. Index 44 below stands for sound type value 45.
    EXPECT_EQ(tools::sound::kSfxEvents[33], "Sfx_DragonFly_Bounce_1");
    EXPECT_EQ(tools::sound::kSfxEvents[44], "Sfx_Generic_Button_1");
    EXPECT_EQ(tools::sound::kSfxEvents[52], "Sfx_Collect_Diamon");
    EXPECT_EQ(tools::sound::kSfxEvents.back(), "sfx_save_animal");
}

}  // namespace
