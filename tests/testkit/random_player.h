#pragma once
// A player who knows nothing of the game: he presses whatever is enabled and
// visible (buttons, panels that act as buttons, the menu), types into boxes
// and hits keys, on whichever window is on top; now and then he waits for
// what a screen is doing (a search, an installation, a scan, a dial, a
// transfer, a break-in) or lingers on it a while. After every step the rules
// that always hold are checked, and every dialog must have a way out.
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

class RandomPlayer {
public:
    // `faultSave`: where the save before a failing step goes.
    RandomPlayer(TestGame& t, LcgRandom& player, QString faultSave);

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

    TestGame& t_;
    LcgRandom& player_;
    QStringList trail_;
    QTemporaryDir files_;
    QString savePath_;
    QString laterGame_;
    QString hackerGame_;
    QString faultSave_;
    SaveRecord beforeStep_;
    int failuresAtStart_ = 0;
    bool reported_ = false;
};

}  // namespace bp
