/*
 * Runs the entertainment screen: two paid pastimes that may raise the player's mood, and a paid
 * ball-and-paddle game. Money, hours, mood and bonus live in the shared game state, so each choice
 * writes there and the labels follow. Timer1 keeps the mood line fresh; Timer2 is the whole game
 * loop, moving paddle, ceiling and ball once per tick. Button3Click starts that loop and endGame
 * stops it, for a win and a loss alike. The key filter only leaves a steering direction for the
 * next tick to use.
 */
#include "screens/entertainment.h"

#include "core/arith.h"
#include "core/ladders.h"
#include "core/random.h"
#include "platform/timer.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QKeyEvent>
#include <QPushButton>

namespace bp {

namespace {

const QString kCaption = QStringLiteral("Развлечения");
const QString kGameCaption = QStringLiteral("Некоторое подобие арканоида");
const QString kMoodPrefix = QStringLiteral("Ваше настроение - ");
const QString kClick = QStringLiteral("click.wav");

// The playing field, inside Panel1.
constexpr int kFieldWidth = 201;
constexpr int kFieldHeight = 105;
// The limit for the paddle's left side follows from its width: 200 - 46 = 154 at the start, and
// further right as the paddle shrinks.
constexpr int kRightEdge = 200;  // the paddle's right edge goes no further
constexpr int kPaddleMinLeft = 2;
// Ball limits are for its left edge: the ball is 12 wide, so at 185 it ends at 197, inside the
// field.
constexpr int kBallRightWall = 185;
constexpr int kBallLeftWall = 4;
constexpr int kFloor = 84;      // a ball below this top, moving down, is lost
// The ball is 16 high, so with its top at 73 its bottom reaches 89, past the paddle's top at 87.
// Between here and kFloor a late paddle can still catch it.
constexpr int kPaddleTop = 72;  // a ball below this top, moving down, may meet the paddle
constexpr int kCeilingTop = 5;
constexpr int kShrinkEvery = 30;  // the paddle shrinks when ShrinkTicks passes this
constexpr int kCeilingHalfway = 15;
constexpr int kKeyboardStep = 5;  // pixels per tick while an arrow key is held

QPushButton* pastimeButton(QWidget* parent, const QString& name, const QString& caption, int top)
{
    return makeBoldButton(parent, name, caption, 8, top, 201, 25, kNavyText);
}

}  // namespace

TForm5::TForm5(Game& g, QWidget* parent) : DialogBase(parent, QStringLiteral("Form5"), kCaption, 336, 158), game(g)
{
    Button1 = pastimeButton(this, QStringLiteral("Button1"), QStringLiteral("Сходить в гости - 5$"), 8);
    Button2 = pastimeButton(this, QStringLiteral("Button2"), QStringLiteral("Сауна с девушками - 20$"), 40);
    Button3 = pastimeButton(this, QStringLiteral("Button3"), QStringLiteral("Игра арканоид - 30$"), 72);
    Button4 = makeButton(this, QStringLiteral("Button4"), QStringLiteral("Вернуться"), 244, 120, 81, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("Ваше настроение - Нормальное"), 8, 102, 12);
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Как вы хотите развлечься ?"), 8, 118, 12);
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Выберите нужный пункт меню"), 8, 130, 12);
    Image1 = new Image(this, QStringLiteral("Image1"), QStringLiteral("entertainment.jpg"), 248, 8, 81, 100);

    // The field waits off the visible area until a game starts.
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 392, 8, kFieldWidth, kFieldHeight);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Lowered);
    Panel1->hide();
    Label4 = new Label(Panel1, QStringLiteral("Label4"), QStringLiteral("O"), 51, 16);
    Label4->setFont(gameFont(QStringLiteral("MS Sans Serif"), 13, true));
    Label4->setAlignment(Qt::AlignCenter);
    Label4->setFixedSize(12, 16);  // the rules move it; its size never follows the letter
    Panel2 = new Panel(Panel1, QStringLiteral("Panel2"), 51, 87, 46, 15);
    Panel2->setColour(QColor(0, 170, 0));
    Panel3 = new Panel(Panel1, QStringLiteral("Panel3"), 3, kCeilingTop, 196, 2);
    Panel3->setColour(kLimeText);
    Panel3->setBevelOuter(Bevel::None);

    // Both timers start at one second and switch to their working interval in their own first
    // tick.
    Timer1 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer2->OnTimer = [this] { Timer2Timer(); };

    installEventFilter(this);
    // The key press goes to whichever child has the focus, so the filter must sit on all of them.
    // This has to stay after the last widget is created, as later ones would not be covered.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    FormCreate();
}

TForm5::~TForm5() = default;

// Takes the left and right arrows while Timer2 runs, that is, during a game; otherwise they would
// move the focus between buttons. Everything else goes on to the base class.
bool TForm5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return DialogBase::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const int direction = key->key() == Qt::Key_Left ? -1 : key->key() == Qt::Key_Right ? 1 : 0;
    if (direction == 0 || !Timer2->Enabled()) return DialogBase::eventFilter(watched, event);
    // Held keys repeat as press-release pairs: only a real release lets go.
    if (key->isAutoRepeat()) return true;
    if (event->type() == QEvent::KeyPress)
        KeyboardSteer = direction;
    else if (KeyboardSteer == direction)
        KeyboardSteer = 0;
    return true;
}

void TForm5::FormCreate()
{
    setBorderIcons(biMinimize);  // a bare title bar: the way out is "Вернуться"
    setOuterWidth(344);
    Label3->setCaption(kMoodPrefix + game.state.Emoc);
}

void TForm5::FormActivate()
{
    Timer1->setEnabled(true);
}

// The pastimes change the mood without touching Label3; this tick is what makes the new mood
// visible.
void TForm5::Timer1Timer()
{
    Timer1->setInterval(100);
    Label3->setCaption(kMoodPrefix + game.state.Emoc);
}

void TForm5::FormClose()
{
    Timer1->setEnabled(false);
}

void TForm5::FormCloseQuery(bool& canClose)
{
    canClose = true;
    FormClose();
}

void TForm5::Button4Click()
{
    showResult(27, QStringLiteral("Как вы хотите развлечься ?"), 27, QStringLiteral("Выберите нужный пункт меню"));
    Close();
}

void TForm5::showResult(int label1Left, const QString& line1, int label2Left, const QString& line2)
{
    Label1->setLeft(label1Left);
    Label2->setLeft(label2Left);
    Label1->setCaption(line1);
    Label2->setCaption(line2);
}

// Hour 19 becomes 21, while 21 would become 23 and is held at 22.
void TForm5::passTwoHours()
{
    // Never past 22: the clock's own day change must still come.
    GameState& s = game.state;
    s.Hour = add32(s.Hour, 2);
    if (s.Hour > 22) s.Hour = 22;
}

// With less than 5$ the click does nothing. Otherwise the money and the hours go whatever the
// outcome; the mood rises one time in seven, and the bonus roll is made only then, so it succeeds
// one time in seventy.
void TForm5::Button1Click()
{
    GameState& s = game.state;
    if (s.Money < 5) return;
    s.Money = sub32(s.Money, 5);
    game.form1->showMoney();
    showResult(8, QStringLiteral("Итак, вы сходили в гости и ваше"), 8,
               QStringLiteral("настроение несколько улучшилось"));
    passTwoHours();
    if (Random(7) == 1) {
        if (Random(10) == 2) s.Bonus = add32(s.Bonus, 1);
        s.Emoc = moodRaised(s.Emoc);
    } else {
        Label2->setCaption(QStringLiteral("настроение осталось прежним"));
    }
}

void TForm5::Button2Click()
{
    GameState& s = game.state;
    if (s.Money < 20) return;
    s.Money = sub32(s.Money, 20);
    game.form1->showMoney();
    showResult(24, QStringLiteral("Вы хорошо отдохнули в сауне"), 24, QStringLiteral("Это вам подняло настроение !"));
    passTwoHours();
    // One visit in four raises the mood, and one in seven of those also adds a bonus point.
    if (Random(4) == 2) {
        if (Random(7) == 2) s.Bonus = add32(s.Bonus, 1);
        s.Emoc = moodRaised(s.Emoc);
    }
}

void TForm5::setPastimesEnabled(bool enabled)
{
    // The field covers the pastime buttons during a game; disabled, they take
    // no key press either (Space or Enter on the focused "Игра арканоид"
    // would otherwise start a new game and take another 30$).
    Button1->setEnabled(enabled);
    Button2->setEnabled(enabled);
    Button3->setEnabled(enabled);
}

// Sets up a fresh game: everything the last one changed, such as the lowered ceiling, the paddle
// width and a steering direction left by a key released after the end, must be reset here. The
// return button is locked until endGame frees it.
void TForm5::Button3Click()
{
    GameState& s = game.state;
    if (s.Money < 30) return;
    s.EmocTimer = 0;
    Panel3->move(Panel3->x(), kCeilingTop);
    Button4->setEnabled(false);
    s.Money = sub32(s.Money, 30);
    game.form1->showMoney();
    showResult(7, QStringLiteral("Ваша цель не дать коснуться пола"), 7,
               QStringLiteral("шарику и продержаться до конца !"));
    BallStepX = 2;
    BallStepY = 2;
    BallSpeed = 2;
    PaddleWidth = 46;
    ShrinkTicks = 0;
    KeyboardSteer = 0;
    Label3->hide();
    // The start lies between the side walls and above the paddle's height, so no game begins with
    // a bounce or a loss.
    const int left = 20 + Random(150);
    const int top = 8 + Random(50);
    Label4->move(left, top);
    Timer2->setEnabled(true);
    setCaption(kGameCaption);
    Panel1->move(8, 8);
    Panel1->show();
    setPastimesEnabled(false);
}

void TForm5::stepBall()
{
    Label4->move(add32(Label4->x(), BallStepX), add32(Label4->y(), BallStepY));
}

// Puts the idle screen back after a game. Stopping Timer2 also hands the arrow keys back to the
// buttons.
void TForm5::endGame(int label1Left, const QString& line1, int label2Left, const QString& line2)
{
    Panel1->hide();
    Label3->show();
    Timer2->setEnabled(false);
    setCaption(kCaption);
    showResult(label1Left, line1, label2Left, line2);
    Button4->setEnabled(true);
    setPastimesEnabled(true);
}

// One step of the game. The order matters: paddle first, then shrinking and the win test, then the
// ball, so the ball meets the paddle where it now stands.
void TForm5::Timer2Timer()
{
    Timer2->setInterval(50);
    ShrinkTicks = add32(ShrinkTicks, 1);

    // The paddle follows the mouse's movement, wherever on the screen the mouse is.
    MousePrevX = MouseLast.x();
    MouseLast = game.platform.cursorPos();
    MouseDeltaX = sub32(MouseLast.x(), MousePrevX) + KeyboardSteer * kKeyboardStep;
    int paddleLeft = add32(Panel2->x(), roundHalfEven(MouseDeltaX));
    if (paddleLeft > kRightEdge - PaddleWidth) paddleLeft = kRightEdge - PaddleWidth;
    if (paddleLeft < kPaddleMinLeft) paddleLeft = kPaddleMinLeft;
    Panel2->move(paddleLeft, Panel2->y());

    // Every 31st tick takes 2 pixels off the paddle and lowers the ceiling by one; the halfway
    // tick lowers it by another.
    if (ShrinkTicks > kShrinkEvery) {
        PaddleWidth = sub32(PaddleWidth, 2);
        Panel3->move(Panel3->x(), Panel3->y() + 1);
        Panel2->move(Panel2->x() + 1, Panel2->y());  // keeps its centre
        ShrinkTicks = 0;
    }
    if (ShrinkTicks == kCeilingHalfway) Panel3->move(Panel3->x(), Panel3->y() + 1);

    // The player wins by lasting: from 46, 23 shrinks bring the width to 0, which takes 23 * 31 =
    // 713 ticks, about 36 seconds at 50 ms. By then the ceiling has come down from 5 to 51.
    if (PaddleWidth < 2) {
        GameState& s = game.state;
        s.EmocTimer = 0;
        game.sound(QStringLiteral("ok_hack.wav"));
        endGame(50, QStringLiteral("Ееес! Вы выиграли !"), 17, QStringLiteral("И ваше настроение улучшилось"));
        // A mood that is already the best cannot rise, so the win gives a one in four chance of
        // two bonus points instead.
        if (s.Emoc == mood::Excellent) {
            if (Random(4) == 2) s.Bonus = add32(s.Bonus, 2);
        } else {
            s.Emoc = moodRaised(s.Emoc);
        }
        // Without this return the ball would move once more and could turn the win into a loss.
        return;
    }
    // Applies the shrunken width, and in a new game's first tick brings back the full 46.
    Panel2->resize(PaddleWidth, Panel2->height());

    if (Random(200) == 3) BallStepX = neg32(BallStepX);  // a swerve now and then
    stepBall();

    // Each bounce turns one step round and moves on at once, off the wall.
    if (Label4->x() > kBallRightWall) {
        BallStepX = neg32(BallSpeed);
        stepBall();
        game.sound(kClick);
    }
    if (Label4->x() < kBallLeftWall) {
        BallStepX = BallSpeed;
        stepBall();
        game.sound(kClick);
    }
    if (Label4->y() < Panel3->y() + 1) {
        BallStepY = BallSpeed;
        stepBall();
        game.sound(kClick);
    }
    // The floor comes before the paddle: past it the ball is lost, paddle or not.
    if (Label4->y() > kFloor && BallStepY == BallSpeed) {
        // Turning the ball upward also makes the paddle test below fail, so a lost ball is not
        // caught after the game has ended.
        BallStepY = neg32(BallSpeed);
        stepBall();
        game.platform.beep();
        endGame(50, QStringLiteral("Опс, вы проиграли !"), 20, QStringLiteral("Попробуйте еще раз сыграть"));
    }
    // The ball counts as caught when it overlaps the paddle by a few pixels: with the paddle at 50
    // and 46 wide, a ball's left edge from 42 to 90 bounces. A rising ball is ignored, so one hit
    // cannot count twice.
    if (Label4->y() > kPaddleTop && Label4->x() > Panel2->x() - 9 && Label4->x() < Panel2->x() + PaddleWidth - 5 &&
        BallStepY == BallSpeed) {
        BallStepY = neg32(BallSpeed);
        stepBall();
        game.sound(kClick);
    }
}

}  // namespace bp
