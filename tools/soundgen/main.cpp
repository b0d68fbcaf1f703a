/*
 * A command line tool that fills an asset folder with the game's audio. WriteAudio makes each
 * sound effect in table order, then the two music loops, writes each as a WAV file and notes it in
 * a JSON bank, which is saved last. Errors travel as exceptions up to main, which turns them into
 * a message and an exit code.
 */
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>

#include "tools/soundgen/MusicComposer.h"
#include "tools/soundgen/SfxLibrary.h"
#include "tools/soundgen/SoundEvents.h"
#include "tools/soundgen/WavWriter.h"

namespace {

namespace fs = std::filesystem;
using tools::sound::Samples;

constexpr double kMusicVolume = 0.5;

// Writes the sounds and the bank that names them, all below the asset folder.
void WriteAudio(const fs::path& root) {
    const fs::path bankPath = root / tools::sound::kBankPath;
    const fs::path audio = bankPath.parent_path();
    // Both folders must exist before the first WriteWav, which opens files but makes no folders.
    fs::create_directories(audio / "Sfx");
    fs::create_directories(audio / "Music");

    // The ordered kind keeps keys as inserted, so the bank lists sounds in event order and not
    // alphabetically.
    nlohmann::ordered_json bank;
    bank["sampleRate"] = tools::sound::kSampleRate;
    for (std::string_view event : tools::sound::kSfxEvents) {
        const tools::sound::SoundEffect sound = tools::sound::MakeSoundEffect(event);
        // The bank stores this path relative to its own folder, with a forward slash on every
        // platform.
        const std::string file = "Sfx/" + std::string(event) + ".wav";
        tools::sound::WriteWav(audio / file, sound.samples);
        bank["sounds"][std::string(event)] = {
            {"file", file}, {"volume", sound.volume}, {"group", sound.group}};
    }
    const auto music = [&](std::string_view name, const Samples& loop) {
        const std::string file = "Music/" + std::string(name) + ".wav";
        tools::sound::WriteWav(audio / file, loop);
        bank["music"][std::string(name)] = {{"file", file}, {"volume", kMusicVolume}, {"loop", true}};
    };
    music(tools::sound::kMenuMusic, tools::sound::ComposeMenuLoop());
    music(tools::sound::kPlayMusic, tools::sound::ComposePlayLoop());

    // Reached only when every WAV was written, so a failed sound leaves any earlier bank
    // untouched.
    std::ofstream out(bankPath);
    out << bank.dump(2) << '\n';
    if (!out) throw std::runtime_error("cannot write " + bankPath.string());
}

}  // namespace

// Synthesises every sound effect and both music loops into the given asset folder.
int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 a failure while writing.
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTPUT_DIR\n";
        return 2;
    }
    try {
        WriteAudio(argv[1]);
        std::cout << "soundgen: " << tools::sound::kSfxEvents.size() << " sounds and 2 music loops in "
                  << argv[1] << '\n';
    } catch (const std::exception& e) {
        std::cerr << "soundgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
