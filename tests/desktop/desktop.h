#pragma once
// What the desktop tests share. They run under openbox on a private Xvfb
// (run_under_openbox.sh), and under weston, GNOME's mutter and KDE's kwin,
// each nested in a private Xvfb (run_under_weston.sh, run_under_mutter.sh,
// run_under_kwin.sh), with the game on the window system it chooses there:
// X11 under openbox and mutter, Wayland under weston and kwin. The window
// system's own actions (a close, a minimise, a maximise) come from it, as a
// player's do, and so do the pointer and the keys: those of the X server the
// session runs on (the seat), driven by xdotool. Under X11 the window
// manager's frames close and minimise (wmctrl, xdotool); under Wayland the
// title bars the game draws there.

#include "screens/game.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <string>

class QWidget;

namespace bp::desktop {

std::string str(const QString& s);

// Lets the event loop run for `ms` (inside a modal run too).
void pump(int ms);
// Lets the event loop run until `done` holds or `ms` have passed; whether it holds.
// (The window system answers in its own time, slower on a busy machine.)
bool waitFor(const std::function<bool()>& done, int ms = 5000);
// Runs a desktop tool and waits for it; the game's event loop is not needed meanwhile.
void run(const QString& program, const QStringList& args);

bool onWayland();
// "openbox" or "weston": names the pictures of each run.
QString desktopName();

// The real pointer over `window`, at a point of it in its own coordinates
// (negative y: its title bar, on Wayland, where the game draws it).
void pointerTo(QWidget& window, QPoint local);
void clickAt(QWidget& window, QPoint local);
// Presses keys as xdotool names them ("alt+F4", "Return") on the active window.
void key(const QString& keys);
// Types plain Latin text on the active window.
void type(const QString& text);

// Makes `w` the active window, as a click on its title bar does.
void activate(QWidget& w);
// The desktop's close: openbox's Alt+F4 under X11; under Wayland a click on
// the close box of the title bar, or, where it has none, a click on its place
// and then the close request a compositor sends.
// Waits until the window has gone or long enough to tell it stays.
void closeFromDesktop(QWidget& w);
// The desktop's minimise: xdotool under X11, the title bar's minimise box
// under Wayland. Whether the window went minimised.
bool minimiseFromDesktop(QWidget& w);
// A player's drag of `w` by its title bar, by `by` on the screen.
void dragByTitleBar(QWidget& w, QPoint by);
// The desktop's maximise: wmctrl under X11, a double click on the caption under Wayland.
void maximiseFromDesktop(QWidget& w);

// The buttons a window's title bar offers: what it asks of the window manager
// under X11 (_MOTIF_WM_HINTS, read back with xprop), what the game draws under Wayland.
struct TitleButtons {
    bool minimise = false, maximise = false, close = false;
    bool wholeCaption = true;  // under X11 the window manager's business
    bool operator==(const TitleButtons&) const = default;
};
TitleButtons titleButtons(QWidget& w);
std::ostream& operator<<(std::ostream& os, const TitleButtons& b);
constexpr TitleButtons kBare{};

// Where `w` lies on the screen, its title bar included: the frame the window
// manager drew under X11, the window and the bar the game draws under Wayland
// (found with the pointer).
QRect onScreen(QWidget& w);
// Whether the desktop places windows itself where it likes, whole or not
// (weston): then nothing is asked of where they land.
bool placesWindowsAnywhere();

// A settings folder of this run's own, empty at the start: whatever the
// toolkit would keep about the user (a file dialog's history) lands here.
QString configHome();

// A picture of the whole screen, as <build folder>/<desktop>_<name>.png.
void screenshot(const QString& name);

class Desktop : public ::testing::Test {
protected:
    Game game;

    Desktop();
    ~Desktop() override;

    // Shows `dialog` modally and runs `inside` once it is on the screen.
    void runModal(QDialog& dialog, const std::function<void()>& inside);
};

}  // namespace bp::desktop
