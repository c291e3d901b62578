// The software screen: installing systems and tools, the two-second install
// progress that holds the dialog, and the antivirus scan with the clock's
// two questions about it.
#include "screens/software.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "testkit/test_game.h"
#include "widgets/animation_clip.h"
#include "widgets/gauge.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

namespace bp {
namespace {

// Captions are compared as whole strings, so the leading spaces in these texts count: trimming
// them here or in the dialog makes the comparisons fail.
const QString kQuestion = QStringLiteral("Что вы хотите поставить на свой компьютер ?");
const QString kTooWeak = QStringLiteral("                Неа, машина слабовата !");
const QString kTooGreen = QStringLiteral("                    Опыта маловато !");
const QString kPascalFirst = QStringLiteral("            Сначала установите Паскаль");
const QString kVbFirst = QStringLiteral("Сначала установите Assembler и Windows95");
const QString kDelphiFirst = QStringLiteral("Сначала установите Visual Basic и WindowsNT");
const QString kNoAntivirus = QStringLiteral("              Дык нет у вас антивируса !");
// The three parts the installation checks look at, as the strings the game state stores. A missing
// part is kNone, not an empty string.
struct Hardware {
    QString computer, memory, hdd;
};
// The usual machine of these tests: enough for 95, NT, Pascal and Assembler, too weak for 98 and
// Delphi. Its 2.1Gb disk also sets the pace of the scan, 6 per step.
const Hardware kP100{QStringLiteral("Pentium 100"), QStringLiteral("8Mb"), QStringLiteral("2.1Gb")};
const Hardware kNoComputer{kNone, kNone, kNone};

// Sends the close event straight to the widget. sendEvent delivers it before returning, so the
// caller can check on the next line whether the dialog stayed or went.
void closeThroughWindowSystem(QWidget& w)
{
    QCloseEvent event;  // what Alt+F4 or the desktop's close box delivers
    QApplication::sendEvent(&w, &event);
}

// Each test gets a game of its own. The references f and s point into t, so t has to stay declared
// before them: members are initialised in the order of declaration.
class Software : public ::testing::Test {
protected:
    TestGame t;
    TForm4& f = *t.game.form4;
    GameState& s = t.state;

    // Writes the parts straight into the state, past the shop, so no points, labels or other
    // effects of buying come with them.
    void equip(const Hardware& h)
    {
        s.Computer = h.computer;
        s.Memory = h.memory;
        s.HDD = h.hdd;
    }

    // Opens the screen from the main window, as the player does, and runs
    // `script` while it is on screen; closes it with "Вернуться" if the script
    // left it open.
    void open(const std::function<void()>& script)
    {
        // The expectation has to be in place before Panel10Click, because the dialog runs inside
        // that call: open() returns after the script has run and the dialog is gone. A script that
        // closes the dialog itself leaves nothing to do here. Otherwise Button9's handler is
        // called directly, which would work even on a disabled button, so a dialog still busy is
        // reported as a failure first.
        t.expectModal(QStringLiteral("Form4"), [this, script](QDialog& d) {
            script();
            if (!d.isVisible()) return;
            if (!f.Button9->isEnabled()) ADD_FAILURE() << "the script left the dialog busy";
            f.Button9Click();
        });
        t.form1.Panel10Click();
    }

    // Lets the install progress run to its end (the first one of a run waits
    // for the timer's design interval).
    void finishInstall() { t.advance(1000 + 100 * 20); }

    // Numbers run from 1 to 8 as in the button names and are not checked. 1 to 4 install systems,
    // 5 to 8 install tools.
    QPushButton* button(int n) const
    {
        QPushButton* const all[] = {f.Button1, f.Button2, f.Button3, f.Button4,
                                    f.Button5, f.Button6, f.Button7, f.Button8};
        return all[n - 1];
    }
};

// ------------------------------------------------------------ the dialog

TEST_F(Software, ShowingSetsTheOuterSizeAndABareTitleBar)
{
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.BorderIcons(), int(biMinimize));
    EXPECT_EQ(f.Caption(), QStringLiteral("Установка программ"));
    EXPECT_TRUE(f.Panel1->isHidden());
    EXPECT_TRUE(f.Label6->isHidden());
    EXPECT_EQ(f.Gauge1->Progress(), 0);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Timer2->Enabled());
    open([&] {
        EXPECT_TRUE(f.isVisible());
        // The client area is what the window frame leaves of the outer size: 530 - 8 = 522 wide
        // and 292 - 27 = 265 high.
        EXPECT_EQ(f.size(), QSize(530 - 8, 292 - 27));
        EXPECT_EQ(f.Label3->Caption(), kQuestion);
        EXPECT_EQ(f.Label4->Caption(), QStringLiteral("Отсутствует"));
        EXPECT_EQ(f.Label5->Caption(), QStringLiteral("Отсутствует"));
    });
    EXPECT_FALSE(f.isVisible());
}

TEST_F(Software, ReturnRestoresTheQuestion)
{
    open([&] {
        f.Button1->click();  // no computer: refused
        EXPECT_EQ(f.Label3->Caption(), kTooWeak);
        f.Button9->click();
        EXPECT_FALSE(f.isVisible());
    });
    // The refusal was still on Label3 when the dialog closed, so the question can only be back
    // because leaving put it there.
    EXPECT_EQ(f.Label3->Caption(), kQuestion);
}

// ------------------------------------------------------------ installation

TEST_F(Software, EveryRefusalTellsWhyAndChangesNothing)
{
    // One refused click: the state to set up, the button to press and the text expected. Each row
    // fails on the condition its name gives, and the rows together also fix which text wins when
    // several conditions fail.
    struct Case {
        const char* what;
        Hardware hardware;
        QString systema, language;
        Integer bonus;
        int button;
        QString message;  // what Label3 reads afterwards
    };
    const Hardware p133{QStringLiteral("Pentium 133"), QStringLiteral("8Mb"), QStringLiteral("2.1Gb")};
    const Hardware p166{QStringLiteral("Pentium 166"), QStringLiteral("32Mb"), QStringLiteral("4.3Gb")};
    const Hardware p100Mem16{QStringLiteral("Pentium 100"), QStringLiteral("16Mb"), QStringLiteral("2.1Gb")};
    const Hardware p133Mem16{QStringLiteral("Pentium 133"), QStringLiteral("16Mb"), QStringLiteral("2.1Gb")};
    const Hardware noMemory{QStringLiteral("Pentium 100"), kNone, QStringLiteral("2.1Gb")};
    const Hardware noDisk{QStringLiteral("Pentium 100"), QStringLiteral("8Mb"), kNone};
    // Some hardware tests are not minimums: NT installs on a Pentium 100 with 8Mb in the next
    // test, yet is refused here on a Pentium 133 and with 16Mb. The text about experience needs an
    // empty language slot too: Pascal over Pascal at 14 points reads as a weak machine, not as too
    // few points.
    const Case cases[] = {
        {"95 without a computer", kNoComputer, kNone, kNone, 0, 1, kTooWeak},
        {"95 without memory", noMemory, kNone, kNone, 0, 1, kTooWeak},
        {"95 over 95", kP100, os::Win95, kNone, 0, 1, kTooWeak},
        {"98 on a Pentium 100", p100Mem16, os::Win95, kNone, 0, 2, kTooWeak},
        {"98 with 8Mb", p133, os::Win95, kNone, 0, 2, kTooWeak},
        {"98 without 95", p133Mem16, kNone, kNone, 0, 2, kTooWeak},
        {"NT on a Pentium 133", p133, os::Win95, kNone, 0, 3, kTooWeak},
        {"NT on a Pentium 166", p166, os::Win95, kNone, 0, 3, kTooWeak},
        {"NT with 16Mb", p100Mem16, os::Win95, kNone, 0, 3, kTooWeak},
        {"NT after 98", kP100, os::Win98, kNone, 0, 3, kTooWeak},
        {"OS/2 after 95", kP100, os::Win95, kNone, 0, 4, kTooWeak},
        {"OS/2 after 98", kP100, os::Win98, kNone, 0, 4, kTooWeak},
        {"Pascal without a computer, many points", kNoComputer, kNone, kNone, 100, 5, kTooWeak},
        {"Pascal at 14 points", kP100, kNone, kNone, 14, 5, kTooGreen},
        // The experience text looks at the processor alone.
        {"Pascal at 14 points without memory", noMemory, kNone, kNone, 14, 5, kTooGreen},
        {"Pascal over Pascal", kP100, kNone, tool::Pascal, 14, 5, kTooWeak},
        {"Assembler without Pascal", kP100, kNone, kNone, 50, 6, kPascalFirst},
        {"Assembler after Visual Basic", kP100, kNone, tool::VisualBasic, 50, 6, kPascalFirst},
        {"Assembler at 19 points", kP100, kNone, tool::Pascal, 19, 6, kTooGreen},
        {"Assembler without a disk: no text of its own", noDisk, kNone, tool::Pascal, 25, 6, kQuestion},
        {"Visual Basic without a system", kP100, kNone, tool::Assembler, 0, 7, kVbFirst},
        {"Visual Basic after Pascal", kP100, os::Win95, tool::Pascal, 0, 7, kVbFirst},
        {"Visual Basic without a disk", noDisk, os::Win95, tool::Assembler, 0, 7, kVbFirst},
        {"Delphi on a Pentium 100", kP100, os::WinNT, tool::VisualBasic, 0, 8, kDelphiFirst},
        {"Delphi with 16Mb", p133Mem16, os::WinNT, tool::VisualBasic, 0, 8, kDelphiFirst},
        {"Delphi after Assembler", p133, os::WinNT, tool::Assembler, 0, 8, kDelphiFirst},
    };
    // The rows share one showing of the dialog. That works because a refusal starts no progress
    // and disables nothing, so the next row finds the dialog idle.
    open([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            equip(c.hardware);
            s.Systema = c.systema;
            s.Language = c.language;
            s.Bonus = c.bonus;
            // Put back before every click, so a text left by the row before cannot pass for this
            // one's. It also makes the silent refusal visible: Assembler without a disk has to
            // leave the question standing.
            f.Label3->setCaption(kQuestion);
            button(c.button)->click();
            EXPECT_EQ(f.Label3->Caption(), c.message);
            EXPECT_FALSE(f.Label3->isHidden());
            EXPECT_EQ(s.Systema, c.systema);
            EXPECT_EQ(s.Language, c.language);
            EXPECT_EQ(s.Bonus, c.bonus);
            // click() does nothing on a disabled button. Rows in a row press the same button, so a
            // refusal that disabled it would make the following ones read the question instead of
            // their message.
            EXPECT_TRUE(button(c.button)->isEnabled());
            EXPECT_FALSE(f.Timer1->Enabled());
            EXPECT_TRUE(f.Button9->isEnabled());
        }
    });
    // The main window's labels still show nothing although the rows stored systems and languages:
    // assigning to the state does not touch them, and a refusal must not either.
    EXPECT_EQ(t.form1.Lab_Systema->Caption(), kNone);
    EXPECT_EQ(t.form1.Lab_Language->Caption(), kNone);
}

TEST_F(Software, EachProductInstallsWithItsTextsAndPoints)
{
    // One successful installation. The starting bonus is the lowest that will do where points
    // matter: 15 for Pascal, 20 for Assembler, against the refusals at 14 and 19 above.
    struct Case {
        Hardware hardware;
        QString systema, language;
        Integer bonus;
        int button;
        // The full name goes into the state and onto the dialog's label, the short one onto the
        // main window, and the success text onto Label3.
        QString stored, shortName, success;
        Integer points;
    };
    const Hardware p133Mem16{QStringLiteral("Pentium 133"), QStringLiteral("16Mb"), QStringLiteral("4.3Gb")};
    const Hardware p133Mem8{QStringLiteral("Pentium 133"), QStringLiteral("8Mb"), QStringLiteral("2.1Gb")};
    const Hardware noProcessor{kNone, QStringLiteral("8Mb"), QStringLiteral("2.1Gb")};
    const Case cases[] = {
        {kP100, kNone, kNone, 0, 1, os::Win95, "Win 95", "  Вы установили на свой комп Windows 95", 1},
        {p133Mem16, os::Win95, kNone, 0, 2, os::Win98, "Win 98", "  Вы установили на свой комп Windows 98", 3},
        {kP100, os::Win95, kNone, 0, 3, os::WinNT, "Win NT", "Вы установили на свой комп Windows NT Server", 7},
        // OS/2 has no hardware test of its own.
        {kNoComputer, os::WinNT, kNone, 0, 4, os::Os2Warp, "OS/2 4.0", "Вы установили на свой комп OS/2 4.0 Warp", 15},
        {kP100, kNone, kNone, 15, 5, tool::Pascal, "Pascal", "Вы установили на свой компьютер Pascal", 1},
        {kP100, kNone, tool::Pascal, 20, 6, tool::Assembler, "ASM", "Вы установили на свой компьютер Assembler", 3},
        // Visual Basic tests memory and disk, not the processor; any system will do.
        {noProcessor, os::Win98, tool::Assembler, 0, 7, tool::VisualBasic, "VB",
         "Вы установили на свой компьютер Visual Basic", 5},
        // Delphi tests no system at all.
        {p133Mem8, kNone, tool::VisualBasic, 0, 8, tool::Delphi, "Delphi 4.0",
         "Вы установили на свой компьютер Delphi 4.0", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        // A new game for every product, since an installation disables its button, moves the
        // labels and leaves the progress timer past its long first wait.
        TestGame g;
        TForm4& form = *g.game.form4;
        g.state.Computer = c.hardware.computer;
        g.state.Memory = c.hardware.memory;
        g.state.HDD = c.hardware.hdd;
        g.state.Systema = c.systema;
        g.state.Language = c.language;
        g.state.Bonus = c.bonus;
        // Picks which of the two slots the product fills. The checks below look at that slot for
        // the new value and at the other one for no change.
        const bool system = c.button <= 4;
        g.expectModal(QStringLiteral("Form4"), [&](QDialog&) {
            QPushButton* const buttons[] = {form.Button1, form.Button2, form.Button3, form.Button4,
                                            form.Button5, form.Button6, form.Button7, form.Button8};
            buttons[c.button - 1]->click();
            // Everything is applied at the click; the progress only holds the dialog.
            EXPECT_EQ(system ? g.state.Systema : g.state.Language, c.stored);
            EXPECT_EQ(system ? g.state.Language : g.state.Systema, system ? c.language : c.systema);
            EXPECT_EQ((system ? form.Label4 : form.Label5)->Caption(), c.stored);
            // The other label keeps its starting text even where the state was given a system or a
            // language above, as in the Visual Basic row: an installation writes its own label,
            // and showing the dialog does not refresh them from the state.
            EXPECT_EQ((system ? form.Label5 : form.Label4)->Caption(), QStringLiteral("Отсутствует"));
            EXPECT_EQ((system ? g.form1.Lab_Systema : g.form1.Lab_Language)->Caption(), c.shortName);
            EXPECT_EQ(g.state.Bonus, c.bonus + c.points);
            EXPECT_FALSE(buttons[c.button - 1]->isEnabled());
            EXPECT_EQ(form.Label3->Caption(), c.success);
            // The success text is set at the click but stays hidden behind Label6 until the
            // progress ends, so the caption and the visibility are checked apart.
            EXPECT_TRUE(form.Label3->isHidden());
            EXPECT_FALSE(form.Label6->isHidden());
            g.advance(1000 + 100 * 20);
            EXPECT_FALSE(form.Label3->isHidden());
            EXPECT_TRUE(form.Label6->isHidden());
            EXPECT_EQ(form.Label3->Caption(), c.success);
            // The end of the progress must not give the points a second time.
            EXPECT_EQ(g.state.Bonus, c.bonus + c.points);
            // A real click, not a call of the handler, so the dialog closes only if the progress
            // has enabled the button again. The check after Panel10Click relies on it.
            form.Button9->click();
        });
        g.form1.Panel10Click();
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(Software, APentium100ClimbsFrom95ThroughNtToOs2ButNot98)
{
    equip(kP100);
    open([&] {
        f.Button1->click();
        finishInstall();
        EXPECT_EQ(s.Bonus, 1);
        // Refused, so no progress starts and there is nothing to wait for. Windows 95 stays in
        // place, which NT needs next.
        f.Button2->click();
        EXPECT_EQ(f.Label3->Caption(), kTooWeak);
        f.Button3->click();
        finishInstall();
        EXPECT_EQ(s.Systema, os::WinNT);
        // 1 point for 95 and 7 for NT; OS/2 adds 15 below and brings the total to 23.
        EXPECT_EQ(s.Bonus, 8);
        f.Button4->click();
        finishInstall();
        EXPECT_EQ(s.Systema, os::Os2Warp);
        EXPECT_EQ(f.Label4->Caption(), os::Os2Warp);
        EXPECT_EQ(t.form1.Lab_Systema->Caption(), QStringLiteral("OS/2 4.0"));
        EXPECT_EQ(s.Bonus, 23);
        for (QPushButton* b : {f.Button1, f.Button3, f.Button4}) EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(f.Button2->isEnabled());  // still clickable, still refused
    });
}

TEST_F(Software, Windows98ClosesTheWayToNtAndOs2)
{
    equip({QStringLiteral("Pentium 133"), QStringLiteral("16Mb"), QStringLiteral("2.1Gb")});
    open([&] {
        f.Button1->click();
        finishInstall();
        f.Button2->click();
        finishInstall();
        EXPECT_EQ(s.Systema, os::Win98);
        EXPECT_EQ(s.Bonus, 4);
        // Better hardware does not reopen it.
        s.Computer = QStringLiteral("Pentium 200MMX");
        s.Memory = QStringLiteral("32Mb");
        // NT wants 95 before it and OS/2 wants NT, so with 98 in the slot both are refused
        // whatever the hardware. The caption is reset for each button so the second cannot pass on
        // the first one's text.
        for (QPushButton* b : {f.Button3, f.Button4}) {
            f.Label3->setCaption(kQuestion);
            b->click();
            EXPECT_EQ(f.Label3->Caption(), kTooWeak);
            EXPECT_EQ(s.Systema, os::Win98);
        }
        EXPECT_EQ(s.Bonus, 4);
    });
}

TEST_F(Software, TheToolChainReplacesTheToolAndEndsWithDelphi)
{
    // One machine that serves all four tools: Delphi is the demanding one, wanting a Pentium 133
    // with 8Mb. The system is stored directly because Visual Basic needs one, and 15 points are
    // just enough for Pascal.
    equip({QStringLiteral("Pentium 133"), QStringLiteral("8Mb"), QStringLiteral("2.1Gb")});
    s.Systema = os::Win95;
    s.Bonus = 15;
    open([&] {
        f.Button5->click();
        finishInstall();
        EXPECT_EQ(s.Bonus, 16);
        f.Button6->click();
        EXPECT_EQ(f.Label3->Caption(), kTooGreen);  // 16 points
        // Pascal left 16 points, 4 short of Assembler. From 20 on, the remaining tools add 3, 5
        // and 10 and reach 38.
        s.Bonus = 20;
        f.Button6->click();
        finishInstall();
        f.Button7->click();
        finishInstall();
        f.Button8->click();
        finishInstall();
        EXPECT_EQ(s.Language, tool::Delphi);
        EXPECT_EQ(f.Label5->Caption(), tool::Delphi);
        EXPECT_EQ(t.form1.Lab_Language->Caption(), QStringLiteral("Delphi 4.0"));
        EXPECT_EQ(s.Bonus, 20 + 3 + 5 + 10);
        for (int n = 5; n <= 8; ++n) EXPECT_FALSE(button(n)->isEnabled()) << n;
    });
}

TEST_F(Software, TheProgressHoldsTheDialogForAHundredSteps)
{
    equip(kP100);
    // With an antivirus owned, a click on Button11 would open the scan panel if the progress did
    // not hold it back. Without one the panel would stay hidden anyway and the check below would
    // prove nothing.
    s.Anti_Virus = QStringLiteral("1.1.1998");
    open([&] {
        f.Button1->click();
        EXPECT_TRUE(f.Timer1->Enabled());
        EXPECT_FALSE(f.Button9->isEnabled());
        EXPECT_FALSE(f.Button11->isEnabled());
        t.advance(999);
        EXPECT_EQ(f.Gauge1->Progress(), 0);  // the first step waits for the design interval
        t.advance(1);
        EXPECT_EQ(f.Gauge1->Progress(), 1);
        // Fifty more steps of 20 ms after the first one: 1 + 50 = 51.
        t.advance(20 * 50);
        EXPECT_EQ(f.Gauge1->Progress(), 51);

        // Mid-progress, every other action is ignored.
        s.Bonus = 100;
        // With 100 points, 95 installed and this hardware, NT and Pascal would both go through in
        // an idle dialog, so an unchanged state shows that the progress blocked them.
        for (int n = 1; n <= 8; ++n) button(n)->click();
        f.Button11->click();
        f.Button9->click();
        EXPECT_EQ(s.Systema, os::Win95);
        EXPECT_EQ(s.Language, kNone);
        EXPECT_EQ(s.Bonus, 100);
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("  Вы установили на свой комп Windows 95"));
        // Nor does the window system take the dialog away.
        closeThroughWindowSystem(f);
        EXPECT_TRUE(f.isVisible());

        // 47 steps from 51 give 98. The last two are taken one at a time to show that the buttons
        // and the text come back at 100, not at 99.
        t.advance(20 * 47);
        EXPECT_EQ(f.Gauge1->Progress(), 98);
        EXPECT_FALSE(f.Button9->isEnabled());
        t.advance(20);
        EXPECT_EQ(f.Gauge1->Progress(), 99);
        EXPECT_FALSE(f.Button9->isEnabled());
        EXPECT_TRUE(f.Label3->isHidden());
        t.advance(20);
        EXPECT_EQ(f.Gauge1->Progress(), 100);
        EXPECT_EQ(f.Gauge1->Text(), QStringLiteral("100%"));
        EXPECT_FALSE(f.Timer1->Enabled());
        EXPECT_TRUE(f.Button9->isEnabled());
        EXPECT_TRUE(f.Button11->isEnabled());
        EXPECT_FALSE(f.Label3->isHidden());
        // Time for 50 more steps: the gauge stays at 100 because the timer has stopped, not
        // because it has a ceiling to run against.
        t.advance(1000);
        EXPECT_EQ(f.Gauge1->Progress(), 100);

        // A second installation in the same run steps every 20 ms from the start.
        f.Button3->click();
        // The click itself sets the gauge back. After that 99 steps fit in 1980 ms, with no wait
        // of 1000 ms in front as in the first installation.
        EXPECT_EQ(f.Gauge1->Progress(), 0);
        t.advance(20 * 99);
        EXPECT_EQ(f.Gauge1->Progress(), 99);
        t.advance(20);
        EXPECT_TRUE(f.Button9->isEnabled());

        // Once idle, a window-system close takes the dialog away.
        closeThroughWindowSystem(f);
        EXPECT_FALSE(f.isVisible());
    });
}

// Two things that look alike from the dialog's side are told apart: being covered by another
// dialog, which must leave a running progress alone, and being shown anew, which must reset
// whatever is left over.
TEST_F(Software, ShowingResetsTheProgressButAClockDialogOverItDoesNot)
{
    t.enterName();
    equip(kP100);
    s.Bonus = 29;  // Windows 95 brings the points to the first promotion
    open([&] {
        f.Button1->click();
        t.advance(500);
        EXPECT_TRUE(f.Timer1->Enabled());
        // The clock's next tick promotes and shows its dialog over this one.
        t.expectModal(QStringLiteral("Form17"), [&](QDialog&) {
            EXPECT_EQ(s.Status, status::User);
            t.game.form17->Button1->click();
        });
        t.advance(500);
        // The third dialog of this game is the promotion, so it did come up while the installation
        // was running. Without this check the lines below would also pass if no promotion had
        // come.
        ASSERT_EQ(t.platform.modalsShown.value(2), QStringLiteral("Form17"));
        EXPECT_TRUE(f.Timer1->Enabled());
        EXPECT_TRUE(f.Label3->isHidden());
        EXPECT_FALSE(f.Label6->isHidden());
        // The first step falls at 1000 ms, the moment reached above, and the other 99 take 1980
        // ms, so 2000 ms are enough for the progress to finish as if nothing had covered it.
        t.advance(100 * 20);
        EXPECT_EQ(f.Gauge1->Progress(), 100);
        EXPECT_TRUE(f.Button9->isEnabled());
    });

    // Showing again starts from an idle progress, whatever it was left at.
    f.Gauge1->setProgress(40);
    // The leftovers are made by hand: a half-full gauge, the wrong label on view and a client
    // height of 269. Showing has to undo each of them and bring the height back to 265.
    f.Label3->hide();
    f.Label6->show();
    f.setClientSize(522, 269);
    open([&] {
        EXPECT_EQ(f.Gauge1->Progress(), 0);
        EXPECT_FALSE(f.Timer1->Enabled());
        EXPECT_FALSE(f.Label3->isHidden());
        EXPECT_TRUE(f.Label6->isHidden());
        EXPECT_EQ(f.height(), 292 - 27);
    });
}

// ------------------------------------------------------------ antivirus scan

class Scan : public Software {
protected:
    // Any text but kNone counts as an owned antivirus. The 2.1Gb disk makes a scan 17 steps long:
    // 16 steps reach 96 and the 17th is cut to 100, which is why tests below stop at steps(16) to
    // set up the result.
    Scan()
    {
        equip(kP100);
        s.Anti_Virus = QStringLiteral("3.2.1998");
    }

    // The scan step timer: its first tick in a run after 1000 ms, later ones after 30.
    bool firstStep = true;
    // Advances the clock by exactly n steps of the scan. The flag lasts for the whole test, over
    // several scans and showings, because the long first wait comes once per game. Tests that
    // build their own TestGame count the time themselves.
    void steps(int n)
    {
        for (int i = 0; i < n; ++i) {
            t.advance(firstStep ? 1000 : 30);
            firstStep = false;
        }
    }
    // A scan that came to a result, as opposed to one stopped by Button10, which leaves Label8
    // hidden. isHidden() tells whether the child itself was hidden, so this also works while the
    // dialog is off the screen.
    bool finished() const { return !f.Timer2->Enabled() && f.ProgressBar1->isHidden() && !f.Label8->isHidden(); }
};

TEST_F(Scan, WithoutAnAntivirusOnlyTheMessageAndTheMoodClock)
{
    s.Anti_Virus = kNone;
    // Any value but 0 would do: it makes visible that the click resets the counter even when there
    // is nothing to scan with.
    s.EmocTimer = 57;
    open([&] {
        f.Button11->click();
        EXPECT_EQ(s.EmocTimer, 0);
        EXPECT_EQ(f.Label3->Caption(), kNoAntivirus);
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_FALSE(f.Timer2->Enabled());
        EXPECT_TRUE(f.Button9->isEnabled());
    });
}

TEST_F(Scan, TheBarStepsByTheHardDisk)
{
    // The number of steps is 100 divided by the step, rounded up: 100 / 6 gives 17, 100 / 4 gives
    // 25.
    struct Case {
        QString hdd;
        int step, steps;
    };
    for (const Case& c :
         {Case{"2.1Gb", 6, 17}, Case{"4.3Gb", 4, 25}, Case{"SCSI 9.1Gb", 2, 50}, Case{"SCSI 2x9.1Gb", 1, 100}}) {
        SCOPED_TRACE(c.hdd.toStdString());
        TestGame g;
        TForm4& form = *g.game.form4;
        g.state.Anti_Virus = QStringLiteral("3.2.1998");
        g.state.HDD = c.hdd;
        g.expectModal(QStringLiteral("Form4"), [&](QDialog&) {
            form.Button11->click();
            EXPECT_FALSE(form.Panel1->isHidden());
            EXPECT_TRUE(form.Animate1->Active());
            EXPECT_EQ(form.ProgressBar1->value(), 0);
            g.advance(1000);
            // The first step is already done on entry. Each round checks the bar and then takes
            // the next step, so the last round ends on the final one: for 2.1Gb it sees 96 at k =
            // 16, then steps to 102, held at 100.
            for (int k = 1; k < c.steps; ++k) {
                ASSERT_EQ(form.ProgressBar1->value(), k * c.step) << k;
                ASSERT_TRUE(form.Timer2->Enabled());
                g.advance(30);
            }
            EXPECT_EQ(form.ProgressBar1->value(), 100);
            EXPECT_FALSE(form.Timer2->Enabled());
            // Button9 stays disabled after a scan until Button10 has closed the panel, so the
            // order of these two clicks matters.
            form.Button10->click();
            form.Button9->click();
        });
        g.form1.Panel10Click();
    }
}

TEST_F(Scan, AnUnknownDiskNeverEnds)
{
    s.HDD = kNone;
    open([&] {
        f.Button11->click();
        // Five times as long as the slowest known disk takes. An unknown disk adds nothing to the
        // bar, so Button10 is the way out and no points come of it.
        steps(500);
        EXPECT_EQ(f.ProgressBar1->value(), 0);
        EXPECT_TRUE(f.Timer2->Enabled());
        EXPECT_TRUE(f.Label8->isHidden());
        f.Button10->click();
        EXPECT_FALSE(f.Timer2->Enabled());
    });
    EXPECT_EQ(s.Bonus, 0);
}

TEST_F(Scan, TheResultComesFromAFreshDraw)
{
    // Of the four outcomes of the first draw, 1 is a find. The second draw is then the number of
    // viruses, with 0 counted as 1, and each virus is worth a point: draws 1 and 0 read as one
    // virus, 1 and 4 as four.
    struct Case {
        std::vector<std::int32_t> draws;  // Random(4), then Random(5) for a find
        QString found, destroyed;         // destroyed empty: Label9 hidden
        Integer points;
    };
    const Case cases[] = {
        {{1, 3}, "Вирусов найдено - 3", "Вирусы уничтожены", 3},
        {{1, 0}, "Вирусов найдено - 1", "Вирус уничтожен", 1},
        {{1, 1}, "Вирусов найдено - 1", "Вирус уничтожен", 1},
        {{1, 2}, "Вирусов найдено - 2", "Вирусы уничтожены", 2},
        {{1, 4}, "Вирусов найдено - 4", "Вирусы уничтожены", 4},
        {{0}, "Вирусов не найдено", "", 0},
        {{2}, "Вирусов не найдено", "", 0},
        {{3}, "Вирусов не найдено", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found.toStdString() + " " + std::to_string(c.draws[0]));
        // A new game per row, so the odds start from 120, the bonus from 10 and the step timer
        // from its long first wait.
        TestGame g;
        TForm4& form = *g.game.form4;
        g.state.Anti_Virus = QStringLiteral("Хакерский");
        g.state.HDD = QStringLiteral("2.1Gb");
        g.state.Bonus = 10;
        g.expectModal(QStringLiteral("Form4"), [&](QDialog&) {
            g.media.clear();
            form.Button11->click();
            // One step after 1000 ms and 15 more at 30 ms make 16, one short of the end. Nothing
            // may be drawn or heard of the result yet.
            g.advance(1000 + 15 * 30);
            EXPECT_TRUE(form.Timer2->Enabled());
            EXPECT_TRUE(g.media.sounds.isEmpty());
            // The counts are taken right before the last step, so what is compared afterwards
            // belongs to the result alone and not to start-up or the clock.
            const int reseeds = g.random.reseeds;
            const std::size_t asked = g.random.asked.size();
            // Queued as late as possible: a draw made by anything else earlier would use up these
            // answers.
            for (std::int32_t d : c.draws) g.random.queue(d);
            g.advance(30);  // the 17th step

            EXPECT_FALSE(form.Timer2->Enabled());
            EXPECT_EQ(g.random.reseeds, reseeds + 1);
            const std::vector<std::int32_t> expectAsked =
                c.draws.size() == 2 ? std::vector<std::int32_t>{4, 5} : std::vector<std::int32_t>{4};
            // Compares the ranges asked for since the mark. A scan without a find must not ask for
            // the number of viruses at all.
            EXPECT_EQ(std::vector<std::int32_t>(g.random.asked.begin() + static_cast<std::ptrdiff_t>(asked),
                                                g.random.asked.end()),
                      expectAsked);
            EXPECT_EQ(g.media.sounds, QStringList{QStringLiteral("Click.wav")});
            EXPECT_EQ(form.Label7->Caption(), QStringLiteral("Поиск завершен"));
            EXPECT_EQ(form.Label8->Caption(), c.found);
            EXPECT_FALSE(form.Label8->isHidden());
            EXPECT_EQ(form.Label9->isHidden(), c.destroyed.isEmpty());
            if (!c.destroyed.isEmpty()) {
                EXPECT_EQ(form.Label9->Caption(), c.destroyed);
            }
            EXPECT_TRUE(form.ProgressBar1->isHidden());
            EXPECT_FALSE(form.Animate1->Active());
            EXPECT_EQ(form.Animate1->CurrentFrame(), 23);
            EXPECT_EQ(g.state.Bonus, 10 + c.points);
            // A find adds 30 to the starting 120; a scan that finds nothing leaves it.
            EXPECT_EQ(g.state.VirusOdds, c.points ? 150 : 120);
            EXPECT_EQ(g.state.Anti_Virus, QStringLiteral("Хакерский"));
            EXPECT_EQ(g.state.VirusActive, 0);
            // Finished: the panel stays, and so do the disabled buttons.
            EXPECT_FALSE(form.Panel1->isHidden());
            EXPECT_FALSE(form.Button9->isEnabled());
            EXPECT_FALSE(form.Button11->isEnabled());
            form.Button10->click();
            form.Button9->click();
        });
        g.form1.Panel10Click();
    }
}

// The panel's lines are in the dialog's own 13-pixel type, and every text
// they can show stays inside the panel's bevel.
TEST_F(Scan, ThePanelsLinesAreInTheDialogsTypeAndFitTheirPanel)
{
    // The panel without the one-pixel bevel on each side. geometry() is in the coordinates of a
    // widget's parent, so the comparison holds as long as the labels sit directly in Panel2.
    const QRect inside = f.Panel2->rect().adjusted(1, 1, -1, -1);
    const std::pair<Label*, std::vector<const char*>> lines[] = {
        {f.Label7, {"Идет поиск вирусов", "Поиск завершен"}},
        {f.Label8, {"Вирусов найдено - 0", "Вирусов найдено - 4", "Вирусов не найдено"}},
        {f.Label9, {"Излечено - 0", "Вирусы уничтожены", "Вирус уничтожен"}},
    };
    for (const auto& [label, texts] : lines) {
        EXPECT_EQ(label->font().pixelSize(), 13) << label->objectName().toStdString();
        // The designed caption is kept and put back, so the texts tried here do not stay in the
        // dialog.
        const QString design = label->Caption();
        for (const char* text : texts) {
            label->setCaption(QString::fromUtf8(text));
            EXPECT_TRUE(inside.contains(label->geometry())) << text;
        }
        label->setCaption(design);
    }
    EXPECT_TRUE(f.Label7->font().bold());
}

TEST_F(Scan, TheClickIsSilentWithSoundsOff)
{
    s.SoundOn = 0;
    open([&] {
        t.media.clear();
        f.Button11->click();
        steps(17);
        // Without a finished scan the silence below would mean nothing, so the test stops here if
        // the result has not come.
        ASSERT_TRUE(finished());
        EXPECT_TRUE(t.media.sounds.isEmpty());
        f.Button10->click();
    });
}

TEST_F(Scan, VirusFindsRaiseTheOddsUpTo720)
{
    struct Case {
        Integer before;
        std::vector<Integer> after;  // after each of three successful scans
    };
    // A find adds 30 while the odds are still low enough: 690 rises to 720, but 700 stays. So 640
    // goes to 670, then 700, and stops there, and 720 is reached only by a start such as 690.
    for (const Case& c : {Case{690, {720, 720, 720}}, Case{700, {700, 700, 700}}, Case{640, {670, 700, 700}},
                          Case{120, {150, 180, 210}}}) {
        SCOPED_TRACE(c.before);
        // The rows share one game and only the odds are set anew. The step timer keeps its short
        // interval across showings, which is why the flag in the fixture is not reset either.
        s.VirusOdds = c.before;
        open([&] {
            for (Integer expected : c.after) {
                f.Button11->click();
                steps(16);
                // A find of two viruses, queued between the 16th step and the last so that the
                // result takes it.
                t.random.queue({1, 2});
                steps(1);
                ASSERT_TRUE(finished());
                EXPECT_EQ(s.VirusOdds, expected);
                f.Button10->click();
            }
            // A scan without a find leaves them alone.
            f.Button11->click();
            steps(16);
            t.random.queue(0);
            steps(1);
            EXPECT_EQ(s.VirusOdds, c.after.back());
            f.Button10->click();
        });
    }
}

TEST_F(Scan, OutMidScanEndsItWithoutAResult)
{
    s.Bonus = 5;
    open([&] {
        f.Button11->click();
        EXPECT_FALSE(f.Button9->isEnabled());
        EXPECT_FALSE(f.Button11->isEnabled());
        EXPECT_EQ(f.Label7->Caption(), QStringLiteral("Идет поиск вирусов"));
        steps(8);
        // Eight steps of 6, about half way.
        EXPECT_EQ(f.ProgressBar1->value(), 48);
        // Installations wait while the scan runs.
        s.Systema = kNone;
        f.Button1->click();
        EXPECT_EQ(s.Systema, kNone);
        EXPECT_FALSE(f.Timer1->Enabled());

        f.Button10->click();
        EXPECT_TRUE(f.Panel1->isHidden());
        EXPECT_FALSE(f.Timer2->Enabled());
        EXPECT_FALSE(f.Animate1->Active());
        EXPECT_EQ(f.Animate1->CurrentFrame(), 1);
        EXPECT_TRUE(f.Button9->isEnabled());
        EXPECT_TRUE(f.Button11->isEnabled());
        // Nine more steps would have completed the scan. Twenty leave no doubt that the timer
        // stopped: a result could have changed the bonus or the odds.
        steps(20);
        EXPECT_EQ(s.Bonus, 5);
        EXPECT_EQ(s.VirusOdds, 120);

        // The next scan starts from 0.
        f.Button11->click();
        EXPECT_EQ(f.ProgressBar1->value(), 0);
        steps(1);
        EXPECT_EQ(f.ProgressBar1->value(), 6);
        f.Button10->click();
    });
}

TEST_F(Scan, AfterAResultOutRestoresThePanelForTheNextScan)
{
    open([&] {
        f.Button11->click();
        steps(16);
        // A find of three, so that both result lines are on view and Button10 has something to
        // hide.
        t.random.queue({1, 3});
        steps(1);
        ASSERT_TRUE(finished());
        f.Button10->click();
        EXPECT_TRUE(f.Label8->isHidden());
        EXPECT_TRUE(f.Label9->isHidden());
        EXPECT_FALSE(f.ProgressBar1->isHidden());
        EXPECT_EQ(f.Label7->Caption(), QStringLiteral("Идет поиск вирусов"));

        f.Button11->click();
        EXPECT_TRUE(f.Label8->isHidden());
        EXPECT_EQ(f.ProgressBar1->value(), 0);
        EXPECT_TRUE(f.Animate1->Active());
        f.Button10->click();
    });
}

TEST_F(Scan, AnInstallationUnderAFinishedScanLeavesTheWayOutToTheScan)
{
    // Just enough for Pascal. The scan ends here on the default draws and finds nothing, so the 16
    // points below are these 15 and the one for Pascal.
    s.Bonus = 15;
    open([&] {
        f.Button11->click();
        steps(17);
        ASSERT_TRUE(finished());
        // The finished scan no longer holds the installations.
        f.Button5->click();
        EXPECT_EQ(s.Language, tool::Pascal);
        EXPECT_EQ(s.Bonus, 16);
        finishInstall();
        EXPECT_FALSE(f.Timer1->Enabled());
        // "Вернуться" and "Антивирус" stay disabled until "Выйти".
        EXPECT_FALSE(f.Button9->isEnabled());
        EXPECT_FALSE(f.Button11->isEnabled());
        f.Button10->click();
        EXPECT_TRUE(f.Button9->isEnabled());
        EXPECT_TRUE(f.Button11->isEnabled());
    });
}

TEST_F(Scan, ThePanelHoldsVirusAttacksBackEvenWithTheDialogAway)
{
    t.enterName();
    // Every hour's attack draw hits; the other draws hit nothing.
    t.random.fallback = [](std::int32_t n) { return n == 150 ? 50 : n - 1; };
    EXPECT_FALSE(t.form1.antivirusScanShowing());
    open([&] {
        f.Button11->click();
        EXPECT_TRUE(t.form1.antivirusScanShowing());
        t.advance(500);
        // A running scan does not refuse the window system's close as an installation does, though
        // Button9 is disabled. open() then finds the dialog gone and skips its own way out.
        closeThroughWindowSystem(f);
        EXPECT_FALSE(f.isVisible());
    });
    // Away, the panel is still shown and the scan goes on.
    EXPECT_FALSE(f.Panel1->isHidden());
    EXPECT_TRUE(t.form1.antivirusScanShowing());
    t.advanceHours(3);
    // (An attack would show the virus dialog, which nobody here expects.)
    EXPECT_FALSE(t.platform.modalsShown.contains(QStringLiteral("Form9")));
    // The scan ran to its result with the dialog closed, so the attacks were held back by the
    // panel being shown, not by a scan still in progress.
    EXPECT_TRUE(finished());

    open([&] {
        // Showing again leaves the panel and its result as they were.
        EXPECT_FALSE(f.Panel1->isHidden());
        EXPECT_FALSE(f.Button9->isEnabled());
        EXPECT_TRUE(t.form1.antivirusScanShowing());
        // Needed before the script ends: open() leaves through Button9, which the panel keeps
        // disabled.
        f.Button10->click();
        EXPECT_FALSE(t.form1.antivirusScanShowing());
    });
}

// The draw that loses the antivirus has VirusOdds as its range, and the answer 4 is a hit. The
// fallback reads the odds at the moment of each draw, so it keeps hitting if they change.
TEST_F(Scan, TheAntivirusCannotBeLostWhileTheDialogIsOpen)
{
    t.enterName();
    // Every hour's antivirus-loss draw hits.
    t.random.fallback = [this](std::int32_t n) { return n == s.VirusOdds ? 4 : n - 1; };
    open([&] {
        EXPECT_TRUE(t.form1.softwareScreenOpen());
        t.advanceHours(3);
        EXPECT_EQ(s.Anti_Virus, QStringLiteral("3.2.1998"));
    });
    EXPECT_FALSE(t.form1.softwareScreenOpen());
    // The same draws as before with the dialog closed, and a single hour is enough. That shows the
    // three hours above passed without loss because the screen was open, not because the draws
    // missed.
    t.advanceHours(1);
    EXPECT_EQ(s.Anti_Virus, kNone);
    EXPECT_EQ(t.form1.Lab_Mes2->Caption(), QStringLiteral("грохнули ваш антивирус !"));
}

}  // namespace
}  // namespace bp
