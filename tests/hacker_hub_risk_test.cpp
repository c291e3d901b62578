// The hacker hub's "Рискнем" and a dialog over the hub (the fixture is in
// hub_fixture.h).
#include "hub_fixture.h"

namespace bp {
namespace {

// ---------------------------------------------------------------- "Рискнем"

class Risk : public Hub {
protected:
    // "Рискнем" on the offer on show; the terminal, where it is built, is
    // shown and `inTerminal` runs in it before it is left.
    void risk(const std::function<void()>& inTerminal = {})
    {
        terminalShown = false;
        if (t.game.screen(11)) {
            t.expectModal(QStringLiteral("Form11"), [&](QDialog& d) {
                terminalShown = true;
                if (inTerminal) inTerminal();
                closeDialog(d);
            });
        }
        f.Button9->click();
    }
    bool terminalShown = false;
};

TEST_F(Risk, TakesAProfessionalTaskAndComesBackToTheMainView)
{
    h.HackerPro = 1;
    h.ProDone2 = 1;
    h.ProTask2 = 2;  // done before; taken and played again
    s.Status = status::Programmer;
    open([&] {
        t.random.queue(1);
        f.Button4->click();
        t.media.sounds.clear();
        risk([&] {
            EXPECT_EQ(h.ProTask2, task::Taken);
            EXPECT_EQ(h.ProOffer, 0);
        });
        EXPECT_EQ(h.ProTask2, task::Taken);
        EXPECT_EQ(h.ProOffer, 0);
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("yes.wav")});
        EXPECT_EQ(t.game.screen(11) != nullptr, terminalShown);
        // Back on the main view, the hub still open.
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.Panel6->isHidden());
        EXPECT_FALSE(f.Image1->isHidden());
        EXPECT_EQ(f.Button1->text(), kLeave);
        EXPECT_EQ(f.Caption(), QStringLiteral("Хакерство"));
        expectMessage(QString(), QString());
        for (Integer other : {h.ProTask1, h.ProTask3, h.ProTask4, h.ProTask5}) EXPECT_EQ(other, 0);
    });
}

TEST_F(Risk, AUserMayPlayTheFirstLevelButNotTheProfessionalTasks)
{
    s.Status = status::User;
    open([&] {
        f.Button4->click();
        EXPECT_EQ(h.Task1, task::Taken);
        t.media.sounds.clear();
        risk();
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("yes.wav")});
        EXPECT_TRUE(f.Panel6->isHidden());
        for (Integer pro : {h.ProTask1, h.ProTask2, h.ProTask3, h.ProTask4, h.ProTask5}) EXPECT_EQ(pro, 0);
    });

    h.HackerPro = 1;
    open([&] {
        t.random.queue(3);
        f.Button4->click();
        t.media.sounds.clear();
        risk();
        EXPECT_FALSE(terminalShown);
        expectMessage(QStringLiteral("Вы должны иметь статус"), QStringLiteral("не ниже Программиста"));
        EXPECT_EQ(h.ProTask4, 0);
        EXPECT_EQ(h.ProOffer, 4);
        EXPECT_TRUE(t.media.sounds.isEmpty());
        EXPECT_FALSE(f.Panel6->isHidden()) << "the offer left the view";
    });
}

TEST_F(Risk, WithEveryFirstLevelTaskDoneAndNoProfessionalPhaseNothingIsTaken)
{
    h.Task1 = h.Task2 = h.Task3 = h.Task4 = task::Done;
    open([&] {
        f.Button4->click();
        risk();
        for (Integer state : {h.Task1, h.Task2, h.Task3, h.Task4}) EXPECT_EQ(state, task::Done);
        for (Integer pro : {h.ProTask1, h.ProTask2, h.ProTask3, h.ProTask4, h.ProTask5}) EXPECT_EQ(pro, 0);
        EXPECT_TRUE(f.isVisible());
    });
}

// ---------------------------------------------------------------- a dialog over the hub

// A clock dialog that opens and closes over a sub-view rebuilds the main view.
// The board, the exchange and the program list close with it as "Назад"
// closes them: no offer stays on show that "Купить" cannot buy, and
// "Вернуться" is never left under a panel.
TEST_F(Hub, ADialogOverASubViewRebuildsTheMainViewUnderIt)
{
    s.HackBonus = 55;
    open([&] {
        t.random.queue({0, 0, 1});
        f.Button2->click();
        f.Button5->click();
        s.HackBonus = 101;  // points the terminal or the clock gave meanwhile
        t.expectModalClosed(QStringLiteral("Form2"));
        t.game.platform.runModal(*t.game.screen(2));
        EXPECT_EQ(h.BoardPaid, 0);
        EXPECT_TRUE(f.Panel2->isHidden());
        EXPECT_EQ(f.Button1->text(), kLeave);
        EXPECT_EQ(f.Lab_Status->Caption(), QStringLiteral("Офигенный"));

        for (QPushButton* section : {f.Button3, f.Button8}) {
            SCOPED_TRACE(section->text().toStdString());
            if (section == f.Button3) t.random.queue(0);  // the offer drawn
            section->click();
            ASSERT_TRUE(!f.Panel4->isHidden() || !f.Panel5->isHidden());
            t.expectModalClosed(QStringLiteral("Form2"));
            t.game.platform.runModal(*t.game.screen(2));
            EXPECT_TRUE(f.Panel4->isHidden());
            EXPECT_TRUE(f.Panel5->isHidden());
            EXPECT_TRUE(f.Panel3->isHidden());
            EXPECT_FALSE(f.Timer2->Enabled());
            EXPECT_EQ(h.ExchangeOffer, 0);
            EXPECT_EQ(f.Label1->Caption(), QString());
            EXPECT_EQ(f.Button1->text(), kLeave);
            EXPECT_EQ(f.childAt(f.Button1->geometry().center()), f.Button1) << "nothing lies over it";
        }
        f.Button1->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.Timer1->Enabled());
    });
}

// The month's budget opens over the board and closes: the rebuilt main view
// has no "Платить" for the board it hid, and the board opened again in the
// same visit is paid for as usual.
TEST_F(Hub, AClockDialogOverTheBoardTakesItsPayButtonAlong)
{
    t.enterName();
    s.Money = 100;
    for (const bool paid : {false, true}) {
        SCOPED_TRACE(paid ? "paid" : "not paid");
        open([&] {
            t.random.queue({0, 0, 0});
            f.Button2->click();
            if (paid) f.Button5->click();
            s.Day = 30;
            s.Hour = 23;
            Integer afterBudget = 0;
            t.expectModal(QStringLiteral("Form8"), [&](QDialog&) {
                t.game.form8->Button1->click();
                afterBudget = s.Money;
            });
            t.advance(1000);
            ASSERT_NE(afterBudget, 0) << "no budget";
            EXPECT_TRUE(f.Panel2->isHidden());
            EXPECT_EQ(f.Button1->text(), kLeave);
            EXPECT_TRUE(f.Button5->isHidden()) << "a pay button without a board";
            EXPECT_TRUE(f.Panel3->isHidden());
            EXPECT_FALSE(f.Timer1->Enabled());
            EXPECT_EQ(s.Money, afterBudget);

            t.random.queue({0, 0, 0});
            f.Button2->click();
            EXPECT_FALSE(f.Button5->isHidden());
            ASSERT_TRUE(f.Button5->isEnabled());
            f.Button5->click();
            EXPECT_EQ(s.Money, afterBudget - 5);
            EXPECT_EQ(h.BoardPaid, 1);
        });
    }
}

// Left by "Вернуться" after a dialog hid the board: the next visit opens on a
// clean main view, with nothing of that board left over.
TEST_F(Hub, ABoardHiddenByADialogLeavesNothingForTheNextVisit)
{
    open([&] {
        t.random.queue({0, 0, 0});
        f.Button2->click();
        f.Button5->click();
        t.expectModalClosed(QStringLiteral("Form2"));
        t.game.platform.runModal(*t.game.screen(2));
        EXPECT_EQ(f.Button1->text(), kLeave);
        f.Button1->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.Timer1->Enabled());
    });
    open([&] {
        EXPECT_TRUE(f.Button5->isHidden()) << "a pay button without a board";
        EXPECT_TRUE(f.Panel3->isHidden());
        t.random.queue({0, 0});
        f.Button2->click();
        EXPECT_TRUE(f.Button5->isEnabled()) << "the board cannot be paid for";
    });
}

}  // namespace
}  // namespace bp
