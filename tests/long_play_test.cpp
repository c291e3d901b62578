// Thousands of game hours with a player who knows nothing of the game: he
// presses whatever is enabled and visible (buttons, panels that act as
// buttons, the menu), types into boxes and hits keys, on whichever window is
// on top. After every step the rules that always hold are checked, and every
// dialog must have a way out.

#include "core/arith.h"
#include "core/random.h"
#include "screens/main_window.h"
#include "platform/timer.h"
#include "testkit/invariants.h"
#include "testkit/save_fixture.h"
#include "testkit/test_game.h"
#include "widgets/dialog_base.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <cstdio>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <vector>

namespace bp {
namespace {

// A real press of a widget: mouse down and up at its centre.
void mouseClick(QWidget& w)
{
    const QPointF centre(w.width() / 2.0, w.height() / 2.0);
    const QPointF global = w.mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
}

void key(QWidget& target, int code, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(&target, &release);
}

// Everything a player could press in `window` right now: shown, enabled and
// not covered by another control at its centre.
std::vector<QWidget*> pressables(QWidget& window)
{
    std::vector<QWidget*> found;
    const auto usable = [&](QWidget* w) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != &window) return false;
        const QWidget* top = window.childAt(w->mapTo(&window, QPoint(w->width() / 2, w->height() / 2)));
        return top == w || w->isAncestorOf(top);
    };
    for (QPushButton* b : window.findChildren<QPushButton*>())
        if (usable(b)) found.push_back(b);
    for (Panel* p : window.findChildren<Panel*>())
        if (p->OnClick && usable(p)) found.push_back(p);
    for (Label* l : window.findChildren<Label*>())
        if (l->OnClick && usable(l)) found.push_back(l);
    for (Image* i : window.findChildren<Image*>())
        if (i->OnClick && usable(i)) found.push_back(i);
    return found;
}

class Monkey {
public:
    Monkey(TestGame& t, LcgRandom& player) : t_(t), player_(player)
    {
        // His file dialogs: a cancel, his own save, or a game from further on
        // (a user with a computer, so the later screens get their turn too).
        EXPECT_TRUE(files_.isValid());
        savePath_ = files_.filePath(QStringLiteral("mine.sav"));
        laterGame_ = files_.filePath(QStringLiteral("later.sav"));
        EXPECT_TRUE(QFile::copy(fixturePath(QStringLiteral("golden_start.sav")), laterGame_));
    }

    // Plays on the main window for `hours` game hours or until the program ends.
    void play(int hours);

    int steps = 0;
    int dialogs = 0;
    std::map<QString, int>* shownByName = nullptr;  // how often each dialog came up

private:
    void check();
    void stepIn(QWidget& window);
    void actOnDialog(QDialog& d);
    bool programOver() const { return t_.platform.programEnded; }
    // A player seldom quits: the presses that end this copy of the program
    // (the exit confirmation's "Да", the game-over panel's buttons).
    bool leavesTheProgram(const QWidget* w) const
    {
        const TForm1& f = t_.form1;
        return w == f.Button2 || w == f.Button5 || w == f.Button6;
    }

    void saveAndLoadBack();
    // Remembers the last steps, to tell what led to a failure.
    void note(const QWidget& window, const QString& what);

    TestGame& t_;
    LcgRandom& player_;
    QStringList trail_;
    QTemporaryDir files_;
    QString savePath_;
    QString laterGame_;
};

void Monkey::note(const QWidget& window, const QString& what)
{
    trail_ << window.objectName() + QLatin1Char(':') + what;
    if (trail_.size() > 25) trail_.removeFirst();
}

void Monkey::check()
{
    ++steps;
    const bool failedBefore = ::testing::Test::HasFailure();
    expectRuleInvariants(t_);
    expectLabelsMatchState(t_);
    expectClockRule(t_);
    expectHackerProgramsUnbroken(t_);
    if (!failedBefore && ::testing::Test::HasFailure())
        ADD_FAILURE() << "after: " << trail_.join(QStringLiteral(", ")).toStdString();
}

// One thing a player might do on `window`: press something, type, hit a key,
// move the mouse, or wait a little.
void Monkey::stepIn(QWidget& window)
{
    switch (player_.next(10)) {
    case 0: {
        static const QString samples[] = {QStringLiteral("Вася"), QStringLiteral("x"), QStringLiteral("12345"),
                                          QStringLiteral("Fido Ёж"), QString(), QStringLiteral("€✓")};
        const auto boxes = window.findChildren<QLineEdit*>();
        for (QLineEdit* box : boxes)
            if (box->isVisible() && box->isEnabled() && player_.next(2) == 0)
                box->setText(samples[player_.next(static_cast<int>(std::size(samples)))]);
        break;
    }
    case 1: {
        static const int keys[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab, Qt::Key_P};
        const int code = keys[player_.next(static_cast<int>(std::size(keys)))];
        QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
        note(window, QStringLiteral("key %1 on %2").arg(code, 0, 16).arg(target->objectName()));
        key(*target, code, code == Qt::Key_P ? QStringLiteral("p") : QString());
        break;
    }
    case 2:
        t_.platform.cursor.rx() += player_.next(61) - 30;
        t_.advance(player_.next(400));
        break;
    case 3:
        note(window, QStringLiteral("wait"));
        t_.advance(player_.next(3000));
        break;
    default: {
        const std::vector<QWidget*> all = pressables(window);
        if (all.empty()) break;
        QWidget* w = all[static_cast<std::size_t>(player_.next(static_cast<int>(all.size())))];
        if (!leavesTheProgram(w) || player_.next(20) == 0) {
            note(window, w->objectName());
            mouseClick(*w);
        }
        break;
    }
    }
}

// A few random steps on a dialog, then the player looks for the way out:
// pressing what is enabled and letting time pass must close it in the end.
void Monkey::actOnDialog(QDialog& d)
{
    ++dialogs;
    if (shownByName) ++(*shownByName)[d.objectName()];
    note(d, QStringLiteral("shown"));
    const QString name = d.objectName();
    for (int k = player_.next(12); k > 0 && d.isVisible() && !programOver(); --k) {
        stepIn(d);
        if (d.isVisible()) check();
        if (::testing::Test::HasFailure()) break;
    }
    for (int attempt = 0; attempt < 400 && d.isVisible() && !programOver(); ++attempt) {
        const std::vector<QWidget*> all = pressables(d);
        if (!all.empty() && player_.next(3) != 0) {
            QWidget* w = all[static_cast<std::size_t>(player_.next(static_cast<int>(all.size())))];
            note(d, w->objectName());
            mouseClick(*w);
        } else
            t_.advance(500);
        t_.platform.cursor.rx() += player_.next(61) - 30;
        if (::testing::Test::HasFailure()) break;
    }
    if (d.isVisible() && !::testing::Test::HasFailure()) {
        QStringList names;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            names << QStringLiteral("%1:%2%3%4").arg(b->objectName()).arg(b->isVisible()).arg(b->isEnabled()).arg(b->window() == &d);
        ADD_FAILURE() << "no way out of " << name.toStdString() << "; pressable: " << names.join(' ').toStdString();
        d.hide();
    }
}

void Monkey::saveAndLoadBack()
{
    TForm1& f = t_.form1;
    if (!f.N2->isEnabled() || !f.N3->isEnabled()) return;
    note(f, QStringLiteral("save and load back"));
    expectSaveAndLoadBack(t_, savePath_);
}

void Monkey::play(int hours)
{
    t_.platform.anyModal = [this](QDialog& d) { actOnDialog(d); };
    t_.platform.anyMessageBox = [this](const QString&) {
        return player_.next(2) == 0 ? MessageResult::Ok : MessageResult::Cancel;
    };
    t_.platform.anyFileDialog = [this] {
        const QString answers[] = {QString(), savePath_, laterGame_};
        return answers[player_.next(3)];
    };

    TForm1& f = t_.form1;
    const int until = add32(t_.state.HoursPlayed, hours);
    // The menu commands a player can reach, except those that leave the
    // program for good (the run would end at once).
    std::vector<QAction*> menu;
    for (QAction* a : f.findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && a->objectName() != QLatin1String("N4")) menu.push_back(a);
    const auto startsANewCopy = [&](const QAction* a) { return a == f.N11 || a == f.N19; };
    // After a game over time stands still: a few more presses, then stop.
    for (int afterEnd = 0; t_.state.HoursPlayed < until && !programOver() && afterEnd < 100;
         afterEnd += f.isGameOver() ? 1 : 0) {
        const int choice = player_.next(20);
        if (choice == 1) {
            saveAndLoadBack();
        } else if (choice == 0 && !menu.empty()) {
            QAction* a = menu[static_cast<std::size_t>(player_.next(static_cast<int>(menu.size())))];
            if (a->isEnabled() && (!startsANewCopy(a) || player_.next(20) == 0)) {
                note(f, a->objectName());
                a->trigger();
            }
        } else if (choice < 8) {
            stepIn(f);
        } else {
            const bool ticks = f.Timer1->Enabled();
            t_.advance(1000);
            if (ticks && f.Timer1->Enabled()) expectClockLabels(t_);
        }
        if (!programOver()) check();
        if (::testing::Test::HasFailure()) return;
    }
}

TEST(LongPlay, APlayerWhoPressesAnythingNeverBreaksTheRules)
{
    for (std::uint32_t seed : {11u, 12u, 13u}) {
        SCOPED_TRACE(seed);
        LcgRandom game(seed), player(seed * 2654435761u);
        // Leaving the program or starting a new game ends a copy; the player
        // starts the next one, until enough game hours have passed.
        int hours = 0, copies = 0, steps = 0, dialogs = 0, gamesLost = 0;
        std::map<QString, int> shown;
        while (hours < 3000) {
            TestGame t;
            t.random.fallback = [&](std::int32_t n) { return game.next(n); };
            t.enterName(QStringLiteral("Игрок"));
            Monkey monkey(t, player);
            monkey.shownByName = &shown;
            monkey.play(3000 - hours);
            hours += t.state.HoursPlayed;
            ++copies;
            steps += monkey.steps;
            dialogs += monkey.dialogs;
            gamesLost += t.form1.isGameOver() ? 1 : 0;
            if (::testing::Test::HasFailure()) return;
            if (!t.platform.programEnded && !t.form1.isGameOver() && t.state.HoursPlayed == 0) break;
        }
        QStringList seen;
        for (const auto& [name, count] : shown) seen << QStringLiteral("%1 %2").arg(name).arg(count);
        std::printf("seed %u: %d hours in %d copies of the program, %d steps, %d games lost; dialogs: %s\n", seed,
                    hours, copies, steps, gamesLost, qPrintable(seen.join(QStringLiteral(", "))));
    }
}

}  // namespace
}  // namespace bp
