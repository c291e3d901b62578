#pragma once
// The break-in terminal's test fixture: a test game with the terminal at hand
// and the player's moves on it. Shared by the terminal's test files.
#include "core/hacker.h"
#include "core/ladders.h"
#include "screens/main_window.h"
#include "screens/terminal.h"
#include "testkit/terminal_player.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace bp {

inline const QString kCracked = QStringLiteral("Окей! Программа не подвела - пароль взломан !");
inline const QString kSucceeded = QStringLiteral("Задание успешно выполнено !");
inline const QString kFailed = QStringLiteral("Задание успешно провалено");
inline const QString kSpotted = QStringLiteral("Внимание! Вас засекли, чтобы не попасть в тюрьму,");
inline const QString kMoneyQuestion = QStringLiteral("Сколько баксов свистнем у банка ?");
inline const QString kGreedy = QStringLiteral("Щас! Размечтался, вали отсюда пока не засекли");

// A test game with the terminal at hand and the player's moves on it.
struct Session {
    TestGame t;
    TForm11& f = *t.game.form11;
    GameState& s = t.state;
    HackerState& h = t.game.hacker;

    Session()
    {
        s.Status = status::Programmer;
        s.Money = 100;
        t.form1.showMoney();
    }

    // Owns the programs at positions 1..count (they always come in that order).
    void own(int count)
    {
        for (int p = 1; p <= kProgramCount; ++p) h.owns(p) = p <= count ? 1 : 0;
    }

    // Opens the terminal as "Рискнем" does and runs `script` inside it;
    // leaves through "Смыться" if the script did not.
    void visit(const std::function<void()>& script)
    {
        t.expectModal(QStringLiteral("Form11"), [this, script](QDialog& d) {
            script();
            if (d.isVisible()) f.Button1->click();
            EXPECT_FALSE(d.isVisible());
        });
        t.platform.runModal(f);
    }

    TerminalPlayer player{t};
    void dial() { player.dial(); }
    void tick(int n = 1) { player.tick(n); }
    void browseTo(int program) { player.browseTo(program); }
    QPushButton* key(int k) const { return player.key(k); }
    void play(const std::vector<Move>& moves) { player.play(moves); }

    // Every line on show fits inside the screen's bevels.
    void expectLinesInside() const
    {
        const QRect inside = f.Panel1->rect().adjusted(2, 2, -2, -2);
        for (const Label* l : f.Panel1->findChildren<Label*>()) {
            EXPECT_TRUE(l->isHidden() || inside.contains(l->geometry())) << l->Caption().toStdString();
        }
    }

    // One visit for a target: dial, the moves, then `check` before the escape.
    void breakIn(Integer HackerState::*task, const std::vector<Move>& moves, const std::function<void()>& check = {})
    {
        h.*task = task::Taken;
        visit([&] {
            dial();
            play(moves);
            if (check) check();
        });
    }
};

class Terminal : public ::testing::Test, protected Session {};

}  // namespace bp
