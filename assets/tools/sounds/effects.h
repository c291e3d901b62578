#pragma once

#include <string>

namespace snd {

// Writes intro.wav, click.wav, Click.wav, yes.wav and ok_hack.wav into `dir`.
bool writeEffects(const std::string& dir);

}  // namespace snd
