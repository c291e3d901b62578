// A dialog of the clock (the monthly budget, a promotion, a virus attack)
// over a screen whose timer keeps running: whatever the screen's timer earns,
// pays or changes while the dialog is open is still there when it has
// closed, and the dialog's own figures are applied once. One test for every
// pair that can meet.
#include "core/hacker.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/entertainment.h"
#include "screens/hardware_shop.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "screens/virus.h"
#include "testkit/terminal_player.h"
#include "testkit/test_game.h"
#include "widgets/gauge.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <ostream>

namespace bp {
namespace {

// The figures a screen's timer may change.
struct Figures {
    Integer Money, Bonus, Soft;
    QString Emoc;
    bool operator==(const Figures&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& f)
{
    return out << f.Money << "$ " << f.Bonus << " points " << f.Soft << "Mb " << f.Emoc.toStdString();
}

// The number a caption ends with ("Ваш бюджет равняется - 1000$", "Вирус пожрал 12Mb софта").
Integer lastNumberIn(const QString& caption)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("(-?\\d+)\\D*$")).match(caption);
    EXPECT_TRUE(m.hasMatch()) << caption.toStdString();
    return m.captured(1).toInt();
}

// A game under way with a computer, memory, a disk and a modem.
struct Player {
    TestGame t;
    GameState& s = t.state;
    HackerState& h = t.game.hacker;
    // Draws by their size; any other draw answers n-1, which no rule keys on.
    std::map<std::int32_t, std::int32_t> answers;
    bool attackDue = false;  // the clock's next attack draw strikes

    Player()
    {
        t.advance(6000);  // the search start-up runs unseen is over
        t.enterName();
        s.Computer = cpu::Pentium100;
        s.Memory = ram::Mb8;
        s.HDD = hdd::Gb2_1;
        s.Modem = modem::Bps36600;
        s.Money = 1000;
        s.Bonus = 10;
        s.Soft = 20;
        s.Emoc = mood::Bad;  // a mood that leaving a virus alone does not lower
        s.Status = status::Sysadmin;
        t.random.fallback = [this](std::int32_t n) {
            if (n == 150 && attackDue) {
                attackDue = false;
                return std::int32_t{50};
            }
            const auto answer = answers.find(n);
            return answer != answers.end() ? answer->second : n - 1;
        };
    }

    Figures figures() const { return {s.Money, s.Bonus, s.Soft, s.Emoc}; }

    // Lets time pass until `done` holds (or a minute has passed); whether it holds.
    bool waitUntil(const std::function<bool()>& done)
    {
        for (int step = 0; step < 600 && !done(); ++step) t.advance(100);
        return done();
    }
};

// A screen whose timer does something a while after the player starts it.
struct RunningScreen {
    const char* name;
    QString form;
    std::function<void(Player&)> open;   // opens it as the player does, with what it needs
    std::function<void(Player&)> start;  // inside: starts the timed work, at least a second from its end
    std::function<bool(Player&)> done;   // the timed work is over
    std::function<void(Figures&)> effect;
    std::function<void(Player&)> leave;  // inside, afterwards: the way out, if the screen is still open
    bool attackCanOpen = true;           // the clock sends no virus attack over a running scan
};

// The break-in terminal as "Рискнем" opens it, with the cracker and the
// access program owned and `task` taken.
void openTerminalFor(Player& p, Integer HackerState::*task)
{
    p.h.ProgCracker = 1;
    p.h.ProgAccess = 1;
    p.h.*task = task::Taken;
    p.t.platform.runModal(*p.t.game.form11);
}

void dialAndPlay(Player& p, const std::vector<Move>& moves)
{
    TerminalPlayer player{p.t};
    player.dial();
    player.play(moves);
}

const std::vector<RunningScreen>& runningScreens()
{
    static const std::vector<RunningScreen> screens{
        {"a break-in's download", QStringLiteral("Form11"),
         [](Player& p) {
             p.h.HackerPro = 1;
             openTerminalFor(p, &HackerState::ProTask1);
         },
         [](Player& p) {
             dialAndPlay(p, {Apply{1}, Apply{2}, Press{3}});
         },  // the gauge runs for 12.5 s
         [](Player& p) { return p.h.ProDone1 == 1; },
         [](Figures& f) {
             f.Money += 30;
             f.Bonus += 3;
         },
         [](Player& p) { p.t.game.form11->Button1->click(); }},

        {"a break-in's countdown running out", QStringLiteral("Form11"),
         [](Player& p) { openTerminalFor(p, &HackerState::Task2); },
         [](Player& p) { dialAndPlay(p, {Apply{1}}); },  // "Банк NMN" wants its masking within 20 s
         [](Player& p) { return p.t.game.form11->Panel2->Caption() == QStringLiteral("Задание успешно провалено"); },
         [](Figures& f) { f.Money -= 50; }, [](Player& p) { p.t.game.form11->Button1->click(); }},

        {"the board's download", QStringLiteral("Form7"), [](Player& p) { p.t.form1.Panel12Click(); },
         [](Player& p) {
             TForm7& bbs = *p.t.game.form7;
             bbs.Button2->click();
             p.t.advance(55 * 100);
             ASSERT_FALSE(bbs.Panel3->isHidden()) << "not on the board";
             bbs.Button7->click();  // "Забрать": 3 Mb, and 3 points while the software is short of 120 Mb
         },
         [](Player& p) { return !p.t.game.form7->Timer2->Enabled(); },
         [](Figures& f) {
             f.Soft += 3;
             f.Bonus += 3;
         },
         [](Player& p) { p.t.game.form7->Button4->click(); }},

        {"the board's dialling", QStringLiteral("Form7"), [](Player& p) { p.t.form1.Panel12Click(); },
         [](Player& p) { p.t.game.form7->Button2->click(); },
         [](Player& p) { return !p.t.game.form7->Panel3->isHidden(); }, [](Figures&) {},
         [](Player& p) { p.t.game.form7->Button4->click(); }},

        {"a won bat-and-ball game", QStringLiteral("Form5"), [](Player& p) { p.t.form1.Panel14Click(); },
         [](Player& p) {
             TForm5& fun = *p.t.game.form5;
             p.answers = {{150, 80}, {50, 0}};  // the ball starts at 100,8 and falls
             fun.Button3->click();
             // The last shrink of the paddle, and the win, twenty ticks from the first.
             fun.PaddleWidth = 2;
             fun.ShrinkTicks = 10;
         },
         [](Player& p) { return !p.t.game.form5->Timer2->Enabled(); }, [](Figures& f) { f.Emoc = mood::Normal; },
         [](Player& p) { p.t.game.form5->Button4->click(); }},

        {"an installation", QStringLiteral("Form4"), [](Player& p) { p.t.form1.Panel10Click(); },
         [](Player& p) { p.t.game.form4->Button1->click(); },  // "Windows 95": three seconds of progress
         [](Player& p) { return !p.t.game.form4->Timer1->Enabled(); }, [](Figures&) {},
         [](Player& p) {
             ASSERT_TRUE(p.t.game.form4->Button9->isEnabled()) << "the dialog is still held";
             p.t.game.form4->Button9->click();
         }},

        {"an antivirus scan", QStringLiteral("Form4"),
         [](Player& p) {
             p.s.Anti_Virus = QStringLiteral("1.1.1998");
             p.t.form1.Panel10Click();
         },
         [](Player& p) {
             p.answers = {{4, 1}, {5, 3}};  // it finds three viruses
             p.t.game.form4->Button11->click();
         },
         [](Player& p) { return p.t.game.form4->ProgressBar1->isHidden(); }, [](Figures& f) { f.Bonus += 3; },
         [](Player& p) {
             p.t.game.form4->Button10->click();
             p.t.game.form4->Button9->click();
         },
         false},

        {"an offer search that finds the shop", QStringLiteral("Form15"), [](Player& p) { p.t.form1.Panel9Click(); },
         [](Player& p) {
             // Six seconds of searching; the player upgrades the processor in the shop it opens.
             p.t.expectModal(QStringLiteral("Form3"), [&p](QDialog&) {
                 p.t.game.form3->Button2->click();
                 p.t.game.form3->Button1->click();
             });
         },
         [](Player& p) { return p.s.Computer == cpu::Pentium133; },
         [](Figures& f) {
             f.Money -= 22;
             f.Bonus += 1;
         },
         [](Player&) {}},
    };
    return screens;
}

enum class ClockDialog { Budget, Promotion, Attack };

const char* nameOf(ClockDialog d)
{
    switch (d) {
    case ClockDialog::Budget: return "budget";
    case ClockDialog::Promotion: return "promotion";
    case ClockDialog::Attack: return "attack";
    }
    return "";
}

struct Pair {
    const RunningScreen* screen;
    ClockDialog dialog;
};

std::vector<Pair> pairsThatMeet()
{
    std::vector<Pair> pairs;
    for (const RunningScreen& screen : runningScreens())
        for (ClockDialog d : {ClockDialog::Budget, ClockDialog::Promotion, ClockDialog::Attack})
            if (d != ClockDialog::Attack || screen.attackCanOpen) pairs.push_back({&screen, d});
    return pairs;
}

void PrintTo(const Pair& pair, std::ostream* out)
{
    *out << pair.screen->name << " under the " << nameOf(pair.dialog);
}

class ClockDialogOverARunningScreen : public ::testing::TestWithParam<Pair> {};

TEST_P(ClockDialogOverARunningScreen, KeepsWhatTheScreenDidMeanwhile)
{
    const RunningScreen& screen = *GetParam().screen;
    const ClockDialog dialog = GetParam().dialog;
    Player p;
    bool dialogShown = false;
    Figures expected{};
    QDialog* opened = nullptr;

    p.t.expectModal(screen.form, [&](QDialog& d) {
        opened = &d;
        screen.start(p);
        ASSERT_FALSE(screen.done(p)) << "over before the dialog could come";
        expected = p.figures();

        // The clock's next hour brings the dialog.
        QString form;
        switch (dialog) {
        case ClockDialog::Budget:
            p.s.Day = 30;
            p.s.Hour = 23;
            form = QStringLiteral("Form8");
            break;
        case ClockDialog::Promotion:
            p.s.Systema = os::Os2Warp;
            p.s.HackBonus = 200;
            form = QStringLiteral("Form17");
            break;
        case ClockDialog::Attack:
            p.attackDue = true;
            form = QStringLiteral("Form9");
            break;
        }
        p.t.expectModal(form, [&](QDialog& over) {
            dialogShown = true;
            ASSERT_FALSE(screen.done(p)) << "over before the dialog came";
            ASSERT_TRUE(p.waitUntil([&] { return screen.done(p); })) << "never over under the dialog";
            screen.effect(expected);
            EXPECT_EQ(p.figures(), expected) << "under the dialog";

            switch (dialog) {
            case ClockDialog::Budget: {
                // What the budget said, and the money as it stands now.
                TForm8& budget = *p.t.game.form8;
                const Integer announced = lastNumberIn(budget.Label4->Caption());
                const Integer remainder = lastNumberIn(budget.Label5->Caption());
                expected.Money = remainder + (p.s.Money - announced);
                budget.Button1->click();
                break;
            }
            case ClockDialog::Promotion: p.t.game.form17->Button1->click(); break;
            case ClockDialog::Attack: {
                TForm9& virus = *p.t.game.form9;
                virus.Button1->click();  // "Оставить его": it eats half the software
                expected.Soft -= lastNumberIn(virus.Label3->Caption());  // "Вирус пожрал 12Mb софта"
                EXPECT_TRUE(p.waitUntil([&] { return !over.isVisible(); })) << "the attack never closed";
                break;
            }
            }
        });
        ASSERT_TRUE(p.waitUntil([&] { return dialogShown; }));
        EXPECT_EQ(p.figures(), expected) << "after the dialog";
        EXPECT_TRUE(p.t.form1.Timer1->Enabled()) << "the clock stands still";
        if (d.isVisible()) screen.leave(p);
    });
    screen.open(p);
    ASSERT_TRUE(opened) << "the screen did not open";
    EXPECT_TRUE(dialogShown);
    EXPECT_FALSE(opened->isVisible());
}

std::string pairName(const ::testing::TestParamInfo<Pair>& info)
{
    std::string name = std::string(info.param.screen->name) + " under the " + nameOf(info.param.dialog);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryPair, ClockDialogOverARunningScreen, ::testing::ValuesIn(pairsThatMeet()), pairName);

}  // namespace
}  // namespace bp
