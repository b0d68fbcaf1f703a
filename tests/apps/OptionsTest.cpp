/*
 * Runs the built game binary as a separate process and checks what a caller sees of it: exit
 * status, standard output, standard error and the files it leaves. Each test gets a fresh
 * temporary folder, and the fixture builds a shell command line whose output goes to files there,
 * then reads them back into one result. The tests cover refused option values, the seed range,
 * screenshots that cannot be written, the log file and a start-up with broken assets. Runs within
 * one test share the folder, so a later run finds the data an earlier one left.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, so a missing file looks the same as an
// empty one.
std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Single quotes keep the shell from touching anything inside them except a single quote, which
// therefore closes the text, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
// Empty text becomes '', so an empty argument still reaches the game as an argument.
std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The game itself, as a player's shell starts it.
class GameCommand : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelvo-options-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so the string holds the real folder name only
        // after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // `environment`: "NAME=value" settings for the game's process.
    Ran Run(const std::vector<std::string>& args, const std::string& environment = {}) const {
        // The environment goes in unquoted, since the shell must see NAME=value as an assignment
        // ahead of the command. A caller has to quote the value part itself.
        std::string command = environment + " " + ShellQuoted(KELVO_GAME_BINARY);
        for (const std::string& arg : args)
            command += " " + ShellQuoted(arg);
        // Each run truncates both files, so their text has to be read before the next run starts.
        command += " >" + ShellQuoted((m_folder / "out").string()) + " 2>" +
                   ShellQuoted((m_folder / "err").string());
        const int raw = std::system(command.c_str());
        // The raw result is a wait status, not an exit code: an exit with 2 has to be unpacked by
        // WEXITSTATUS. Anything but a normal exit gives -1, which matches no expected status.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Read(m_folder / "out"), Read(m_folder / "err")};
    }

    fs::path m_folder;
};

TEST_F(GameCommand, BadOptionValueNamesItselfAndExitsWithStatus2) {
    // Each text is only the start of the expected message, so a case may stop before the upper
    // limit. Numbers are tried just past their range, such as 4294967296 for a seed that ends at
    // 4294967295, and in forms a lenient parser would take, such as "+5", " 7" and "12x".
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--frames", "abc"}, "--frames \"abc\" is not a whole number from 1 to 2147483647"},
        {{"--frames", "0"}, "--frames \"0\" is not a whole number"},
        {{"--frames", "12x"}, "--frames \"12x\" is not a whole number"},
        {{"--frames", "99999999999"}, "--frames \"99999999999\" is not a whole number"},
        {{"--frames", "+5"}, "--frames \"+5\" is not a whole number"},
        {{"--level", "abc"}, "--level \"abc\" is not a whole number from 1 to"},
        {{"--level", "-3"}, "--level \"-3\" is not a whole number"},
        {{"--lives", "abc"}, "--lives \"abc\" is not a whole number from 0 to"},
        {{"--lives", "-1"}, "--lives \"-1\" is not a whole number"},
        {{"--seed", ""}, "--seed \"\" is not a whole number from 0 to 4294967295"},
        {{"--seed", "abc"}, "--seed \"abc\" is not a whole number"},
        {{"--seed", "-1"}, "--seed \"-1\" is not a whole number"},
        {{"--seed", "4294967296"}, "--seed \"4294967296\" is not a whole number"},
        {{"--seed", " 7"}, "--seed \" 7\" is not a whole number"},
        {{"--data-dir", ""}, "--data-dir needs a value, not an empty text"},
        {{"--font", ""}, "--font needs a value, not an empty text"},
        {{"--scene", ""}, "--scene needs a value, not an empty text"},
        {{"--screenshot", "shot.png"}, "--screenshot \"shot.png\" is not FRAME:PATH"},
        {{"--screenshot", "0:shot.png"}, "--screenshot \"0:shot.png\" is not FRAME:PATH"},
        {{"--screenshot", "5:"}, "--screenshot \"5:\" is not FRAME:PATH"},
        {{"--frames", "10", "--screenshot", "11:shot.png"},
         "--screenshot 11:shot.png comes after the last frame (--frames 10)"},
        {{"--autoplay", "3-1"}, "--autoplay \"3-1\" is not FIRST or FIRST-LAST"},
        {{"--autoplay", "x"}, "--autoplay \"x\" is not FIRST or FIRST-LAST"},
        {{"--frames"}, "--frames needs a value"},
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--log-level", "loud"}, "--log-level \"loud\" is not one of debug, info, warning, error"},
        {{"--level-select", "list"}, "--level-select \"list\" is not one of map, grid"},
        {{"--booster-bar", "top"}, "--booster-bar \"top\" is not one of side, fixed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const Ran ran = Run(c.args);
        EXPECT_EQ(ran.status, 2);
        // Searching backwards from position 0 can match only at the very start, so the message
        // must come first in the error output, before the usage text.
        EXPECT_EQ(ran.err.rfind(std::string("kelvo-bubble: ") + c.says, 0), 0u) << ran.err;
        EXPECT_NE(ran.err.find("usage: kelvo-bubble"), std::string::npos);
        EXPECT_EQ(ran.out, "");
    }
}

TEST_F(GameCommand, AnySeedOf32BitsIsTaken) {
    // The last value is 2^32 - 1, which a signed 32-bit parse would refuse.
    for (const char* seed : {"0", "1", "4294967295"}) {
        SCOPED_TRACE(seed);
        const Ran ran = Run({"--headless", "--scene", "Demo", "--frames", "2", "--seed", seed, "--data-dir",
                             (m_folder / "data").string()});
        EXPECT_EQ(ran.status, 0) << ran.err;
    }
}

TEST_F(GameCommand, ScreenshotThatCannotBeWrittenFailsTheRun) {
    // The temporary stream closes at the end of this statement, so the file exists before the game
    // runs. A regular file used as a parent folder makes the path below it impossible to create,
    // while /dev/full opens but fails on writing.
    std::ofstream(m_folder / "a-file") << "not a folder";
    for (const std::string& path : {std::string("/dev/full"), (m_folder / "a-file" / "shot.png").string()}) {
        SCOPED_TRACE(path);
        const Ran ran = Run({"--headless", "--scene", "Demo", "--frames", "2", "--screenshot", "1:" + path,
                             "--data-dir", (m_folder / "data").string()});
        EXPECT_NE(ran.status, 0);
        EXPECT_NE(ran.err.find("cannot write the screenshot"), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out.find("screenshot after frame"), std::string::npos) << ran.out;
    }
}

// The console keeps to what matters; the file in the data folder has it all, and the run before's.
TEST_F(GameCommand, ConsoleShowsErrorsAndTheLogFileEveryLine) {
    const fs::path data = m_folder / "data";
    const std::vector<std::string> args = {"--headless", "--frames",   "300",        "--level",
                                           "999",        "--data-dir", data.string()};
    const Ran first = Run(args);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.err.find("[error] level 999 cannot be played"), std::string::npos) << first.err;
    EXPECT_EQ(first.err.find("[info]"), std::string::npos) << first.err;
    // Kept in memory now, because the next run uses the same data folder and starts a new log.
    const std::string log = Read(data / "kelvo-bubble.log");
    EXPECT_NE(log.find("[info] kernel is loaded"), std::string::npos) << log;
    EXPECT_NE(log.find("[error] level 999 cannot be played"), std::string::npos);

    const Ran chatty =
        Run({"--headless", "--frames", "300", "--log-level", "info", "--data-dir", data.string()});
    EXPECT_NE(chatty.err.find("[info] kernel is loaded"), std::string::npos);
    EXPECT_EQ(Read(data / "kelvo-bubble.log.old"), log) << "the run before's log is kept";
}

// A game without its level header cannot go on: it says so and fails, and the autoplayer reports.
TEST_F(GameCommand, StartThatCannotGoOnEndsTheRunWithAFailure) {
    // The assets are copied so that the damage below stays out of the source tree.
    const fs::path assets = m_folder / "assets";
    fs::copy(fs::path(KELVO_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    // Still valid JSON, but m_levels is a string.
    std::ofstream(assets / "Resources/LevelData/LevelHeader.json") << R"({"m_levels": "broken"})";
    const std::string environment = "KELVO_ASSETS=" + ShellQuoted(assets.string());
    const std::string data = (m_folder / "data").string();

    const Ran desktop = Run({"--headless", "--data-dir", data}, environment);
    EXPECT_EQ(desktop.status, 1);
    EXPECT_NE(desktop.err.find("start-up stops here"), std::string::npos) << desktop.err;
    EXPECT_NE(desktop.err.find("the game could not start"), std::string::npos) << desktop.err;

    const Ran autoplay = Run({"--headless", "--autoplay", "1-2", "--data-dir", data}, environment);
    EXPECT_EQ(autoplay.status, 1);
    EXPECT_NE(
        autoplay.out.find("level 1: NotOpened score 0 stars 0 coins 0 boosters 0 shots 0 frames 0 errors"),
        std::string::npos)
        << autoplay.out;
    EXPECT_NE(autoplay.out.find("level 2: NotOpened"), std::string::npos);
    EXPECT_NE(autoplay.out.find("autoplay: 2 levels: 2 NotOpened"), std::string::npos);
}

}  // namespace
