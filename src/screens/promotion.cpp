/*
 * Serves as both the congratulation on a new status and the won-game screen, by changing captions
 * and layout on one set of widgets. FormCreate runs on every activation: it stops the game clock,
 * shows the current status and, if the final screen is earned, puts on the won face and changes
 * the status. Button1 lets the clock go on, while Button2 closes the main window. After a load,
 * showOrdinaryFace or showWonFace sets the face without touching the game state.
 */
#include "screens/promotion.h"

#include "core/clock.h"
#include "core/ladders.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace bp {

TForm17::TForm17(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form17"), QStringLiteral("Повышение статуса"), 278, 145), game(g)
{
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 6, 8, 267, 97);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Lowered);
    Panel1->setBevelInner(Bevel::Lowered);
    Panel1->setFocusPolicy(Qt::StrongFocus);
    Image1 = new Image(Panel1, QStringLiteral("Image1"), QStringLiteral("promotion.jpg"), 4, 8, 65, 81);
    Label1 = new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Круто! "), 80, 8, 21);
    Label1->setFontSize(21, true, true);
    Label2 = new Label(Panel1, QStringLiteral("Label2"), QStringLiteral("Вас повысили в статусе"), 80, 40);
    Label3 = new Label(Panel1, QStringLiteral("Label3"), QStringLiteral("Теперь Вы -"), 80, 56);
    Label5 = new Label(Panel1, QStringLiteral("Label5"), QStringLiteral("Так держать !"), 80, 72);
    Label4 = new Label(Panel1, QStringLiteral("Label4"), QStringLiteral("Юзер"), 179, 56);
    Label4->setFontSize(13, true);
    setTextColour(Label4, kRedText);
    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("Продолжить"), 30, 112, 89, 25);
    Button2 = makeButton(this, QStringLiteral("Button2"), QStringLiteral("Выход"), 166, 112, 89, 25);
    Button2->hide();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    FormCreate();
    // Set only after the first FormCreate, which is how that run knows to stay silent.
    created_ = true;
}

void TForm17::FormCreate()
{
    GameState& s = game.state;
    // With the focus on the panel, a Space typed as the dialog appears does not press a button.
    Panel1->setFocus();
    setBorderIcons(0);
    // The constructor gets here too, so the main window must exist before this dialog is built.
    game.form1->stopClock();
    Label4->setCaption(s.Status);
    // At start-up this runs unseen; a click there would cut off the intro sound.
    if (created_) game.sound(s.Status == status::Hacker ? QStringLiteral("ok_hack.wav") : QStringLiteral("click.wav"));

    // The sound above is chosen before the status changes here, so a winning "Хакер" still gets
    // his own. There is no else branch: a won face stays on until showOrdinaryFace replaces it.
    if (earnedTheFinalScreen(s)) {
        wearLayout(true);
        setCaption(QStringLiteral("Вы прошли игру !"));
        Label2->setCaption(QStringLiteral("Вас пригласили на"));
        Label3->setCaption(QStringLiteral("работу в отдел"));
        Label5->setCaption(QStringLiteral("\"The Nerovox\"!"));
        s.Status = status::FbiAgent;
        // The label is filled from GameState, so the new status has to be stored first.
        game.form1->showStatus();
    }
}

void TForm17::Button1Click()
{
    game.form1->resumeClock();
    Close();
}

void TForm17::Button2Click()
{
    game.form1->close();
}

void TForm17::wearLayout(bool won)
{
    setOuterWidth(286);
    Panel1->resize(267, Panel1->height());
    // The won face has no status to show, and a way out of the game.
    Label4->setVisible(!won);
    // Button1 is 89 wide, so on the won face it ends at 54 + 89 = 143, seven pixels before Button2
    // at 150. Alone, it stands at 86.
    Button1->move(won ? 54 : 86, Button1->y());
    if (won) Button2->move(150, Button2->y());
    Button2->setVisible(won);
}

// Label4 is not refreshed here; FormCreate writes the status into it at the next showing.
void TForm17::showOrdinaryFace()
{
    wearLayout(false);
    setCaption(QStringLiteral("Повышение статуса"));
    Label2->setCaption(QStringLiteral("Вас повысили в статусе"));
    Label3->setCaption(QStringLiteral("Теперь вы -"));
    Label5->setCaption(QStringLiteral("Так держать !"));
}

// These captions differ from the ones FormCreate writes, so a won game has two possible second
// lines for secondLine to return.
void TForm17::showWonFace()
{
    wearLayout(true);
    setCaption(QStringLiteral("Вы прошли игру !"));
    Label2->setCaption(QStringLiteral("Вы достигли секретного"));
    Label3->setCaption(QStringLiteral("статуса спец хакера и вас"));
    Label5->setCaption(QStringLiteral("пригласили на работу в ФБР !"));
}

QString TForm17::secondLine() const
{
    return Label2->Caption();
}

}  // namespace bp
