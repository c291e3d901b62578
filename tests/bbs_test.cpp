// The bulletin-board screen: the own board, the call with its refusals and
// its terminal show in virtual time, and what the player does on the board:
// messages, uploads that raise the board status, downloads.
#include "screens/bbs.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/main_window.h"
#include "testkit/test_game.h"
#include "widgets/gauge.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace bp {
namespace {

constexpr long long kTick = 100;                  // the dial show's tick
// The pace draw has 40 answers and a 10 gives 40 ms a percent, so the slowest pace is 39 + 30 = 69
// ms. With the first second that makes 7900 ms, enough to finish a transfer at whatever pace was
// drawn.
constexpr long long kTransfer = 1000 + 100 * 69;  // the longest transfer, its first tick included

const QString kBoardDown =
    QStringLiteral("BBS временно не работает, в связи с генеральной чисткой барахла из каталога Upload");
const QString kNoDialTone = QStringLiteral("Нет тонового сигнала в телефонной линии, попробуйте сконнектиться еще раз");
const QString kCutOff = QStringLiteral("За неуплату телефонных счетов, вам отключили телефон");
const QString kFriendly = QStringLiteral("Хороший денек для коннекта, не так ли ?");
const QString kQuestion = QStringLiteral("Что вы хотите сделать на BBS ?");

// Runs the screen inside a whole game with scripted draws and a clock that moves when a test
// advances it. open() nests the test's script inside the modal dialog, goOnline() dials from
// there, and call() joins the two. GoogleTest builds a new fixture for each test, but within one
// test the state and the widgets carry over from one opening to the next.
class Bbs : public ::testing::Test {
protected:
    // Must stay declared before f and s: members are initialised in declaration order, and both
    // references are taken from this object.
    TestGame t;
    TForm7& f = *t.game.form7;
    GameState& s = t.state;

    // The offer search that start-up runs unseen makes its one draw after
    // six seconds: over before a test scripts the board's draws.
    void SetUp() override { t.advance(6000); }

    void equip(const QString& modem = modem::Bps36600)
    {
        s.Computer = cpu::Pentium100;
        s.Memory = ram::Mb8;
        s.HDD = hdd::Gb2_1;
        s.Modem = modem;
    }

    // Opens the screen from the main window, as the player does, and runs
    // `script` while it is on screen; leaves through "Hangup" or "Вернуться"
    // if the script left it open.
    void open(const std::function<void()>& script)
    {
        // The handler has to be registered before the click, because the click shows the dialog
        // modally and returns after it has closed. The script therefore runs in the middle of
        // Panel12Click().
        t.expectModal(QStringLiteral("Form7"), [this, script](QDialog& d) {
            script();
            if (!d.isVisible()) return;
            // Panel2 is hidden on the idle screen and shown during a call, so it tells which way
            // out applies: Button3 when idle, Button4 to hang up. Button4 is disabled during a
            // transfer, so a script that starts one has to advance the clock past its end.
            QPushButton* out = f.Panel2->isHidden() ? f.Button3 : f.Button4;
            ASSERT_TRUE(out->isEnabled()) << "the script left a transfer running";
            out->click();
            EXPECT_FALSE(d.isVisible());
        });
        t.form1.Panel12Click();
    }

    // Dials with nothing queued (no refusal, a free line) and waits until on the board.
    void goOnline()
    {
        // An unqueued draw answers its highest value, such as 3 for Random(4). That misses the
        // refusals, puts the connect tick at 50 + 59 = 109 when the spread is 60, and finds the
        // line free at tick 40, so the connection comes at tick 55.
        f.Button2->click();
        t.advance(55 * kTick);
        ASSERT_FALSE(f.Panel3->isHidden()) << "not connected";
    }

    // One call: on the board, `script`, hang up.
    void call(const std::function<void()>& script)
    {
        open([&] {
            goOnline();
            script();
        });
    }

    // The draws' sizes since the last clear.
    std::vector<std::int32_t> drawsSince() const { return t.random.asked; }
};

// ------------------------------------------------------------ the screen

TEST_F(Bbs, OpensIdleWithTheHintForTheHardware)
{
    EXPECT_EQ(f.BorderIcons(), int(biMinimize));
    EXPECT_EQ(f.size(), QSize(288, 193));
    open([&] {
        EXPECT_EQ(f.Caption(), QStringLiteral("Работа с BBS"));
        EXPECT_TRUE(f.Panel2->isHidden());
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("My_BBS"));
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Для работы вам нужен комп,"));
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("память, винчестер и модем"));
    });
    equip();
    open([&] {
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Можно звонить на BBS"));
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("или создать свою"));
    });
    EXPECT_EQ(t.platform.modalsShown, QStringList({"Form7", "Form7"}));
}

TEST_F(Bbs, WithoutAnyOfTheFourPartsNeitherButtonDoesAnything)
{
    // equip() refills the four parts on each pass before one is taken out, so a single missing
    // part is tested at a time and not a growing set.
    for (QString GameState::*slot : {&GameState::Computer, &GameState::Memory, &GameState::HDD, &GameState::Modem}) {
        equip();
        s.*slot = kNone;
        t.media.sounds.clear();
        const int draws = t.random.draws;
        open([&] {
            f.Button1->click();
            f.Button2->click();
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(f.Panel2->isHidden());
            EXPECT_FALSE(f.Timer1->Enabled());
        });
        EXPECT_EQ(s.BBS, kNone);
        EXPECT_EQ(s.Bonus, 0);
        EXPECT_EQ(t.random.draws, draws);
        EXPECT_FALSE(t.media.sounds.contains(QStringLiteral("yes.wav")));
    }
}

// ------------------------------------------------------------ the own board

TEST_F(Bbs, CreatingAndDemolishingTheOwnBoardCostsOnePointNet)
{
    equip();
    open([&] {
        f.Edit1->setText(QStringLiteral("Лохматый Модем"));
        f.Button1->click();
        EXPECT_EQ(s.BBS, QStringLiteral("Лохматый Модем"));
        EXPECT_EQ(t.form1.Lab_BBS->Caption(), QStringLiteral("Лохматый Модем"));
        // Creating pays 2 and demolishing takes 3, so the bonus goes 0, 2, -1.
        EXPECT_EQ(s.Bonus, 2);
        EXPECT_EQ(f.Button1->text(), QStringLiteral("Снести BBS"));
        EXPECT_FALSE(f.Edit1->isEnabled());
        EXPECT_EQ(f.Edit1->palette().color(QPalette::Base), kGrey);
        EXPECT_EQ(t.media.sounds.back(), QStringLiteral("yes.wav"));
    });
    // The board lasts across openings.
    open([&] {
        EXPECT_EQ(f.Button1->text(), QStringLiteral("Снести BBS"));
        t.media.sounds.clear();
        f.Button1->click();
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("yes.wav")});
    });
    EXPECT_EQ(s.BBS, kNone);
    EXPECT_EQ(t.form1.Lab_BBS->Caption(), kNone);
    EXPECT_EQ(s.Bonus, -1);
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Создать свою"));
    EXPECT_TRUE(f.Edit1->isEnabled());
    EXPECT_EQ(f.Edit1->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(Bbs, AnEmptyNameIsTheBoardsName)
{
    equip();
    s.SoundOn = 0;
    open([&] {
        f.Edit1->clear();
        f.Button1->click();
    });
    // The empty string differs from kNone, so it counts as a board and the button offers to
    // demolish it. With SoundOn at 0 the yes.wav is left out.
    EXPECT_EQ(s.BBS, QString());
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Снести BBS"));
    EXPECT_FALSE(t.media.sounds.contains(QStringLiteral("yes.wav")));
}

// A board named "Пока нет" would be no board: every click would create it
// again for 2 more points. The click does nothing at all; a name merely like
// it is a name.
TEST_F(Bbs, ANameThatReadsNoBoardCreatesNothing)
{
    equip();
    s.SoundOn = 1;
    open([&] {
        f.Edit1->setText(kNone);
        t.media.clear();
        // Two clicks tell doing nothing apart from creating and demolishing: that pair would also
        // end at kNone, but with the bonus at -1 instead of 0.
        for (int click = 0; click < 2; ++click) f.Button1->click();
        EXPECT_EQ(s.BBS, kNone);
        EXPECT_EQ(s.Bonus, 0);
        EXPECT_EQ(f.Button1->text(), QStringLiteral("Создать свою"));
        EXPECT_TRUE(f.Edit1->isEnabled());
        EXPECT_TRUE(t.media.sounds.isEmpty());

        // The comparison with the reserved name is case-sensitive, so a small first letter makes
        // an ordinary name that earns 2 points and loses 3 when demolished.
        f.Edit1->setText(QStringLiteral("пока нет"));
        f.Button1->click();
        EXPECT_EQ(s.BBS, QStringLiteral("пока нет"));
        EXPECT_EQ(t.form1.Lab_BBS->Caption(), QStringLiteral("пока нет"));
        EXPECT_EQ(s.Bonus, 2);
        f.Button1->click();
        EXPECT_EQ(s.Bonus, -1);
    });
}

TEST_F(Bbs, AVirusThatDestroysTheBoardFreesTheNameBox)
{
    equip();
    open([&] { f.Button1->click(); });
    // What the virus dialog does to the board.
    s.BBS = kNone;
    f.boardDestroyed();
    EXPECT_TRUE(f.Edit1->isEnabled());
    EXPECT_EQ(f.Edit1->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(f.Button1->text(), QStringLiteral("Создать свою"));
    open([&] { f.Button1->click(); });
    EXPECT_EQ(s.BBS, QStringLiteral("My_BBS"));
    // Two creations at 2 points; boardDestroyed() itself takes nothing, unlike demolishing, which
    // takes 3.
    EXPECT_EQ(s.Bonus, 4);
}

// ------------------------------------------------------------ the call

TEST_F(Bbs, TheCallsRefusalsComeInTheirOrder)
{
    // One row scripts the draws of a single click on the dial button. The sizes are asked in the
    // order 10, 20, 25, 40: a 2, a 15 and a 7 in the first three refuse the call, the 7 also
    // closing the screen, while a 30 in the fourth shows a friendly message and dials all the
    // same.
    struct Case {
        std::vector<std::int32_t> draws;
        QString message;  // empty: none
        bool closes;
        bool calls;
    };
    const Case cases[] = {
        {{2}, kBoardDown, false, false},        {{0, 15}, kNoDialTone, false, false},
        {{0, 0, 7}, kCutOff, true, false},      {{0, 0, 0, 30}, kFriendly, false, true},
        {{0, 0, 0, 0}, QString(), false, true},
    };
    equip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws.size());
        t.platform.messageBoxesShown.clear();
        t.random.asked.clear();
        for (std::int32_t v : c.draws) t.random.queue(v);
        if (!c.message.isEmpty()) t.platform.answerMessageBox(MessageResult::Ok);
        open([&] {
            f.Button2->click();
            EXPECT_EQ(f.isVisible(), !c.closes);
            EXPECT_EQ(f.Panel2->isHidden(), !c.calls);
            EXPECT_EQ(f.Timer1->Enabled(), c.calls);
            if (c.calls) {
                EXPECT_EQ(f.Caption(), QStringLiteral("Звоним на BBS"));
            }
        });
        EXPECT_EQ(t.platform.messageBoxesShown, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        const std::vector<std::int32_t> all = {10, 20, 25, 40, 60};
        // A refusal ends the drawing at once, so the third row asks 10, 20, 25 and no more. A call
        // asks five sizes with or without the friendly message; the fifth, 60, is for the connect
        // tick.
        EXPECT_EQ(drawsSince(), std::vector<std::int32_t>(all.begin(), all.begin() + (c.calls ? 5 : c.draws.size())));
        EXPECT_FALSE(f.Timer1->Enabled());
    }
}

TEST_F(Bbs, TheDialShowTypesTheNumberAndAFreeLineConnectsAtTick55)
{
    equip();
    open([&] {
        f.Button2->click();
        const long long start = t.platform.now();
        // Advances to an absolute tick counted from the click, so a tick can be named directly: at
        // tick 4, tickTo(5) advances 100 ms. The ticks asked for must not go down, since the
        // virtual clock runs forward.
        const auto tickTo = [&](int tick) { t.advance(start + tick * kTick - t.platform.now()); };
        tickTo(4);
        EXPECT_TRUE(f.Label3->isHidden());
        tickTo(5);
        EXPECT_FALSE(f.Label3->isHidden());
        EXPECT_EQ(f.Label3->Caption(), QStringLiteral("ATZ OK"));
        tickTo(19);
        EXPECT_TRUE(f.Label4->isHidden());
        tickTo(20);
        EXPECT_FALSE(f.Label4->isHidden());
        const QString number = TForm7::kPhoneNumber;
        ASSERT_EQ(number.size(), 8);
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d-\\d\\d-\\d\\d$")).match(number).hasMatch());
        // One character is typed per tick, the dashes included: tick 21 shows one, tick 24 shows
        // four and tick 28 the full eight.
        for (int tick = 21; tick <= 28; ++tick) {
            tickTo(tick);
            EXPECT_EQ(f.Label4->Caption(), QStringLiteral("ATDT ") + number.left(tick - 20));
        }
        tickTo(29);
        EXPECT_TRUE(f.Label5->isHidden());
        tickTo(30);
        EXPECT_FALSE(f.Label5->isHidden());
        EXPECT_EQ(f.Label4->Caption(), QStringLiteral("ATDT ") + number);
        t.media.sounds.clear();
        // Noted before the line is decided. By tick 40 the generator has been reseeded once more
        // and has drawn from 3; nothing is queued, so the answer is 2, a free line.
        const int reseeds = t.random.reseeds;
        tickTo(40);
        EXPECT_EQ(t.random.reseeds, reseeds + 1);
        EXPECT_EQ(t.random.asked.back(), 3);
        EXPECT_EQ(f.Label6->Caption(), QStringLiteral("Conecting"));
        EXPECT_FALSE(f.Label6->isHidden());
        EXPECT_EQ(f.Caption(), QStringLiteral("Соединяемся..."));
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});
        tickTo(54);
        EXPECT_TRUE(f.Panel3->isHidden());
        tickTo(55);
        EXPECT_EQ(f.Caption(), QStringLiteral("Уже на BBS"));
        EXPECT_TRUE(f.Label3->isHidden() && f.Label4->isHidden() && f.Label5->isHidden());
        EXPECT_EQ(f.Label6->Caption(), QString());
        for (QWidget* w : std::initializer_list<QWidget*>{f.Button5, f.Button6, f.Button7, f.Label8, f.Label9,
                                                          f.Label10, f.Label11, f.Panel3, f.Gauge1})
            EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_EQ(f.Label8->Caption(), kQuestion);
        EXPECT_EQ(f.Panel3->Caption(), QStringLiteral("Вас приветствует KervBBS !"));
        EXPECT_TRUE(f.Button4->isEnabled());
    });
    // Hanging up leaves the screen and puts the terminal back.
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.Caption(), QStringLiteral("Работа с BBS"));
    EXPECT_TRUE(f.Panel2->isHidden());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_EQ(f.BBSDialTicks, 0);
    EXPECT_EQ(f.Label4->Caption(), QStringLiteral("ATDT"));
    EXPECT_TRUE(f.Label8->isHidden() && f.Gauge1->isHidden() && f.Panel3->isHidden());
}

TEST_F(Bbs, ABusyLineBlinksUntilItsConnectTick)
{
    equip();
    s.Hour = 22;
    open([&] {
        // Four zeros pass the refusals, a 20 out of the 90 for this hour gives 50 + 20 = 70, and
        // the final 0 answers the Random(3) of tick 40, which means busy.
        t.random.queue({0, 0, 0, 0, 20, 0});  // connect tick 70; at tick 40 the line is busy
        f.Button2->click();
        EXPECT_EQ(t.random.asked.back(), 90);
        EXPECT_EQ(f.BBSConnectTick, 70);
        const long long start = t.platform.now();
        const auto tickTo = [&](int tick) { t.advance(start + tick * kTick - t.platform.now()); };
        t.media.sounds.clear();
        tickTo(40);
        EXPECT_EQ(f.Label6->Caption(), QStringLiteral("Busy"));
        EXPECT_EQ(f.Caption(), QStringLiteral("Занято, но можно немного подождать"));
        std::vector<bool> shown;
        // The label is toggled on each of these ticks, so the even ones are dark and the odd ones
        // lit. The first tickTo(40) advances by nothing.
        for (int tick = 40; tick <= 44; ++tick) {
            tickTo(tick);
            shown.push_back(!f.Label6->isHidden());
        }
        // Shown and then toggled within tick 40 itself: it goes dark at once.
        EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, false}));
        // Tick 55 has passed without a connection: a busy line waits for its drawn tick, and the
        // click.wav that a free line plays by tick 40 is held back until then.
        tickTo(69);
        EXPECT_EQ(f.Label6->Caption(), QStringLiteral("Busy"));
        EXPECT_TRUE(f.Panel3->isHidden());
        EXPECT_TRUE(t.media.sounds.isEmpty());
        tickTo(70);
        EXPECT_EQ(f.Caption(), QStringLiteral("Уже на BBS"));
        EXPECT_EQ(f.Label6->Caption(), QString());
        EXPECT_FALSE(f.Panel3->isHidden());
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});
    });
    // The next call starts with the line's label shown again.
    EXPECT_FALSE(f.Label6->isHidden());
}

TEST_F(Bbs, TheConnectTickIsDrawnByTheHourAndAnEarlyOneConnectsAFreeLineSooner)
{
    // The rows give the first and the last hour of five bands of the day, so a band shifted by an
    // hour fails.
    struct Case {
        Integer hour;
        std::int32_t spread;
    };
    const Case cases[] = {{0, 60},  {2, 60},  {3, 10},  {7, 10},  {8, 40},
                          {15, 40}, {16, 50}, {19, 50}, {20, 90}, {23, 90}};
    equip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hour);
        s.Hour = c.hour;
        open([&] {
            // The highest answer is one below the spread, so the connect tick is 50 + spread - 1:
            // 59 at hour 3, 139 at hour 20. Each pass hangs up before the clock moves, so the draw
            // for a free or busy line is not reached.
            t.random.queue({0, 0, 0, 0, c.spread - 1});
            f.Button2->click();
            EXPECT_EQ(t.random.asked.back(), c.spread);
            EXPECT_EQ(f.BBSConnectTick, 49 + c.spread);
        });
    }
    s.Hour = 3;
    open([&] {
        // 50 + 2 = 52 comes before the usual 55, so the free line connects three ticks sooner; 51
        // ticks are not enough and one more is.
        t.random.queue({0, 0, 0, 0, 2});
        f.Button2->click();
        t.advance(51 * kTick);
        EXPECT_TRUE(f.Panel3->isHidden());
        t.advance(kTick);
        EXPECT_FALSE(f.Panel3->isHidden());
    });
}

TEST_F(Bbs, ADialogOverTheCallDoesNotRestartTheScreen)
{
    equip();
    s.Soft = 10;
    call([&] {
        f.Button6->click();
        // With nothing queued the pace is the slowest, 69 ms, so about 20 of the 100 steps are
        // done and the transfer is still running when the other dialog opens.
        t.advance(1000 + 20 * 69);
        const int progress = f.Gauge1->Progress();
        ASSERT_GT(progress, 0);
        t.expectModalClosed(QStringLiteral("Form2"));
        // Runs another modal dialog on top and closes it again. If the screen's opening code ran
        // once more on return, the transfer mode would be reset and the upload lost.
        t.platform.runModal(*t.game.screen(2));
        EXPECT_EQ(f.Gauge1->Progress(), progress);
        EXPECT_TRUE(f.Timer2->Enabled());
        EXPECT_EQ(f.BBSTransferMode, 1);
        t.advance(kTransfer);
        EXPECT_EQ(s.Uploaded, 2);  // 36600: Random(3) answered 2
    });
}

TEST_F(Bbs, TheKeyboardCannotReachTheIdleControlsDuringACall)
{
    // Tab presses as the player gives them; the controls the focus visits.
    const auto tabThrough = [&](int presses) {
        QStringList reached;
        for (int k = 0; k < presses; ++k) {
            QWidget* focus = f.focusWidget();
            if (!focus) break;
            // sendEvent() delivers the key before it returns, so the focus has already moved when
            // it is read again and the next press goes to the new control.
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(focus, &tab);
            if (f.focusWidget()) reached << f.focusWidget()->objectName();
        }
        return reached;
    };
    equip();
    s.Soft = 5;
    call([&] {
        EXPECT_EQ(f.focusWidget(), f.Button4);
        // Starting the upload disables Button4, which holds the focus at that moment, so the focus
        // has to find another control within Panel2.
        f.Button6->click();  // during a transfer, too
        for (const QString& name : tabThrough(12)) {
            QWidget* w = f.findChild<QWidget*>(name);
            EXPECT_TRUE(w && f.Panel2->isAncestorOf(w)) << name.toStdString();
        }
        // Lets the upload end, because open() leaves through Button4, which stays disabled until
        // then.
        t.advance(kTransfer);
    });
    // The idle screen's own controls are reachable again.
    open([&] {
        f.Button2->setFocus();
        const QStringList reached = tabThrough(6);
        EXPECT_TRUE(reached.contains(QStringLiteral("Button3"))) << reached.join(' ').toStdString();
    });
}

// ------------------------------------------------------------ on the board

TEST_F(Bbs, ReadingTheMessagesPaysAtTheThirdEighthTwentiethThirtiethAndFortiethTime)
{
    equip();
    std::map<Integer, Integer> pointsAt;
    Integer timesRead = 0;
    const auto read = [&](int times) {
        for (int k = 0; k < times; ++k) {
            // Set to a value other than zero before each click, so that the reset to 0 is seen to
            // come from the click.
            s.EmocTimer = 5;
            const Integer before = s.Bonus;
            f.Button5->click();
            ++timesRead;
            EXPECT_EQ(s.EmocTimer, 0);
            if (s.Bonus != before) pointsAt[timesRead] = s.Bonus - before;
        }
    };
    // The count runs on across calls: 3 and 8 fall in the first call, 20 and 30 in the second
    // (reads 11 to 35) and 40 in the third. The points add up to 1 + 3 + 4 + 6 + 4 = 18.
    call([&] { read(10); });
    call([&] { read(25); });
    call([&] { read(6); });
    EXPECT_EQ(f.BBSMessagesRead, 41);
    EXPECT_EQ(pointsAt, (std::map<Integer, Integer>{{3, 1}, {8, 3}, {20, 4}, {30, 6}, {40, 4}}));
    EXPECT_EQ(s.Bonus, 18);
    call([&] {
        t.random.queue(0);
        f.Button5->click();
        EXPECT_EQ(t.random.asked.back(), 8);
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Пока нет сообщений"));
        EXPECT_EQ(f.Label8->x(), 75);
        t.random.queue(7);
        f.Button5->click();
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Откуда скачать Win98?"));
    });
}

TEST_F(Bbs, TransfersMoveMegabytesByTheModemAndAtLeastOne)
{
    // One transfer on one modem: range is the size of the amount draw, or 0 for 19200, which moves
    // 1 megabyte without drawing. The amount is the drawn number itself, raised to 1 when 0 comes
    // up.
    struct Case {
        QString modem;
        bool upload;
        std::int32_t range;  // 0: no draw
        std::int32_t drawn;
        Integer amount;
    };
    const Case cases[] = {
        {modem::Bps19200, false, 0, 0, 1},    {modem::Bps19200, true, 0, 0, 1},  {modem::Bps36600, false, 4, 0, 1},
        {modem::Bps36600, false, 4, 3, 3},    {modem::Bps36600, true, 3, 2, 2},  {modem::Bps115200, false, 8, 7, 7},
        {modem::Bps115200, true, 6, 0, 1},    {modem::Bps115200, true, 6, 5, 5}, {modem::Mbps2_048, false, 16, 15, 15},
        {modem::Mbps2_048, true, 12, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modem.toStdString() + (c.upload ? " up" : " down"));
        equip(c.modem);
        s.Soft = 500;  // plenty: no upload is cut, no download earns points
        const Integer soft = s.Soft, uploaded = s.Uploaded;
        call([&] {
            t.random.asked.clear();
            t.random.queue(10);  // the transfer's pace
            // Queued in the order in which the draws are asked: pace, amount, kind. A 19200 modem
            // asks for no amount, and a number queued for it would be taken by the kind draw
            // instead.
            if (c.range) t.random.queue(c.drawn);
            if (!c.upload) t.random.queue(0);  // software, not an antivirus
            (c.upload ? f.Button6 : f.Button7)->click();
            t.advance(kTransfer);
            EXPECT_EQ(f.Gauge1->Progress(), 100);
            std::vector<std::int32_t> draws{40};
            if (c.range) draws.push_back(c.range);
            if (!c.upload) draws.push_back(4);
            EXPECT_EQ(drawsSince(), draws);
            if (c.upload) {
                EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Вы закачали %1 мегабайт софта на BBS").arg(c.amount));
                EXPECT_EQ(f.Label8->x(), 16);
            } else {
                EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Вы скачали %1 мегабайт полезного софта").arg(c.amount));
                EXPECT_EQ(f.Label8->x(), 11);
            }
        });
        EXPECT_EQ(s.Uploaded - uploaded, c.upload ? c.amount : 0);
        EXPECT_EQ(s.Soft - soft, c.upload ? 0 : c.amount);  // an upload keeps the software
        if (!c.upload) {
            // Downloaded takes over the new total of Soft, here above 500, and is not a sum of the
            // amounts.
            EXPECT_EQ(s.Downloaded, s.Soft);
        }
    }
}

// "Забрали" is the software collected in all once the download is in, not
// the megabytes taken from the board over the calls.
TEST_F(Bbs, ADownloadShowsTheSoftwareCollectedInAll)
{
    equip();
    s.Soft = 50;
    // A starting value that differs from Soft shows that the field is overwritten: it ends at 50 +
    // 3 = 53 and not at 5 + 3 = 8.
    s.Downloaded = 5;
    call([&] {
        t.random.queue({10, 3, 0, 2});  // pace, 3 megabytes, software, 2 points
        f.Button7->click();
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Скачиваем софт с BBS..."));
        EXPECT_EQ(f.Label8->x(), 68);
        EXPECT_EQ(f.BBSTransferMode, 2);
        EXPECT_EQ(f.BBSTransferInterval, 40);
        t.advance(kTransfer);
        EXPECT_EQ(f.BBSTransferMode, 0);
        EXPECT_EQ(f.Label10->Caption(), QStringLiteral("Забрали: 53Mb"));
    });
    EXPECT_EQ(s.Soft, 53);
    EXPECT_EQ(s.Downloaded, 53);
    EXPECT_EQ(t.form1.Lab_Soft->Caption(), QStringLiteral("53Mb"));
    EXPECT_EQ(s.Bonus, 2);
    // From 120 megabytes on a download earns nothing.
    s.Soft = 118;
    call([&] {
        t.random.asked.clear();
        // The limit is tested on the total after the download: 118 is still below 120, but 118 + 3
        // = 121 is not, so no fourth number is drawn for points.
        t.random.queue({10, 3, 0});
        f.Button7->click();
        t.advance(kTransfer);
        EXPECT_EQ(drawsSince(), (std::vector<std::int32_t>{40, 4, 4}));
    });
    EXPECT_EQ(s.Soft, 121);
    EXPECT_EQ(s.Downloaded, 121);
    EXPECT_EQ(s.Bonus, 2);
}

TEST_F(Bbs, NowAndThenADownloadIsAFreshAntivirusNamedByTheDate)
{
    equip();
    s.Day = 5;
    s.Month = 3;
    s.Year = 1998;
    s.Soft = 7;
    call([&] {
        // A kind draw of 1 brings the antivirus. The 2 megabytes drawn before it are dropped: Soft
        // stays at 7 and Downloaded at 0, while the bonus rises by 3.
        t.random.queue({10, 2, 1});
        f.Button7->click();
        t.advance(kTransfer);
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Вы скачали свежий антивирус !"));
        EXPECT_EQ(f.Label8->x(), 46);
    });
    EXPECT_EQ(s.Anti_Virus, QStringLiteral("5.3.1998"));
    EXPECT_EQ(t.form1.Lab_Anti_Virus->Caption(), QStringLiteral("5.3.1998"));
    EXPECT_EQ(s.Bonus, 3);
    EXPECT_EQ(s.Soft, 7);
    EXPECT_EQ(s.Downloaded, 0);

    // The hackers' own antivirus is never replaced: the same draw brings software.
    s.Anti_Virus = kHackerAntivirus;
    call([&] {
        // A fourth number is needed this time, since the 1 now falls through to software and its
        // points are drawn: 2 megabytes make 7 + 2 = 9, and the 0 leaves the bonus at 3.
        t.random.queue({10, 2, 1, 0});
        f.Button7->click();
        t.advance(kTransfer);
    });
    EXPECT_EQ(s.Anti_Virus, kHackerAntivirus);
    EXPECT_EQ(s.Soft, 9);
    EXPECT_EQ(s.Bonus, 3);
}

TEST_F(Bbs, AnUploadIsCutToTheSoftwareThePlayerHas)
{
    equip(modem::Mbps2_048);
    s.Soft = 0;
    call([&] {
        t.random.asked.clear();
        // With no software the click ends before a draw or a timer, and Button6 stays enabled
        // because the call's one upload has not been used.
        f.Button6->click();
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Дык нет у вас софта - закачивать нечего"));
        EXPECT_EQ(f.Label8->x(), 15);
        EXPECT_FALSE(f.Timer2->Enabled());
        EXPECT_TRUE(f.Button6->isEnabled());
        EXPECT_TRUE(drawsSince().empty());
    });
    s.Soft = 2;
    call([&] {
        // The modem would move 5 megabytes, but the player has 2, so 2 are credited. The software
        // itself is kept.
        t.random.queue({10, 5});
        f.Button6->click();
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Закачиваем софт на BBS..."));
        t.advance(kTransfer);
        EXPECT_EQ(f.Label8->Caption(), QStringLiteral("Вы закачали 2 мегабайт софта на BBS"));
        EXPECT_EQ(f.Label9->Caption(), QStringLiteral("Закачали: 2Mb"));
    });
    EXPECT_EQ(s.Uploaded, 2);
    EXPECT_EQ(s.Soft, 2);
}

TEST_F(Bbs, TheBoardStatusPointsArePaidOnceEachAcrossCalls)
{
    equip(modem::Mbps2_048);
    s.Soft = 100;
    struct Step {
        std::int32_t drawn;
        QString status;
        Integer points;
    };
    // The status follows the running total of Uploaded: 6 is low, 6 + 1 = 7 average, 10 still
    // average, 11 high and 15 high. The points come on the step that first reaches a status, 5 and
    // then 10, and the steps that stay within it pay nothing.
    const Step steps[] = {
        {6, board::Low, 0}, {1, board::Average, 5}, {3, board::Average, 0}, {1, board::High, 10}, {4, board::High, 0},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.drawn);
        const Integer before = s.Bonus;
        call([&] {
            t.random.queue({10, step.drawn});
            f.Button6->click();
            t.advance(kTransfer);
            EXPECT_EQ(f.Label11->Caption(), QStringLiteral("Ваш статус: ") + step.status);
        });
        EXPECT_EQ(s.BBSStatus, step.status);
        EXPECT_EQ(s.Bonus - before, step.points);
    }
    EXPECT_EQ(s.Uploaded, 15);
    EXPECT_FALSE(f.BBSMidBonusDue);
    EXPECT_FALSE(f.BBSHighBonusDue);
}

TEST_F(Bbs, OneTransferAtATimeOneOfEachPerCallAndNoHangingUpMeanwhile)
{
    equip();
    s.Soft = 10;
    call([&] {
        t.random.queue(10);
        f.Button7->click();
        EXPECT_FALSE(f.Button4->isEnabled());
        EXPECT_FALSE(f.Button7->isEnabled());
        // Before the first percent and halfway: the other button is ignored.
        for (long long wait : {500LL, 1000LL + 40 * 40}) {
            t.advance(wait);
            t.random.asked.clear();
            f.Button6->click();
            EXPECT_TRUE(drawsSince().empty());
            EXPECT_EQ(f.BBSTransferMode, 2);
            EXPECT_TRUE(f.Button6->isEnabled());
            EXPECT_FALSE(f.Button4->isEnabled());
        }
        t.advance(kTransfer);
        EXPECT_EQ(s.Downloaded, 13);  // 36600: Random(4) answered 3, on top of 10
        EXPECT_TRUE(f.Button4->isEnabled());
        EXPECT_FALSE(f.Button7->isEnabled());
        // The upload is still to be had in this call: the clicks ignored during the download did
        // not use it up.
        f.Button6->click();
        EXPECT_FALSE(f.Button6->isEnabled());
        EXPECT_FALSE(f.Button4->isEnabled());
        t.advance(kTransfer);
        EXPECT_FALSE(f.Button6->isEnabled());
        EXPECT_TRUE(f.Button4->isEnabled());
    });
    // The next call offers both again.
    call([&] {
        EXPECT_TRUE(f.Button6->isEnabled());
        EXPECT_TRUE(f.Button7->isEnabled());
        EXPECT_EQ(f.Gauge1->Progress(), 0);
    });
}

TEST_F(Bbs, ShowingTheScreenResetsTheTransferVariables)
{
    // Leftovers set by hand, different from the resting values 0 and 100, so that the opening has
    // to be what restores them.
    f.BBSTransferMode = 2;
    f.BBSTransferInterval = 55;
    open([&] {
        EXPECT_EQ(f.BBSTransferMode, 0);
        EXPECT_EQ(f.BBSTransferInterval, 100);
    });
    EXPECT_TRUE(f.BBSMidBonusDue);
    EXPECT_TRUE(f.BBSHighBonusDue);
    EXPECT_EQ(f.BBSMessagesRead, 0);
}

}  // namespace
}  // namespace bp
