// Saving and loading through the main window's menus: the file dialogs, the
// ".sav" rule, the notices, the cheating rule, the restore of every screen,
// and files that must be refused with the running game left as it was.
#include "screens/save_load.h"
#include "core/hacker.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "core/random.h"
#include "persistence/save_codec.h"
#include "persistence/save_file.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/game_info.h"
#include "screens/hardware_shop.h"
#include "screens/jobs.h"
#include "screens/main_window.h"
#include "screens/offer_search.h"
#include "screens/promotion.h"
#include "screens/software.h"
#include "screens/virus.h"
#include "testkit/save_fixture.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace bp {
namespace {

// A file that cannot be opened reads as an empty array, just as an empty file does. Comparing the
// result with known content therefore also catches a missing file, but comparing two results of
// this function does not tell the two cases apart.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so a shorter text written over a longer file leaves no tail of the old one;
// the tests that reuse one name for several cases rely on this. The file is closed when the
// function returns, which puts all the bytes on disk before the load that follows. A failed ASSERT
// here leaves this function only, not the test that called it.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A saved file with line `n` (1-based) replaced.
QByteArray withLine(const QByteArray& file, int n, const QByteArray& value)
{
    // Splitting at "\n" leaves the "\r" on each piece, so the new value needs its own "\r" to keep
    // the line ending whole. With "a\r\nb\r\n", n = 2 and value "X", the pieces are "a\r", "b\r"
    // and an empty one, and joining them gives "a\r\nX\r\n". The empty last piece is what
    // preserves the final line end.
    QList<QByteArray> lines = file.split('\n');
    // `n` must be a line the file really has, from 1 up: nothing here checks the index.
    lines[n - 1] = value + '\r';
    return lines.join('\n');
}

// Everything the restore shows, as "control: value" lines, so two games can be
// compared and a difference reads as the control that differs.
QStringList restoredControls(TestGame& t)
{
    const Game& g = t.game;
    const TForm1& f = t.form1;
    QStringList out;
    // Each entry carries its control's name, so a failed list comparison prints the name beside
    // the value that differs.
    const auto add = [&out](const char* name, const QString& value) {
        out << QStringLiteral("%1: %2").arg(QLatin1String(name), value);
    };
    const auto on = [](const QWidget* w) {
        return w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled");
    };
    add("caption", f.windowTitle());
    // These labels are listed under their object names, which is what lets a test filter the
    // result for "Lab_Mes1" or drop the notice lines by their "Lab_Mes" prefix.
    for (const Label* l : {f.Lab_Money, f.Lab_Status, f.Lab_Bonus, f.Lab_Emoc, f.Lab_Computer, f.Lab_Memory, f.Lab_HDD,
                           f.Lab_Modem, f.Lab_CD_ROM, f.Lab_SB, f.Lab_Systema, f.Lab_Anti_Virus, f.Lab_Language,
                           f.Lab_BBS, f.Lab_Soft, f.Lab_Work, f.Lab_Mes1, f.Lab_Mes2})
        out << l->objectName() + QStringLiteral(": ") + l->Caption();
    // The position counts as restored state too: the hackers' antivirus has a longer name, and the
    // restore moves this label to make room for it.
    add("Lab_Anti_Virus x", QString::number(f.Lab_Anti_Virus->x()));
    add("N6", f.N6->isChecked() ? "ticked" : "");
    add("N14", f.N14->isChecked() ? "ticked" : "");
    add("N17", f.N17->isChecked() ? "ticked" : "");
    add("N15", f.N15->text());
    add("tune", t.media.currentTune());
    // The buttons of one screen share a name in the list and are told apart by their place in it,
    // so the loops here must run in the same order for both games compared.
    for (HardwarePart part : kHardwareParts) add("shop button", on(g.form3->purchaseButton(part)));
    const TForm4& sw = *g.form4;
    for (const QPushButton* b :
         {sw.Button1, sw.Button2, sw.Button3, sw.Button4, sw.Button5, sw.Button6, sw.Button7, sw.Button8})
        add("software button", on(b));
    add("software Label4", sw.Label4->Caption());
    add("software Label5", sw.Label5->Caption());
    const TForm6& jobs = *g.form6;
    for (const QPushButton* b : {jobs.Button2, jobs.Button3, jobs.Button4, jobs.Button5, jobs.Button6})
        add("job button", on(b));
    const TForm7& bbs = *g.form7;
    add("bbs Edit1", bbs.Edit1->text() + QStringLiteral(" ") + on(bbs.Edit1));
    add("bbs Edit1 colour", bbs.Edit1->palette().color(QPalette::Base).name());
    add("bbs Button1", bbs.Button1->text());
    for (const Label* l : {bbs.Label9, bbs.Label10, bbs.Label11}) out << QStringLiteral("bbs ") + l->Caption();
    const TForm17& p = *g.form17;
    add("promotion", p.Caption() + QStringLiteral(" | ") + p.Label2->Caption() + QStringLiteral(" | ") +
                         p.Label3->Caption() + QStringLiteral(" | ") + p.Label5->Caption());
    // isHidden() tells whether the control itself was hidden. isVisible() would also depend on the
    // dialog being on screen, and would report a control of a closed dialog as not visible
    // whatever the restore did to it.
    add("promotion Label4", p.Label4->isHidden() ? "hidden" : "shown");
    // The position is listed only for a shown button, so two games that both hide it compare equal
    // wherever it was left.
    add("promotion Button2", p.Button2->isHidden() ? "hidden" : QStringLiteral("shown at %1").arg(p.Button2->x()));
    add("promotion Button1 x", QString::number(p.Button1->x()));
    return out;
}

// Each test gets a started game with a named player and an empty folder of its own. Tests set the
// game's values directly, then drive saving and loading through the menu items, with the dialog
// answers queued beforehand.
class SaveLoad : public ::testing::Test {
protected:
    // Held in an optional so that a test can destroy the game and build another in its place, as
    // if the program had been closed and started again.
    std::optional<TestGame> game{std::in_place};
    // The reference outlives a reset() and emplace() of `game`, because the new object is built in
    // the optional's own storage. Between the two calls it must not be used. It is declared after
    // `game` since members are initialised in order of declaration.
    TestGame& t = *game;
    QTemporaryDir dir;

    // The offer search that start-up runs unseen makes its draw after six seconds.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Letting that draw happen here keeps it from falling in the middle of a test. A test that
        // builds a second game has to repeat these steps itself, because SetUp runs once per test.
        t.advance(6000);
        t.enterName(QStringLiteral("Вася"));
    }

    QString path(const QString& name) const { return dir.filePath(name); }
    TForm16& form16() { return *t.game.form16; }
    GameState& s() { return t.state; }

    // The answer must be queued before the menu item is triggered, since the file dialog opens and
    // is answered inside trigger(). An empty answer stands for a cancelled dialog. The ".sav"
    // ending may be left out: the game adds it.
    void save(const QString& answer)
    {
        t.platform.answerFileDialog(answer);
        t.form1.N2->trigger();
    }
    // The same order as in save(): answer first, then the menu. An empty answer cancels the
    // dialog, yet the restore of the screens still runs, and several tests use that to refresh the
    // screens from values they have set.
    void load(const QString& answer)
    {
        t.platform.answerFileDialog(answer);
        t.form1.N3->trigger();
    }
    // The newest message box, or an empty string when none was shown. Older boxes stay in the
    // list, so a test that loops over cases clears it before each one.
    QString lastError()
    {
        return t.platform.messageBoxesShown.isEmpty() ? QString() : t.platform.messageBoxesShown.back();
    }

    // A game well under way, with something in every screen's saved variables.
    void arrangeAGame()
    {
        GameState& st = s();
        // A debt, so that the minus sign has to survive the trip through the text file as well.
        st.Money = -42;
        st.Bonus = 133;
        st.Status = status::Programmer;
        st.Emoc = mood::Good;
        st.Work = job::WebDesigner;
        st.WorkPay = 50;
        st.HackBonus = 77;
        st.HackStatus = hacker::High;
        st.Day = 17;
        st.Month = 5;
        st.Hour = 13;
        st.HoursPlayed = 3157;
        st.VirusOdds = 160;
        st.BudgetMoney = 812;
        st.BudgetWage = 50;
        st.Computer = cpu::Celeron333;
        st.Memory = ram::Mb1024;
        st.HDD = hdd::Scsi9_1;
        st.Modem = modem::Bps115200;
        st.CD_ROM = cdrom::Scsi40xCdRw;
        st.SB = sb::Awe64Gold;
        st.Systema = os::Win98;
        st.Language = tool::Assembler;
        st.Anti_Virus = kHackerAntivirus;
        st.BBS = QStringLiteral("Ёлка BBS");
        st.Downloaded = 40;
        st.Uploaded = 61;
        st.BBSStatus = board::Average;
        st.Soft = 95;
        // The options are changed through the menu handlers, not by assigning fields, because the
        // ticks and texts of the menu items are part of what is compared after a load.
        t.form1.N14Click();  // sounds off
        t.form1.N15Click();  // tune 2
        t.form1.N17Click();  // automatic budget
        t.game.form15->SearchTicks = 2;
        t.game.form15->SearchDuration = 5;
        t.game.form7->BBSMidBonusDue = false;
        t.game.form7->BBSMessagesRead = 21;
        t.game.form7->BBSTransferInterval = 250;
        t.game.form8->BudgetRemainder = 640;
        t.game.form14->SplashPhase = 3;
        t.game.form14->SplashStep = 2;
        HackerState& h = t.game.hacker;
        h.BoardPaid = 1;
        h.HackerPro = 1;
        h.ExchangeOffer = 4;
        h.ProgCracker = h.ProgAccess = h.ProgMask = 1;
        h.ProOffer = 2;
        h.Task1 = h.Task2 = h.Task3 = h.Task4 = task::Done;
        h.ProTask1 = task::Taken;
        h.ProDone1 = 1;
        h.ProgCount = 3;
        h.HackStep = 5;
        h.Key2Pressed = 1;
        // The fields above were assigned behind the screens' backs. Without this call, a list
        // taken by restoredControls() would describe the earlier game's labels and buttons, and
        // comparing it with a restored game would fail.
        form16().VisualRestore();  // the screens as they show this game
    }
};

// Two views of the game are taken before it is destroyed, the record a save would gather and the
// controls as shown. Both are compared after the load, so a value that is loaded but does not
// reach its screen is noticed too.
TEST_F(SaveLoad, AGameComesBackWhereItWasInAFreshProgram)
{
    arrangeAGame();
    save(path(QStringLiteral("round")));
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("round.sav"))));
    EXPECT_EQ(t.form1.Lab_Mes1->Caption(), QStringLiteral("Вам повезло - игра "));
    EXPECT_EQ(t.form1.Lab_Mes2->Caption(), QStringLiteral("вроде записалась ;\u043E)"));
    EXPECT_TRUE(t.form1.Timer1->Enabled()) << "the clock goes on after saving";
    // Gathered after the save, so it already includes anything that saving itself changed, such as
    // the state of the notice.
    const SaveRecord saved = form16().gather();
    const QStringList shown = restoredControls(t);

    game.reset();
    game.emplace();
    TestGame& fresh = *game;
    fresh.advance(6000);
    // A different name from the saved one, so that finding "Вася" later proves it came out of the
    // file.
    fresh.enterName(QStringLiteral("Другой"));
    fresh.game.form7->boardDestroyed();
    fresh.platform.answerFileDialog(path(QStringLiteral("round.sav")));
    fresh.form1.N3->trigger();

    SaveRecord expected = saved;
    expected.EmocTimer = 0;  // every load resets it
    // A load puts up its own notice, stamped with the loaded hour: HoursPlayed was saved as 3157,
    // so MessageTime must be 3157 whatever the file held. The other values are expected exactly as
    // gathered.
    expected.MessageShown = 1;
    expected.MessageTime = expected.HoursPlayed;
    EXPECT_EQ(fresh.game.form16->gather(), expected);
    EXPECT_EQ(fresh.state.PlayerName, QStringLiteral("Вася"));
    EXPECT_TRUE(fresh.platform.messageBoxesShown.isEmpty())
        << fresh.platform.messageBoxesShown.join('\n').toStdString();
    EXPECT_TRUE(fresh.form1.Timer1->Enabled());

    QStringList restored = restoredControls(fresh);
    // Only the notice differs: the fresh program announces the load.
    EXPECT_EQ(restored.filter(QStringLiteral("Lab_Mes1")),
              QStringList{QStringLiteral("Lab_Mes1: Игра, сохраненная игроком")});
    EXPECT_EQ(fresh.form1.Lab_Mes1->palette().color(QPalette::WindowText), kNavyText);
    for (QStringList* l : {&restored, const_cast<QStringList*>(&shown)}) {
        l->removeIf([](const QString& line) { return line.startsWith(QStringLiteral("Lab_Mes")); });
    }
    EXPECT_EQ(restored, shown);
}

// The screens' saved variables and the option items, as the screens hold them.
struct ScreenValues {
    Integer ShopSpare, SearchTicks, SearchDuration;
    bool BBSMidBonusDue, BBSHighBonusDue;
    Integer BBSMessagesRead, BBSTransferMode, BBSTransferInterval, BudgetRemainder;
    Flag VirusLeft, VirusAnswered;
    Integer SplashStep, SplashPhase;
    bool musicTicked, soundTicked, autoBudgetTicked;
    QString tune;
    // The comparison covers every member, so a new one is compared as soon as it is declared here;
    // screenValues() must then supply it.
    bool operator==(const ScreenValues&) const = default;
};

// The values fill ScreenValues by position. Neighbouring members often share a type, so two
// swapped lines would compile and merely mislabel the values: the order here has to follow the
// declaration.
ScreenValues screenValues(const Game& g)
{
    const TForm7& bbs = *g.form7;
    const TForm1& f = *g.form1;
    return {g.form3->ShopSpare,
            g.form15->SearchTicks,
            g.form15->SearchDuration,
            bbs.BBSMidBonusDue,
            bbs.BBSHighBonusDue,
            bbs.BBSMessagesRead,
            bbs.BBSTransferMode,
            bbs.BBSTransferInterval,
            g.form8->BudgetRemainder,
            g.form9->VirusLeft,
            g.form9->VirusAnswered,
            g.form14->SplashStep,
            g.form14->SplashPhase,
            f.N6->isChecked(),
            f.N14->isChecked(),
            f.N17->isChecked(),
            f.N15->text()};
}

// A game anywhere a player may take it: every saved field of the game, of the
// hacker career and of the screens set at random, each within what the game
// can hold, so that a field a save or a load leaves out shows as a difference.
void randomiseEverything(TestGame& t, LcgRandom& rng)
{
    // Two 16-bit draws are joined into one 32-bit pattern, so negative numbers and the extremes
    // can turn up as well. Halves of 0xFFFF and 0xFFFE, for instance, give -2. The work is done in
    // an unsigned type because the upper half may set the top bit.
    const auto any = [&rng] {
        return static_cast<Integer>(static_cast<std::uint32_t>(rng.next(1 << 16)) << 16 |
                                    static_cast<std::uint32_t>(rng.next(1 << 16)));
    };
    // Both ends are included, hence the + 1: in(1, 30) draws one of 30 values, 0 to 29, and shifts
    // it to 1 to 30.
    const auto in = [&rng](Integer low, Integer high) { return low + rng.next(high - low + 1); };
    const auto flag = [&rng] { return static_cast<Flag>(rng.next(2)); };
    const auto pick = [&rng](const QStringList& values) { return values[rng.next(int(values.size()))]; };
    const auto hardware = [&](HardwarePart part) {
        // Having no part at all is a valid state, so it joins the target of each rung of the
        // ladder as a possible value.
        QStringList values{kNone};
        for (const HardwareRung& rung : hardwareLadder(part).rungs) values << rung.to;
        return pick(values);
    };

    GameState& s = t.state;
    s.MusicOn = flag();
    s.MusicTrack = flag();
    s.SoundOn = flag();
    s.EmocTimer = any();
    s.LiveMode = flag();
    s.AutoBudget = flag();
    s.BudgetMoney = any();
    s.BudgetWage = any();
    s.SearchTarget = in(0, 2);
    s.VirusActive = flag();
    s.VirusOdds = any();
    s.MessageShown = flag();
    s.MessageTime = any();
    s.Day = in(1, 30);
    s.Month = in(1, 12);
    s.Year = any();
    s.Hour = in(0, 23);
    s.HoursPlayed = any();
    s.PlayerName = pick({QStringLiteral("Вася"), QStringLiteral("Ёжик №1"), QString(), QStringLiteral("Kuzya")});
    s.Emoc = pick({mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful});
    s.Money = any();
    s.Status =
        pick({status::Newbie, status::User, status::Programmer, status::Sysadmin, status::Hacker, status::FbiAgent});
    s.Bonus = any();
    s.Work = pick({job::Unemployed, job::Operator, job::SysAdmin, job::WebDesigner, job::Programmer, job::FbiAgent});
    s.WorkPay = any();
    s.HackBonus = any();
    // Drawn from a number of its own, not from the HackBonus set just above, so the two need not
    // agree. A load that worked the status out from the points, and did not read the saved one,
    // would show as a difference.
    s.HackStatus = hackStatusFor(in(-10, 200));
    s.Computer = hardware(HardwarePart::Computer);
    s.Memory = hardware(HardwarePart::Memory);
    s.HDD = hardware(HardwarePart::HDD);
    s.Modem = hardware(HardwarePart::Modem);
    s.CD_ROM = hardware(HardwarePart::CD_ROM);
    s.SB = hardware(HardwarePart::SB);
    s.Systema = pick({kNone, os::Win95, os::Win98, os::WinNT, os::Os2Warp});
    // An ordinary antivirus is named by a date of three numbers, as in "1.2.1998"; the other two
    // choices are no antivirus and the hackers' own.
    s.Anti_Virus = pick({kNone, kHackerAntivirus, QStringLiteral("%1.%2.%3").arg(in(1, 30)).arg(in(1, 12)).arg(any())});
    s.Language = pick({kNone, tool::Pascal, tool::Assembler, tool::VisualBasic, tool::Delphi});
    s.BBS = pick({kNone, QStringLiteral("Ёлка BBS"), QString()});
    s.Downloaded = any();
    s.Uploaded = any();
    s.BBSStatus = pick({board::Low, board::Average, board::High});
    s.Soft = any();

    HackerState& h = t.game.hacker;
    h.BoardPaid = flag();
    h.HackerPro = flag();
    h.ExchangeOffer = in(0, 6);
    // Program positions count from 1, so the last one, kProgramCount, is included. owns() gives
    // access to the flag itself, which is why it can be assigned.
    for (int position = 1; position <= kProgramCount; ++position) h.owns(position) = flag();
    h.ProOffer = in(0, 5);
    for (Integer* task :
         {&h.Task1, &h.Task2, &h.Task3, &h.Task4, &h.ProTask1, &h.ProTask2, &h.ProTask3, &h.ProTask4, &h.ProTask5})
        *task = in(0, 2);
    for (Integer* done : {&h.ProDone1, &h.ProDone2, &h.ProDone3, &h.ProDone4, &h.ProDone5}) *done = in(0, 1);
    h.HackStep = in(0, 5);
    h.ProgCount = in(0, kProgramCount);
    h.ProgIndex = in(0, kProgramCount);
    h.ProgApplied = flag();
    h.Key1Pressed = flag();
    h.Key2Pressed = flag();
    h.Key3Pressed = flag();

    Game& g = t.game;
    g.form3->ShopSpare = any();  // no rule reads it: any number a load once read
    g.form15->SearchTicks = any();
    // Unlike most counters here, this one is kept to the limits of a real search, with both ends
    // possible.
    g.form15->SearchDuration = in(kShortestSearch, kLongestSearch);
    g.form7->BBSMidBonusDue = flag() == 1;
    g.form7->BBSHighBonusDue = flag() == 1;
    g.form7->BBSMessagesRead = any();
    g.form7->BBSTransferMode = in(0, 2);
    g.form7->BBSTransferInterval = any();
    g.form8->BudgetRemainder = any();
    g.form9->VirusLeft = s.VirusActive == 1 ? flag() : 0;  // the virus is left only during its attack
    g.form9->VirusAnswered = flag();
    g.form14->SplashStep = any();
    g.form14->SplashPhase = in(0, 3);
    // The ticks are drawn apart from MusicOn, SoundOn and AutoBudget above, so they often
    // contradict them. That is deliberate ground to cover: the file keeps the items on lines of
    // their own, and a load must not derive one from the other.
    t.form1.N6->setChecked(flag() == 1);
    t.form1.N14->setChecked(flag() == 1);
    t.form1.N17->setChecked(flag() == 1);
    t.form1.N15->setText(pick({QStringLiteral("Музон №1"), QStringLiteral("Музон №2")}));
}

// The objects themselves, not the save's view of them: whatever a save leaves
// out or a load does not put back differs after a load into a fresh program.
TEST_F(SaveLoad, EveryFieldOfARandomGameComesBackIntoAFreshProgram)
{
    // Every seed starts its own generator, so the values drawn depend on the seed alone and a
    // failure names the number that reproduces them.
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE(seed);
        LcgRandom rng(seed);
        randomiseEverything(t, rng);
        const QString file = path(QStringLiteral("random%1.sav").arg(seed));
        save(file);
        // Checked at once, because a refused save would otherwise surface only later, as a
        // confusing list of differences.
        ASSERT_TRUE(t.platform.messageBoxesShown.isEmpty()) << lastError().toStdString();
        // These are copies, not references: the game they are taken from is destroyed a few lines
        // below. They are taken after the save, so they include whatever saving changed.
        GameState expected = t.state;
        const HackerState expectedHacker = t.game.hacker;
        ScreenValues expectedScreens = screenValues(t.game);
        expectedScreens.VirusLeft = 0;
        const SaveRecord asSaved = form16().gather();

        game.reset();
        game.emplace();
        // The new game sits where the old one was, so `t` and the helpers built on it now work on
        // the fresh program.
        t.advance(6000);
        t.enterName(QStringLiteral("Другой"));
        load(file);
        ASSERT_TRUE(t.platform.messageBoxesShown.isEmpty()) << lastError().toStdString();

        // What a load resets, and what the file does not hold. The loaded game
        // has no attack on the screen, nor one ending unseen.
        expected.EmocTimer = 0;
        expected.VirusActive = 0;
        expected.MessageShown = 1;
        expected.MessageTime = expected.HoursPlayed;
        // Copied from the loaded game itself, which makes these fields equal by construction and
        // takes them out of the comparison. The same is done below for two fields of the hacker
        // career.
        expected.IntroTicks = t.state.IntroTicks;
        expected.CheatStart = t.state.CheatStart;
        expected.CheatProgress = t.state.CheatProgress;
        HackerState hacker = expectedHacker;
        hacker.BoardTicks = t.game.hacker.BoardTicks;
        hacker.SysadminDone = t.game.hacker.SysadminDone;
        // The hint compares the two games as encoded saves and so names the saved lines that
        // differ. A field that the save leaves out altogether cannot appear in it; the hint is
        // then silent while the comparison of the objects below still fails.
        const QString hint = saveDifferences(encodeSave(asSaved).bytes, encodeSave(form16().gather()).bytes);
        EXPECT_TRUE(t.state == expected) << "the game's state differs; as a save sees it:\n" << hint.toStdString();
        EXPECT_TRUE(t.game.hacker == hacker) << "the hacker career differs; as a save sees it:\n" << hint.toStdString();
        EXPECT_TRUE(screenValues(t.game) == expectedScreens) << "a screen's variables differ:\n" << hint.toStdString();
        // The EXPECT checks above do not stop the test, so all three views of the failing seed are
        // reported before the loop ends. Later seeds would only repeat the noise.
        if (::testing::Test::HasFailure()) return;
    }
}

// The ending is recognised in either case and kept as typed, while another ending is kept and
// ".sav" follows it. The last case has a dot in the folder's name and nothing before the ending,
// so a rule that looked at the whole path or wanted a base name would go wrong there.
TEST_F(SaveLoad, TheSavExtensionIsAddedUnlessTheNameHasIt)
{
    struct Case {
        const char* chosen;
        const char* written;
    };
    for (const Case& c : {Case{"game", "game.sav"}, Case{"game.SAV", "game.SAV"}, Case{"game.txt", "game.txt.sav"},
                          Case{"game.sav", "game.sav"}, Case{"v1.2/.sav", "v1.2/.sav"}}) {
        SCOPED_TRACE(c.chosen);
        // Repeated for every case, which is harmless: mkpath() succeeds when the folder already
        // exists.
        QDir(dir.path()).mkpath(QStringLiteral("v1.2"));
        save(path(QString::fromLatin1(c.chosen)));
        EXPECT_TRUE(QFile::exists(path(QString::fromLatin1(c.written))));
        // Counting line ends shows that the file holds a whole save and was not merely created.
        EXPECT_EQ(readAll(path(QString::fromLatin1(c.written))).count("\r\n"), kSaveLineCount);
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("game.SAV.sav"))));
}

// The first request is captured by cancelling a save, so no file has been chosen yet to influence
// the starting folder. After a real save into "saves", a cancelled load shows that both dialogs
// share the remembered folder.
TEST_F(SaveLoad, FileDialogsOpenAmongThePlayersDocumentsThenWhereTheLastFileWas)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A system may name a documents folder that does not exist; the home folder is then the
    // expected start.
    const QString expectedStart = QDir(documents).exists() ? documents : QDir::homePath();
    t.platform.answerFileDialog(QString());
    t.form1.N2->trigger();
    ASSERT_EQ(t.platform.fileDialogsShown.size(), 1u);
    const FileDialogRequest first = t.platform.fileDialogsShown[0];
    EXPECT_EQ(first.filter, QStringLiteral("Файл игры Битоплав (*.sav)"));
    EXPECT_EQ(first.defaultName, QStringLiteral("bitoplav"));
    EXPECT_EQ(first.directory, expectedStart);
    EXPECT_NE(first.directory, QCoreApplication::applicationDirPath());
    EXPECT_NE(first.directory, QDir::currentPath());

    QDir(dir.path()).mkpath(QStringLiteral("saves"));
    save(path(QStringLiteral("saves/one")));
    load(QString());
    const FileDialogRequest open = t.platform.fileDialogsShown.back();
    EXPECT_EQ(open.filter, first.filter);
    EXPECT_TRUE(open.defaultName.isEmpty());
    EXPECT_EQ(open.directory, path(QStringLiteral("saves")));
}

TEST_F(SaveLoad, ACancelledSaveWritesNothingAndSaysNothing)
{
    const QString before = t.form1.Lab_Mes1->Caption();
    save(QString());
    EXPECT_EQ(t.form1.Lab_Mes1->Caption(), before);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_TRUE(t.form1.Timer1->Enabled());
}

// The save is made with 300 of money and 40 points, then edited one way per case. Cheating costs
// the player both values, even when only one of them was touched.
TEST_F(SaveLoad, EditedMoneyOrPointsAreCheating)
{
    s().Money = 300;
    s().Bonus = 40;
    save(path(QStringLiteral("honest.sav")));
    const QByteArray file = readAll(path(QStringLiteral("honest.sav")));

    struct Case {
        const char* what;
        QByteArray edited;
        Integer money;
        Integer bonus;
        bool cheat;
    };
    const Case cases[] = {
        {"line 28", withLine(file, 28, "100000"), 0, 0, true},
        {"lines 2 and 28", withLine(withLine(file, 2, "100000"), 28, "100000"), 0, 0, true},
        {"the points", withLine(file, 30, "500"), 0, 0, true},
        {"only line 2", withLine(file, 2, "100000"), 300, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither 0 nor 300 and 40, so the expected values cannot be left over from the case
        // before.
        s().Money = 1;
        s().Bonus = 1;
        writeAll(path(QStringLiteral("edited.sav")), c.edited);
        load(path(QStringLiteral("edited.sav")));
        EXPECT_EQ(s().Money, c.money);
        EXPECT_EQ(s().Bonus, c.bonus);
        EXPECT_EQ(t.form1.Lab_Money->Caption(), moneyText(c.money));
        EXPECT_EQ(t.form1.Lab_Mes1->Caption(), c.cheat ? QStringLiteral("А вот жульничать нехорошо !")
                                                       : QStringLiteral("Игра, сохраненная игроком"));
        EXPECT_EQ(t.form1.Lab_Mes2->Caption(),
                  c.cheat ? QStringLiteral("Глянь скока у тебя денег :)") : QStringLiteral("успешно восстановлена :)"));
        EXPECT_EQ(t.form1.Lab_Mes1->palette().color(QPalette::WindowText), c.cheat ? kLimeText : kNavyText);
        EXPECT_EQ(s().Status, status::Newbie) << "every other value is loaded";
    }
}

TEST_F(SaveLoad, OptionsComeFromTheirOwnLines)
{
    save(path(QStringLiteral("options.sav")));
    QByteArray file = readAll(path(QStringLiteral("options.sav")));
    file = withLine(file, 4, "true");   // MusicOn in lower case: off
    file = withLine(file, 13, "TRUE");  // but "Музыка" stays ticked
    // The name of the tune in the file's own Windows-1251 bytes. The literal is broken before the
    // "2" because a hex escape takes in every hex digit that follows, and would otherwise swallow
    // it.
    file = withLine(file, 16,
                    QByteArray("\xCC\xF3\xE7\xEE\xED \xB9"
                               "2"));
    writeAll(path(QStringLiteral("options.sav")), file);
    // Forgets the tune playing before the load, so that an empty current tune afterwards means the
    // load started none.
    t.media.clear();
    load(path(QStringLiteral("options.sav")));
    EXPECT_EQ(s().MusicOn, 0);
    EXPECT_TRUE(t.form1.N6->isChecked());
    EXPECT_EQ(t.form1.N15->text(), QStringLiteral("Музон №2"));
    EXPECT_TRUE(t.media.currentTune().isEmpty()) << "the music is off";
    EXPECT_EQ(s().MessageShown, 1);
    EXPECT_EQ(s().MessageTime, s().HoursPlayed);
}

// A file that is not recognised as a save of this version is answered by a beep and a notice on
// the main window, not by a message box. The running game keeps its values, but the restore still
// runs over it.
TEST_F(SaveLoad, FilesOfOtherProgramsOrVersionsChangeNothing)
{
    arrangeAGame();
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* line1;
        const char* line2;
    };
    const Case cases[] = {
        {"the older version", "Bitoplav Ver1.0\r\n250\r\n", "Файл записи неверный !", "Он относится к версии 1.0"},
        {"another file", "hello\r\n", "Файл записи испорчен !", "Сохраните заново игру"},
        {"an empty file", "", "Файл записи испорчен !", "Сохраните заново игру"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A value other than 0, so that its reset shows that the restore ran even though the file
        // was turned down.
        s().EmocTimer = 5;
        SaveRecord before = form16().gather();
        const int beeps = t.platform.beeps;
        writeAll(path(QStringLiteral("other.sav")), c.bytes);
        load(path(QStringLiteral("other.sav")));
        EXPECT_EQ(t.platform.beeps, beeps + 1);
        EXPECT_EQ(t.form1.Lab_Mes1->Caption(), QString::fromUtf8(c.line1));
        EXPECT_EQ(t.form1.Lab_Mes2->Caption(), QString::fromUtf8(c.line2));
        EXPECT_EQ(t.form1.Lab_Mes2->palette().color(QPalette::WindowText), kNavyText);
        SaveRecord after = form16().gather();
        EXPECT_EQ(after.EmocTimer, 0) << "the restore still runs";
        // The snapshot is adjusted by just the three fields that the restore and the notice touch;
        // any other change caused by the foreign file makes the comparison fail.
        before.EmocTimer = 0;
        before.MessageShown = 1;
        before.MessageTime = s().HoursPlayed;  // the notice
        EXPECT_EQ(after, before);
        EXPECT_TRUE(t.platform.messageBoxesShown.isEmpty());
    }
}

TEST_F(SaveLoad, DamagedOrUnreadableFilesAreRefusedNamingWhy)
{
    // The good file is written before arrangeAGame(), so it describes a quite different game from
    // the one running. If a refused file were loaded even in part, the values read before the bad
    // line would show up as changes.
    save(path(QStringLiteral("good.sav")));
    const QByteArray good = readAll(path(QStringLiteral("good.sav")));
    arrangeAGame();
    const SaveRecord before = form16().gather();
    const QStringList shownBefore = restoredControls(t);

    struct Case {
        const char* what;
        QString file;
        QByteArray bytes;  // written to `file` unless empty
        QStringList mentions;
    };
    // The overflow case is 2 to the power of 32, which would wrap to a harmless-looking 0 if it
    // were cut to 32 bits. The byte 0x98 has no letter in Windows-1251. The large file is a valid
    // save with 2,097,152 bytes added, so its size alone must get it refused.
    const Case cases[] = {
        {"a word for the points",
         path("words.sav"),
         withLine(good, 30, "abc"),
         {"words.sav: строка 30 (очки) — не число: «abc»."}},
        {"cut short", path("short.sav"), good.left(good.size() / 2), {"обрывается"}},
        {"a 32-bit overflow", path("big.sav"), withLine(good, 25, "4294967296"), {"строка 25", "32 бита"}},
        {"a byte that is no letter", path("byte.sav"), withLine(good, 3, "\x98"), {"строка 3 (имя игрока)", "0x98"}},
        {"two megabytes",
         path("huge.sav"),
         good + QByteArray(2 << 20, 'x'),
         {"huge.sav: файл больше 1 Мб, это не запись игры."}},
        {"re-encoded to UTF-8 by an editor",
         path("utf8.sav"),
         QString(QStringDecoder("windows-1251").decode(good)).toUtf8(),
         {"utf8.sav: похоже, файл перекодирован из Windows-1251 в UTF-8 (так его мог сохранить текстовый "
          "редактор), а игра читает записи только в Windows-1251."}},
        {"no such file", path("missing.sav"), QByteArray(), {"missing.sav"}},
        {"a folder", dir.path(), QByteArray(), {"это папка"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cases with no bytes are not written: the missing file has to stay missing, and the
        // folder cannot be opened for writing.
        if (!c.bytes.isEmpty()) writeAll(c.file, c.bytes);
        t.platform.messageBoxesShown.clear();
        // The refusal opens a message box during the load, so its answer has to be waiting
        // beforehand.
        t.platform.answerMessageBox(MessageResult::Ok);
        t.media.clear();
        load(c.file);
        ASSERT_EQ(t.platform.messageBoxesShown.size(), 1);
        for (const QString& m : c.mentions) EXPECT_TRUE(lastError().contains(m)) << lastError().toStdString();
        SaveRecord after = form16().gather();
        // Compared without any adjustment, unlike the test for other programs' files: a refusal of
        // this kind puts up no notice, so even MessageShown and MessageTime must be unchanged.
        EXPECT_EQ(after, before) << "the running game is left as it was";
        EXPECT_EQ(restoredControls(t), shownBefore);
        EXPECT_EQ(t.media.sounds, QStringList()) << "sounds are off in this game";
        EXPECT_TRUE(t.form1.Timer1->Enabled());
    }
}

TEST_F(SaveLoad, ACancelledLoadStillRestoresTheScreens)
{
    // One part stands at the top of its ladder and another just below, which separates "nothing
    // left to buy" from "nearly there" when the buttons are checked.
    s().Computer = hardwareLadder(HardwarePart::Computer).top();
    s().CD_ROM = cdrom::Scsi40x;  // a step below its top
    s().EmocTimer = 9;
    // All buttons are disabled first, so the ones found enabled afterwards were switched on by the
    // restore.
    for (HardwarePart part : kHardwareParts) t.game.form3->purchaseButton(part)->setEnabled(false);
    // The lists of sounds and tunes begin empty here, which is why the checks below can demand
    // exactly one click and one tune started.
    t.media.clear();
    load(QString());
    EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});
    EXPECT_EQ(t.media.currentTune(), TForm1::MediaPlayer1);
    EXPECT_EQ(t.media.tunesStarted, QStringList{TForm1::MediaPlayer1}) << "the tune starts again";
    EXPECT_EQ(s().EmocTimer, 0);
    // Only the computer is at its top, so its button alone stays disabled; the drive one step
    // below the top can still be bought.
    for (HardwarePart part : kHardwareParts)
        EXPECT_EQ(t.game.form3->purchaseButton(part)->isEnabled(), part != HardwarePart::Computer);
    EXPECT_TRUE(t.form1.Timer1->Enabled());
}

TEST_F(SaveLoad, TheTopCdRomDriveKeepsItsButtonDisabled)
{
    s().CD_ROM = cdrom::Scsi40xCdRw;
    save(path(QStringLiteral("cd.sav")));
    // Taking the drive away and restoring enables its button again. The ASSERT confirms that, so a
    // disabled button after the load must be the work of the loaded value and not a leftover.
    s().CD_ROM = kNone;
    form16().VisualRestore();
    ASSERT_TRUE(t.game.form3->Button6->isEnabled());
    load(path(QStringLiteral("cd.sav")));
    EXPECT_FALSE(t.game.form3->Button6->isEnabled());
    EXPECT_TRUE(t.game.form3->Button2->isEnabled());
}

TEST_F(SaveLoad, AGameWithoutABoardFreesTheBoardScreenOfTheEarlierOne)
{
    // Saved while the player has no board; the board created afterwards belongs to the game that
    // the load replaces.
    save(path(QStringLiteral("noboard.sav")));
    TForm7& bbs = *t.game.form7;
    s().Computer = cpu::Pentium100;
    s().Memory = ram::Mb8;
    s().HDD = hdd::Gb2_1;
    s().Modem = modem::Bps19200;
    bbs.Edit1->setText(QStringLiteral("Моя"));
    bbs.Button1->click();
    // If the board had not been created, the checks after the load would pass without testing
    // anything, so the test stops here in that case.
    ASSERT_EQ(bbs.Button1->text(), QStringLiteral("Снести BBS"));
    ASSERT_FALSE(bbs.Edit1->isEnabled());
    load(path(QStringLiteral("noboard.sav")));
    EXPECT_EQ(s().BBS, kNone);
    EXPECT_EQ(bbs.Button1->text(), QStringLiteral("Создать свою"));
    EXPECT_TRUE(bbs.Edit1->isEnabled());
    EXPECT_EQ(bbs.Edit1->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(t.form1.Lab_BBS->Caption(), kNone);
}

TEST_F(SaveLoad, TheRestoreFollowsTheLoadedValues)
{
    TForm1& f = t.form1;
    TForm4& sw = *t.game.form4;
    TForm6& jobs = *t.game.form6;
    // A cancelled load changes no saved value through a file but still brings the screens into
    // line, so each block below sets the fields directly and then calls this.
    const auto restore = [&] { load(QString()); };

    // Jobs by status: how many from "Оператор" on are open.
    struct StatusCase {
        QString status;
        int open;
    };
    // A count of 3 for the programmer means Button2 to Button4 are enabled and Button5 and Button6
    // are not. The last status has a trailing space, so it matches none of the known ones and
    // opens no job at all.
    for (const StatusCase& c :
         {StatusCase{status::Newbie, 1}, StatusCase{status::User, 2}, StatusCase{status::Programmer, 3},
          StatusCase{status::Sysadmin, 4}, StatusCase{status::Hacker, 5}, StatusCase{status::FbiAgent, 5},
          StatusCase{QStringLiteral("Сисадмин "), 0}}) {
        s().Status = c.status;
        restore();
        QPushButton* const buttons[] = {jobs.Button2, jobs.Button3, jobs.Button4, jobs.Button5, jobs.Button6};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons[i]->isEnabled(), i < c.open) << c.status.toStdString() << i;
        EXPECT_EQ(f.windowTitle(), c.status + QStringLiteral(" Вася"));
    }

    // The software: what is installed, and the products below it, cannot be installed again.
    struct SoftwareCase {
        QString systema;
        QString language;
        int systemsDone;
        int toolsDone;
        const char* label4;
        const char* label5;
        const char* short_;
        int beeps;
    };
    // For Windows 98 the count is 2, so the first two system buttons are disabled and the last two
    // enabled; the tools follow the same pattern. The Systema and Language values are stored
    // names, while the other texts are what the screens show for them.
    for (const SoftwareCase& c : {
             SoftwareCase{kNone, kNone, 0, 0, "Отсутствует", "Отсутствует", "Пока нет", 0},
             SoftwareCase{os::Win95, tool::Pascal, 1, 1, "Windows 95", "Pascal", "Win 95", 0},
             SoftwareCase{os::Win98, tool::Assembler, 2, 2, "Windows 98", "Assembler", "Win 98", 0},
             SoftwareCase{os::WinNT, tool::VisualBasic, 3, 3, "Windows NT", "Visual Basic", "Win NT", 0},
             SoftwareCase{os::Os2Warp, tool::Delphi, 4, 4, "OS/2 4.0 Warp", "Delphi 4.0", "OS/2 4.0", 1},
         }) {
        SCOPED_TRACE(c.systema.toStdString());
        s().Systema = c.systema;
        s().Language = c.language;
        // Beeps add up over the whole test, so each case is measured from its own start. Only the
        // row with the last system and the last tool expects one.
        const int beeps = t.platform.beeps;
        restore();
        QPushButton* const systems[] = {sw.Button1, sw.Button2, sw.Button3, sw.Button4};
        QPushButton* const tools[] = {sw.Button5, sw.Button6, sw.Button7, sw.Button8};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(systems[i]->isEnabled(), i >= c.systemsDone) << i;
            EXPECT_EQ(tools[i]->isEnabled(), i >= c.toolsDone) << i;
        }
        EXPECT_EQ(sw.Label4->Caption(), QString::fromUtf8(c.label4));
        EXPECT_EQ(sw.Label5->Caption(), QString::fromUtf8(c.label5));
        EXPECT_EQ(f.Lab_Systema->Caption(), QString::fromUtf8(c.short_));
        EXPECT_EQ(t.platform.beeps, beeps + c.beeps);
    }
    EXPECT_EQ(f.Lab_Language->Caption(), QStringLiteral("Delphi 4.0"));
    // The main window shortens this name to "VB", while the software screen shows it in full, as
    // the table above expects.
    s().Language = tool::VisualBasic;
    restore();
    EXPECT_EQ(f.Lab_Language->Caption(), QStringLiteral("VB"));

    // The job line; a job off the table leaves it as it was.
    struct WorkCase {
        QString work;
        const char* label;
    };
    // The order matters for the last row. Its spelling has a small "а" where the table's job has a
    // capital, so it is unknown and the label keeps the text of the row just before it.
    for (const WorkCase& c :
         {WorkCase{job::Unemployed, "Безработный /0$ в день"}, WorkCase{job::Operator, "Оператор /5$ в день"},
          WorkCase{job::SysAdmin, "СисАдмин /20$ в день"}, WorkCase{job::WebDesigner, "Web-Дизайнер /50$ в день"},
          WorkCase{job::Programmer, "Программист /70$ в день"}, WorkCase{job::FbiAgent, "Агент ФБР /200$ в день"},
          WorkCase{QStringLiteral("Сисадмин"), "Агент ФБР /200$ в день"}}) {
        s().Work = c.work;
        restore();
        EXPECT_EQ(f.Lab_Work->Caption(), QString::fromUtf8(c.label)) << c.work.toStdString();
    }

    // The hackers' antivirus makes room for its longer name; others stay where they are.
    const int x = f.Lab_Anti_Virus->x();
    s().Anti_Virus = QStringLiteral("1.2.1998");
    restore();
    EXPECT_EQ(f.Lab_Anti_Virus->x(), x);
    s().Anti_Virus = kHackerAntivirus;
    restore();
    EXPECT_EQ(f.Lab_Anti_Virus->x(), 120);
    EXPECT_EQ(f.Lab_Anti_Virus->Caption(), kHackerAntivirus);

    // Soft and the board's figures.
    s().Soft = 0;
    s().Downloaded = 7;
    s().Uploaded = 12;
    s().BBSStatus = board::High;
    restore();
    EXPECT_EQ(f.Lab_Soft->Caption(), kNone);
    EXPECT_EQ(t.game.form7->Label10->Caption(), QStringLiteral("Забрали: 7Mb"));
    EXPECT_EQ(t.game.form7->Label9->Caption(), QStringLiteral("Закачали: 12Mb"));
    EXPECT_EQ(t.game.form7->Label11->Caption(), QStringLiteral("Ваш статус: Высокий"));
}

// After every load the dialog wears the face of the game loaded, never one an
// earlier load left: only a "Хакер" with 200 points is past his final screen.
TEST_F(SaveLoad, ThePromotionDialogTakesTheFaceOfTheLoadedGame)
{
    TForm17& p = *t.game.form17;
    struct Case {
        QString status;
        Integer bonus;
        bool won;
    };
    // Won and ordinary games alternate, so each change of face is made in both directions. 200 is
    // the lowest winning total. 300 points as an agent and 210 as a programmer do not win, so the
    // points alone do not decide it.
    const Case cases[] = {
        {status::Hacker, 250, true},      {status::User, 50, false},      {status::Hacker, 250, true},
        {status::Hacker, 120, false},     {status::FbiAgent, 300, false}, {status::Hacker, 200, true},
        {status::Programmer, 210, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString() + std::to_string(c.bonus));
        s().Status = c.status;
        s().Bonus = c.bonus;
        load(QString());
        EXPECT_EQ(p.Caption(), c.won ? QStringLiteral("Вы прошли игру !") : QStringLiteral("Повышение статуса"));
        EXPECT_EQ(p.Label2->Caption(),
                  c.won ? QStringLiteral("Вы достигли секретного") : QStringLiteral("Вас повысили в статусе"));
        EXPECT_EQ(p.Label3->Caption(),
                  c.won ? QStringLiteral("статуса спец хакера и вас") : QStringLiteral("Теперь вы -"));
        EXPECT_EQ(p.Label5->Caption(),
                  c.won ? QStringLiteral("пригласили на работу в ФБР !") : QStringLiteral("Так держать !"));
        EXPECT_EQ(p.Label4->isHidden(), c.won);
        EXPECT_EQ(p.Button2->isHidden(), !c.won);
        EXPECT_EQ(p.Button1->x(), c.won ? 54 : 86);
        // In an ordinary game the second button is hidden, and its position then does not matter.
        if (c.won) {
            EXPECT_EQ(p.Button2->x(), 150);
        }
        EXPECT_EQ(p.Panel1->width(), 267);
    }
    // A won game loaded: the clock does not announce the victory a second time.
    s().Status = status::Hacker;
    s().Bonus = 250;
    load(QString());
    // Accepting the victory turns the player into an agent, as the end of this test shows. The
    // status still being "Хакер" after three hours therefore means that the final screen did not
    // run again.
    t.advanceHours(3);
    EXPECT_EQ(s().Status, status::Hacker);
    // Then, in the same run, a "Хакер" short of 200 points: reaching them
    // brings the final screen, once.
    s().Bonus = 120;
    load(QString());
    // Set after the load, so the 200 points are reached while the game is running and not found
    // there by the restore.
    s().Bonus = 200;
    int finals = 0;
    // The dialog is modal, so the clock cannot go on until someone closes it; the handler counts
    // it, checks its face and closes it.
    t.platform.onEveryModal(QStringLiteral("Form17"), [&](QDialog& d) {
        ++finals;
        EXPECT_EQ(static_cast<DialogBase&>(d).Caption(), QStringLiteral("Вы прошли игру !"));
        closeDialog(d);
    });
    // More hours than one are needed to catch a second announcement: it would raise the count to
    // 2.
    t.advanceHours(3);
    EXPECT_EQ(finals, 1);
    EXPECT_EQ(s().Status, status::FbiAgent);
}

TEST_F(SaveLoad, ANameTheFileCannotHoldIsRefusedAndTheOldFileKept)
{
    save(path(QStringLiteral("keep.sav")));
    // The exact bytes are kept for comparison. The name and the money are both changed afterwards,
    // so even a save that dropped the impossible letter would produce a different file.
    const QByteArray old = readAll(path(QStringLiteral("keep.sav")));
    s().PlayerName = QStringLiteral("Вася 😀");  // set behind the name box's back
    s().Money = 999;
    const QString notice = t.form1.Lab_Mes1->Caption();
    t.platform.answerMessageBox(MessageResult::Ok);
    save(path(QStringLiteral("keep.sav")));
    EXPECT_TRUE(lastError().contains(QStringLiteral("строка 3 (имя игрока)"))) << lastError().toStdString();
    EXPECT_TRUE(lastError().contains(QStringLiteral("«😀»"))) << lastError().toStdString();
    EXPECT_EQ(readAll(path(QStringLiteral("keep.sav"))), old);
    EXPECT_EQ(t.form1.Lab_Mes1->Caption(), notice) << "no notice of success";
}

TEST_F(SaveLoad, AFailedSaveNamesTheFailureAndLeavesTheOldFileIntact)
{
    save(path(QStringLiteral("keep.sav")));
    const QByteArray old = readAll(path(QStringLiteral("keep.sav")));
    // Makes the new save differ from the old one, so that an overwritten file could not pass for
    // the one kept.
    s().Money = 12345;
    const QString notice = t.form1.Lab_Mes1->Caption();

    // No such folder.
    t.platform.answerMessageBox(MessageResult::Ok);
    save(path(QStringLiteral("nowhere/game.sav")));
    EXPECT_TRUE(lastError().contains(QStringLiteral("nowhere"))) << lastError().toStdString();
    EXPECT_TRUE(lastError().startsWith(QStringLiteral("Игра не записана"))) << lastError().toStdString();

    // The disk fills up halfway: the file size limit makes the write fail as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tiny = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, which is what allows an
    // ordinary process to raise the soft one again afterwards.
    tiny.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    t.platform.answerMessageBox(MessageResult::Ok);
    save(path(QStringLiteral("keep.sav")));
    // Put back before the checks, because the limit applies to the whole process, including any
    // file the test's own output goes to.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(lastError().contains(QStringLiteral("keep.sav"))) << lastError().toStdString();
    EXPECT_EQ(readAll(path(QStringLiteral("keep.sav"))), old) << "the old save survives";
    // Hidden files are included because the temporary files of a save have names that begin with a
    // dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.sav")})
        << "no temporary file left";
    EXPECT_EQ(t.form1.Lab_Mes1->Caption(), notice);
    EXPECT_TRUE(t.form1.Timer1->Enabled());
}

// A small file system of our own, mounted over a folder for one test (root only).
class Mounted {
public:
    // The folder's name is remembered only if the mount succeeded. ok() and the destructor both go
    // by it, so without the rights to mount, the object stays inert and the caller skips its case.
    Mounted(const QString& where, unsigned long flags, const char* options)
    {
        QDir().mkpath(where);
        if (::mount("tmpfs", QFile::encodeName(where).constData(), "tmpfs", flags, options) == 0) where_ = where;
    }
    // Runs at the end of the enclosing block, before the fixture deletes the temporary folder. A
    // file still open on the mount would keep it busy, so files opened there must be closed first.
    ~Mounted()
    {
        if (!where_.isEmpty()) ::umount(QFile::encodeName(where_).constData());
    }
    // A copy would unmount the same folder a second time.
    Mounted(const Mounted&) = delete;
    Mounted& operator=(const Mounted&) = delete;
    bool ok() const { return !where_.isEmpty(); }

private:
    QString where_;
};

// The failures a player meets most are told in the game's own words, whatever
// the locale; each made for real where this machine allows it.
TEST_F(SaveLoad, CommonFailuresOfASaveAreToldInRussian)
{
    // The whole message is compared, not a part of it, so a system text added in another language
    // would fail. Clearing the list first makes a missing message box show up as an empty string
    // and not as the previous case's text.
    const auto saveFails = [&](const QString& file, const char* words) {
        t.platform.messageBoxesShown.clear();
        t.platform.answerMessageBox(MessageResult::Ok);
        save(file);
        EXPECT_EQ(lastError(), QStringLiteral("Игра не записана в файл %1: %2")
                                   .arg(QDir::toNativeSeparators(file), QString::fromUtf8(words)));
    };
    saveFails(path(QStringLiteral("nowhere/game.sav")), "такой папки нет");
    // The folder's name already ends in ".sav", so the game adds nothing and really does meet the
    // folder.
    QDir(dir.path()).mkpath(QStringLiteral("folder.sav"));
    saveFails(path(QStringLiteral("folder.sav")), "это папка, а не файл");
    // An ordinary file is placed where the path needs a folder.
    writeAll(path(QStringLiteral("plain")), "x");
    saveFails(path(QStringLiteral("plain/game.sav")), "в пути к файлу вместо папки стоит файл");
    if (geteuid() != 0) {  // root writes whatever the permissions say
        writeAll(path(QStringLiteral("locked.sav")), "old");
        // The folder around it stays writable, so it is the file's own permissions that must lead
        // to the refusal.
        QFile::setPermissions(path(QStringLiteral("locked.sav")), QFile::ReadOwner);
        saveFails(path(QStringLiteral("locked.sav")), "нет прав на запись в эту папку или в этот файл");
    }

    {
        Mounted readOnly(path(QStringLiteral("ro")), MS_RDONLY, "size=64k");
        if (readOnly.ok())
            saveFails(path(QStringLiteral("ro/game.sav")), "диск доступен только для чтения");
        else
            std::printf("no read-only mount here: that case is left to the table below\n");
    }
    {
        // Small enough to fill at once: 16 KiB is four blocks of 4096 bytes.
        Mounted small(path(QStringLiteral("full")), 0, "size=16k");
        if (small.ok()) {
            QFile filler(path(QStringLiteral("full/filler")));
            ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
            // flush() is part of the condition because QFile buffers its writes: write() can
            // report success for bytes that are still in memory, and the full disk is then noticed
            // only when they are flushed.
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) {}
            filler.close();
            saveFails(path(QStringLiteral("full/game.sav")), "на диске не хватает места");
        }
    }
    const auto loadFails = [&](const QString& file, const char* words) {
        t.platform.messageBoxesShown.clear();
        t.platform.answerMessageBox(MessageResult::Ok);
        load(file);
        EXPECT_EQ(lastError(), QStringLiteral("Игра не загружена из файла %1: %2")
                                   .arg(QDir::toNativeSeparators(file), QString::fromUtf8(words)));
    };
    loadFails(path(QStringLiteral("missing.sav")), "такого файла нет");

    // Names the system refuses, and links that lead round in a circle, both ways.
    QString deep = dir.path();
    while (QFile::encodeName(deep).size() <= 4096) deep += QStringLiteral("/folder");
    // Each link names itself as its target. A link can be created without its target being looked
    // up, so the loop is met only when the path is opened. One stands in for the file, the other
    // for a folder on the way to it.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("circle.sav")), path(QStringLiteral("circle.sav"))));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("ring")), path(QStringLiteral("ring"))));
    struct Refused {
        QString file;
        const char* words;
    };
    // 252 letters and the four characters of ".sav" make 256 bytes, one more than the usual limit
    // of 255 for a name. The second path is made of short names but is longer than 4096 bytes in
    // all, so it breaks the other limit.
    const Refused refused[] = {
        {path(QString(252, QLatin1Char('n')) + QStringLiteral(".sav")),  // a name of 256 bytes
         "слишком длинное имя файла или путь к нему"},
        {deep + QStringLiteral("/game.sav"), "слишком длинное имя файла или путь к нему"},
        {path(QStringLiteral("circle.sav")), "ссылки в пути к файлу ведут по кругу или их слишком много"},
        {path(QStringLiteral("ring/game.sav")), "ссылки в пути к файлу ведут по кругу или их слишком много"},
    };
    for (const Refused& r : refused) {
        // Cut to 80 characters because the longest of these paths runs to more than 4096.
        SCOPED_TRACE(r.file.left(80).toStdString());
        saveFails(r.file, r.words);
        loadFails(r.file, r.words);
    }

    // The error numbers behind them; the rare ones keep the system's text.
    struct Case {
        int error;
        FileAccess access;
        const char* words;
    };
    // The same error number can need different words by direction: ENOENT means a missing folder
    // when writing but a missing file when reading, and EACCES likewise speaks of writing or of
    // reading. An empty text marks an error for which the game has no words of its own.
    const Case cases[] = {
        {ENOSPC, FileAccess::Write, "на диске не хватает места"},
        {EDQUOT, FileAccess::Write, "на диске не хватает места"},
        {EROFS, FileAccess::Write, "диск доступен только для чтения"},
        {EACCES, FileAccess::Write, "нет прав на запись в эту папку или в этот файл"},
        {EPERM, FileAccess::Write, "нет прав на запись в эту папку или в этот файл"},
        {EACCES, FileAccess::Read, "нет прав на чтение этого файла"},
        {ENOENT, FileAccess::Write, "такой папки нет"},
        {ENOENT, FileAccess::Read, "такого файла нет"},
        {ENOTDIR, FileAccess::Write, "в пути к файлу вместо папки стоит файл"},
        {EISDIR, FileAccess::Read, "это папка, а не файл"},
        {ENAMETOOLONG, FileAccess::Read, "слишком длинное имя файла или путь к нему"},
        {ELOOP, FileAccess::Write, "ссылки в пути к файлу ведут по кругу или их слишком много"},
        {EIO, FileAccess::Write, ""},
        {0, FileAccess::Write, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(failureInWords(c.error, c.access), QString::fromUtf8(c.words)) << c.error;
}

TEST_F(SaveLoad, TheNameBoxesTakeOnlyLettersASaveCanHold)
{
    // Letters reach the box in two ways, by key and by paste, and both must be filtered, since a
    // letter that the file's encoding lacks would make the next save fail.
    QLineEdit* name = t.form1.Edit1;
    name->clear();
    for (const QString& key : {QStringLiteral("В"), QStringLiteral("😀"), QStringLiteral("李"), QStringLiteral("ё")}) {
        // The line edit takes the letter from the event's text, so no key code is needed.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QApplication::sendEvent(name, &press);
    }
    EXPECT_EQ(name->text(), QStringLiteral("Вё"));
    name->clear();
    name->insert(QStringLiteral("Ли 李 Мин"));  // a paste
    // Just the refused letter is dropped, not the whole paste, so the spaces on either side of it
    // both remain.
    EXPECT_EQ(name->text(), QStringLiteral("Ли  Мин"));

    QLineEdit* board = t.game.form7->Edit1;
    board->clear();
    board->insert(QStringLiteral("BBS №1 ☎"));
    // The number sign exists in Windows-1251 and stays; the telephone sign does not and goes,
    // leaving the space before it.
    EXPECT_EQ(board->text(), QStringLiteral("BBS №1 "));
}

}  // namespace
}  // namespace bp
