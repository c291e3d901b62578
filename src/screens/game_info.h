#pragma once
// The information card: a frame grows from nothing, its title types itself
// letter by letter, then the credits appear. Every showing (and every return
// to the card after a dialog of the game clock) plays it from the start; a
// click anywhere closes the card.

#include "core/game_state.h"
#include "widgets/dialog_base.h"

#include <memory>

class QGroupBox;
class QMouseEvent;

namespace bp {

class Game;
class Label;
class Timer;

class TForm14 final : public DialogBase {
    Q_OBJECT
public:
    TForm14(Game& game, QWidget* parent);
    ~TForm14() override;

    QGroupBox* GroupBox1 = nullptr;  // the growing frame, "Информация об игре"
    Label* Label1 = nullptr;         // credits, line 1 .. (Label8) line 8
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;
    Label* Label5 = nullptr;
    Label* Label6 = nullptr;
    Label* Label7 = nullptr;
    Label* Label8 = nullptr;
    std::unique_ptr<Timer> Timer1;

    // The animation: 1 the frame grows, 2 its title is typed, 3 the credits show.
    Integer SplashPhase = 0;
    double SplashWidth = 0;
    // The step within phases 2 and 3.
    Integer SplashStep = 0;

    // Runs at creation and on every activation: back to an empty frame.
    void FormCreate();
    // A click on the card, its frame or any label.
    void FormClick();
    void Timer1Timer();

    void modalShown() override { FormCreate(); }
    void modalReactivated() override { FormCreate(); }

private:
    Label* label(int i) const;

    Game& game;
};

}  // namespace bp
