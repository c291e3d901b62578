// The main window's game over: bankruptcy (TestBM) and death by depression
// (TestEmoc) show their panel over the game screen, stop the clock for good
// and take away what could go on with the game.

#include "screens/main_window.h"

#include "core/arith.h"
#include "screens/game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAction>

namespace bp {

bool TForm1::isGameOver() const
{
    return !Panel19->isHidden();
}

void TForm1::showGameOverPanel()
{
    Panel19->move(80, 104);
    Panel19->show();
    Panel19->raise();
    Timer1->setEnabled(false);
    Panel5->setEnabled(false);
    Panel15->setEnabled(false);
    Panel16->setEnabled(false);
    // Game over is final: no saving, loading or exit confirmation any more.
    for (QAction* a : {N2, N3, N20, N21, N24}) a->setEnabled(false);
}

void TForm1::TestBM()
{
    Panel19->show();
    Label3->setCaption(QStringLiteral("банку еще ") + QString::number(neg32(game.state.Money)) +
                       QStringLiteral("$ Чтобы расплатиться"));
    showGameOverPanel();
}

void TForm1::TestEmoc()
{
    Panel19->show();
    Label2->setCaption(QString());
    Label3->setCaption(QStringLiteral("У вас наисквернейшее настроение"));
    Label20->setCaption(QStringLiteral("И, невыдержав, такого испытания"));
    Label21->setCaption(QStringLiteral("вас хватил инфаркт. Игра закончена"));
    Label3->move(Label3->x() + 6, Label3->y());
    Label21->move(Label21->x() - 6, Label21->y());
    Label22->setCaption(QString());
    showGameOverPanel();
}

}  // namespace bp
