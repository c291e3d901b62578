#pragma once
// The offer search: a few seconds of an animated wait before the hardware shop
// or the jobs screen (SearchTarget 1 or 2). One time in four nothing is found;
// otherwise the search hides itself, shows the target screen and closes once
// that has closed.

#include "core/game_state.h"
#include "widgets/dialog_base.h"

#include <memory>

namespace bp {

class AnimationClip;
class Game;
class Label;
class Panel;
class Timer;

class TForm15 final : public DialogBase {
    Q_OBJECT
public:
    TForm15(Game& game, QWidget* parent);
    ~TForm15() override;

    Panel* Panel1 = nullptr;
    AnimationClip* Animate1 = nullptr;  // the find-computer clip
    Label* Label1 = nullptr;            // "Идет поиск разли-" / "К сожалению пока"
    Label* Label2 = nullptr;            // "чных предложений" / "ничего нет !"
    QPushButton* Button1 = nullptr;     // "Отмена" / "Выход"
    std::unique_ptr<Timer> Timer1;      // one second of the search per tick

    // The length of the current search in seconds (3..6), and the seconds gone.
    Integer SearchDuration = 0;
    Integer SearchTicks = 0;

    // At creation and at every activation: the search starts again.
    void FormCreate();
    void Timer1Timer();
    void Button1Click();
    void FormCloseQuery(bool& canClose) override;
    // The close query ends the search, so a close from the window system is a cancel.
    void windowSystemClose() override { Close(); }

    void modalShown() override { FormCreate(); }
    void modalReactivated() override { FormCreate(); }

private:
    Game& game;
};

}  // namespace bp
