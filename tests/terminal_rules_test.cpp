// The break-in's rules without the terminal's widgets: a recording view
// stands in for the screen, the clock's host double for the main window.

#include "screens/terminal_rules.h"
#include "clock_host_double.h"
#include "core/ladders.h"

#include <gtest/gtest.h>

#include <map>

namespace bp {
namespace {

using namespace breakin;

// The recording methods write to public fields, so a test reads the state a tick left behind
// instead of asking a widget. Methods these tests have no question about do nothing.
class ViewDouble final : public TerminalView {
public:
    explicit ViewDouble(GameState& s) : main(s) {}

    std::map<int, QString> lines;  // progress lines shown, by number
    QString outcome;
    bool keysOffered = false;
    bool downloadOn = false;
    int progress = 0;
    QStringList sounds;
    ClockHostDouble main;

    void showLine(int line, const QString& caption) override { lines[line] = caption; }
    // An existing caption survives, because try_emplace adds an empty one only when the line has
    // no entry yet.
    void revealLine(int line) override { lines.try_emplace(line); }
    void setLineCaption(int line, const QString& caption) override { lines[line] = caption; }
    void moveLine(int, int) override {}
    void setKeyCaption(int, const QString&) override {}
    void offerMoneyChoice() override { keysOffered = true; }
    void offerDownload(const QString&) override {}
    void startDownload() override { downloadOn = true; }
    // This and downloadProgress() answer from what startDownload() and addDownloadProgress()
    // stored, so rules that ask the view see the effect of their own earlier calls.
    bool downloadShown() const override { return downloadOn; }
    int downloadProgress() const override { return progress; }
    // Capped at 100: from 96 a step of 4 gives 100, and a further step leaves it there.
    void addDownloadProgress(int step) override { progress = std::min(100, progress + step); }
    void showOutcome(const QString& status, bool) override { outcome = status; }
    void playSound(const QString& file) override { sounds << file; }
    void showHackBonus() override {}
    void showHackStatus() override {}
    ClockHost& mainWindow() override { return main; }
};

// Members are built in the order declared, so `s` has to stand before `view`, which is constructed
// from it.
struct BreakIn {
    GameState s;
    HackerState h;
    Integer maskTicks = 0;
    ViewDouble view{s};

    void tick() { Timer1Timer(s, h, maskTicks, view); }
    // Chooses and presses a program, then runs one tick. It doesn't clear the press itself, so a
    // test that wants later ticks with nothing applied must reset ProgApplied.
    void apply(int program)
    {
        h.ProgIndex = program;
        h.ProgApplied = 1;
        tick();
    }
};

TEST(TerminalRules, TheFirmFallsToTheCrackerAndTheAccessProgram)
{
    BreakIn b;
    b.h.Task1 = task::Taken;
    // Step 1 is the password stage. No window opens here to set it, so the test does.
    b.h.HackStep = 1;
    b.tick();  // nothing applied: nothing happens
    EXPECT_EQ(b.h.HackStep, 1);
    b.apply(Access);  // the wrong program for a password
    EXPECT_EQ(b.h.HackStep, 1);
    b.apply(Cracker);
    EXPECT_EQ(b.h.HackStep, 2);
    EXPECT_EQ(b.view.lines[4], QStringLiteral("Окей! Программа не подвела - пароль взломан !"));
    b.apply(Access);  // access, and on the same tick the success
    EXPECT_EQ(b.h.Task1, task::Done);
    EXPECT_EQ(b.h.ProgMask, 1);
    EXPECT_EQ(b.s.HackBonus, 3);
    EXPECT_EQ(b.h.HackStep, 0);
    EXPECT_EQ(b.view.outcome, QStringLiteral("Задание успешно выполнено !"));
    EXPECT_TRUE(b.view.sounds.contains(QStringLiteral("ok_hack.wav")));
}

TEST(TerminalRules, ACountdownRunOutGetsTheBankBurglarCaught)
{
    BreakIn b;
    b.h.Task2 = task::Taken;
    b.h.HackStep = 1;
    b.s.Money = 100;
    b.apply(Cracker);  // the password, and the countdown's first tick
    b.h.ProgApplied = 0;
    // Thirty-nine ticks, which with the one inside apply() make forty.
    for (int t = 2; t <= 40; ++t) b.tick();
    EXPECT_EQ(b.maskTicks, 40);
    EXPECT_EQ(b.h.HackStep, 2) << "forty ticks are still within the limit";
    EXPECT_EQ(b.view.lines[7], QString()) << "the dots are gone at the fortieth";
    // The forty-first tick exceeds the limit: 100 less the 50 fine leaves 50, and one hacker point
    // is lost.
    b.tick();
    EXPECT_EQ(b.s.Money, 50);
    EXPECT_EQ(b.s.HackBonus, -1);
    EXPECT_EQ(b.h.HackStep, 0);
    EXPECT_EQ(b.h.Task2, task::Taken) << "a failed first-level task stays on offer";
    EXPECT_EQ(b.view.outcome, QStringLiteral("Задание успешно провалено"));
    EXPECT_EQ(b.view.main.Lab_Money, QStringLiteral("50$"));
}

TEST(TerminalRules, TheEscapePromotesToSysadminOnceAllFiveProfessionalTasksAreDone)
{
    BreakIn b;
    b.s.Status = status::Programmer;
    // The five flags are what earns the promotion. ProTask3 is marked taken besides, to show that
    // the escape also clears a professional task left unfinished.
    b.h.ProDone1 = b.h.ProDone2 = b.h.ProDone3 = b.h.ProDone4 = b.h.ProDone5 = 1;
    b.h.ProTask3 = task::Taken;
    Button1Click(b.s, b.h, b.view);
    EXPECT_EQ(b.s.Status, status::Sysadmin);
    EXPECT_EQ(b.s.VirusOdds, 330);
    EXPECT_EQ(b.s.Bonus, 15);
    EXPECT_EQ(b.s.HackBonus, 20);
    EXPECT_EQ(b.h.ProTask3, task::NotOffered) << "an unfinished professional task is dropped";
    EXPECT_EQ(b.view.main.promotionsShown, QStringList{status::Sysadmin});

    b.s.Status = status::Programmer;  // whatever happens meanwhile, the promotion is made once a run
    Button1Click(b.s, b.h, b.view);
    EXPECT_EQ(b.s.Status, status::Programmer);
    EXPECT_EQ(b.s.Bonus, 15);
}

}  // namespace
}  // namespace bp
