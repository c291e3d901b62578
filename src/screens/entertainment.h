#pragma once
// The entertainment screen: money for mood. A visit to friends and a sauna
// cost two game hours and lift the mood with some chance; the bat-and-ball
// game, played inside the screen with the mouse, lifts it for a player who
// keeps the ball off the floor until the paddle has shrunk away (the arrow
// keys move the paddle as well).

#include "core/game_state.h"
#include "widgets/dialog_base.h"

#include <QPoint>
#include <memory>

namespace bp {

class Game;
class Image;
class Label;
class Panel;
class Timer;

class TForm5 final : public DialogBase {
    Q_OBJECT
public:
    TForm5(Game& game, QWidget* parent);
    ~TForm5() override;

    QPushButton* Button1 = nullptr;  // "Сходить в гости - 5$"
    QPushButton* Button2 = nullptr;  // "Сауна с девушками - 20$"
    QPushButton* Button3 = nullptr;  // "Игра арканоид - 30$"
    QPushButton* Button4 = nullptr;  // "Вернуться"
    Label* Label3 = nullptr;         // the mood line, "Ваше настроение - ..."
    Label* Label1 = nullptr;         // result text, first line
    Label* Label2 = nullptr;         // result text, second line
    Image* Image1 = nullptr;         // the picture at the right
    Panel* Panel1 = nullptr;         // the playing field, over the three pastime buttons during a game
    Label* Label4 = nullptr;         // the ball, "O"
    Panel* Panel2 = nullptr;         // the paddle
    Panel* Panel3 = nullptr;         // the ceiling line, coming down as the game goes on

    std::unique_ptr<Timer> Timer1;  // keeps the mood line up to date while the screen is open
    std::unique_ptr<Timer> Timer2;  // one tick of the bat-and-ball game

    // The bat-and-ball game's state; the ball's, paddle's and ceiling's
    // positions live in their controls.
    QPoint MouseLast;         // the cursor at the last tick; x is 0 before the first game
    Integer MousePrevX = 0;   // the cursor's x the tick before
    double MouseDeltaX = 0;   // how far the cursor moved between the two
    Integer BallStepX = 0;    // the ball's step per tick, +2 or -2 (+ is right)
    Integer BallStepY = 0;    // +2 or -2 (+ is down)
    Integer BallSpeed = 0;    // the steps' magnitude
    Integer PaddleWidth = 0;  // 46 at the start, 2 less every 31 ticks
    Integer ShrinkTicks = 0;  // ticks since the paddle last shrank
    // The arrow key held during a game, -1 left, +1 right, 0 none: the paddle
    // moves with the keys too, for a player without a mouse.
    int KeyboardSteer = 0;

    // Once, at start-up.
    void FormCreate();
    // Each showing.
    void FormActivate();
    void Timer1Timer();
    void FormClose();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Timer2Timer();

    void modalShown() override { FormActivate(); }
    // Every close goes through here; the screen itself never refuses one.
    void FormCloseQuery(bool& canClose) override;

protected:
    // Left and Right steer the paddle during a game, whichever control has the focus.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The ball's one step along BallStepX, BallStepY.
    void stepBall();
    // Back from the game to the menu, the result in Label1 and Label2.
    void endGame(int label1Left, const QString& line1, int label2Left, const QString& line2);
    void showResult(int label1Left, const QString& line1, int label2Left, const QString& line2);
    void passTwoHours();
    void setPastimesEnabled(bool enabled);

    Game& game;
};

}  // namespace bp
