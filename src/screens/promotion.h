#pragma once
// The promotion dialog: congratulates on a new status; for a "Хакер" with 200
// points it turns into the end-of-game screen and makes him "Агент ФБР".

#include "widgets/dialog_base.h"

namespace bp {

class Game;
class Image;
class Label;
class Panel;

class TForm17 final : public DialogBase {
    Q_OBJECT
public:
    TForm17(Game& game, QWidget* parent);

    Panel* Panel1 = nullptr;
    Image* Image1 = nullptr;
    Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    // Runs at creation and on every activation.
    void FormCreate();
    void Button1Click();
    void Button2Click();

    void modalShown() override { FormCreate(); }
    void modalReactivated() override { FormCreate(); }

private:
    Game& game;
    bool created_ = false;
};

}  // namespace bp
