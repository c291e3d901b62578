// The five information dialogs: the about box, the short note, the
// description, the animated information card and the welcome dialog.
#include "platform/timer.h"
#include "screens/about.h"
#include "screens/description.h"
#include "screens/game_info.h"
#include "screens/main_window.h"
#include "screens/short_note.h"
#include "screens/welcome.h"
#include "testkit/test_game.h"
#include "widgets/image.h"
#include "widgets/label.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace bp {
namespace {

// A left click in the middle of `w`, delivered as the window system would:
// to the widget itself, passing to its parents while nobody takes it.
void click(QWidget* w)
{
    // The point is the middle of the widget's current rectangle, so a widget that is still 0 by 0
    // would be clicked at its corner. That is why the tests click the card's frame only after some
    // ticks have given it a size.
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    // For a press the button also belongs to the set of buttons held down, while for the release
    // below that set is already empty, as Qt reports a real click. sendEvent returns after the
    // handlers have run, so a test can check the result on the very next line.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// Sends Escape to `w` itself, whether or not it has the focus. Qt offers a key that a widget
// ignores to its parents up to the window, so a press on an inner button or memo also tests that
// the key gets through to the dialog.
void pressEscape(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// gtest prints std::string but knows nothing of QString. The conversion yields UTF-8, so Russian
// names stay readable in a failure message.
std::string str(const QString& s)
{
    return s.toStdString();
}

// ------------------------------------------------------------ information card

constexpr long long kTick = 60;
constexpr long long kFirstTick = 1000;  // the timer's interval until its first tick

// Starts each test with the start-up animation finished: the first tick comes after 1000 ms and 44
// more at 60 ms make 45 ticks, or 3640 ms in all. The tests can then count ticks from the moment
// the card opens.
class InfoCard : public ::testing::Test {
protected:
    TestGame t;
    // Bound to a form reached through `t`, so `t` has to stay declared before it: members are
    // initialised in the order of their declaration.
    TForm14& card = *t.game.form14;

    InfoCard()
    {
        // The unseen run of start-up is over before the player can open the card.
        t.advance(kFirstTick + 44 * kTick);
    }

    // Asks isHidden() rather than isVisible(), because a child of a closed dialog is never
    // visible. This way the answer depends on the label's own flag and holds on an unseen card
    // too.
    bool labelsShown() const
    {
        for (Label* l :
             {card.Label1, card.Label2, card.Label3, card.Label4, card.Label5, card.Label6, card.Label7, card.Label8})
            if (l->isHidden()) return false;
        return true;
    }
    // Not the negation of labelsShown(): when some labels are shown and some hidden, both return
    // false, so a half-finished change fails whichever of the two a test expects.
    bool labelsHidden() const
    {
        for (Label* l :
             {card.Label1, card.Label2, card.Label3, card.Label4, card.Label5, card.Label6, card.Label7, card.Label8})
            if (!l->isHidden()) return false;
        return true;
    }
    // The state a showing must begin with: phase 1 with no steps done, a frame without size or
    // title, hidden labels and a running timer. The tests call it right after opening and again
    // after coming back from another dialog, before any time has passed.
    void expectEmptyFrame() const
    {
        EXPECT_EQ(card.SplashPhase, 1);
        EXPECT_EQ(card.SplashStep, 0);
        EXPECT_EQ(card.SplashWidth, 0.0);
        EXPECT_EQ(card.GroupBox1->size(), QSize(0, 0));
        EXPECT_EQ(card.GroupBox1->title(), QString());
        EXPECT_TRUE(labelsHidden());
        EXPECT_TRUE(card.Timer1->Enabled());
    }
    // Opens the card from the menu and runs `script` while it is on screen.
    void openCard(std::function<void()> script)
    {
        // The script has to be registered before the menu handler runs, since the handler opens
        // the card modally and the script plays inside that call. A script must close the card
        // itself; one that leaves it open is reported as a failure here.
        t.expectModal(QStringLiteral("Form14"), [script](QDialog& d) {
            script();
            if (d.isVisible()) ADD_FAILURE() << "the card is still open";
        });
        t.form1.N16Click();
    }
};

// Needs a game of its own, because the fixture has already let the start-up run of `t` go by. At
// 999 ms the frame is still empty, at 1000 ms the first tick draws it 12 by 7, and 44 further
// ticks bring it to the end with the timer off.
TEST_F(InfoCard, PlaysOnceUnseenAtStartUp)
{
    TestGame fresh;
    TForm14& c = *fresh.game.form14;
    EXPECT_FALSE(c.isVisible());
    EXPECT_EQ(c.BorderIcons(), 0);
    EXPECT_EQ(c.GroupBox1->size(), QSize(0, 0));
    EXPECT_TRUE(c.Timer1->Enabled());
    fresh.advance(kFirstTick - 1);
    EXPECT_EQ(c.GroupBox1->size(), QSize(0, 0));
    fresh.advance(1);
    EXPECT_EQ(c.GroupBox1->size(), QSize(12, 7));
    fresh.advance(44 * kTick);
    EXPECT_FALSE(c.Timer1->Enabled());
    EXPECT_EQ(c.GroupBox1->geometry(), QRect(6, 4, 296, 133));
    EXPECT_EQ(c.GroupBox1->title(), QStringLiteral("Информация об игре"));
    EXPECT_FALSE(c.Label8->isHidden());
}

// The height gains 7 pixels a tick and reaches 133 at tick 19. The width reaches 296 at tick 25,
// and the widths in the table fit n * 296 / 25 rounded: 18 ticks give 213.12, hence 213. From tick
// 26 the title gains one character a tick, so tick 36 holds 36 - 25 = 11 of them, the last a
// space. The eighteenth arrives at tick 43, the labels at tick 44, and tick 45 stops the timer.
TEST_F(InfoCard, AnimationFramesAtTheKeyTicks)
{
    // Forgets the sounds made so far, so that the check at the end sees just those of this one
    // showing.
    t.media.clear();
    struct Frame {
        int tick, width, height;
        QString title;
        int phase;
        bool labels, timer;
    };
    const QString full = QStringLiteral("Информация об игре");
    const std::vector<Frame> frames{
        {1, 12, 7, "", 1, false, true},
        {2, 24, 14, "", 1, false, true},
        {18, 213, 126, "", 1, false, true},
        {19, 225, 133, "", 1, false, true},
        {20, 237, 133, "", 1, false, true},
        {24, 284, 133, "", 1, false, true},
        {25, 296, 133, "", 1, false, true},
        {26, 296, 133, QStringLiteral("И"), 2, false, true},
        {27, 296, 133, QStringLiteral("Ин"), 2, false, true},
        {28, 296, 133, QStringLiteral("Инф"), 2, false, true},
        {36, 296, 133, QStringLiteral("Информация "), 2, false, true},
        {43, 296, 133, full, 2, false, true},
        {44, 296, 133, full, 3, true, true},
        {45, 296, 133, full, 3, true, false},
        {60, 296, 133, full, 3, true, false},
    };
    openCard([&] {
        expectEmptyFrame();
        EXPECT_EQ(card.Caption(), QStringLiteral("Nerovox: The Computer Game!"));
        int tick = 0;
        for (const Frame& f : frames) {
            // The table holds tick numbers counted from the opening, so time moves by the
            // difference to the previous row: from tick 2 to tick 18 it is 16 * 60 = 960 ms.
            t.advance((f.tick - tick) * kTick);
            tick = f.tick;
            SCOPED_TRACE(tick);
            EXPECT_EQ(card.GroupBox1->geometry(), QRect(6, 4, f.width, f.height));
            EXPECT_EQ(card.GroupBox1->title(), f.title);
            EXPECT_EQ(card.SplashPhase, f.phase);
            EXPECT_EQ(f.labels ? labelsShown() : labelsHidden(), true);
            EXPECT_EQ(card.Timer1->Enabled(), f.timer);
            EXPECT_EQ(card.Timer1->Interval(), 60);
        }
        click(card.Label5);
    });
    EXPECT_FALSE(card.isVisible());
    // One sound for the whole showing: neither the animation nor the closing click may add another
    // to the list.
    EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});
}

// The tick counts cover the stages in turn: 0 is the empty frame, 10 the growing one, 30 the title
// being typed, 44 the tick that shows the labels, and 50 the finished card with its timer stopped.
// A label cannot be a fair target before tick 44, as it is hidden until then.
TEST_F(InfoCard, AClickAnywhereClosesItAtAnyPointOfTheAnimation)
{
    struct Case {
        const char* where;
        int ticks;
    };
    for (const Case& c : {Case{"card", 0}, Case{"card", 10}, Case{"frame", 10}, Case{"frame", 30}, Case{"label", 44},
                          Case{"frame", 50}, Case{"card", 50}}) {
        SCOPED_TRACE(std::string(c.where) + " after " + std::to_string(c.ticks));
        openCard([&] {
            t.advance(c.ticks * kTick);
            // A fatal assertion inside a lambda leaves only the lambda, so the remaining cases
            // would still run.
            ASSERT_TRUE(card.isVisible());
            const std::string where = c.where;
            click(where == "card"    ? static_cast<QWidget*>(&card)
                  : where == "frame" ? static_cast<QWidget*>(card.GroupBox1)
                                     : card.Label1);
            EXPECT_FALSE(card.isVisible());
        });
    }
}

// The first showing is closed at tick 30, leaving 15 ticks to go. The 20 ticks that pass
// afterwards are more than enough to finish the run and stop the timer, so the second showing has
// to start the timer again as well as empty the frame.
TEST_F(InfoCard, EachShowingReplaysFromAnEmptyFrame)
{
    openCard([&] {
        t.advance(30 * kTick);
        EXPECT_EQ(card.GroupBox1->title(), QStringLiteral("Инфор"));
        click(&card);
    });
    // Closed mid-way, the animation runs on unseen.
    t.advance(20 * kTick);
    EXPECT_FALSE(card.Timer1->Enabled());
    openCard([&] {
        expectEmptyFrame();
        // One interval of 60 ms is enough for the first frame here; the long wait of 1000 ms
        // belongs to the start-up run alone.
        t.advance(kTick);
        EXPECT_EQ(card.GroupBox1->size(), QSize(12, 7));
        t.advance(44 * kTick);
        EXPECT_TRUE(labelsShown());
        EXPECT_FALSE(card.Timer1->Enabled());
        click(&card);
    });
}

// The two counts catch the card in different states: at 30 the title is half typed and the timer
// runs, at 50 everything is drawn and the timer is off. Either way the return must rewind the card
// to its empty frame and run all 45 ticks again.
TEST_F(InfoCard, ReturningToItAfterAnotherDialogRestartsTheAnimation)
{
    for (int ticks : {30, 50}) {
        SCOPED_TRACE(ticks);
        openCard([&] {
            t.advance(ticks * kTick);
            t.expectModalClosed(QStringLiteral("Form18"));
            // The welcome dialog runs modally inside the card's own script, so the card is still
            // open beneath it when this call returns.
            t.platform.runModal(*t.game.form18);
            expectEmptyFrame();
            t.advance(45 * kTick);
            EXPECT_TRUE(labelsShown());
            EXPECT_FALSE(card.Timer1->Enabled());
            click(card.GroupBox1);
        });
    }
}

// ------------------------------------------------------------ welcome dialog

TEST(WelcomeDialog, OkeyOrEscapeClosesItAndOnlyThenTheClockStarts)
{
    // Both ways out go through the same checks, each in a new game, because the clock of form1
    // stays on once the dialog has been left.
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Okey");
        TestGame t;
        TForm18& w = *t.game.form18;
        t.form1.Edit1->setText(QStringLiteral("Вася"));
        // Set inside the script and checked at the end; without it, a click that opened no dialog
        // would skip the checks in the script unnoticed.
        bool shown = false;
        t.expectModal(QStringLiteral("Form18"), [&](QDialog& d) {
            shown = true;
            EXPECT_EQ(&d, &w);
            EXPECT_EQ(w.Caption(), QStringLiteral("Добро пожаловать в игру Nerovox: TCG!"));
            EXPECT_FALSE(t.form1.Timer1->Enabled());
            if (escape)
                pressEscape(w.Button1);
            else
                w.Button1->click();
            EXPECT_FALSE(w.isVisible());
            // A plain QDialog answers Escape with Rejected. This dialog must report Accepted for
            // both the button and the key.
            EXPECT_EQ(w.result(), QDialog::Accepted);
        });
        t.form1.Button1->click();
        EXPECT_TRUE(shown);
        EXPECT_TRUE(t.form1.Timer1->Enabled());
    }
}

// The other test sends Escape to the button; here the dialog receives it directly, with no child
// to pass it on. The value returned by runModal must be Accepted as well.
TEST(WelcomeDialog, EscapeReachesItFromAnywhereInside)
{
    TestGame t;
    TForm18& w = *t.game.form18;
    t.expectModal(QStringLiteral("Form18"), [&](QDialog&) {
        pressEscape(&w);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(t.platform.runModal(w), QDialog::Accepted);
}

// Label2 serves as the counter-check, since clicking it must leave the caption alone. The second
// showing uses the same form object and expects the new caption at once, so opening the dialog
// must not reset it.
TEST(WelcomeDialog, PlayAndEnjoyChangesTheCaptionForGood)
{
    TestGame t;
    TForm18& w = *t.game.form18;
    t.expectModal(QStringLiteral("Form18"), [&](QDialog&) {
        click(w.Label2);
        EXPECT_EQ(w.Caption(), QStringLiteral("Добро пожаловать в игру Nerovox: TCG!"));
        click(w.Label1);
        EXPECT_EQ(w.Caption(), QStringLiteral("Как стать юным битоплавом!"));
        EXPECT_TRUE(w.isVisible());
        w.Button1->click();
    });
    t.platform.runModal(w);
    t.expectModal(QStringLiteral("Form18"), [&](QDialog&) {
        EXPECT_EQ(w.Caption(), QStringLiteral("Как стать юным битоплавом!"));
        w.Button1->click();
    });
    t.platform.runModal(w);
}

// ------------------------------------------------------------ about box

TEST(AboutBox, ClosesOnAClickAnywhereButThePicture)
{
    TestGame t;
    TForm2& a = *t.game.form2;
    EXPECT_EQ(a.Caption(), QStringLiteral("О программе   13.03.1999"));
    struct Case {
        QWidget* target;
        bool closes;
    };
    // The picture comes first as the one target that keeps the box open. The form itself and its
    // four labels stand for the places where a click closes it.
    for (const Case& c : {Case{a.Image1, false}, Case{&a, true}, Case{a.Label1, true}, Case{a.Label2, true},
                          Case{a.Label3, true}, Case{a.Label4, true}}) {
        SCOPED_TRACE(str(c.target->objectName()));
        // Cleared for each target, so the list checked after the showing holds the single
        // intro.wav of this opening.
        t.media.clear();
        t.expectModal(QStringLiteral("Form2"), [&](QDialog&) {
            click(c.target);
            EXPECT_EQ(a.isVisible(), !c.closes);
            // After a click on the picture the box is still open and this call ends the modal run.
            // For the other targets the box is closed already and the call must change nothing.
            a.Close();  // the close box
            EXPECT_FALSE(a.isVisible());
        });
        t.form1.N8Click();
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("intro.wav")});
    }
}

// ------------------------------------------------------------ short note and description

TEST(TextDialogs, MenuOpensThemAndCloseClosesThem)
{
    TestGame t;
    struct Case {
        QString name;
        DialogBase* dialog;
        QPlainTextEdit* memo;
        QPushButton* close;
        // A pointer to the menu handler of the main form, which lets one loop open different
        // dialogs the way the player does, with the sound that goes with it.
        void (TForm1::*open)();
    };
    for (const Case& c :
         {Case{"Form12", t.game.form12, t.game.form12->Memo1, t.game.form12->Button1, &TForm1::N10Click},
          Case{"Form13", t.game.form13, t.game.form13->Memo1, t.game.form13->Button1, &TForm1::N9Click}}) {
        SCOPED_TRACE(str(c.name));
        t.media.clear();
        t.expectModal(c.name, [&](QDialog&) {
            EXPECT_TRUE(c.memo->isReadOnly());
            // No text caret in a text nobody types into, but the keys still page through it.
            EXPECT_FALSE(c.memo->textInteractionFlags() & Qt::TextSelectableByKeyboard);
            QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
            QApplication::sendEvent(c.memo, &pageDown);
            // The text starts at the top, so a value above 0 shows that the key scrolled it. This
            // also needs the text to be longer than the memo.
            EXPECT_GT(c.memo->verticalScrollBar()->value(), 0);
            EXPECT_EQ(c.close->text(), QStringLiteral("Закрыть"));
            c.close->click();
            EXPECT_FALSE(c.dialog->isVisible());
        });
        (t.form1.*c.open)();
        EXPECT_EQ(t.media.sounds, QStringList{QStringLiteral("click.wav")});
    }
}

// ------------------------------------------------------------ Escape

// Escape leaves the dialogs that only inform the way their button or close box
// does, from wherever the focus is inside; the information card keeps a click
// as its only way out.
TEST(InfoDialogs, EscapeClosesTheAboutBoxAndTheTextsButNotTheCard)
{
    TestGame t;
    struct Case {
        QString name;
        DialogBase* dialog;
        QWidget* focus;
        void (TForm1::*open)();
        bool closes;
    };
    // Each of the two text dialogs appears twice, once with the focus in the memo and once on the
    // button, or once for the second: the memo handles keys of its own, and Escape has to get past
    // it.
    for (const Case& c : {Case{"Form2", t.game.form2, t.game.form2, &TForm1::N8Click, true},
                          Case{"Form12", t.game.form12, t.game.form12->Memo1, &TForm1::N10Click, true},
                          Case{"Form12", t.game.form12, t.game.form12->Button1, &TForm1::N10Click, true},
                          Case{"Form13", t.game.form13, t.game.form13->Memo1, &TForm1::N9Click, true},
                          Case{"Form14", t.game.form14, t.game.form14, &TForm1::N16Click, false}}) {
        SCOPED_TRACE(str(c.name + QLatin1Char('/') + c.focus->objectName()));
        t.expectModal(c.name, [&](QDialog&) {
            c.focus->setFocus();
            pressEscape(c.focus);
            EXPECT_EQ(c.dialog->isVisible(), !c.closes);
            // The card is still open after Escape, and a click is what lets its modal run end. The
            // dialogs that Escape has closed skip this step.
            if (c.dialog->isVisible()) click(c.dialog);
            EXPECT_FALSE(c.dialog->isVisible());
        });
        (t.form1.*c.open)();
    }
}

// The required lines and headings, in their order.
void expectInOrder(const QString& text, const QStringList& parts)
{
    // The search resumes behind the end of each match, so a part cannot be satisfied by text
    // already used. After "от 13.03.1999" a following "1999" must be a second occurrence. For the
    // same reason two headings written with line breaks on both sides cannot share one break.
    qsizetype from = 0;
    for (const QString& part : parts) {
        const qsizetype at = text.indexOf(part, from);
        EXPECT_GE(at, 0) << "missing or out of order: " << str(part);
        // A missing part leaves the position where it was, so the parts after it are still looked
        // for and one gap does not report them all.
        if (at >= 0) from = at + part.size();
    }
}

TEST(TextDialogs, TextsHoldTheirPartsInOrder)
{
    TestGame t;
    expectInOrder(t.game.form12->Memo1->toPlainText(), {"Nerovox: The Computer Game!", "от 13.03.1999", "\"Битоплав\"",
                                                        "бесплатно", "\nИгра требует Win95/98/NT\n", "1999"});
    // The line breaks inside a part require the heading to fill a line by itself. The search
    // respects case, so "Антивирус" and the later "антивирус" are two different finds.
    expectInOrder(t.game.form13->Memo1->toPlainText(), {"Nerovox: The Computer Game!",
                                                        "<Описание игры>",
                                                        "1999",
                                                        "\nПРЕДИСЛОВИЕ:\n",
                                                        "The Nerovox",
                                                        "\nОПИСАНИЕ ОСНОВНЫХ РАЗДЕЛОВ ИГРЫ:\n",
                                                        "\n<Компьютерные дела>\n",
                                                        "\n<Установка программ>\n",
                                                        "Visual Basic",
                                                        "Windows 95",
                                                        "Антивирус",
                                                        "\n<Хакерство>\n",
                                                        "Юзер",
                                                        "\n<Работа с BBS>\n",
                                                        "KervBBS",
                                                        "\n<Поиск работы>\n",
                                                        "15 числа",
                                                        "\n<Развлечения>\n",
                                                        "\nНЕКОТОРЫЕ МОМЕНТЫ ИГРЫ\n",
                                                        "антивирус",
                                                        "\nОписание от 13.03.1999"});
}

// ------------------------------------------------------------ look

// Every label lies wholly inside its parent (nothing clipped) and the
// dialogs have their client sizes. Set BITOPLAV_SHOTS to a folder to get a
// picture of each dialog there.
TEST(InfoDialogsLook, TextsFitTheirPlaces)
{
    TestGame t;
    t.advance(kFirstTick + 45 * kTick);  // the card fully drawn
    struct Case {
        DialogBase* dialog;
        QSize client;
    };
    const QString shots = qEnvironmentVariable("BITOPLAV_SHOTS");
    for (const Case& c :
         {Case{t.game.form2, {493, 77}}, Case{t.game.form12, {271, 303}}, Case{t.game.form13, {304, 303}},
          Case{t.game.form14, {305, 145}}, Case{t.game.form18, {450, 213}}}) {
        SCOPED_TRACE(str(c.dialog->objectName()));
        EXPECT_EQ(c.dialog->size(), c.client);
        // The search also reaches labels nested inside a group box. A label's geometry is relative
        // to its direct parent, so it is compared with that parent's size and not with the
        // dialog's.
        for (Label* l : c.dialog->findChildren<Label*>()) {
            const QRect inParent(QPoint(0, 0), l->parentWidget()->size());
            // The card's lines must fit the frame at its full design width.
            const QRect place = l->parentWidget() == t.game.form14->GroupBox1 ? QRect(0, 0, 291, 133) : inParent;
            EXPECT_TRUE(place.contains(l->geometry())) << str(l->objectName()) << " " << str(l->Caption());
        }
        // Without a folder the test ends here for each dialog and does nothing but measure.
        if (shots.isEmpty()) continue;
        const QString name = QDir(shots).filePath(c.dialog->objectName());
        c.dialog->grab().save(name + QStringLiteral(".png"));
        // The long texts page by page, on screen (the scroll range is exact only there).
        if (auto* memo = c.dialog->findChild<QPlainTextEdit*>()) {
            c.dialog->show();
            // Lets the events of showing the dialog take effect before the scroll range is read.
            QApplication::processEvents();
            QScrollBar* bar = memo->verticalScrollBar();
            // The scroll bar limits a value to its maximum, which ends the loop. With a maximum of
            // 100 and a page of 40 it stops at 40, 80 and 100, giving pictures 1 to 3, the last
            // overlapping the one before. A text that fits entirely gets no extra picture.
            for (int page = 1; bar->value() < bar->maximum(); ++page) {
                bar->setValue(bar->value() + bar->pageStep());
                c.dialog->grab().save(name + QStringLiteral("_%1.png").arg(page));
            }
            bar->setValue(0);
            c.dialog->hide();
        }
    }
    if (shots.isEmpty()) return;
    // The card's animation, a few frames of it.
    TForm14& card = *t.game.form14;
    // The animation was run to its end at the top of the test, so it is started again by hand and
    // the ticks are counted from 0. grab() paints the card without showing it.
    card.FormCreate();
    int tick = 0;
    // One picture from each stage: the growing frame, the full height at tick 19, the title half
    // typed and the labels just shown.
    for (int frame : {5, 19, 30, 44}) {
        t.advance((frame - tick) * kTick);
        tick = frame;
        card.grab().save(QDir(shots).filePath(QStringLiteral("Form14_tick%1.png").arg(frame)));
    }
}

}  // namespace
}  // namespace bp
