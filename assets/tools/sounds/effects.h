#pragma once

#include <string>

namespace snd {

// Writes the game's sound effects into `dir`, one file each (the game ships
// those of BITOPLAV_MEDIA_FILES in the top CMakeLists.txt).
bool writeEffects(const std::string& dir);

}  // namespace snd
