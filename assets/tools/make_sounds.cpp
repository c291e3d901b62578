// Writes the game's sound effects (WAV) and tunes (MIDI) into the folder
// given as the only argument. Everything is synthesised or composed here.
#include "sounds/effects.h"
#include "sounds/tunes.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string dir = argv[1];
    try {
        std::filesystem::create_directories(dir);
        const bool effects = snd::writeEffects(dir);
        const bool tunes = snd::writeTunes(dir);
        return effects && tunes ? 0 : 1;
    } catch (const std::exception& e) {
        // A mistake in a score (a miscounted bar, an unknown chord) lands here.
        std::fprintf(stderr, "make_sounds: %s\n", e.what());
        return 1;
    }
}
