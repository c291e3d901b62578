/*
 * Builds a small greeting dialog in its constructor, with a picture and lines of text on a sunken
 * black panel and one button below it. Clicking the button or cancelling leads to the same
 * handler, which records acceptance and then closes the window. A click on the headline only
 * changes the window title.
 */
#include "screens/welcome.h"

#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace bp {

TForm18::TForm18(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form18"), QStringLiteral("Добро пожаловать в игру Nerovox: TCG!"), 450, 213),
      game(g)
{
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 8, 8, 433, 169);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Lowered);
    Panel1->setBevelInner(Bevel::Lowered);
    Image1 = new Image(Panel1, QStringLiteral("Image1"), QStringLiteral("welcome.jpg"), 8, 8, 150, 120);
    Label1 = new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Play and enjoy!"), 188, 8, 21);
    Label1->setFontSize(21, true);
    // The constructor gives neither the panel nor the dialog a click, so clickTakenAround finds no
    // other taker around this label.
    Label1->OnClick = [this] { Label1Click(); };
    Label2 = new Label(Panel1, QStringLiteral("Label2"), QStringLiteral("Это продолжение знаменитой игры"), 164, 32);
    Label3 = new Label(Panel1, QStringLiteral("Label3"), QStringLiteral("\"Битоплав\", которую написал"), 164, 48);
    Label4 = new Label(Panel1, QStringLiteral("Label4"), QStringLiteral("коллектив команды Битоплава."), 164, 64);
    Label5 = new Label(Panel1, QStringLiteral("Label5"), QStringLiteral("В этой игре Вам надо проделать"), 164, 80);
    Label6 = new Label(Panel1, QStringLiteral("Label6"), QStringLiteral("путь от простого \"чайника\" до"), 164, 96);
    Label7 = new Label(Panel1, QStringLiteral("Label7"), QStringLiteral("Агента ФБР (FBI)."), 164, 112);
    // The picture ends at 8 + 120 = 128, so this longer line can start at x 52 and run beneath it.
    Label8 = new Label(Panel1, QStringLiteral("Label8"), QStringLiteral("Вобщем играйте и, конечно, выигрывайте ! "),
                       52, 128);

    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("Okey"), 200, 185);
    // The one button: Enter presses it as well as Escape does.
    Button1->setAutoDefault(true);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    setCancelButton(Button1);
}

void TForm18::Button1Click()
{
    // Set before Close, so the result is already in place while the close is handled.
    setResult(QDialog::Accepted);
    Close();
}

void TForm18::Label1Click()
{
    setCaption(QStringLiteral("Как стать юным битоплавом!"));
}

}  // namespace bp
