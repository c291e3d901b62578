#pragma once
// The program's start-up, shared by main() and the benchmark that drives a
// game start the way a player does.

#include <memory>

class QApplication;

namespace bp {

class Game;

// What the process asks of Qt before the QApplication exists.
void preparePlatform();

// Names the application, sets the style, the font substitutions and Qt's own
// Russian texts, builds the game on the real desktop with the real sound, and
// shows the name entry. The caller runs the event loop.
std::unique_ptr<Game> startProgram(QApplication& app);

}  // namespace bp
