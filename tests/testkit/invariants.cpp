#include "testkit/invariants.h"

#include "core/hacker.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/bbs.h"
#include "screens/hacker_hub.h"
#include "screens/main_window.h"
#include "screens/save_load.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

namespace bp {

void expectRuleInvariants(const TestGame& t)
{
    const GameState& s = t.state;
    EXPECT_GE(s.Hour, 0);
    EXPECT_LE(s.Hour, 23);
    EXPECT_GE(s.Day, 1);
    EXPECT_LE(s.Day, 30);
    EXPECT_GE(s.Month, 1);
    EXPECT_LE(s.Month, 12);
    EXPECT_TRUE(QStringList({mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful}).contains(s.Emoc))
        << s.Emoc.toStdString();
    EXPECT_TRUE(QStringList({status::Newbie, status::User, status::Programmer, status::Sysadmin, status::Hacker,
                             status::FbiAgent})
                    .contains(s.Status));
    EXPECT_LE(s.MessageShown, 1);
    EXPECT_LE(s.VirusActive, 1);
    const TForm1& f = t.form1;
    EXPECT_EQ(f.Lab_Money->Caption(), moneyText(s.Money));
    EXPECT_EQ(f.Lab_Soft->Caption(), softText(s.Soft));
    // An installation and a scan never run together.
    EXPECT_FALSE(t.game.form4->Timer1->Enabled() && t.game.form4->Timer2->Enabled());
    if (f.isGameOver()) {
        EXPECT_FALSE(f.Timer1->Enabled());
        EXPECT_FALSE(f.N2->isEnabled());
    }
    // The bulletin board: its button tells whether there is a board, the
    // figures only grow, and nothing of a call goes on once it has been left.
    const TForm7& bbs = *t.game.form7;
    EXPECT_EQ(f.Lab_BBS->Caption(), s.BBS);
    EXPECT_EQ(bbs.Button1->text(), s.BBS == kNone ? QStringLiteral("Создать свою") : QStringLiteral("Снести BBS"));
    EXPECT_GE(s.Uploaded, 0);
    EXPECT_GE(s.Downloaded, 0);
    EXPECT_TRUE(QStringList({board::Low, board::Average, board::High}).contains(s.BBSStatus));
    if (!bbs.isVisible()) {
        EXPECT_FALSE(bbs.Timer1->Enabled());
        EXPECT_FALSE(bbs.Timer2->Enabled());
    }
    // The hacker hub, once left: its board and exchange timers are off and
    // the rank it last built follows the points.
    if (const TForm10* hub = t.game.form10; hub && !hub->isVisible()) {
        EXPECT_FALSE(hub->Timer1->Enabled());
        EXPECT_FALSE(hub->Timer2->Enabled());
        EXPECT_EQ(s.HackStatus, hackStatusFor(s.HackBonus));
    }
    // Nothing of a break-in goes on once the terminal has been left.
    if (const TForm11* terminal = t.game.form11; terminal && !terminal->isVisible()) {
        EXPECT_FALSE(terminal->Timer1->Enabled());
        EXPECT_FALSE(terminal->Timer2->Enabled());
    }
}

void expectClockLabels(const TestGame& t)
{
    const GameState& s = t.state;
    EXPECT_EQ(t.form1.Panel7->Caption(), hourText(s.Hour));
    EXPECT_EQ(t.form1.Label8->Caption(), dateText(s.Day, s.Month, s.Year));
    EXPECT_EQ(t.form1.Lab_Emoc->Caption(), s.Emoc);
}

void expectLabelsMatchState(const TestGame& t)
{
    const GameState& s = t.state;
    const TForm1& f = t.form1;
    EXPECT_EQ(f.Lab_Status->Caption(), s.Status);
    const std::pair<const Label*, const QString*> plain[] = {
        {f.Lab_Computer, &s.Computer}, {f.Lab_Memory, &s.Memory},         {f.Lab_HDD, &s.HDD},
        {f.Lab_Modem, &s.Modem},       {f.Lab_CD_ROM, &s.CD_ROM},         {f.Lab_SB, &s.SB},
        {f.Lab_BBS, &s.BBS},           {f.Lab_Anti_Virus, &s.Anti_Virus},
    };
    for (const auto& [label, value] : plain) EXPECT_EQ(label->Caption(), *value) << label->objectName().toStdString();
    EXPECT_EQ(f.Lab_Systema->Caption(), systemaShort(s.Systema));
    EXPECT_EQ(f.Lab_Language->Caption(), languageShort(s.Language));
    EXPECT_TRUE(f.Lab_Work->Caption().startsWith(s.Work)) << f.Lab_Work->Caption().toStdString();
}

void expectClockRule(const TestGame& t)
{
    const TForm1& f = t.form1;
    const bool stopped = f.isGameOver() || (t.game.form17 && t.platform.isModalOpen(*t.game.screen(17))) ||
                         (t.game.form8 && t.platform.isModalOpen(*t.game.screen(8))) || !f.Panel17->isHidden();
    EXPECT_EQ(f.Timer1->Enabled(), !stopped) << "game over " << f.isGameOver() << ", exit asked "
                                             << !f.Panel17->isHidden();
}

void expectHackerProgramsUnbroken(const TestGame& t)
{
    const HackerState& h = t.game.hacker;
    const int owned = h.ownedCount();
    for (int position = 1; position <= kProgramCount; ++position)
        EXPECT_EQ(h.owns(position), position <= owned ? 1 : 0) << "program " << position;
}

void expectSaveAndLoadBack(TestGame& t, const QString& path)
{
    TForm1& f = t.form1;
    t.platform.answerFileDialog(path);
    f.N2->trigger();
    SaveRecord expected = t.game.form16->gather();
    t.platform.answerFileDialog(path);
    f.N3->trigger();
    expected.EmocTimer = 0;
    expected.MessageShown = 1;
    expected.MessageTime = expected.HoursPlayed;
    EXPECT_EQ(t.game.form16->gather(), expected);
}

}  // namespace bp
