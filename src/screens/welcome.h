#pragma once
// The welcome dialog, shown once after the name entry and before the clock starts.

#include "widgets/dialog_base.h"

namespace bp {

class Game;
class Image;
class Label;
class Panel;

class TForm18 final : public DialogBase {
    Q_OBJECT
public:
    TForm18(Game& game, QWidget* parent);

    Panel* Panel1 = nullptr;         // the frame round picture and text
    Image* Image1 = nullptr;         // the desk at night
    Label* Label1 = nullptr;         // "Play and enjoy!"; a click renames the dialog
    Label* Label2 = nullptr;         // "Это продолжение знаменитой игры"
    Label* Label3 = nullptr;         // "\"Битоплав\", которую написал"
    Label* Label4 = nullptr;         // the first game's authors
    Label* Label5 = nullptr;         // "В этой игре Вам надо проделать"
    Label* Label6 = nullptr;         // "путь от простого \"чайника\" до"
    Label* Label7 = nullptr;         // "Агента ФБР (FBI)."
    Label* Label8 = nullptr;         // "Вобщем играйте и, конечно, выигрывайте ! "
    QPushButton* Button1 = nullptr;  // "Okey", also the cancel button

    void Button1Click();
    void Label1Click();

private:
    Game& game;
};

}  // namespace bp
