#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/Log.h"
#include "scenes/BoosterBarStyle.h"
#include "scenes/LevelSelectStyle.h"
#include "scenes/autoplay/LevelRange.h"

namespace KelvoGame::Desktop {

struct Screenshot {
    int frame = 0;  // written after this many frames
    std::string path;
};

// What the command line asks of a run of the game.
struct Options {
    bool headless = false;
    int frames = -1;                    // run until the window closes
    std::optional<std::uint32_t> seed;  // none: the clock
    std::string dataDir;
    std::string font;
    std::vector<Screenshot> screenshots;
    int lives = 5;                      // what the desktop host's user data reports
    std::string scene = "KernelScene";  // the first scene the game opens
    int level = 0;                      // a level to open in the play scene; 0 for none
    Bubble::LevelSelectStyle levelSelect = Bubble::LevelSelectStyle::WorldMap;
    Bubble::BoosterBarStyle boosterBar = Bubble::BoosterBarStyle::Side;
    std::optional<Bubble::AutoPlay::LevelRange> autoplay;  // the levels to play by themselves
    // What the console shows of the log; the log file in the data folder holds every line.
    engine::LogLevel logLevel = engine::LogLevel::Warning;
};

enum class ParseResult { Run, Help, Error };

// Reads the options strictly: a number is the whole text and in its range, a name or path is not
// empty, a screenshot frame lies within --frames. On Error, `error` names the option and the value.
ParseResult ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);

void PrintUsage(std::FILE* to);

}  // namespace KelvoGame::Desktop
