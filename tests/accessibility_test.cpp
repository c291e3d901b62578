// What a screen reader hears and what a keyboard alone can do, read through
// Qt's accessibility interface (the one the desktop's screen reader talks
// to): every control a player reads or presses has a name, the panels that
// act as buttons are buttons, and every screen can be played without a mouse.
#include "widgets/accessibility.h"
#include "screens/entertainment.h"
#include "screens/game.h"
#include "screens/game_info.h"
#include "screens/hardware_shop.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "screens/welcome.h"
#include "testkit/test_game.h"
#include "widgets/dialog_base.h"
#include "widgets/gauge.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <functional>

using namespace bp;

namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

QString pathOf(const QObject* o)
{
    QStringList parts;
    for (; o; o = o->parent())
        parts.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return parts.join(QLatin1Char('/'));
}

// Roles a player presses, types into or picks from: each must say what it is.
bool needsName(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::List:
    case QAccessible::MenuItem:
    case QAccessible::PageTab:
    case QAccessible::Link:
    case QAccessible::StaticText: return true;
    default: return false;
    }
}

// Walks the accessible tree under `root` as a screen reader does, skipping
// what is not on the screen, and reports every nameless control.
void collectNameless(QAccessibleInterface* iface, QStringList& faults, int& seen, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 40) return;
    if (iface->state().invisible) return;
    ++seen;
    const QAccessible::Role role = iface->role();
    const QString name = iface->text(QAccessible::Name).trimmed();
    // An empty label shows nothing and a screen reader passes over it.
    const bool emptyText = role == QAccessible::StaticText && qobject_cast<QLabel*>(iface->object()) &&
                           qobject_cast<QLabel*>(iface->object())->text().trimmed().isEmpty();
    if (needsName(role) && name.isEmpty() && !emptyText)
        faults << QStringLiteral("%1 (role %2) has no name").arg(pathOf(iface->object())).arg(int(role));
    for (int i = 0; i < iface->childCount(); ++i) collectNameless(iface->child(i), faults, seen, depth + 1);
}

bool pressable(const QWidget* w)
{
    if (qobject_cast<const QAbstractButton*>(w)) return true;
    if (auto* p = qobject_cast<const Panel*>(w)) return bool(p->OnClick);
    if (auto* l = qobject_cast<const Label*>(w)) return bool(l->OnClick);
    return false;
}

// Every control a mouse player can press or type into, the keyboard reaches:
// by Tab with a press action for assistive tools, or as part of a panel or
// dialog that takes its click and is itself reached.
void collectUnreachable(QWidget* window, QStringList& faults)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || w->window() != window) continue;
        const bool typed = qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
        if (!pressable(w) && !typed) continue;
        if (clickTakenAround(w)) continue;
        if (!(w->focusPolicy() & Qt::TabFocus)) {
            faults << QStringLiteral("%1 cannot be reached with Tab").arg(pathOf(w));
            continue;
        }
        if (typed) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            faults << QStringLiteral("%1 has no press action").arg(pathOf(w));
    }
}

void expectAccessible(QWidget& window, const QString& what)
{
    QStringList faults;
    int seen = 0;
    collectNameless(QAccessible::queryAccessibleInterface(&window), faults, seen);
    // The walk reached the controls on the window, not just the window.
    EXPECT_GT(seen, 2) << str(what);
    collectUnreachable(&window, faults);
    EXPECT_TRUE(faults.isEmpty()) << str(what) << ":\n  " << str(faults.join(QStringLiteral("\n  ")));
}

QAccessibleInterface* accessibleOf(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

// Where a key typed into `window` lands: its focused control, else the window.
// (Offscreen, a dialog shown over the main window is not made active.)
QWidget* keyTarget(QWidget& window)
{
    QWidget* focus = window.focusWidget();
    return focus ? focus : &window;
}

void sendKey(QWidget& window, QEvent::Type type, int key)
{
    QKeyEvent e(type, key, Qt::NoModifier);
    QApplication::sendEvent(keyTarget(window), &e);
}

void pressKey(QWidget& window, int key)
{
    sendKey(window, QEvent::KeyPress, key);
    sendKey(window, QEvent::KeyRelease, key);
}

}  // namespace

// Every screen that exists, in the state it first shows, and the main window
// before and after the name entry, with its menus.
TEST(Accessibility, EveryScreenNamesWhatAPlayerReadsOrPressesAndTheKeyboardReachesIt)
{
    TestGame t;
    expectAccessible(t.form1, QStringLiteral("the name entry"));
    EXPECT_EQ(str(accessibleOf(t.form1.Edit1)->text(QAccessible::Name)), "Введите своё имя");

    t.enterName();
    expectAccessible(t.form1, QStringLiteral("the main window"));
    // The menus, each as it drops down (the right-click menu too).
    for (QMenu* menu : t.form1.findChildren<QMenu*>()) {
        menu->popup(t.form1.mapToGlobal(QPoint(20, 20)));
        QApplication::processEvents();
        expectAccessible(*menu, QStringLiteral("menu ") + menu->objectName());
        menu->hide();
    }

    int walked = 0;
    for (int n = 2; n <= 18; ++n) {
        QDialog* screen = t.game.screen(n);
        // The save/load screen is never shown: it only carries the file operations.
        if (!screen || n == 16) continue;
        ++walked;
        screen->show();
        QApplication::processEvents();
        // The information card shows its lines at the end of its animation.
        if (auto* card = qobject_cast<TForm14*>(screen))
            for (int i = 0; i < 1000 && card->Label8->isHidden(); ++i) card->Timer1Timer();
        expectAccessible(*screen, QStringLiteral("screen %1 (%2)").arg(n).arg(screen->objectName()));
        screen->hide();
    }
    EXPECT_GE(walked, 13);
}

// The panels that act as buttons are buttons to a screen reader, with the
// name a sighted player reads on them; frames are silent.
TEST(Accessibility, PanelsThatActAsButtonsAreNamedButtons)
{
    TestGame t;
    t.enterName();
    TForm1& f = t.form1;
    struct Case {
        QWidget* widget;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {f.Panel9, QAccessible::Button, "Компьютерные дела"},
        {f.Panel14, QAccessible::Button, "Развлечения"},
        {f.Panel15, QAccessible::Button, "Пожарный выход"},                           // the quick exit: its hint
        {f.Panel8, QAccessible::Button, "Итак, вы начинаете игру простым чайником"},  // the notice on it
        {f.Panel7, QAccessible::StaticText, "00:00"},                                 // the clock reads as text
        {f.Panel4, QAccessible::Pane, ""},                                            // a frame is silent
        {f.Lab_Money, QAccessible::StaticText, "250$"},
    };
    for (const Case& c : cases) {
        QAccessibleInterface* iface = accessibleOf(c.widget);
        ASSERT_TRUE(iface) << str(c.widget->objectName());
        EXPECT_EQ(iface->role(), c.role) << str(c.widget->objectName());
        EXPECT_EQ(str(iface->text(QAccessible::Name)), c.name) << str(c.widget->objectName());
    }
    // The exit button's bar is part of the exit button, not a second one.
    EXPECT_EQ(accessibleOf(f.Panel16)->role(), QAccessible::Pane);
    EXPECT_FALSE(f.Panel16->focusPolicy() & Qt::TabFocus);

    // A screen reader's "press" does what a click does: the shop search opens.
    t.expectModalClosed(QStringLiteral("Form15"));
    accessibleOf(f.Panel9)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(t.platform.modalsShown.count(QStringLiteral("Form15")), 1);
    // The clock's new hour reaches the reader.
    t.advanceHours(1);
    EXPECT_EQ(str(accessibleOf(f.Panel7)->text(QAccessible::Name)), "1:00");
}

// A keyboard player: Tab walks the activities, Space opens one, Enter the
// next, and Space or Enter presses the exit button.
TEST(Accessibility, TheMainWindowIsPlayedWithTheKeyboard)
{
    TestGame t;
    t.typeText(QStringLiteral("Клава"));
    t.expectModalClosed(QStringLiteral("Form18"));
    t.pressKey(Qt::Key_Return);
    ASSERT_EQ(t.state.PlayerName, QStringLiteral("Клава"));

    TForm1& f = t.form1;
    f.activateWindow();
    f.Panel9->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.Panel9);
    // Focus lights the activity as the mouse does.
    EXPECT_EQ(f.Panel9->Colour(), kGrey);
    t.expectModalClosed(QStringLiteral("Form15"));
    t.pressKey(Qt::Key_Space);
    EXPECT_EQ(t.state.SearchTarget, 1);

    // Tab goes on down the menu: software installation, then the hub is
    // refused to a newbie with a notice, the board, the jobs, pastimes.
    t.pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Panel10);
    EXPECT_EQ(f.Panel10->Colour(), kGrey);
    EXPECT_EQ(f.Panel9->Colour(), kBlack);
    t.expectModalClosed(QStringLiteral("Form4"));
    t.pressKey(Qt::Key_Return);
    t.pressKey(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), f.Panel11);
    t.pressKey(Qt::Key_Enter);
    EXPECT_EQ(f.Lab_Mes1->Caption(), QStringLiteral("Вы должны иметь статус"));

    // F10 opens the menu bar on its first menu, whatever the keyboard layout.
    t.pressKey(Qt::Key_F10);
    EXPECT_EQ(f.menuBar()->activeAction(), f.N1->menuAction());
    EXPECT_TRUE(f.N1->isVisible());
    f.N1->hide();
    f.activateWindow();

    // The quick exit: Space asks, the keyboard answers "Нет".
    f.Panel15->setFocus();
    t.pressKey(Qt::Key_Space);
    ASSERT_FALSE(f.Panel17->isHidden());
    EXPECT_FALSE(f.Timer1->Enabled());
    f.Button3->setFocus();
    t.pressKey(Qt::Key_Space);
    EXPECT_TRUE(f.Panel17->isHidden());
    EXPECT_TRUE(f.Timer1->Enabled());
}

// The welcome opens on "Okey": Enter closes it, though its "Play and enjoy!"
// is a Tab stop of its own (Space there renames the dialog, as a click does).
TEST(Accessibility, TheWelcomeOpensOnItsButton)
{
    TestGame t;
    TForm18& welcome = *t.game.form18;
    t.expectModal(QStringLiteral("Form18"), [&](QDialog& d) {
        EXPECT_EQ(d.focusWidget(), welcome.Button1);
        EXPECT_TRUE(welcome.Label1->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(accessibleOf(welcome.Label1)->role(), QAccessible::Button);
        welcome.Label1->setFocus();
        pressKey(d, Qt::Key_Space);
        EXPECT_EQ(welcome.Caption(), QStringLiteral("Как стать юным битоплавом!"));
        welcome.Button1->setFocus();
        pressKey(d, Qt::Key_Return);
        EXPECT_FALSE(d.isVisible());
        if (d.isVisible()) closeDialog(d);
    });
    t.form1.Button1->click();
    EXPECT_TRUE(t.form1.Timer1->Enabled());
}

// A focus a screen gives a frame itself is its own: the promotion opens on its
// picture frame, not on a button (Enter must not press "Продолжить" unseen).
TEST(Accessibility, AFrameTheScreenFocusesKeepsItsFocus)
{
    TestGame t;
    TForm17& promotion = *t.game.form17;
    t.expectModal(QStringLiteral("Form17"), [&](QDialog& d) {
        EXPECT_TRUE(promotion.Panel1->focusPolicy() & Qt::TabFocus);
        EXPECT_EQ(d.focusWidget(), promotion.Panel1);
        // Resting there, a screen reader reads the promotion's text.
        const QString heard = accessibleOf(promotion.Panel1)->text(QAccessible::Name);
        EXPECT_TRUE(heard.contains(promotion.Label2->Caption().trimmed())) << str(heard);
        EXPECT_TRUE(heard.contains(promotion.Label4->Caption().trimmed())) << str(heard);
        closeDialog(d);
    });
    t.game.platform.runModal(promotion);
}

// Dialogs left by a click anywhere on them are left by Enter or Space; a
// read-only text scrolls with the keys.
TEST(Accessibility, ClickToCloseDialogsAndTextsWorkFromTheKeyboard)
{
    TestGame t;
    t.enterName();
    for (int n : {2, 14}) {
        QDialog* screen = t.game.screen(n);
        ASSERT_TRUE(screen);
        for (int key : {Qt::Key_Return, Qt::Key_Space}) {
            t.expectModal(screen->objectName(), [key](QDialog& d) {
                pressKey(d, key);
                EXPECT_FALSE(d.isVisible()) << str(d.objectName()) << " key " << key;
                if (d.isVisible()) closeDialog(d);
            });
            t.game.platform.runModal(*screen);
        }
    }
    QDialog* description = t.game.screen(13);
    ASSERT_TRUE(description);
    auto* memo = description->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    ASSERT_TRUE(memo);
    t.expectModal(description->objectName(), [&](QDialog& d) {
        memo->setFocus();
        EXPECT_EQ(d.focusWidget(), memo);
        const int before = memo->verticalScrollBar()->value();
        pressKey(d, Qt::Key_PageDown);
        EXPECT_GT(memo->verticalScrollBar()->value(), before);
        closeDialog(d);
    });
    t.game.platform.runModal(*description);
}

// In the shop the keyboard's focus on a purchase button shows its offer, as
// the mouse over it does, and a screen reader hears the offer with the button.
// Only a focus the keyboard moved: the focus a button gets back when the shop
// is shown or activated again writes nothing.
TEST(Accessibility, TheShopsOffersShowForTheKeyboard)
{
    TestGame t;
    t.enterName();
    TForm3& shop = *t.game.form3;
    t.expectModal(QStringLiteral("Form3"), [&](QDialog& d) {
        EXPECT_TRUE(shop.Label5->Caption().isEmpty());
        // What the window system delivers to the button that gets the focus
        // (offscreen, the dialog is never the active window, so setFocus
        // sends nothing).
        auto focusIn = [](QWidget* w, Qt::FocusReason reason) {
            QFocusEvent in(QEvent::FocusIn, reason);
            QApplication::sendEvent(w, &in);
        };
        for (const Qt::FocusReason reason :
             {Qt::ActiveWindowFocusReason, Qt::OtherFocusReason, Qt::PopupFocusReason, Qt::MouseFocusReason}) {
            focusIn(shop.Button2, reason);
            EXPECT_TRUE(shop.Label5->Caption().isEmpty()) << "focus reason " << reason;
            EXPECT_TRUE(shop.Label6->Caption().isEmpty()) << "focus reason " << reason;
        }
        focusIn(shop.Button3, Qt::BacktabFocusReason);
        EXPECT_FALSE(shop.Label5->Caption().isEmpty());
        auto tabOnto = [&](QWidget* w) { focusIn(w, Qt::TabFocusReason); };
        tabOnto(shop.Button2);  // "Купить компьютер"
        EXPECT_FALSE(shop.Label5->Caption().isEmpty());
        const QString offer = shop.Label5->Caption().trimmed() + QLatin1Char(' ') + shop.Label6->Caption().trimmed();
        EXPECT_EQ(accessibleOf(shop.Button2)->text(QAccessible::Description), offer.trimmed());
        tabOnto(shop.Button3);  // "Покупка памяти"
        EXPECT_NE(shop.Label5->Caption().trimmed() + QLatin1Char(' ') + shop.Label6->Caption().trimmed(), offer);
        closeDialog(d);
    });
    t.game.platform.runModal(shop);
}

// A gauge is a progress bar with a value a screen reader reads.
TEST(Accessibility, AGaugeIsAProgressBar)
{
    QWidget window;
    Gauge gauge(&window, QStringLiteral("Gauge1"), 0, 0, 100, 17);
    gauge.setProgress(37);
    QAccessibleInterface* iface = accessibleOf(&gauge);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::ProgressBar);
    EXPECT_EQ(str(iface->text(QAccessible::Value)), "37%");
    ASSERT_TRUE(iface->valueInterface());
    EXPECT_EQ(iface->valueInterface()->currentValue().toInt(), 37);
    EXPECT_EQ(iface->valueInterface()->maximumValue().toInt(), 100);
}

// The bat-and-ball game moves the paddle with the arrow keys as well as the mouse.
TEST(Accessibility, ThePaddleFollowsTheArrowKeys)
{
    TestGame t;
    t.enterName();
    t.state.Money = 1000;
    TForm5& fun = *t.game.form5;
    t.expectModal(QStringLiteral("Form5"), [&](QDialog& d) {
        t.random.queue(100);   // the ball's left edge
        t.random.queue(40);    // its top
        fun.Button3->click();  // "Игра арканоид - 30$"
        ASSERT_TRUE(fun.Timer2->Enabled());
        t.platform.cursor = QPoint(500, 300);
        t.advance(1000);  // the first tick: the mouse is where it is
        const int start = fun.Panel2->x();
        sendKey(d, QEvent::KeyPress, Qt::Key_Left);
        t.advance(50 * 3);
        sendKey(d, QEvent::KeyRelease, Qt::Key_Left);
        const int afterLeft = fun.Panel2->x();
        EXPECT_LT(afterLeft, start);
        t.advance(50 * 3);  // released: it stays
        EXPECT_EQ(fun.Panel2->x(), afterLeft);
        sendKey(d, QEvent::KeyPress, Qt::Key_Right);
        t.advance(50 * 2);
        sendKey(d, QEvent::KeyRelease, Qt::Key_Right);
        EXPECT_GT(fun.Panel2->x(), afterLeft);
        closeDialog(d);
    });
    t.game.platform.runModal(fun);
}
