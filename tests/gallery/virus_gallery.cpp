// The virus attack: waiting for the player's choice, the virus killed, and
// the virus left alone, eating software.
#include "gallery/gallery.h"

#include "screens/virus.h"

#include <QPushButton>

namespace bp {
namespace {

// Shows the attack as the clock does, runs `choose` in it, saves it a moment
// later and lets it close itself (killing the virus if nothing was chosen).
void attack(TestGame& t, const QString& name, const std::function<void(TForm9&)>& choose)
{
    TForm9& f = *t.game.form9;
    t.expectModal(QStringLiteral("Form9"), [&t, &f, name, choose](QDialog&) {
        choose(f);
        t.advance(100);
        save(f, name);
        if (f.Button2->isEnabled()) f.Button2->click();
        t.advance(4000);
    });
    t.state.VirusActive = 1;
    t.platform.runModal(f);
}

void virusPages()
{
    TestGame t;
    t.enterName(QStringLiteral("Вася"));
    GameState& s = t.state;
    s.Computer = QStringLiteral("Pentium 100");
    s.Memory = QStringLiteral("8Mb");
    s.HDD = QStringLiteral("2.1Gb");
    s.Soft = 7;
    s.Anti_Virus = QStringLiteral("14.2.1998");

    attack(t, QStringLiteral("45_virus_waiting"), [](TForm9&) {});
    attack(t, QStringLiteral("46_virus_killed"), [](TForm9& f) { f.Button2->click(); });
    t.random.queue(0);  // the board is spared: the software goes
    attack(t, QStringLiteral("47_virus_left"), [](TForm9& f) { f.Button1->click(); });
}

GALLERY_PAGE("45_virus", virusPages);

}  // namespace
}  // namespace bp
