/*
 * Reads the command line into Options in one pass from left to right, then checks the screenshots
 * against the frame limit. TakesValue decides whether an argument is a known option with a value,
 * and ReadValue hands that value to the reader for its type. The first failure ends the parse with
 * a message in `error`, and the options read before it stay written. A repeated option overrides
 * the earlier one, except --screenshot, which adds to a list.
 */
#include "apps/Options.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace KelvoGame::Desktop {
namespace {

// Kept as long long so that range checks happen in the wider type, before a value is narrowed to
// int.
constexpr long long kLargestInt = std::numeric_limits<int>::max();

// The whole text as a decimal number within [low, high]; none for anything else (signs other than a
// leading minus, spaces, fractions, an empty text).
std::optional<long long> Number(std::string_view text, long long low, long long high) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, value);
    // Each test catches a different input: "12x" stops before the end, "+5" does not parse, and a
    // number too long even for long long sets `failure`. "-3" does parse and is refused by the
    // range, as every range used here starts at 0 or 1.
    if (text.empty() || failure != std::errc{} || stop != end || value < low || value > high)
        return std::nullopt;
    return value;
}

// The quotes make an empty value or stray spaces visible in the message.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string NotANumber(std::string_view option, std::string_view value, long long low, long long high) {
    return std::string(option) + " " + Quoted(value) + " is not a whole number from " + std::to_string(low) +
           " to " + std::to_string(high);
}

// `out` is written only on success, so a default survives a bad value. Callers must keep low and
// high within int, or the cast below would change the number.
bool ReadInt(std::string_view option, std::string_view value, long long low, long long high, int& out,
             std::string& error) {
    const std::optional<long long> number = Number(value, low, high);
    if (!number) {
        error = NotANumber(option, value, low, high);
        return false;
    }
    out = static_cast<int>(*number);
    return true;
}

bool ReadText(std::string_view option, std::string_view value, std::string& out, std::string& error) {
    // An empty folder or font means "not given" to main, so accepting one here would silently fall
    // back to the default.
    if (value.empty()) {
        error = std::string(option) + " needs a value, not an empty text";
        return false;
    }
    out = value;
    return true;
}

bool ReadScreenshot(std::string_view value, Options& options, std::string& error) {
    // Only the first colon separates, so the path may hold more of them: "30:a:b.png" is frame 30
    // and path "a:b.png".
    const std::size_t colon = value.find(':');
    const std::optional<long long> frame =
        colon == std::string_view::npos ? std::nullopt : Number(value.substr(0, colon), 1, kLargestInt);
    // Without a colon `frame` is empty and the test ends there, so `colon + 1` is worked out only
    // for a real position. "30:" is refused because its path would be empty.
    if (!frame || colon + 1 == value.size()) {
        error = "--screenshot " + Quoted(value) + " is not FRAME:PATH with FRAME a whole number from 1 to " +
                std::to_string(kLargestInt);
        return false;
    }
    options.screenshots.push_back({static_cast<int>(*frame), std::string(value.substr(colon + 1))});
    return true;
}

// A value named in `choices` (name, value pairs); the error lists the names.
template <typename T, std::size_t N>
bool ReadChoice(std::string_view option, std::string_view value,
                const std::pair<std::string_view, T> (&choices)[N], T& out, std::string& error) {
    // Names match exactly, including case. N comes from the table itself, so a new row is accepted
    // and listed in the error without further changes.
    for (const auto& [name, choice] : choices) {
        if (value != name) continue;
        out = choice;
        return true;
    }
    error = std::string(option) + " " + Quoted(value) + " is not one of ";
    // Joins the names in table order, as in: --booster-bar "top" is not one of side, fixed.
    for (std::size_t i = 0; i < N; ++i)
        error += (i > 0 ? ", " : "") + std::string(choices[i].first);
    return false;
}

// There are no debug lines of their own yet: debug shows what info shows.
constexpr std::pair<std::string_view, engine::LogLevel> kLogLevels[] = {
    {"debug", engine::LogLevel::Info},
    {"info", engine::LogLevel::Info},
    {"warning", engine::LogLevel::Warning},
    {"error", engine::LogLevel::Error}};
constexpr std::pair<std::string_view, Bubble::LevelSelectStyle> kLevelSelects[] = {
    {"map", Bubble::LevelSelectStyle::WorldMap}, {"grid", Bubble::LevelSelectStyle::Grid}};
constexpr std::pair<std::string_view, Bubble::BoosterBarStyle> kBoosterBars[] = {
    {"side", Bubble::BoosterBarStyle::Side}, {"fixed", Bubble::BoosterBarStyle::Fixed}};

// One option with its value; false with the error when the value is not one it takes.
bool ReadValue(std::string_view option, std::string_view value, Options& options, std::string& error) {
    // The lower bounds keep clear of the values with a meaning in Options: a negative frame count
    // is no limit and level 0 is no level. Zero lives is a valid request.
    if (option == "--frames") return ReadInt(option, value, 1, kLargestInt, options.frames, error);
    if (option == "--lives") return ReadInt(option, value, 0, kLargestInt, options.lives, error);
    if (option == "--level") return ReadInt(option, value, 1, kLargestInt, options.level, error);
    // Seeds go up to 4294967295, beyond int, so ReadInt cannot take them. The field stays unset on
    // failure, and unset means the clock.
    if (option == "--seed") {
        const std::optional<long long> seed = Number(value, 0, std::numeric_limits<std::uint32_t>::max());
        if (!seed) error = NotANumber(option, value, 0, std::numeric_limits<std::uint32_t>::max());
        if (seed) options.seed = static_cast<std::uint32_t>(*seed);
        return seed.has_value();
    }
    if (option == "--data-dir") return ReadText(option, value, options.dataDir, error);
    if (option == "--font") return ReadText(option, value, options.font, error);
    if (option == "--scene") return ReadText(option, value, options.scene, error);
    if (option == "--screenshot") return ReadScreenshot(value, options, error);
    if (option == "--log-level") return ReadChoice(option, value, kLogLevels, options.logLevel, error);
    if (option == "--level-select")
        return ReadChoice(option, value, kLevelSelects, options.levelSelect, error);
    if (option == "--booster-bar") return ReadChoice(option, value, kBoosterBars, options.boosterBar, error);
    // Reached for --autoplay by elimination, without a test of the name. An option added to
    // TakesValue but given no branch above would have its value parsed as a level range here.
    options.autoplay = Bubble::AutoPlay::LevelRange::Parse(value);
    if (!options.autoplay)
        error = "--autoplay " + Quoted(value) + " is not FIRST or FIRST-LAST, 1 <= FIRST <= LAST";
    return options.autoplay.has_value();
}

bool TakesValue(std::string_view option) {
    // Must stay in step with ReadValue: an option with a branch there but no entry here is
    // reported as unknown.
    for (std::string_view known :
         {"--frames", "--seed", "--data-dir", "--font", "--screenshot", "--lives", "--scene", "--level",
          "--autoplay", "--log-level", "--level-select", "--booster-bar"}) {
        if (option == known) return true;
    }
    return false;
}

}  // namespace

ParseResult ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Help wins over whatever follows it, but an error further left has already ended the
        // parse.
        if (option == "--help" || option == "-h") return ParseResult::Help;
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        // Tested before the value is looked for, so a mistyped option at the end is called unknown
        // and not short of a value.
        if (!TakesValue(option)) {
            error = "unknown option " + Quoted(option);
            return ParseResult::Error;
        }
        if (i + 1 >= argc) {
            error = std::string(option) + " needs a value";
            return ParseResult::Error;
        }
        // The next argument is taken as the value even if it looks like an option: "--frames
        // --seed" fails because "--seed" is no number. The increment makes the loop skip it.
        if (!ReadValue(option, argv[++i], options, error)) return ParseResult::Error;
    }
    // Waits until all arguments are read, because --frames may come after --screenshot.
    for (const Screenshot& shot : options.screenshots) {
        // A negative count means --frames was not given, so there is no last frame to compare
        // with. A shot on the last frame is allowed: with --frames 60, frame 60 passes and 61 does
        // not.
        if (options.frames >= 0 && shot.frame > options.frames) {
            error = "--screenshot " + std::to_string(shot.frame) + ":" + shot.path +
                    " comes after the last frame (--frames " + std::to_string(options.frames) + ")";
            return ParseResult::Error;
        }
    }
    return ParseResult::Run;
}

// The caller picks the stream: main prints to stdout for --help and to stderr after an error.
// Names, ranges and defaults are written out by hand, so a change to Options, the choice tables or
// the readers needs the same change here.
void PrintUsage(std::FILE* to) {
    std::fputs(
        "usage: kelvo-bubble [--headless] [--frames N] [--seed N] [--data-dir DIR] [--font FILE]\n"
        "                    [--screenshot FRAME:PATH]... [--lives N] [--scene NAME] [--level N]\n"
        "                    [--autoplay FIRST[-LAST]] [--log-level debug|info|warning|error]\n"
        "                    [--level-select map|grid] [--booster-bar side|fixed]\n"
        "  --headless               run without a window (also when there is no display)\n"
        "  --frames N               stop after N frames (1 or more)\n"
        "  --seed N                 seed the random source with N, 0 to 4294967295 (default: the clock)\n"
        "  --data-dir DIR           where preferences and saved games live\n"
        "  --font FILE              the font for text (default: $KELVO_FONT, else DejaVu Sans)\n"
        "  --screenshot FRAME:PATH  write a PNG of the screen after FRAME frames; headless, it is\n"
        "                           drawn offscreen\n"
        "  --lives N                the life count the desktop host reports (default 5)\n"
        "  --scene NAME             the first scene (default KernelScene, the game; Demo shows the\n"
        "                           engine alone, Diagnostics the developers' test components);\n"
        "                           headless, the game taps its way through its scenes\n"
        "  --level N                open level N in the play scene once the game is up\n"
        "  --level-select STYLE     the level select as the world map (map, the default) or the paged\n"
        "                           grid (grid)\n"
        "  --booster-bar STYLE      the play screen's booster bar as the side bar of the boosters owned\n"
        "                           (side, the default) or the fixed bar of every booster (fixed)\n"
        "  --autoplay FIRST[-LAST]  play those levels by itself and print one line per level; without\n"
        "                           --data-dir it plays on a fresh, temporary data folder\n"
        "  --log-level LEVEL        what the console shows of the log (default warning: warnings and\n"
        "                           errors); the whole log is in kelvo-bubble.log in the data folder\n",
        to);
}

}  // namespace KelvoGame::Desktop
