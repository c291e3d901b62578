#pragma once
// The virus attack: the clock opens it when a virus strikes. Killing the
// virus needs an antivirus; leaving it costs the player's own board or half
// of the software, and a little mood. The dialog then closes itself after a
// short pause; closing it any other way is cheating, and the virus eats all
// the software.

#include "core/game_state.h"
#include "widgets/dialog_base.h"

#include <memory>

namespace bp {

class Game;
class Image;
class Label;
class Panel;
class Timer;

class TForm9 final : public DialogBase {
    Q_OBJECT
public:
    TForm9(Game& game, QWidget* parent);
    ~TForm9() override;

    Image* Image1 = nullptr;  // the virus at the computer, at the right
    Panel* Panel1 = nullptr;  // the sunken frame round the texts and buttons
    Label* Label1 = nullptr;  // "Злобный вирус"
    Label* Label2 = nullptr;  // "атаковал ваш компьютер !" / "обнаружен и уничтожен !"
    Label* Label3 = nullptr;         // the answer line; "." marks a proper close
    QPushButton* Button2 = nullptr;  // "Убить гада"
    QPushButton* Button1 = nullptr;  // "Оставить его"
    // Runs all the time, shown or not: blinks the caption, counts the pause
    // after a choice and closes the dialog when it is over.
    std::unique_ptr<Timer> Timer1;

    // Ticks of Timer1 since the choice; the dialog closes when it exceeds 4.
    Integer VirusTicks = 0;
    // "Оставить его" was pressed: Timer1 counts.
    Flag VirusLeft = 0;
    // A choice has taken effect: a click on the dialog shortens the pause.
    Flag VirusAnswered = 0;

    // Once, at start-up.
    void FormCreate();
    // Each showing (not on the return from a dialog opened over this one).
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Timer1Timer();
    // A click on the dialog, its frame or its texts.
    void FormClick();
    void FormCloseQuery(bool& canClose) override;
    // After a load: the loaded game has no attack on the screen. One that the
    // hidden dialog was still finishing (closed by the player after a choice)
    // ends without its close, and the flag goes down whatever the file said,
    // so a game saved during an attack has attacks again.
    void endAfterLoad();

    void modalShown() override { FormActivate(); }
    // Alt+F4 or a close box the desktop draws: the close that counts as cheating.
    void windowSystemClose() override { Close(); }

private:
    void selfClose();
    // The dialog as the next attack finds it.
    void resetAfterAttack();

    Game& game;
};

}  // namespace bp
