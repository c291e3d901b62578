// The entertainment screen: the menu after a visit, a game under way, a game
// won and a game lost.
#include "gallery/gallery.h"

#include "core/ladders.h"
#include "screens/entertainment.h"
#include "screens/main_window.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace bp {
namespace {

void entertainmentStates()
{
    TestGame t;
    t.enterName(QStringLiteral("Вася"));
    TForm5& f = *t.game.form5;
    // One tick with the paddle moved under where the ball is going.
    const auto keepUp = [&] {
        const int target = f.Label4->x() + f.BallStepX + 7 - f.PaddleWidth / 2;
        t.platform.cursor.setX(f.MouseLast.x() + target - f.Panel2->x());
        t.advance(f.Timer2->Interval());
    };
    t.expectModal(QStringLiteral("Form5"), [&](QDialog&) {
        t.advance(1000);  // the mood line's first refresh
        save(f, QStringLiteral("50_entertainment_menu"));
        t.random.queue({1, 0});  // the visit lifts the mood
        f.Button1->click();
        save(f, QStringLiteral("51_entertainment_visit"));

        // A game half-way: the paddle has shrunk and the ceiling come down.
        t.random.queue({60, 20});
        f.Button3->click();
        for (int k = 0; k < 300 && f.Timer2->Enabled(); ++k) keepUp();
        save(f, QStringLiteral("52_entertainment_playing"));

        // Kept up to the end.
        while (f.Timer2->Enabled()) keepUp();
        save(f, QStringLiteral("53_entertainment_won"));

        // The next one left alone.
        f.Button3->click();
        while (f.Timer2->Enabled()) t.advance(f.Timer2->Interval());
        save(f, QStringLiteral("54_entertainment_lost"));
        f.Button4->click();
    });
    t.form1.Panel14Click();
}

GALLERY_PAGE("50_entertainment", entertainmentStates);

}  // namespace
}  // namespace bp
