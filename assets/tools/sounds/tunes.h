#pragma once

#include <string>

namespace snd {

// Writes Music.mid (tune 1, loops), Music2.mid (tune 2) and Intro.mid into `dir`.
bool writeTunes(const std::string& dir);

}  // namespace snd
