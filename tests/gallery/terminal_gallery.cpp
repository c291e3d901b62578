// The break-in terminal: dialling, the password prompt, a timed stage with
// its dots, the money choice, a download under way, a success and being caught.
#include "gallery/gallery.h"

#include "core/ladders.h"
#include "screens/main_window.h"
#include "screens/terminal.h"
#include "testkit/terminal_player.h"

namespace bp {
namespace {

// One visit for `task` with the first `owned` programs: `script` inside.
void visit(TestGame& t, Integer HackerState::*task, int owned, const std::function<void(TerminalPlayer&)>& script)
{
    HackerState& h = t.game.hacker;
    // Programs are numbered from 1, so an `owned` of 3 gives programs 1, 2 and 3. In each visit
    // below it equals the highest number used in Apply.
    for (int p = 1; p <= owned; ++p) h.owns(p) = 1;
    // The pointer to member lets one helper serve both ordinary and professional tasks. The task
    // is marked before the dialog runs.
    h.*task = task::Taken;
    TerminalPlayer player{t};
    t.expectModal(QStringLiteral("Form11"), [&](QDialog& d) {
        script(player);
        // A script may leave the terminal already closed, so the button is pressed only while the
        // dialog still shows.
        if (d.isVisible()) player.f.Button1->click();
    });
    t.platform.runModal(player.f);
}

void terminalPages()
{
    {
        // Each block starts a fresh game, because visit() only adds programs and marks tasks;
        // nothing in it takes them back.
        TestGame t;
        t.state.Status = status::Programmer;
        visit(t, &HackerState::Task2, 3, [&](TerminalPlayer& p) {
            t.advance(1000 + 100 * 13);
            save(p.f, QStringLiteral("90_terminal_dialling"));
            p.dial();
            save(p.f, QStringLiteral("91_terminal_password"));
            p.play({Apply{1}, Wait{11}});
            save(p.f, QStringLiteral("92_terminal_countdown"));
            p.play({Apply{3}, Press{2}});
            save(p.f, QStringLiteral("93_terminal_money_choice"));
        });
    }
    {
        TestGame t;
        t.state.Status = status::Programmer;
        visit(t, &HackerState::ProTask1, 2, [&](TerminalPlayer& p) {
            p.dial();
            // The hacker career test finishes this download with Wait{24}; stopping at 12 leaves
            // it half done for the picture.
            p.play({Apply{1}, Apply{2}, Press{3}, Wait{12}});
            save(p.f, QStringLiteral("94_terminal_download"));
        });
    }
    {
        TestGame t;
        t.state.Status = status::Programmer;
        visit(t, &HackerState::ProTask3, 6, [&](TerminalPlayer& p) {
            p.dial();
            p.play({Apply{1}, Apply{4}, Apply{6}});
            save(p.f, QStringLiteral("95_terminal_success"));
        });
    }
    {
        TestGame t;
        t.state.Status = status::User;
        visit(t, &HackerState::Task3, 3, [&](TerminalPlayer& p) {
            p.dial();
            // The career test completes its third task with programs 1 and 4; using 3 in place of
            // 4 is what gets the player caught here.
            p.play({Apply{1}, Apply{3}});
            save(p.f, QStringLiteral("96_terminal_caught"));
        });
    }
}

GALLERY_PAGE("90_terminal", terminalPages);

}  // namespace
}  // namespace bp
