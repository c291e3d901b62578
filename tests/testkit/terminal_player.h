#pragma once
// A player at the break-in terminal, for tests that play break-ins: waits for
// the password prompt, browses to a program and applies it, presses the money
// and download keys, lets step ticks pass. Everything goes through the
// terminal's own buttons and virtual time.

#include "core/hacker.h"
#include "platform/timer.h"
#include "screens/terminal.h"
#include "testkit/test_game.h"
#include "widgets/label.h"

#include <QPushButton>
#include <gtest/gtest.h>
#include <variant>
#include <vector>

namespace bp {

// Apply a program (browse to it, press the program button, one tick); press
// a money or download key (one tick); or let step ticks pass.
struct Apply {
    int program;
};
struct Press {
    int key;
};
struct Wait {
    int ticks;
};
using Move = std::variant<Apply, Press, Wait>;

struct TerminalPlayer {
    TestGame& t;
    TForm11& f = *t.game.form11;
    HackerState& h = t.game.hacker;

    // Lets the dialling run until the password prompt; the step timer starts then.
    void dial()
    {
        for (int k = 0; k < 100 && f.Timer2->Enabled(); ++k) t.advance(100);
        ASSERT_FALSE(f.Label3->isHidden()) << "no password prompt";
        ASSERT_TRUE(f.Timer1->Enabled());
    }

    // Step-timer ticks, from one tick (or the prompt) to the next.
    void tick(int n = 1)
    {
        for (int k = 0; k < n; ++k) t.advance(f.Timer1->Interval());
    }

    void browseTo(int program)
    {
        for (int k = 0; k < kProgramCount && h.ProgIndex < program; ++k) f.Button4->click();
        for (int k = 0; k < kProgramCount && h.ProgIndex > program; ++k) f.Button3->click();
        ASSERT_EQ(h.ProgIndex, program);
    }

    QPushButton* key(int k) const { return k == 1 ? f.Key1 : k == 2 ? f.Key2 : f.Key3; }

    // The moves in order; the break-in must not be over before the last one.
    void play(const std::vector<Move>& moves)
    {
        int index = 0;
        for (const Move& move : moves) {
            ++index;
            if (const auto* a = std::get_if<Apply>(&move)) {
                browseTo(a->program);
                f.Button2->click();
                tick();
            } else if (const auto* p = std::get_if<Press>(&move)) {
                ASSERT_FALSE(key(p->key)->isHidden()) << "move " << index << ": key " << p->key << " is not shown";
                key(p->key)->click();
                tick();
            } else {
                tick(std::get<Wait>(move).ticks);
            }
            if (index < int(moves.size())) {
                ASSERT_NE(h.HackStep, 0) << "over before move " << index + 1;
            }
        }
    }

    // Expects the terminal's next showing: dial, the moves, `check`, then "Смыться".
    void expectVisit(const std::vector<Move>& moves, std::function<void()> check = {})
    {
        t.expectModal(QStringLiteral("Form11"), [this, moves, check](QDialog& d) {
            dial();
            play(moves);
            if (check) check();
            if (d.isVisible()) f.Button1->click();
            EXPECT_FALSE(d.isVisible());
        });
    }
};

}  // namespace bp
