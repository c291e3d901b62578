// A long game in virtual time with a player who does random things: no crash,
// no sanitizer report, and the state stays within its rules throughout.

#include "core/arith.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/entertainment.h"
#include "screens/hacker_hub.h"
#include "screens/hardware_shop.h"
#include "screens/jobs.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "screens/save_load.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "screens/virus.h"
#include "testkit/invariants.h"
#include "testkit/test_game.h"
#include "widgets/gauge.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>

namespace bp {
namespace {

// The hacking screens, between two steps of this player: a professional
// task is taken only for the terminal's visit, and the professional tasks
// open exactly when the last first-level one is done.
void expectHackingRules(const TestGame& t)
{
    const HackerState& h = t.game.hacker;
    if (!t.game.form11->isVisible()) {
        for (Integer task : {h.ProTask1, h.ProTask2, h.ProTask3, h.ProTask4, h.ProTask5})
            EXPECT_TRUE(task == 0 || task == 2) << task;
    }
    EXPECT_EQ(h.HackerPro, h.Task4 == 2 ? 1 : 0);
}

TEST(RandomPlay, AYearOfRandomPlayKeepsTheRules)
{
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        TestGame t;
        GameWatch watch(t);
        LcgRandom game(seed), player(seed * 7919u);
        t.random.fallback = [&](std::int32_t n) { return game.next(n); };
        // Every dialog the clock or the player opens is answered the way a player would.
        for (const char* name : {"Form2", "Form12", "Form13", "Form14", "Form18"})
            t.platform.onEveryModal(QString::fromLatin1(name), [](QDialog& d) { closeDialog(d); });
        t.platform.onEveryModal(QStringLiteral("Form8"), [](QDialog& d) { static_cast<TForm8&>(d).Button1->click(); });
        t.platform.onEveryModal(QStringLiteral("Form17"),
                                [](QDialog& d) { static_cast<TForm17&>(d).Button1->click(); });
        // The software screen: a few installs or scans, then out by "Вернуться" or
        // the window system, now and then leaving the scan panel up.
        t.platform.onEveryModal(QStringLiteral("Form4"), [&](QDialog& d) {
            auto& sw = static_cast<TForm4&>(d);
            QPushButton* const buttons[] = {sw.Button1, sw.Button2, sw.Button3, sw.Button4, sw.Button5,
                                            sw.Button6, sw.Button7, sw.Button8, sw.Button11};
            for (int k = player.next(4); k > 0; --k) {
                buttons[player.next(9)]->click();
                t.advance(player.next(3000));
            }
            t.advance(3000);  // a running installation ends
            if (player.next(3) != 0) sw.Button10->click();
            if (sw.Button9->isEnabled() && player.next(2) == 0) {
                sw.Button9->click();
            } else {
                QCloseEvent event;
                QApplication::sendEvent(&sw, &event);
            }
        });
        // The player waits for the offer search to end (a clock dialog over it
        // starts it again), then leaves it if it is still there.
        t.platform.onEveryModal(QStringLiteral("Form15"), [&](QDialog& d) {
            for (int second = 0; second < 6 && d.isVisible(); ++second) t.advance(1000);
            if (d.isVisible()) closeDialog(d);
        });
        // In the shop the player tries a few purchase buttons, then goes back.
        t.platform.onEveryModal(QStringLiteral("Form3"), [&](QDialog& d) {
            auto& shop = static_cast<TForm3&>(d);
            for (int k = player.next(4); k > 0; --k) {
                const Integer before = t.state.Money;
                shop.purchaseButton(kHardwareParts[player.next(6)])->click();  // a disabled one takes no click
                EXPECT_TRUE(t.state.Money == before || t.state.Money >= 0) << "a purchase ran into debt";
            }
            shop.Button1->click();
        });
        // The bulletin board: now and then the own board is made or pulled
        // down; a call, a few things done on the board, then hang up. A call
        // meets at most one message box (a refusal or the friendly word).
        bool bbsAnswerQueued = false;
        t.platform.onEveryModal(QStringLiteral("Form7"), [&](QDialog& d) {
            auto& bbs = static_cast<TForm7&>(d);
            if (player.next(4) == 0) bbs.Button1->click();
            if (player.next(3) != 0) {
                if (!bbsAnswerQueued) t.platform.answerMessageBox(MessageResult::Ok);
                bbsAnswerQueued = true;
                const auto boxes = t.platform.messageBoxesShown.size();
                bbs.Button2->click();
                if (t.platform.messageBoxesShown.size() != boxes) bbsAnswerQueued = false;
                if (!bbs.isVisible()) return;  // the phone was cut off
                if (!bbs.Panel2->isHidden()) {
                    t.advance(14000);  // even the longest busy line is through
                    QPushButton* const actions[] = {bbs.Button5, bbs.Button6, bbs.Button7};
                    for (int k = player.next(4); k > 0; --k) {
                        actions[player.next(3)]->click();
                        t.advance(8000);  // a transfer ends
                    }
                    EXPECT_TRUE(bbs.Button4->isEnabled());
                    bbs.Button4->click();
                    return;
                }
            }
            bbs.Button3->click();
        });
        t.platform.onEveryModal(QStringLiteral("Form6"), [&](QDialog& d) {
            auto& jobs = static_cast<TForm6&>(d);
            QPushButton* const buttons[] = {jobs.Button2, jobs.Button3, jobs.Button4, jobs.Button5, jobs.Button6};
            buttons[player.next(5)]->click();  // a disabled one takes no click
            jobs.Button1->click();
        });
        // The virus attack: kill it or leave it (leave it when there is no
        // antivirus), now and then a click to hurry the pause, then it closes
        // itself; rarely a cheat through the window system.
        t.platform.onEveryModal(QStringLiteral("Form9"), [&](QDialog& d) {
            auto& virus = static_cast<TForm9&>(d);
            t.advance(player.next(2000));
            if (player.next(25) == 0) {
                QCloseEvent event;
                QApplication::sendEvent(&virus, &event);
                EXPECT_FALSE(virus.isVisible()) << "the cheat did not close the attack";
                return;
            }
            (player.next(2) == 0 ? virus.Button2 : virus.Button1)->click();
            if (virus.Button1->isEnabled()) virus.Button1->click();
            if (player.next(3) == 0) virus.FormClick();
            for (int tick = 0; tick < 7 && virus.isVisible(); ++tick) t.advance(700);
            EXPECT_FALSE(virus.isVisible()) << "the attack did not close itself";
            EXPECT_EQ(t.state.VirusActive, 0);
        });
        // The entertainment screen: a random pastime or two; a game is played
        // with a cursor that wanders at random until the game ends (the clock
        // may open its dialogs meanwhile), then "Вернуться".
        t.platform.onEveryModal(QStringLiteral("Form5"), [&](QDialog& d) {
            auto& fun = static_cast<TForm5&>(d);
            QPushButton* const pastimes[] = {fun.Button1, fun.Button2, fun.Button3};
            for (int k = 1 + player.next(2); k > 0; --k) {
                pastimes[player.next(3)]->click();  // too little money: nothing happens
                for (int tick = 0; fun.Timer2->Enabled(); ++tick) {
                    EXPECT_LT(tick, 1000) << "a game that never ends";
                    if (tick >= 1000) return;
                    EXPECT_FALSE(fun.Button4->isEnabled());
                    t.platform.cursor.rx() += player.next(41) - 20;
                    t.advance(fun.Timer2->Interval());
                    // The ball stays in the field, the paddle within its clamp.
                    EXPECT_TRUE(fun.Label4->x() >= 0 && fun.Label4->x() <= 190) << fun.Label4->x();
                    EXPECT_TRUE(fun.Label4->y() >= 0 && fun.Label4->y() <= 90) << fun.Label4->y();
                    if (fun.Timer2->Enabled()) {
                        EXPECT_GE(fun.Panel2->x(), 2);
                        EXPECT_LE(fun.Panel2->x(), 200 - fun.PaddleWidth);
                    }
                }
            }
            fun.Button4->click();
        });
        // The hacker hub: a few sections, a few presses in each, back, and out.
        t.platform.onEveryModal(QStringLiteral("Form10"), [&](QDialog& d) {
            auto& hub = static_cast<TForm10&>(d);
            QPushButton* const sections[] = {hub.Button2, hub.Button3, hub.Button8, hub.Button4};
            for (int k = player.next(4); k > 0 && hub.isVisible(); --k) {
                sections[player.next(4)]->click();
                if (!hub.Panel2->isHidden()) {
                    if (player.next(2) == 0) hub.Button5->click();
                    t.advance(player.next(300));
                } else if (!hub.Panel4->isHidden()) {
                    for (int press = player.next(4); press > 0; --press) {
                        const Integer before = t.state.Money;
                        (player.next(2) == 0 ? hub.Button6 : hub.Button7)->click();
                        EXPECT_TRUE(t.state.Money == before || t.state.Money >= 0) << "a deal ran into debt";
                    }
                } else if (!hub.Panel6->isHidden() && player.next(3) == 0) {
                    hub.Button9->click();
                }
                t.advance(player.next(1500));
                // A clock dialog over a sub-view rebuilds the main view under it.
                hub.Button1->click();
                if (hub.Button1->text() == QStringLiteral("Назад")) hub.Button1->click();
            }
            if (hub.isVisible()) hub.Button1->click();
            EXPECT_FALSE(hub.isVisible());
        });
        // The break-in terminal: the player waits for the password prompt,
        // then presses what is on the screen at random for a while (a clock
        // dialog over it starts the dialling again), and escapes.
        t.platform.onEveryModal(QStringLiteral("Form11"), [&](QDialog& d) {
            auto& term = static_cast<TForm11&>(d);
            const HackerState& h = t.game.hacker;
            for (int k = 0; k < 60 && term.Timer2->Enabled(); ++k) t.advance(100);
            QPushButton* const controls[] = {term.Button2, term.Button3, term.Button4, term.Key1, term.Key2, term.Key3};
            for (int k = player.next(60); k > 0; --k) {
                QPushButton* control = controls[player.next(6)];
                if (!control->isHidden()) control->click();  // a disabled one takes no click
                t.advance(player.next(1500));
                EXPECT_TRUE(h.HackStep >= 0 && h.HackStep <= 3) << h.HackStep;
                EXPECT_LE(term.MaskTicks, 41);
                EXPECT_TRUE(term.Gauge1->Progress() >= 0 && term.Gauge1->Progress() <= 100);
                EXPECT_TRUE(h.ProgIndex >= (h.ProgCracker == 1 ? 1 : 0) && h.ProgIndex <= h.ProgCount);
            }
            term.Button1->click();
            EXPECT_FALSE(term.isVisible());
        });
        t.enterName(QStringLiteral("Игрок"));
        TForm1& f = t.form1;
        QTemporaryDir saves;
        ASSERT_TRUE(saves.isValid());
        const QString savePath = saves.filePath(QStringLiteral("play.sav"));

        const std::function<void()> actions[] = {
            [&] { f.Panel9Click(); },
            [&] { f.Panel10Click(); },
            [&] { f.Panel11Click(); },
            [&] { f.Panel12Click(); },
            [&] { f.Panel13Click(); },
            [&] { f.Panel14Click(); },
            [&] { f.Panel8Click(); },
            [&] { f.N6->trigger(); },
            [&] { f.N14->trigger(); },
            [&] { f.N15->trigger(); },
            [&] { f.N17->trigger(); },
            [&] { f.N9->trigger(); },
            [&] { f.N16->trigger(); },
            [&] { t.typeText(QStringLiteral("zqxw")); },
            [&] { t.media.endTune(); },
            [&] { t.state.Bonus = add32(t.state.Bonus, player.next(40)); },
            [&] {
                t.state.Money = add32(t.state.Money, player.next(300) - 100);
                f.showMoney();
            },
            [&] {
                t.state.Computer = QStringLiteral("Pentium 100");
                t.state.Memory = QStringLiteral("16Mb");
                t.state.HDD = hdd::Gb2_1;
                t.state.Anti_Virus = QStringLiteral("1.1.1998");
            },
            [&] { t.state.Systema = kOs2Warp; },
            // Save, and load it straight back: the same game goes on.
            [&] {
                if (f.N2->isEnabled()) expectSaveAndLoadBack(t, savePath);
            },
            // A damaged copy of the save is refused and changes nothing.
            [&] {
                QFile file(savePath);
                if (!f.N3->isEnabled() || !file.open(QIODevice::ReadOnly)) return;
                QList<QByteArray> lines = file.readAll().split('\n');
                lines[29] = "x\r";  // the points
                const QByteArray damaged = lines.join('\n');
                QFile out(saves.filePath(QStringLiteral("damaged.sav")));
                ASSERT_TRUE(out.open(QIODevice::WriteOnly));
                out.write(damaged);
                out.close();
                t.state.EmocTimer = 0;
                const SaveRecord before = t.game.form16->gather();
                t.platform.answerFileDialog(out.fileName());
                t.platform.answerMessageBox(MessageResult::Ok);
                f.N3->trigger();
                EXPECT_EQ(t.game.form16->gather(), before);
            },
            [&] {
                t.state.Work = QStringList({job::Operator, job::SysAdmin, job::Programmer})[player.next(3)];
            },
        };
        const int actionCount = static_cast<int>(std::size(actions));
        for (int hour = 0; hour < 24 * 30 * 12 && !f.isGameOver(); ++hour) {
            if (player.next(6) == 0) actions[player.next(actionCount)]();
            t.advanceHours(1);
            if (hour % 97 == 0) {
                expectRuleInvariants(t);
                expectHackingRules(t);
                if (f.Timer1->Enabled()) expectClockLabels(t);
            }
            if (::testing::Test::HasFailure()) return;
        }
        expectRuleInvariants(t);
        expectHackingRules(t);
        std::printf("seed %u: %d hours, %s, %s, %d$, %s\n", seed, t.state.HoursPlayed, qPrintable(t.state.Status),
                    t.form1.isGameOver() ? "game over" : "playing", t.state.Money, qPrintable(t.state.Computer));
    }
}

}  // namespace
}  // namespace bp
