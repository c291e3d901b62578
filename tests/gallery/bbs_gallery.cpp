// The bulletin-board screen: without the hardware, idle with an own board,
// the number being dialled, a busy line, on the board, a transfer under way
// and the longest result line.
#include "gallery/gallery.h"

#include "core/hardware_ladders.h"
#include "screens/bbs.h"
#include "screens/main_window.h"

#include <QLineEdit>
#include <QPushButton>

namespace bp {
namespace {

void bbsPages()
{
    {
        TestGame t;
        saveDialog(t, 7, QStringLiteral("69_bbs_without_hardware"));
    }
    TestGame t;
    TForm7& f = *t.game.form7;
    GameState& s = t.state;
    s.Computer = cpu::Pentium100;
    s.Memory = ram::Mb8;
    s.HDD = hdd::Gb2_1;
    s.Modem = modem::Bps36600;
    s.Soft = 12;

    t.expectModal(QStringLiteral("Form7"), [&](QDialog&) {
        f.Edit1->setText(QStringLiteral("Лохматый Модем"));
        f.Button1->click();
        save(f, QStringLiteral("70_bbs_idle"));

        const long long start = t.platform.now();
        t.random.queue({0, 0, 0, 0, 20, 0});  // a busy line that connects at tick 70
        f.Button2->click();
        t.advance(start + 25 * 100 - t.platform.now());
        save(f, QStringLiteral("71_bbs_dialling"));
        t.advance(start + 42 * 100 - t.platform.now());
        save(f, QStringLiteral("72_bbs_busy"));
        t.advance(start + 70 * 100 - t.platform.now());
        save(f, QStringLiteral("73_bbs_connected"));

        t.random.queue({20, 2});
        f.Button6->click();
        t.advance(1000 + 40 * 50);
        save(f, QStringLiteral("74_bbs_transferring"));
        t.advance(60 * 50);
        s.Soft = 0;
        f.Button6Click();  // the longest line the board writes
        save(f, QStringLiteral("75_bbs_longest_line"));
        f.Button4->click();
    });
    t.form1.Panel12Click();
}

GALLERY_PAGE("70_bbs", bbsPages);

}  // namespace
}  // namespace bp
