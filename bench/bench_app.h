#pragma once
// The one QApplication the screen benchmarks need, made on first use
// (offscreen unless QT_QPA_PLATFORM says otherwise), with the game's fonts.

namespace bp {

void ensureBenchApplication();

}  // namespace bp
