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

    Panel* Panel1 = nullptr;
    Image* Image1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    QPushButton* Button1 = nullptr;

    void Button1Click();
    void Label1Click();

private:
    Game& game;
};

}  // namespace bp
