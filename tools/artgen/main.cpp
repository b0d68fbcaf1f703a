/*
 * Runs the art writers one after another on a single ArtWriter, so the total printed at the end
 * counts the pictures of all of them.
 */
#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/artgen/ArtWriter.h"
#include "tools/artgen/BackgroundArt.h"
#include "tools/artgen/BubbleArt.h"
#include "tools/artgen/CharacterArt.h"
#include "tools/artgen/EffectArt.h"
#include "tools/artgen/IconArt.h"
#include "tools/artgen/ItemArt.h"
#include "tools/artgen/PlayArt.h"
#include "tools/artgen/SpecialBubbleArt.h"
#include "tools/artgen/UiArt.h"

// Draws every sprite and picture of the game into the given asset folder.
int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, 1 a failed run and 0 success, so a build script can tell them
    // apart.
    if (argc != 2) {
        std::cerr << "usage: artgen OUTPUT_DIR\n";
        return 2;
    }
    // An exception from any writer ends the run: the later writers are skipped and no total is
    // printed.
    try {
        tools::art::ArtWriter out{std::filesystem::path(argv[1])};
        tools::art::WriteColorBubbles(out);
        tools::art::WriteSpecialBubbles(out);
        tools::art::WriteCharacters(out);
        tools::art::WriteIcons(out);
        tools::art::WriteUi(out);
        tools::art::WriteItems(out);
        tools::art::WritePlayPieces(out);
        tools::art::WriteEffects(out);
        tools::art::WriteBackgrounds(out);
        std::cout << "artgen: " << out.written() << " pictures in " << argv[1] << '\n';
    } catch (const std::exception& e) {
        std::cerr << "artgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
