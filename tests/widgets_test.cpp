// The controls the screens are built from: panels, labels, the dialog base,
// the percentage gauge, the animation clip and the picture control.
#include "widgets/animation_clip.h"
#include "widgets/dialog_base.h"
#include "widgets/gauge.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <climits>
#include <gtest/gtest.h>

namespace bp {
namespace {

// Mouse events go through QApplication, which passes an ignored event on to
// the parent, as a real click would.
void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt defines buttons() as the state after the event, so a press reports its own button as held
    // while a release or a move reports none. A move also carries NoButton as its cause, whatever
    // the button argument says.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), type == QEvent::MouseMove ? Qt::NoButton : button,
                      held, Qt::NoModifier);
    // sendEvent delivers synchronously: the handlers have run by the time this returns, which is
    // why the event can live on the stack and the counters can be checked on the next line.
    QApplication::sendEvent(w, &event);
}

// The default point (2, 2) has to lie inside every widget clicked without a position; the tightest
// panel is the 19 by 7 inner bar.
void click(QWidget* w, QPoint at = {2, 2})
{
    mouse(w, QEvent::MouseButtonPress, at);
    mouse(w, QEvent::MouseButtonRelease, at);
}

// grab() paints a widget and its children without showing it. The fixed RGB32 format makes pixel()
// values and whole images comparable between calls. Tests read widget coordinates as pixel
// coordinates, which holds at a device pixel ratio of 1.
QImage render(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// ---- Panel ----------------------------------------------------------------

TEST(PanelTest, ClickIsAPressAndAReleaseInsideThePanel)
{
    // The window is declared before its child here and in the tests below, so the child is
    // destroyed first and takes itself off the parent. In the other order the parent would delete
    // an object that lives on the stack.
    QWidget window;
    Panel panel(&window, QStringLiteral("Panel9"), 0, 0, 100, 30, QStringLiteral("Компьютерные дела"));
    int clicks = 0;
    panel.OnClick = [&] { ++clicks; };

    click(&panel);
    EXPECT_EQ(clicks, 1);

    // x = 150 lies past the panel's width of 100. The release is still sent to the panel, as Qt
    // does for a real drag, because the widget that took the press also gets the release.
    mouse(&panel, QEvent::MouseButtonPress, {5, 5});
    mouse(&panel, QEvent::MouseButtonRelease, {150, 5});  // dragged off before letting go
    EXPECT_EQ(clicks, 1);

    // Both halves fall inside the panel, so the button is the only thing that can stop this from
    // counting.
    mouse(&panel, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    mouse(&panel, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks, 1);
}

TEST(PanelTest, ClickOnAnInnerPanelIsNotAlsoAClickOnTheOuterOne)
{
    // The exit button and the bar inside it share one handler: one click must
    // run it once, or the confirmation would open and close again.
    QWidget window;
    // The geometry makes a leak visible: (2, 2) on the inner panel is (10, 16) on the outer one,
    // well inside its 35 by 35, so a press and release passed up would count there too and runs
    // would reach 2.
    Panel outer(&window, QStringLiteral("Panel15"), 0, 0, 35, 35);
    Panel inner(&outer, QStringLiteral("Panel16"), 8, 14, 19, 7);
    int runs = 0;
    outer.OnClick = [&] { ++runs; };
    inner.OnClick = [&] { ++runs; };

    click(&inner);
    EXPECT_EQ(runs, 1);
    click(&outer);
    EXPECT_EQ(runs, 2);
}

TEST(PanelTest, ClickOnALabelWithoutHandlerReachesThePanelUnderIt)
{
    QWidget window;
    Panel panel(&window, QStringLiteral("Panel8"), 0, 0, 200, 40);
    // With no OnClick set the label leaves the press and the release ignored, and QApplication
    // hands both to the panel with the position translated: (2, 2) on the label becomes (6, 6) on
    // the panel.
    Label line(&panel, QStringLiteral("Lab_Mes1"), QStringLiteral("Итак, вы начинаете игру"), 4, 4);
    int clicks = 0;
    panel.OnClick = [&] { ++clicks; };

    click(&line);
    EXPECT_EQ(clicks, 1);

    // Setting a handler turns the same label into the receiver: it now keeps the click, and the
    // panel's count stays at 1.
    int ownClicks = 0;
    line.OnClick = [&] { ++ownClicks; };
    click(&line);
    EXPECT_EQ(ownClicks, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(PanelTest, MouseMoveNotifiesWithoutAButtonHeld)
{
    QWidget window;
    Panel panel(&window, QStringLiteral("Panel11"), 0, 0, 100, 30, QStringLiteral("Хакерство"));
    int moves = 0;
    panel.OnMouseMove = [&] { ++moves; };
    // QApplication drops a move with no button held when the widget has mouse tracking off, so
    // these two events also prove that the panel turns tracking on.
    mouse(&panel, QEvent::MouseMove, {10, 10});
    mouse(&panel, QEvent::MouseMove, {11, 10});
    EXPECT_EQ(moves, 2);
}

TEST(PanelTest, DisabledPanelTakesNoClicks)
{
    QWidget window;
    Panel menu(&window, QStringLiteral("Panel5"), 0, 0, 120, 100);
    Panel item(&menu, QStringLiteral("Panel9"), 0, 0, 120, 20);
    int clicks = 0;
    item.OnClick = [&] { ++clicks; };
    // Only the menu is disabled, not the item. Qt disables the children along with the parent, so
    // the item refuses a click even when the event is sent straight to it.
    menu.setEnabled(false);
    click(&item);
    EXPECT_EQ(clicks, 0);
}

TEST(PanelTest, BevelsAreDrawnAsSet)
{
    // The exit button shows its state through its bevels: light top-left when
    // raised, dark when pressed in.
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    Panel panel(nullptr, QStringLiteral("Panel15"), 0, 0, 35, 35);
    EXPECT_EQ(panel.BevelOuter(), Bevel::Raised);
    EXPECT_EQ(panel.BevelInner(), Bevel::None);
    QImage raised = render(panel);
    // Row 10 keeps clear of the corners, where the light and dark edges meet. In a panel 35 wide,
    // x = 0 is the outer bevel on the left, x = 34 the one on the right, and x = 1 is where an
    // inner bevel would begin.
    EXPECT_EQ(raised.pixelColor(0, 10), light);
    EXPECT_EQ(raised.pixelColor(34, 10), dark);
    EXPECT_EQ(raised.pixelColor(1, 10), kGrey);  // no inner bevel

    panel.setBevelOuter(Bevel::Lowered);
    panel.setBevelInner(Bevel::Lowered);
    EXPECT_EQ(panel.BevelOuter(), Bevel::Lowered);
    EXPECT_EQ(panel.BevelInner(), Bevel::Lowered);
    // A render is a snapshot, so the changed bevels need a new one. Lowered swaps the two colours:
    // the left edge turns dark and the right edge light.
    QImage pressed = render(panel);
    EXPECT_EQ(pressed.pixelColor(0, 10), dark);
    EXPECT_EQ(pressed.pixelColor(34, 10), light);
    EXPECT_EQ(pressed.pixelColor(1, 10), dark);  // inner bevel right inside the outer one

    panel.setBevelOuter(Bevel::None);
    panel.setBevelInner(Bevel::None);
    // With both bevels gone the face colour runs out to the very edge.
    EXPECT_EQ(render(panel).pixelColor(0, 10), kGrey);
}

TEST(PanelTest, CaptionIsDrawnCentred)
{
    Panel panel(nullptr, QStringLiteral("Panel7"), 0, 0, 80, 20, QStringLiteral("00:00"));
    const QImage image = render(panel);
    // The start values are deliberately the wrong way round: if no text is found, left stays 80
    // and right stays -1, and the assertion below fails instead of averaging nonsense.
    int left = image.width(), right = -1;
    // The two rows at the top and bottom are left out because bevels are drawn there. The bevels
    // at the sides do not count either: their dark shade has a lightness of 128, above the limit
    // of 64.
    for (int x = 0; x < image.width(); ++x)
        for (int y = 2; y < image.height() - 2; ++y)
            if (image.pixelColor(x, y).lightness() < 64) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    // The middle of an 80 pixel panel is 40. Two pixels of slack allow for the uneven blank space
    // around the first and last glyph.
    EXPECT_NEAR((left + right) / 2.0, 40.0, 2.0);
}

// ---- Label ----------------------------------------------------------------

TEST(LabelTest, WidthFollowsTheCaption)
{
    QWidget window;
    Label label(&window, QStringLiteral("Label8"), QStringLiteral("Что вы хотите сделать на BBS ?"), 40, 48, 12);
    const int longWidth = label.width();
    // The metrics come from the label's own font, so the comparison holds whichever font the
    // system supplies for it.
    const QFontMetrics metrics(label.font());
    EXPECT_GE(longWidth, metrics.horizontalAdvance(label.Caption()));

    label.setCaption(QStringLiteral("Busy"));
    // Four characters against thirty would give under a seventh of the width; a third leaves room
    // for fixed margins and for differing glyph widths.
    EXPECT_LT(label.width(), longWidth / 3);
    EXPECT_GE(label.width(), metrics.horizontalAdvance(QStringLiteral("Busy")));

    // At 36 characters against the first caption's 30 this one needs more room, so the label has
    // to grow again after it has shrunk.
    label.setCaption(QStringLiteral("Вы закачали 10 мегабайт софта на BBS"));
    EXPECT_GT(label.width(), longWidth);
    EXPECT_EQ(label.pos(), QPoint(40, 48));  // only the size changes
    EXPECT_EQ(label.accessibleName(), label.Caption());
}

TEST(LabelTest, LargerFontMakesALargerLabel)
{
    QWidget window;
    Label label(&window, QStringLiteral("Label1"), QStringLiteral("Круто! "), 80, 8, 13);
    const QSize small = label.size();
    // No new caption is set here: a change of font alone has to make the label measure itself
    // again.
    label.setFontSize(21, true, true);
    EXPECT_GT(label.width(), small.width());
    EXPECT_GT(label.height(), small.height());
}

// ---- DialogBase -----------------------------------------------------------

class VetoDialog : public DialogBase {
public:
    // The size given here is the one the border icon test expects to find unchanged after the
    // window flags have been altered.
    VetoDialog() : DialogBase(nullptr, QStringLiteral("TForm8"), QStringLiteral("Ваш бюджет"), 405, 153) {}
    // Stands in for a screen's own close check: it counts each query and answers through the
    // reference with whatever allow holds at that moment.
    void FormCloseQuery(bool& canClose) override
    {
        ++queries;
        canClose = allow;
    }
    int queries = 0;
    // Read anew on every query, so a test can refuse one attempt and permit the next on the same
    // dialog.
    bool allow = true;
};

// Goes to the given widget first; a key press it ignores climbs to its parent, so Escape sent to a
// button can end up at the dialog.
void sendEscape(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST(DialogBaseTest, EveryWayOfClosingAsksFormCloseQuery)
{
    // Lambdas without captures convert to plain function pointers, so each way of closing fits in
    // a simple table and gets its dialog as an argument.
    struct Way {
        const char* name;
        void (*close)(VetoDialog&);
    };
    const Way ways[] = {
        {"Close()", [](VetoDialog& d) { d.Close(); }},
        {"close box",
         [](VetoDialog& d) {
             // No border icons are set in this test, so this row also relies on a new dialog
             // having a close box; without one the event would be refused before any query.
             QCloseEvent event;
             QApplication::sendEvent(&d, &event);
         }},
        {"QWidget::close()", [](VetoDialog& d) { d.close(); }},
        {"reject()", [](VetoDialog& d) { d.reject(); }},
        {"accept()", [](VetoDialog& d) { d.accept(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A new dialog for each way starts the count at zero and keeps one way's result from
        // hiding another's.
        VetoDialog dialog;
        dialog.show();
        dialog.allow = false;
        way.close(dialog);
        // Exactly one query is required. These routes can run through one another, and a dialog
        // that asked at each stage would put its question to the player twice.
        EXPECT_EQ(dialog.queries, 1);
        EXPECT_TRUE(dialog.isVisible()) << "a veto keeps the dialog open";

        dialog.allow = true;
        way.close(dialog);
        EXPECT_EQ(dialog.queries, 2);
        EXPECT_FALSE(dialog.isVisible());
    }
}

TEST(DialogBaseTest, EscapeDoesNothingWithoutACancelButton)
{
    VetoDialog dialog;
    auto* ok = makeButton(&dialog, QStringLiteral("Button1"), QStringLiteral("Заплатить"), 120, 114);
    dialog.show();
    // A plain QDialog rejects itself on Escape. With no cancel button set this dialog must swallow
    // the key instead, and zero queries shows that it did not even try to close.
    sendEscape(ok);  // from the focused button up to the dialog
    sendEscape(&dialog);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.queries, 0);
}

TEST(DialogBaseTest, EscapePressesTheCancelButton)
{
    VetoDialog dialog;
    auto* okey = makeButton(&dialog, QStringLiteral("Button1"), QStringLiteral("Okey"), 200, 185);
    int pressed = 0;
    // The button's handler does the closing; the dialog's part on Escape is only to press the
    // button. That is why pressed and queries are counted separately.
    QObject::connect(okey, &QPushButton::clicked, [&] {
        ++pressed;
        dialog.Close();
    });
    dialog.setCancelButton(okey);
    dialog.show();

    okey->setEnabled(false);  // a button the player cannot press, Escape cannot either
    sendEscape(&dialog);
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(dialog.isVisible());

    okey->setEnabled(true);
    // Escape climbs from the button to the dialog, which clicks the cancel button, whose handler
    // calls Close(). A single query proves that QDialog's own handling of Escape did not close it
    // a second time.
    sendEscape(okey);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(dialog.queries, 1);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(DialogBaseTest, CloseOfAHiddenDialogStillAsks)
{
    // A screen that hides itself before it closes (the offer search) still
    // gets its close query.
    VetoDialog dialog;
    // The dialog has never been shown, so Close() cannot take being hidden to mean that it is
    // already closed.
    dialog.Close();
    EXPECT_EQ(dialog.queries, 1);
    EXPECT_TRUE(dialog.isHidden());
}

TEST(DialogBaseTest, AWindowSystemCloseClosesOnlyADialogWithACloseBox)
{
    // The three cases are no icons, an icon that gives no close box, and the system menu, which
    // does.
    for (const int icons : {0, int(biMinimize), int(biSystemMenu)}) {
        SCOPED_TRACE(icons);
        VetoDialog dialog;
        dialog.setBorderIcons(icons);
        dialog.show();
        QCloseEvent event;  // what Alt+F4 or the desktop's close box delivers
        QApplication::sendEvent(&dialog, &event);
        const bool closeBox = icons & biSystemMenu;
        // Without a close box the event is turned down before FormCloseQuery runs: the count stays
        // 0 and the dialog stays open, although allow is true.
        EXPECT_EQ(dialog.queries, closeBox ? 1 : 0);
        EXPECT_EQ(dialog.isVisible(), !closeBox);
    }
}

TEST(DialogBaseTest, EnterPressesTheFocusedButton)
{
    VetoDialog dialog;
    auto* first = makeButton(&dialog, QStringLiteral("Button1"), QStringLiteral("Раз"), 8, 8);
    auto* second = makeButton(&dialog, QStringLiteral("Button2"), QStringLiteral("Два"), 100, 8);
    int firstPressed = 0, secondPressed = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstPressed; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++secondPressed; });
    dialog.show();
    second->setFocus();
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys,
    // so both have to be handled.
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(second, &press);
    }
    // The first button must not act as a default button that takes Enter away from the one with
    // the focus.
    EXPECT_EQ(firstPressed, 0);
    EXPECT_EQ(secondPressed, 2);

    second->setEnabled(false);  // focus moves on; a disabled button is never pressed
    first->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(first, &press);
    EXPECT_EQ(firstPressed, 1);
    EXPECT_EQ(secondPressed, 2);
}

TEST(DialogBaseTest, ADisabledButtonLooksDisabled)
{
    VetoDialog dialog;  // lime texts on black, as every screen
    auto* button = makeButton(&dialog, QStringLiteral("Button9"), QStringLiteral("Вернуться"), 8, 8);
    // The colour groups are read from the palette directly, so the button need be neither shown
    // nor disabled for this.
    const QPalette& p = button->palette();
    EXPECT_EQ(p.color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), p.color(QPalette::Active, QPalette::ButtonText));
    // The disabled text must also differ from the lime that a button could inherit from its
    // screen, as that would make it look live.
    EXPECT_NE(p.color(QPalette::Disabled, QPalette::ButtonText), kLimeText);
}

TEST(DialogBaseTest, BorderIconsMapToTitleBarButtons)
{
    // A fixed dialog border shows at most the close box of its system menu.
    struct Case {
        int icons;
        bool close, minimize, maximize;
    };
    // Minimize and maximize are expected false in every row, even where they are asked for; the
    // system menu alone decides whether there is a button.
    const Case cases[] = {
        {0, false, false, false},
        {biMinimize, false, false, false},
        {biSystemMenu, true, false, false},
        {biSystemMenu | biMinimize, true, false, false},
        {biSystemMenu | biMinimize | biMaximize, true, false, false},
    };
    // One dialog goes through all the rows, so each call has to replace the icons, not add to
    // them: after biMinimize, setting biSystemMenu must read back as biSystemMenu alone.
    VetoDialog dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icons);
        dialog.setBorderIcons(c.icons);
        const Qt::WindowFlags flags = dialog.windowFlags();
        // The value reads back as it was set, including the icons that this border does not show.
        EXPECT_EQ(dialog.BorderIcons(), c.icons);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize);
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        // Without CustomizeWindowHint Qt picks the title bar buttons by itself and the other hints
        // would not be decisive.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowSystemMenuHint), c.close);
    }
}

TEST(DialogBaseTest, ChangingBorderIconsKeepsAShownDialogShownAndItsSize)
{
    VetoDialog dialog;
    dialog.show();
    // Qt hides a window whenever its flags change, so the dialog has to show itself again and keep
    // its size while doing so.
    dialog.setBorderIcons(biMinimize);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.size(), QSize(405, 153));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // the player cannot resize it
}

TEST(DialogBaseTest, AHiddenDialogsWindowTakesItsNewTitleOnlyWhenShownAgain)
{
    // The jobs and virus screens blink their titles while hidden, all game
    // long: what reaches the window (and through it the window system) is
    // counted.
    VetoDialog dialog;
    dialog.setCaption(QStringLiteral("Работа"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Работа")) << "before its first showing";
    dialog.show();
    // The native window exists only once the dialog has been shown, so the handle is fetched here
    // and checked before anything is connected to it.
    QWindow* window = dialog.windowHandle();
    ASSERT_NE(window, nullptr);
    int titles = 0;
    // Connected after the first showing, so the count covers only the changes made from here on.
    QObject::connect(window, &QWindow::windowTitleChanged, [&titles] { ++titles; });
    dialog.setCaption(QStringLiteral("Работа - Оператор"));
    EXPECT_EQ(window->title(), QStringLiteral("Работа - Оператор"));
    EXPECT_EQ(titles, 1);

    dialog.hide();
    // Seven steps, 0 to 6, end on an even one, so the last caption is the short title. Every
    // caption set here differs from the one before, so a title passed on would raise the count.
    for (int blink = 0; blink < 7; ++blink)
        dialog.setCaption(blink % 2 ? QStringLiteral("Работа - Оператор") : QStringLiteral("Работа"));
    EXPECT_EQ(titles, 1) << "a hidden window's title changes nothing the window system sees";
    // Caption() follows every change at once; only the handing over to the window waits for the
    // next show().
    EXPECT_EQ(dialog.Caption(), QStringLiteral("Работа"));
    dialog.show();
    EXPECT_EQ(window->title(), QStringLiteral("Работа")) << "shown with the caption it has now";

    // A minimized window still counts as visible to Qt, so captions are passed on at once and not
    // held back as for a hidden one.
    dialog.showMinimized();  // still open: its title goes on changing in the task bar
    // An empty caption reaches the window as a single space, not as an empty title.
    dialog.setCaption(QString());
    EXPECT_EQ(window->title(), QStringLiteral(" "));
}

// ---- Gauge ----------------------------------------------------------------

TEST(GaugeTest, PercentAtTheBoundaries)
{
    // The first three numbers are the input, the last two what the gauge must report after forcing
    // the value into the range.
    struct Case {
        int min, max, set;
        int progress, percent;
    };
    // Percent is the distance from the minimum over the whole range: 2 of 3 is 66.67 and is cut to
    // 66. Over the full int range the distance is 2147483648 out of 4294967295, just above 50%.
    // Neither number fits in an int, so the arithmetic has to be wider, and an empty range must
    // not divide by zero.
    const Case cases[] = {
        {0, 100, 0, 0, 0},
        {0, 100, 57, 57, 57},
        {0, 100, 100, 100, 100},
        {0, 100, 104, 100, 100},  // a step past the end stops at 100
        {0, 100, -3, 0, 0},
        {5, 5, 5, 5, 0},  // an empty range reads 0%
        {5, 5, 9, 5, 0},
        {0, 3, 2, 2, 66},  // truncated, not rounded
        {-50, 50, 0, 0, 50},
        {INT_MIN, INT_MAX, 0, 0, 50},  // no overflow over the full range
        {INT_MIN, INT_MAX, INT_MAX, INT_MAX, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " set " << c.set);
        Gauge gauge(nullptr, QStringLiteral("Gauge1"), 0, 0, 265, 17);
        // No row has a minimum above its maximum, so setting the minimum second cannot push the
        // maximum away. The progress comes last because it is limited by the range in force when
        // it is set.
        gauge.setMaxValue(c.max);
        gauge.setMinValue(c.min);
        gauge.setProgress(c.set);
        EXPECT_EQ(gauge.Progress(), c.progress);
        EXPECT_EQ(gauge.PercentDone(), c.percent);
        EXPECT_EQ(gauge.Text(), QString::number(c.percent) + QLatin1Char('%'));
        EXPECT_EQ(gauge.accessibleName(), gauge.Text());
    }
}

TEST(GaugeTest, StepsOfFourReachExactlyOneHundred)
{
    Gauge gauge(nullptr, QStringLiteral("Gauge1"), 0, 0, 100, 20);
    int steps = 0;
    while (gauge.Progress() < 100) {
        gauge.AddProgress(4);
        ++steps;
    }
    EXPECT_EQ(steps, 25);
    EXPECT_EQ(gauge.Progress(), 100);
    // 100 + INT_MAX does not fit in an int: a plain sum would overflow before it could be limited
    // to the maximum.
    gauge.AddProgress(INT_MAX);
    EXPECT_EQ(gauge.Progress(), 100);
    // The other extreme: the sum is far below the minimum, so the progress lands on 0.
    gauge.AddProgress(INT_MIN);
    EXPECT_EQ(gauge.Progress(), 0);
}

TEST(GaugeTest, ChangingTheRangeKeepsProgressInsideIt)
{
    Gauge gauge(nullptr, QStringLiteral("Gauge1"), 0, 0, 100, 20);
    gauge.setProgress(80);
    gauge.setMaxValue(50);
    // The 80 set earlier no longer fits and is pulled down to the new maximum, which makes the
    // gauge read full.
    EXPECT_EQ(gauge.Progress(), 50);
    EXPECT_EQ(gauge.PercentDone(), 100);
    gauge.setMinValue(70);  // above the maximum: the maximum follows
    EXPECT_EQ(gauge.MinValue(), 70);
    EXPECT_EQ(gauge.MaxValue(), 70);
    // The range has shrunk to the single value 70, so the progress is lifted from 50 to it.
    EXPECT_EQ(gauge.Progress(), 70);
    gauge.setMaxValue(10);  // below the minimum: the minimum follows
    EXPECT_EQ(gauge.MinValue(), 10);
    EXPECT_EQ(gauge.Progress(), 10);
}

// Counts the pixels of `colour` in a column range of the text's middle band.
int countNear(const QImage& image, int fromX, int toX, const std::function<bool(QColor)>& match)
{
    // toX is exclusive, so neighbouring ranges such as 80 to 101 and 101 to 122 share no column.
    // Three rows at the top and bottom are skipped to keep the gauge's edge out of the count.
    int n = 0;
    for (int x = fromX; x < toX; ++x)
        for (int y = 3; y < image.height() - 3; ++y)
            if (match(image.pixelColor(x, y))) ++n;
    return n;
}

TEST(GaugeTest, BarFillsByPercentAndTheTextReadsOnBothParts)
{
    // The install gauge: black, navy bar, lime text; at 50% the text straddles the bar's end.
    Gauge gauge(nullptr, QStringLiteral("Gauge1"), 0, 0, 202, 17);
    gauge.setBackColor(kBlack);
    gauge.setForeColor(QColor(0, 0, 128));
    gauge.setFontColour(kLimeText);
    gauge.setFont(courier(13, true));
    gauge.setProgress(50);
    // Half of the 202 pixels less one at each side is 100. The bar thus covers columns 1 to 100,
    // and column 101 is the first beside it, which is where the text counts below are split.
    EXPECT_EQ(gauge.filledWidth(), 100);
    const QImage image = render(gauge);
    // Row 8 is the middle of the 17. Columns 5 and 196 lie near the two ends, away from the
    // centred text, so they show the bare bar and the bare background.
    EXPECT_EQ(image.pixelColor(5, 8), QColor(0, 0, 128));
    EXPECT_EQ(image.pixelColor(196, 8), kBlack);
    // Thresholds rather than the exact lime let the softened edges of the glyphs count; neither
    // the navy bar nor the black ground has any green.
    auto greenish = [](QColor c) { return c.green() > 160 && c.red() < 100; };
    EXPECT_GT(countNear(image, 80, 101, greenish), 5) << "text over the bar";
    EXPECT_GT(countNear(image, 101, 122, greenish), 5) << "text beside the bar";
}

TEST(GaugeTest, TextInTheGaugesOwnColourIsDrawnInverted)
{
    // The board's gauge: white text on a white gauge with a grey bar, which
    // would be invisible if drawn as set.
    Gauge gauge(nullptr, QStringLiteral("Gauge1"), 0, 0, 241, 17);
    gauge.setBackColor(QColor(255, 255, 255));
    gauge.setForeColor(kGrey);
    gauge.setFontColour(QColor(255, 255, 255));
    gauge.setFont(courier(13, true));
    gauge.setProgress(0);
    const QImage empty = render(gauge);
    // Columns 100 to 140 surround the centre of a gauge 241 wide. At 0% they are all background,
    // so dark pixels there can only come from the text.
    EXPECT_GT(countNear(empty, 100, 141, [](QColor c) { return c.lightness() < 100; }), 10);
    // At 100% the same columns lie wholly on the grey bar, so the text is now tested against the
    // other ground.
    gauge.setProgress(100);
    const QImage full = render(gauge);
    EXPECT_GT(countNear(full, 100, 141, [](QColor c) { return c.lightness() < 110; }), 10);
}

// ---- AnimationClip --------------------------------------------------------

TEST(AnimationClipTest, FindFileLoopsFromStartToStopFrame)
{
    AnimationClip clip(nullptr, QStringLiteral("Animate1"), 0, 0, 48, 50, CommonAvi::FindFile);
    EXPECT_EQ(clip.FrameCount(), 23);
    EXPECT_EQ(clip.StartFrame(), 1);
    EXPECT_EQ(clip.StopFrame(), 23);
    EXPECT_FALSE(clip.Active());
    EXPECT_EQ(clip.CurrentFrame(), 1);

    clip.advanceFrame();  // stopped: stays
    EXPECT_EQ(clip.CurrentFrame(), 1);

    // An active clip advances by itself only while events are processed. Nothing does that here,
    // so the calls to advanceFrame() alone decide the frame.
    clip.setActive(true);
    // Frames count from 1: 22 steps lead from 1 to 23, and the 23rd step wraps to the start frame.
    for (int i = 0; i < 22; ++i) clip.advanceFrame();
    EXPECT_EQ(clip.CurrentFrame(), 23);
    clip.advanceFrame();
    EXPECT_EQ(clip.CurrentFrame(), 1);
}

TEST(AnimationClipTest, FinishedScanKeepsTheLastFrameAsAStill)
{
    // The scan stops the clip and sets its start frame to 23; "Выйти" puts it back to 1.
    AnimationClip clip(nullptr, QStringLiteral("Animate1"), 0, 0, 48, 50, CommonAvi::FindFile);
    clip.setStopFrame(23);
    clip.setActive(true);
    // Seven steps from frame 1 end on frame 8, in the middle of the clip, so a reset on stopping
    // could not go unnoticed.
    for (int i = 0; i < 7; ++i) clip.advanceFrame();
    EXPECT_EQ(clip.CurrentFrame(), 8);

    clip.setActive(false);
    EXPECT_EQ(clip.CurrentFrame(), 8) << "stopping keeps the frame reached";
    // On a stopped clip, setting the start frame also moves the picture to it. This is how the
    // still of the last frame is put up without playing.
    clip.setStartFrame(23);
    EXPECT_EQ(clip.CurrentFrame(), 23);
    clip.advanceFrame();
    EXPECT_EQ(clip.CurrentFrame(), 23);

    clip.setStartFrame(1);
    EXPECT_EQ(clip.CurrentFrame(), 1);
    clip.setActive(true);
    clip.advanceFrame();
    EXPECT_EQ(clip.CurrentFrame(), 2) << "the next scan plays from the start";
}

TEST(AnimationClipTest, FindComputerLoopsOverItsEightFrames)
{
    AnimationClip clip(nullptr, QStringLiteral("Animate1"), 3, 4, 48, 45);
    EXPECT_EQ(clip.FrameCount(), 0);
    clip.setActive(true);
    // The refused start is not remembered: the clip has to be activated again once it has frames,
    // as is done below.
    EXPECT_FALSE(clip.Active()) << "no clip, nothing to play";

    clip.setCommonAVI(CommonAvi::FindComputer);
    clip.setStopFrame(8);
    clip.setActive(true);
    std::vector<int> seen;
    // Each frame is noted before the step, so nine rounds record the eight frames and then the
    // wrap back to 1.
    for (int i = 0; i < 9; ++i) {
        seen.push_back(clip.CurrentFrame());
        clip.advanceFrame();
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 1}));
}

TEST(AnimationClipTest, FramesOutsideTheClipAreKeptInside)
{
    AnimationClip clip(nullptr, QStringLiteral("Animate1"), 0, 0, 48, 45, CommonAvi::FindComputer);
    // The clip has eight frames, so 30 becomes 8 and the 0 below becomes 1. Each end is limited to
    // the clip but not to the other end, which leaves the start behind the stop.
    clip.setStartFrame(30);
    EXPECT_EQ(clip.StartFrame(), 8);
    clip.setStopFrame(0);
    EXPECT_EQ(clip.StopFrame(), 1);
    clip.setActive(true);  // a backwards range holds its start frame
    clip.advanceFrame();
    EXPECT_EQ(clip.CurrentFrame(), 8);
}

TEST(AnimationClipTest, PlayingClipAdvancesByItself)
{
    AnimationClip clip(nullptr, QStringLiteral("Animate1"), 0, 0, 48, 45, CommonAvi::FindComputer);
    clip.setActive(true);
    // The limit of ten seconds keeps a clip that never advances from hanging the test; the check
    // after the loop then fails.
    QDeadlineTimer deadline(10000);
    while (clip.CurrentFrame() < 3 && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_GE(clip.CurrentFrame(), 3);
    clip.setActive(false);
    // The frame is read after stopping, so a step taken just before cannot be mistaken for one
    // taken afterwards.
    const int frame = clip.CurrentFrame();
    QElapsedTimer waited;
    // Three frame intervals of event processing give a timer that was left running ample time to
    // show itself.
    waited.start();
    while (waited.elapsed() < 3 * clip.FrameInterval()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(clip.CurrentFrame(), frame);
}

TEST(AnimationClipTest, FramesAreDrawnAndDiffer)
{
    for (CommonAvi kind : {CommonAvi::FindFile, CommonAvi::FindComputer}) {
        // The clip is judged on a black parent, so whatever it leaves unpainted shows as black in
        // the render of the parent.
        QWidget ground;
        setBackground(&ground, kBlack);
        ground.resize(48, 50);
        AnimationClip clip(&ground, QStringLiteral("Animate1"), 0, 0, 48, 50, kind);
        const QImage first = render(ground);
        // Picks a frame half way through: 23 / 2 + 1 = 12 for one clip, 8 / 2 + 1 = 5 for the
        // other. Seek works without the clip being active.
        clip.Seek(clip.FrameCount() / 2 + 1);
        const QImage middle = render(ground);
        int drawn = 0, changed = 0;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x) {
                if (first.pixel(x, y) != qRgb(0, 0, 0)) ++drawn;
                if (first.pixel(x, y) != middle.pixel(x, y)) ++changed;
            }
        // A quarter of the 48 by 50 box is 600 pixels.
        EXPECT_GT(drawn, 48 * 50 / 4) << "the clip covers a good part of its box";
        EXPECT_GT(changed, 50) << "the glass has moved";
        // The bottom left corner must stay black: a clip that filled its background would cover
        // the parent there.
        EXPECT_EQ(first.pixel(0, 49), qRgb(0, 0, 0)) << "the ground shows through";
    }
}

// ---- Image ----------------------------------------------------------------

TEST(ImageTest, DoubleSizePictureShowsAtTheControlsSize)
{
    QWidget window;
    Image logo(&window, QStringLiteral("Image1"), QStringLiteral("logo.jpg"), 0, 0, 550, 150);
    EXPECT_EQ(logo.pictureSize(), QSize(550, 150));
    // The picture's size is already known above although nothing has been decoded, so a layout can
    // use it without paying for the decoding.
    EXPECT_FALSE(logo.decoded()) << "decoded before anything shows it";
    const QImage shown = render(logo);
    EXPECT_TRUE(logo.decoded());
    ASSERT_FALSE(logo.picture().isNull()) << "the pictures are compiled in";
    // The file holds twice the control's size in each direction. A pixel ratio of 2.0 makes 1100
    // by 300 pixels count as 550 by 150 when drawn.
    EXPECT_EQ(logo.picture().size(), QSize(1100, 300));
    EXPECT_DOUBLE_EQ(logo.picture().devicePixelRatio(), 2.0);
    EXPECT_EQ(shown.size(), QSize(550, 150));
    // The whole picture across the whole control, not its top-left quarter.
    const QImage expected = QImage(QStringLiteral(":/pictures/logo.jpg"))
                                .scaled(550, 150, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
    // Sums the grey differences at every third pixel: 184 columns by 50 rows. The mean must stay
    // below 8 of 255 levels, which forgives a different smoothing filter but not a wrong part of
    // the picture.
    double difference = 0;
    for (int y = 0; y < 150; y += 3)
        for (int x = 0; x < 550; x += 3) difference += std::abs(qGray(shown.pixel(x, y)) - qGray(expected.pixel(x, y)));
    EXPECT_LT(difference / (184 * 50), 8.0);
}

TEST(ImageTest, APreparedPictureIsTheSamePicture)
{
    Image plain(nullptr, QStringLiteral("Image1"), QStringLiteral("welcome.jpg"), 0, 0, 150, 120);
    Image prepared(nullptr, QStringLiteral("Image2"), QStringLiteral("welcome.jpg"), 0, 0, 150, 120);
    // Starts the work ahead of time, but the control counts as decoded only after a drawing has
    // taken the result over.
    prepared.prepare();
    EXPECT_FALSE(prepared.decoded()) << "taken over only when it is drawn";
    const QImage a = render(plain);
    const QImage b = render(prepared);
    EXPECT_TRUE(prepared.decoded());
    EXPECT_EQ(prepared.picture().size(), plain.picture().size());
    // Compares the two renders pixel by pixel, so preparing must not change how the picture is
    // decoded or scaled.
    EXPECT_EQ(a, b);
}

TEST(ImageTest, ClickOnThePictureStaysWithThePicture)
{
    // The about box closes on a click anywhere but its picture.
    struct Window : QWidget {
        // Counts releases as well as presses, so zero means that neither half of a click got
        // through to the window.
        int presses = 0;
        void mousePressEvent(QMouseEvent*) override { ++presses; }
        void mouseReleaseEvent(QMouseEvent*) override { ++presses; }
    } window;
    Image picture(&window, QStringLiteral("Image1"), QStringLiteral("about.jpg"), 8, 8, 73, 57);
    int clicks = 0, doubles = 0;
    // No handler is set yet. Unlike a label, the picture keeps the click even then.
    click(&picture);
    EXPECT_EQ(window.presses, 0);
    picture.OnClick = [&] { ++clicks; };
    picture.OnDblClick = [&] { ++doubles; };
    click(&picture);
    // Only the double click event is sent, with no press before it, and it must not be counted as
    // another click.
    mouse(&picture, QEvent::MouseButtonDblClick, {3, 3});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(doubles, 1);
    EXPECT_EQ(window.presses, 0);
}

TEST(ImageTest, EveryPictureIsThereAtTwiceItsSize)
{
    struct Picture {
        const char* file;
        QSize shown;
    };
    // The sizes are those on the screen; each file has to be exactly double in both directions.
    const Picture pictures[] = {
        {"logo.jpg", {550, 150}},     {"title.jpg", {287, 200}}, {"budget.jpg", {93, 89}},
        {"promotion.jpg", {65, 81}},  {"about.jpg", {73, 57}},   {"welcome.jpg", {150, 120}},
        {"software.jpg", {120, 212}},
    };
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.file);
        Image image(nullptr, QStringLiteral("Image1"), QString::fromLatin1(p.file), 0, 0, p.shown.width(),
                    p.shown.height());
        EXPECT_EQ(image.pictureSize(), p.shown);
        // Nothing is drawn in this test, so picture() has to decode on request. A missing file
        // would give a size other than the doubled one.
        EXPECT_EQ(image.picture().size(), p.shown * 2);
    }
}

}  // namespace
}  // namespace bp
