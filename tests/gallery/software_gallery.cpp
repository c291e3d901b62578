// The software screen: a refusal, an installation under way, a scan running
// and a scan that found viruses.
#include "gallery/gallery.h"

#include "core/ladders.h"
#include "screens/main_window.h"
#include "screens/software.h"
#include "widgets/animation_clip.h"

#include <QPushButton>

namespace bp {
namespace {

// Opens the screen from the main window and runs `script` inside it.
void openSoftware(TestGame& t, const std::function<void(TForm4&)>& script)
{
    TForm4& f = *t.game.form4;
    t.expectModal(QStringLiteral("Form4"), [&f, script](QDialog&) {
        script(f);
        if (f.isVisible()) f.Button10Click();
        if (f.isVisible()) f.Button9Click();
    });
    t.form1.Panel10Click();
}

void softwareStates()
{
    TestGame t;
    t.enterName(QStringLiteral("Вася"));
    GameState& s = t.state;
    s.Computer = QStringLiteral("Pentium 100");
    s.Memory = QStringLiteral("8Mb");
    s.HDD = QStringLiteral("2.1Gb");
    s.Anti_Virus = QStringLiteral("14.2.1998");

    openSoftware(t, [&](TForm4& f) {
        f.Button5->click();  // no points yet
        save(f, QStringLiteral("40_software_refusal"));
        f.Button1->click();
        t.advance(1000 + 45 * 20);
        save(f, QStringLiteral("41_software_installing"));
        t.advance(60 * 20);
    });
    openSoftware(t, [&](TForm4& f) {
        f.Button11->click();
        t.advance(1000 + 7 * 30);
        f.Animate1->advanceFrame();
        save(f, QStringLiteral("42_software_scanning"));
        t.advance(9 * 30 - 1);
        t.random.queue({1, 3});
        t.advance(1);
        save(f, QStringLiteral("43_software_viruses_found"));
    });
}

GALLERY_PAGE("40_software", softwareStates);

}  // namespace
}  // namespace bp
