#pragma once
// The hacker hub's test fixture: a test game with a "Юзер", the hub opened
// from the main window, and the messages and board positions the tests
// compare. Shared by the hub's test files.
#include "core/hacker.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/budget.h"
#include "screens/hacker_hub.h"
#include "screens/main_window.h"
#include "testkit/test_game.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace bp {

inline const QString kLeave = QStringLiteral("Вернуться");
inline const QString kBack = QStringLiteral("Назад");
inline const QString kOwned1 = QStringLiteral("У вас уже есть есть эта программа");
inline const QString kOwned2 = QStringLiteral("Не жирно ли будет ? :)");
inline const QString kNoCash1 = QStringLiteral("У вас нет денег даже на такую");
inline const QString kNoCash2 = QStringLiteral("дешевую программу ! :)");

class Hub : public ::testing::Test {
protected:
    TestGame t;
    TForm10& f = *t.game.form10;
    GameState& s = t.state;
    HackerState& h = t.game.hacker;

    Hub()
    {
        s.Status = status::User;
        // The offer search that start-up runs unseen makes its one draw
        // after six seconds: over before a test scripts the hub's draws.
        t.advance(6000);
    }

    // Opens the hub from the main window's "Хакерство", runs `script` while
    // it is on screen, then leaves through "Назад" and "Вернуться".
    void open(const std::function<void()>& script)
    {
        bool ran = false;
        t.expectModal(QStringLiteral("Form10"), [&](QDialog& d) {
            ran = true;
            script();
            for (int press = 0; press < 2 && d.isVisible(); ++press) f.Button1->click();
            EXPECT_FALSE(d.isVisible()) << "two presses of Button1 did not leave the hub";
        });
        t.form1.Panel11Click();
        EXPECT_TRUE(ran) << "the hub did not open";
    }

    void expectMessage(const QString& line1, const QString& line2)
    {
        EXPECT_EQ(f.Label1->Caption(), line1);
        EXPECT_EQ(f.Label2->Caption(), line2);
    }

    // The exchange, showing the offer that `draw` picks.
    void openExchangeWith(Integer draw)
    {
        t.random.queue(draw);
        f.Button3->click();
        ASSERT_EQ(h.ExchangeOffer, draw + 1);
    }

    std::array<int, 6> boardTops() const
    {
        return {f.Lab_Mes1->y(), f.Lab_Mes2->y(), f.Lab_Mes3->y(), f.Lab_Mes4->y(), f.Lab_Mes5->y(), f.Lab_Mes6->y()};
    }

    // The positions owned form an unbroken run from the first.
    void expectUnbrokenRun() const
    {
        for (int position = 2; position <= kProgramCount; ++position)
            EXPECT_TRUE(h.owns(position) == 0 || h.owns(position - 1) == 1)
                << "program " << position << " owned without " << position - 1;
    }
};

inline constexpr std::array<int, 6> kBoardStart{84, 96, 108, 127, 138, 150};
inline constexpr std::array<int, 6> kBoardRead{2, 14, 26, 45, 56, 68};

}  // namespace bp
