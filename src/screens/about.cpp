/*
 * Builds a small fixed dialog from a picture and four labels, and routes clicks on its background
 * and its text to one handler that closes it.
 */
#include "screens/about.h"

#include "widgets/image.h"
#include "widgets/label.h"

namespace bp {

TForm2::TForm2(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form2"), QStringLiteral("О программе   13.03.1999"), 493, 77), game(g)
{
    Image1 = new Image(this, QStringLiteral("Image1"), QStringLiteral("about.jpg"), 8, 8, 73, 57);
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Nerovox: The Computer Game!"), 92, 8, 21);
    Label1->setFontSize(21, true, true);
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Битоплав Version 2.0.1.991"), 94, 30);
    Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("Авторские права"), 92, 52);
    Label4 = new Label(this, QStringLiteral("Label4"), QStringLiteral("(c) 1999, команда Битоплава"), 214, 52);
    OnClick = [this] { FormClick(); };
    // Each label has a click handler of its own, so it must be given the form's action too;
    // otherwise clicks on the text would do nothing here.
    for (Label* label : {Label1, Label2, Label3, Label4}) label->OnClick = [this] { FormClick(); };
    setEscapeCloses(true);  // it only informs: Escape leaves it like its close box
}

void TForm2::FormClick()
{
    Close();
}

}  // namespace bp
