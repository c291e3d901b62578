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

    Panel* Panel1 = nullptr;         // the frame; it has the keyboard focus
    Image* Image1 = nullptr;         // the trophy
    Label* Label1 = nullptr;         // "Круто! "
    Label* Label2 = nullptr;         // "Вас повысили в статусе"
    Label* Label3 = nullptr;         // "Теперь Вы -"
    Label* Label4 = nullptr;         // the new status, in red
    Label* Label5 = nullptr;         // "Так держать !"
    QPushButton* Button1 = nullptr;  // "Продолжить"
    QPushButton* Button2 = nullptr;  // "Выход", on the final face only

    // Runs at creation and on every activation.
    void FormCreate();
    void Button1Click();
    void Button2Click();

    // After a load: the ordinary face, or the face of a game already won, so
    // that the clock does not hold the final promotion a second time.
    void showOrdinaryFace();
    void showWonFace();
    // The second line, by which the clock tells the won face from the others.
    QString secondLine() const;

    void modalShown() override { FormCreate(); }
    void modalReactivated() override { FormCreate(); }

private:
    // The dialog's width, the status line and the buttons of a face.
    void wearLayout(bool won);

    Game& game;
    bool created_ = false;
};

}  // namespace bp
