#pragma once
// A player who knows nothing of the game: he presses whatever is enabled and
// visible (buttons, panels that act as buttons, the menu), types into boxes
// and hits keys, on whichever window is on top, and now and then closes a
// dialog from the window system (Alt+F4); now and then he waits for what a
// screen is doing (a search, an installation, a scan, a dial, a transfer, a
// break-in) or lingers on it a while. After every step the rules that always
// hold are checked, and every dialog must have a way out. His saves stay on a
// shelf that outlives the copy of the program, so later copies load them.
//
// When a step breaks a rule, the failure names the steps that led to it and
// the save written just before that step, which the real game can load.

#include "core/random.h"
#include "persistence/save_codec.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QDialog;
class QWidget;

namespace bp {

class TestGame;

// Where the random player's saves are kept from one copy of the program to the
// next: each copy saves to a file of its own, and any copy's file dialog may
// answer with a save an earlier copy wrote.
class SaveShelf {
public:
    SaveShelf();
    // A file for the next copy's own saves.
    QString newFile();
    // The saves written so far (files that exist).
    QStringList saves() const;

private:
    QTemporaryDir dir_;
    int files_ = 0;
};

class RandomPlayer {
public:
    // `faultSave`: where the save before a failing step goes. With a shelf,
    // the player's saves go on it and his file dialogs may answer with saves
    // of earlier copies; without, they live and go with this copy.
    RandomPlayer(TestGame& t, LcgRandom& player, QString faultSave, SaveShelf* shelf = nullptr);

    // Plays on the main window for `hours` game hours or `maxSteps` steps,
    // or until the program ends.
    void play(int hours, long long maxSteps);

    long long steps = 0;
    long long mainSteps = 0;  // of them on the main window
    long long dialogs = 0;
    long long savesAndLoads = 0;  // commands that went through the save file

private:
    void check();
    bool failed() const;
    void stepIn(QWidget& window);
    void actOnDialog(QDialog& d);
    // Lets time pass while `d` is busy (up to a limit), or for a while.
    void waitOn(QDialog& d);
    bool busy(const QDialog& d) const;
    bool programOver() const;
    bool leavesTheProgram(const QWidget* w) const;
    void saveAndLoadBack();
    void note(const QWidget& window, const QString& what);
    // Alt+F4 on a dialog, as the window system delivers it.
    void closeFromWindowSystem(QDialog& d);
    QString fileDialogAnswer();

    TestGame& t_;
    LcgRandom& player_;
    QStringList trail_;
    QTemporaryDir files_;
    QString savePath_;
    QString laterGame_;
    QString hackerGame_;
    QString faultSave_;
    SaveShelf* shelf_;
    SaveRecord beforeStep_;
    // The player closed an attack before answering it: the attack's lockout,
    // until a game is loaded.
    bool attackAbandoned_ = false;
    int failuresAtStart_ = 0;
    bool reported_ = false;
};

}  // namespace bp
