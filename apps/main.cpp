#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/storage/DataFolder.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;  // run until the window closes
    unsigned seed = 0;
    std::string dataDir;
};

void PrintUsage() {
    std::puts(
        "usage: kelvo-bubble [--headless] [--frames N] [--seed N] [--data-dir DIR]\n"
        "  --headless      run without a window\n"
        "  --frames N      stop after N frames\n"
        "  --seed N        seed the random source (default: the clock)\n"
        "  --data-dir DIR  where preferences and saved games live");
}

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames" || arg == "--seed" || arg == "--data-dir") {
            const char* v = value();
            if (!v) return false;
            if (arg == "--frames") options.frames = std::atoi(v);
            if (arg == "--seed") options.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
            if (arg == "--data-dir") options.dataDir = v;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    if (!options.dataDir.empty()) engine::DataFolder::Set(options.dataDir);
    std::printf("kelvo-bubble: headless=%d frames=%d seed=%u\n", options.headless, options.frames,
                options.seed);
    return 0;
}
