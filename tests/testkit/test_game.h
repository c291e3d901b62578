#pragma once
// The test game: the whole program built the way start-up builds it, but on
// the virtual platform (time passes only when a test says so), with recording
// media and a scripted random generator. A modal dialog, message box or file
// dialog that no script expects fails the test and names itself.

#include "core/random.h"
#include "media/media.h"
#include "platform/virtual_platform.h"
#include "screens/game.h"

#include <QString>
#include <functional>

#include "testkit/qstring_printer.h"

class QDialog;

namespace bp {

class DialogBase;
class TForm1;

// Puts a scripted generator in place for the life of a test game.
class RandomInstaller {
public:
    explicit RandomInstaller(ScriptedRandom& random);
    ~RandomInstaller();
    RandomInstaller(const RandomInstaller&) = delete;
    RandomInstaller& operator=(const RandomInstaller&) = delete;
};

class TestGame {
public:
    TestGame();
    ~TestGame();
    TestGame(const TestGame&) = delete;
    TestGame& operator=(const TestGame&) = delete;

    // Draws nobody queued answer n-1, which no random event of the clock keys on.
    ScriptedRandom random;

private:
    RandomInstaller installer_;
    TestGame(std::unique_ptr<VirtualPlatform> platform, std::unique_ptr<RecordingMedia> media);

public:
    VirtualPlatform& platform;
    RecordingMedia& media;
    Game game;
    GameState& state;
    TForm1& form1;

    // Types a name, clicks "Ввести" and closes the welcome dialog: the clock runs.
    void enterName(const QString& name = QStringLiteral("Тест"));
    // Lets game time pass: one game hour per 1000 virtual milliseconds.
    void advance(long long ms) { platform.advance(ms); }
    void advanceHours(int hours) { platform.advance(1000LL * hours); }

    // Key presses as the player types them, to the widget that has the focus.
    void typeText(const QString& text);
    void pressKey(int key);

    // Queue a script for the next showing of a modal dialog by its objectName.
    void expectModal(const QString& objectName, std::function<void(QDialog&)> script);
    // Expect a dialog and close it through its own Close() (as its button would).
    void expectModalClosed(const QString& objectName);

private:
    QWidget* keyTarget() const;
};

// Closes a game dialog the way its own button does.
void closeDialog(QDialog& dialog);

// The sounds and tunes the game ships (the build's list of them).
QStringList shippedMediaFiles();

}  // namespace bp
