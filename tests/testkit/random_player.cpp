#include "testkit/random_player.h"

#include "core/arith.h"
#include "core/hacker.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/bbs.h"
#include "screens/entertainment.h"
#include "screens/game_info.h"
#include "screens/main_window.h"
#include "screens/offer_search.h"
#include "screens/save_load.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "screens/virus.h"
#include "testkit/invariants.h"
#include "testkit/save_fixture.h"
#include "testkit/test_game.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSaveFile>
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

int failuresSoFar()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return test ? test->result()->total_part_count() : 0;
}

}  // namespace

SaveShelf::SaveShelf()
{
    EXPECT_TRUE(dir_.isValid());
}

QString SaveShelf::newFile()
{
    return dir_.filePath(QStringLiteral("copy%1.sav").arg(++files_));
}

QStringList SaveShelf::saves() const
{
    QStringList found;
    for (int n = 1; n <= files_; ++n)
        if (const QString path = dir_.filePath(QStringLiteral("copy%1.sav").arg(n)); QFile::exists(path)) found << path;
    return found;
}

RandomPlayer::RandomPlayer(TestGame& t, LcgRandom& player, QString faultSave, SaveShelf* shelf)
    : t_(t), player_(player), faultSave_(std::move(faultSave)), shelf_(shelf), failuresAtStart_(failuresSoFar())
{
    // His file dialogs: a cancel, his own save, or a game from further on: a
    // user with a computer, so the later screens get their turn too, or the
    // same computer in a hacker's hands near the end of the game and of a
    // month, with the programs for a bank break-in and the task taken, so
    // the last promotion and the budget come over whatever he does.
    EXPECT_TRUE(files_.isValid());
    savePath_ = shelf_ ? shelf_->newFile() : files_.filePath(QStringLiteral("mine.sav"));
    laterGame_ = files_.filePath(QStringLiteral("later.sav"));
    hackerGame_ = files_.filePath(QStringLiteral("hacker.sav"));
    const QByteArray later = readFixture(QStringLiteral("golden_start.sav"));
    SaveDecoding hacker = decodeSave(later);
    EXPECT_EQ(hacker.outcome, SaveDecoding::Outcome::Loaded);
    SaveRecord& r = hacker.record;
    r.Status = status::Hacker;
    r.VirusOdds = 500;
    r.Systema = kOs2Warp;
    r.Bonus = 190;
    r.Money = 3000;
    r.Day = 30;
    r.Hour = 6;
    r.ProgCracker = r.ProgAccess = r.ProgMask = r.ProgCoolMask = 1;
    r.Task2 = task::Taken;
    for (const auto& [path, bytes] : {std::pair{laterGame_, later}, std::pair{hackerGame_, encodeSave(r).bytes}}) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    }
    beforeStep_ = t_.game.form16->gather();
}

bool RandomPlayer::failed() const
{
    return failuresSoFar() > failuresAtStart_;
}

bool RandomPlayer::programOver() const
{
    return t_.platform.programEnded;
}

// A player seldom quits: the presses that end this copy of the program
// (the exit confirmation's "Да", the game-over panel's buttons).
bool RandomPlayer::leavesTheProgram(const QWidget* w) const
{
    const TForm1& f = t_.form1;
    return w == f.Button2 || w == f.Button5 || w == f.Button6;
}

void RandomPlayer::note(const QWidget& window, const QString& what)
{
    trail_ << window.objectName() + QLatin1Char(':') + what;
    if (trail_.size() > 25) trail_.removeFirst();
}

void RandomPlayer::check()
{
    if (programOver()) return;
    ++steps;
    expectRuleInvariants(t_);
    expectLabelsMatchState(t_);
    expectClockRule(t_);
    expectHackerProgramsUnbroken(t_);
    // A loaded game (or a new attack) ends the lockout of an abandoned attack.
    if (t_.state.VirusActive == 0 || t_.game.form9->isVisible()) attackAbandoned_ = false;
    expectScreensAgree(t_, attackAbandoned_);
    if (!failed()) {
        beforeStep_ = t_.game.form16->gather();
        return;
    }
    if (reported_) return;
    reported_ = true;
    // The first failure of this game, in this step or during it: how it came about.
    QString saved = QStringLiteral("(not written)");
    const SaveEncoding encoded = encodeSave(beforeStep_);
    QSaveFile out(faultSave_);
    if (encoded.ok && out.open(QIODevice::WriteOnly) && out.write(encoded.bytes) == encoded.bytes.size() &&
        out.commit())
        saved = faultSave_;
    ADD_FAILURE() << "at step " << steps << ", game hour " << t_.state.HoursPlayed
                  << "\nlast steps: " << trail_.join(QStringLiteral(", ")).toStdString()
                  << "\nthe game just before this step: " << saved.toStdString();
}

bool RandomPlayer::busy(const QDialog& d) const
{
    const Game& g = t_.game;
    if (&d == g.form15) return g.form15->Timer1->Enabled() && g.form15->SearchTicks < g.form15->SearchDuration;
    if (&d == g.form4) return g.form4->Timer1->Enabled() || g.form4->Timer2->Enabled();
    if (&d == g.form7) return g.form7->Timer1->Enabled() || g.form7->Timer2->Enabled();
    if (&d == g.form11) return g.form11->Timer2->Enabled() || g.hacker.HackStep != 0;
    if (&d == g.form5) return g.form5->Timer2->Enabled();
    if (&d == g.form14) return g.form14->Timer1->Enabled();
    if (&d == g.form9) return !g.form9->Button1->isEnabled();
    return false;
}

void RandomPlayer::waitOn(QDialog& d)
{
    note(d, QStringLiteral("wait"));
    if (busy(d)) {
        for (int k = 0; k < 160 && d.isVisible() && busy(d) && !programOver(); ++k) t_.advance(250);
    } else if (player_.next(3) == 0) {
        for (int k = player_.next(60); k > 0 && d.isVisible() && !programOver(); --k) t_.advance(1000);
    }
}

// One thing a player might do on `window`: press something, type, hit a key,
// move the mouse, or wait a little.
void RandomPlayer::stepIn(QWidget& window)
{
    switch (player_.next(10)) {
    case 0: {
        static const QString samples[] = {QStringLiteral("Вася"),    QStringLiteral("x"), QStringLiteral("12345"),
                                          QStringLiteral("Fido Ёж"), QString(),           QStringLiteral("€✓")};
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
    case 4:
        // Seldom: Alt+F4 on a dialog (on the main window it would end the program).
        if (auto* d = qobject_cast<QDialog*>(&window); d && player_.next(6) == 0) {
            closeFromWindowSystem(*d);
            break;
        }
        [[fallthrough]];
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

// Now and then a wait for what the dialog is doing, a few random steps, then
// the player looks for the way out: pressing what is enabled and letting
// time pass must close it in the end.
void RandomPlayer::actOnDialog(QDialog& d)
{
    // A timer that fires in virtual time after the main window has closed
    // (a search that resolves) opens nothing for anyone: the real program's
    // event loops have all ended by then.
    if (programOver()) {
        d.hide();
        return;
    }
    ++dialogs;
    note(d, QStringLiteral("shown"));
    const QString name = d.objectName();
    if (player_.next(2) == 0) {
        waitOn(d);
        if (d.isVisible()) check();
    }
    for (int k = player_.next(12); k > 0 && d.isVisible() && !programOver(); --k) {
        stepIn(d);
        if (d.isVisible()) check();
        if (failed()) break;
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
        if (failed()) break;
    }
    if (d.isVisible() && !failed()) {
        QStringList names;
        for (QPushButton* b : d.findChildren<QPushButton*>())
            names << QStringLiteral("%1:%2%3%4")
                         .arg(b->objectName())
                         .arg(b->isVisible())
                         .arg(b->isEnabled())
                         .arg(b->window() == &d);
        ADD_FAILURE() << "no way out of " << name.toStdString() << "; pressable: " << names.join(' ').toStdString();
        d.hide();
    }
}

void RandomPlayer::closeFromWindowSystem(QDialog& d)
{
    note(d, QStringLiteral("Alt+F4"));
    // Unanswered, the attack stays flagged: no other comes until a load.
    const bool unanswered = &d == t_.game.form9 && t_.game.form9->Button1->isEnabled();
    QCloseEvent close;
    QApplication::sendEvent(&d, &close);
    if (unanswered && !d.isVisible()) attackAbandoned_ = true;
}

// A cancel, his own save, a game from further on, or a save of an earlier copy of the program.
QString RandomPlayer::fileDialogAnswer()
{
    const QStringList earlier = shelf_ ? shelf_->saves() : QStringList();
    const QString answers[] = {QString(), savePath_, laterGame_, hackerGame_};
    const int pick = player_.next(earlier.isEmpty() ? 4 : 5);
    if (pick == 4) return earlier[player_.next(static_cast<int>(earlier.size()))];
    return answers[pick];
}

void RandomPlayer::saveAndLoadBack()
{
    TForm1& f = t_.form1;
    if (!f.N2->isEnabled() || !f.N3->isEnabled()) return;
    note(f, QStringLiteral("save and load back"));
    savesAndLoads += 2;
    expectSaveAndLoadBack(t_, savePath_);
}

void RandomPlayer::play(int hours, long long maxSteps)
{
    t_.platform.anyModal = [this](QDialog& d) { actOnDialog(d); };
    t_.platform.anyMessageBox = [this](const QString&) {
        return player_.next(2) == 0 ? MessageResult::Ok : MessageResult::Cancel;
    };
    t_.platform.anyFileDialog = [this] { return fileDialogAnswer(); };

    TForm1& f = t_.form1;
    const int until = add32(t_.state.HoursPlayed, hours);
    // The menu commands a player can reach, except those that leave the
    // program for good (the run would end at once).
    std::vector<QAction*> menu;
    for (QAction* a : f.findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && a->objectName() != QLatin1String("N4")) menu.push_back(a);
    const auto startsANewCopy = [&](const QAction* a) { return a == f.N11 || a == f.N19; };
    const auto goesThroughTheSaveFile = [&](const QAction* a) {
        return a == f.N2 || a == f.N3 || a == f.N20 || a == f.N21;
    };
    // After a game over time stands still: a few more presses, then stop.
    for (int afterEnd = 0; t_.state.HoursPlayed < until && !programOver() && afterEnd < 100 && steps < maxSteps;
         afterEnd += f.isGameOver() ? 1 : 0) {
        ++mainSteps;
        const int choice = player_.next(20);
        if (choice == 1) {
            saveAndLoadBack();
        } else if (choice == 0 && !menu.empty()) {
            QAction* a = menu[static_cast<std::size_t>(player_.next(static_cast<int>(menu.size())))];
            if (a->isEnabled() && (!startsANewCopy(a) || player_.next(20) == 0)) {
                note(f, a->objectName());
                if (goesThroughTheSaveFile(a)) ++savesAndLoads;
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
        if (failed()) return;
    }
}

}  // namespace bp
