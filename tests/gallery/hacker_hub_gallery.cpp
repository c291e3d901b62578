// The hacker hub: the main view at the start of the career, the board once
// paid with its tips scrolled into view, the exchange after a purchase, the
// program list half-way through the career and a professional offer.
#include "gallery/gallery.h"

#include "core/ladders.h"
#include "screens/hacker_hub.h"
#include "screens/main_window.h"

#include <QPushButton>

namespace bp {
namespace {

void hackerHubPages()
{
    TestGame t;
    TForm10& f = *t.game.form10;
    GameState& s = t.state;
    HackerState& h = t.game.hacker;
    s.Status = status::User;
    t.advance(6000);  // the offer search start-up runs unseen has made its draw

    t.expectModal(QStringLiteral("Form10"), [&](QDialog&) {
        save(f, QStringLiteral("80_hub_main"));

        t.random.queue({1, 3, 1});  // two tips, then the 1-in-3 point
        f.Button2->click();
        f.Button5->click();
        t.advance(1000 + 40);
        save(f, QStringLiteral("81_hub_board"));
        f.Button1->click();

        t.random.queue(0);
        f.Button3->click();
        f.Button6->click();
        save(f, QStringLiteral("82_hub_exchange"));
        f.Button1->click();
        f.Button1->click();
    });
    t.form1.Panel11Click();

    // Half-way: the first-level tasks done, five programs owned.
    for (int position = 1; position <= 5; ++position) h.owns(position) = 1;
    h.Task1 = h.Task2 = h.Task3 = h.Task4 = task::Done;
    h.HackerPro = 1;
    h.ProDone2 = 1;
    s.HackBonus = 57;
    s.Status = status::Programmer;
    t.expectModal(QStringLiteral("Form10"), [&](QDialog&) {
        save(f, QStringLiteral("83_hub_main_later"));
        f.Button8->click();
        save(f, QStringLiteral("84_hub_programs"));
        f.Button1->click();
        t.random.queue(1);
        f.Button4->click();
        save(f, QStringLiteral("85_hub_break_in_done"));
        f.Button1->click();
        t.random.queue(4);
        f.Button4->click();
        save(f, QStringLiteral("86_hub_break_in"));
        f.Button1->click();
        f.Button1->click();
    });
    t.form1.Panel11Click();
}

GALLERY_PAGE("80_hacker_hub", hackerHubPages);

}  // namespace
}  // namespace bp
