#include "widgets/dialog_base.h"

#include "platform/title_bar.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace bp {

DialogBase::DialogBase(QWidget* parent, const QString& name, const QString& caption, int clientWidth, int clientHeight)
    : QDialog(parent)
{
    setObjectName(name);
    setCaption(caption);
    setColours(this, kBlack, kLimeText);
    setFont(sansSerif());
    setClientSize(clientWidth, clientHeight);
    setBorderIcons(biSystemMenu);
    setSizeGripEnabled(false);
}

void DialogBase::setCaption(const QString& caption)
{
    caption_ = caption;
    // A hidden dialog's window keeps its title until it is shown again: the
    // jobs and virus screens blink their titles all game long, shown or not,
    // and every new title of a window the window system knows is a message to
    // it and back (wake-ups of the program) that nobody sees. A minimised
    // dialog is not hidden: its title goes on changing in the task bar.
    if (isVisible() || !testAttribute(Qt::WA_WState_Created)) showCaption();
}

void DialogBase::showCaption()
{
    // An empty caption is a blank title bar. Qt would hand the window manager
    // the program's name for an empty title; a blank reads as nothing.
    setWindowTitle(caption_.isEmpty() ? QStringLiteral(" ") : caption_);
}

void DialogBase::setClientSize(int w, int h)
{
    setFixedSize(w, h);
}

void DialogBase::setBorderIcons(int icons)
{
    borderIcons_ = icons;
    // A fixed dialog border shows the close box of its system menu and nothing
    // else: minimise and maximise exist only beside a system menu, and a
    // dialog's border has no room for them even then. So "minimise only"
    // means a bare title bar, the same as no icons at all.
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (icons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags = withOwnTitleBar(*this, flags);
    if (flags == windowFlags()) return;
    if (isVisible() && windowHandle()) {
        // Screens set their icons as they are shown. setWindowFlags would
        // hide the window and map it anew while the window manager is still
        // placing it, and then it sometimes never appears: tell the live
        // window instead.
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
        return;
    }
    setWindowFlags(flags);
}

void DialogBase::FormCloseQuery(bool& canClose)
{
    canClose = true;
}

void DialogBase::Close()
{
    if (closing_) return;
    closing_ = true;
    bool canClose = true;
    FormCloseQuery(canClose);
    closing_ = false;
    if (canClose) hide();
}

void DialogBase::reject()
{
    // Qt calls this for a dismissal (and code may too): the same way out as
    // the close box. Escape does not come here, see keyPressEvent.
    Close();
}

void DialogBase::closeEvent(QCloseEvent* event)
{
    // Hiding is ours to do (Close() hides); the window system only asks.
    event->ignore();
    windowSystemClose();
}

void DialogBase::windowSystemClose()
{
    if (borderIcons_ & biSystemMenu) Close();
}

void DialogBase::showEvent(QShowEvent* event)
{
    showCaption();  // before the window is mapped
    QDialog::showEvent(event);
    attachTitleBar(*this);
    chooseFirstFocus();
    // Centred when the game shows it; a dialog restored from the task bar
    // stays where the player left it.
    if (event->spontaneous()) return;
    placing_ = true;
    centreOnScreen();
    // A screen's showing handler may resize the dialog right after this: it
    // is centred again at its new size (see resizeEvent) until the event loop
    // runs, which is when the handler has done its work.
    QTimer::singleShot(0, this, [this] { placing_ = false; });
}

void DialogBase::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (placing_) centreOnScreen();
}

void DialogBase::centreOnScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    // What the player sees centred is the window with its frame. The dialog's
    // own frame is unknown until the window manager has drawn it (and Qt
    // forgets it while the dialog is hidden); the main window's, which the
    // same window manager frames alike, is known from the start of the game.
    QMargins frame;
    if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr; main && main->windowHandle())
        frame = main->windowHandle()->frameMargins();
    const QRect area = screen->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                              area.y() + (area.height() - outer.height()) / 2);
    // The client's place, not the frame's (move()): Qt turns a frame position
    // into a client one with the margins it knows, none for a window that is
    // not on the screen, and the dialog landed a caption's height off.
    const QRect place(frameTopLeft + QPoint(frame.left(), frame.top()), size());
    // Sent to the window system at every showing, even where Qt believes the
    // window is there already: mutter leaves a hidden X11 window where its
    // frame was, and it came back a caption's height higher.
    if (geometry() == place) setGeometry(place.translated(0, 1));
    setGeometry(place);
}

void DialogBase::chooseFirstFocus()
{
    // Our labels and panels that act on clicks are Tab stops, but a dialog
    // opens on a real control, as it always did: Enter then presses the
    // default button (the welcome's "Okey"), not the picture's caption.
    QWidget* current = focusWidget();
    if (current && current != this) return;
    auto reachable = [this](QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(this) && w->window() == this;
    };
    QWidget* first = nullptr;
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
        if (reachable(w)) {
            first = w;
            break;
        }
    auto* label = qobject_cast<Label*>(first);
    auto* panel = qobject_cast<Panel*>(first);
    if (!(label && label->actsAsButton()) && !(panel && panel->actsAsButton())) return;
    QPushButton* target = nullptr;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (reachable(b) && (b->isDefault() || !target)) {
            target = b;
            if (b->isDefault()) break;
        }
    if (target) target->setFocus(Qt::TabFocusReason);
}

void DialogBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->matches(QKeySequence::Cancel)) {
        // Escape presses the cancel button, as long as the player could press
        // it; a dialog without one ignores Escape unless it only informs.
        if (cancelButton_) {
            if (cancelButton_->isEnabled() && cancelButton_->isVisibleTo(this)) cancelButton_->click();
        } else if (escapeCloses_) {
            Close();
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter presses the focused button, as on a classic desktop; elsewhere
        // the dialog's default button (the welcome's "Okey"), if it has one.
        auto* button = qobject_cast<QAbstractButton*>(focusWidget());
        if (button && button->isEnabled() && button->isVisibleTo(this)) {
            button->click();
            event->accept();
            return;
        }
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) && OnClick &&
        !event->isAutoRepeat()) {
        // A dialog left by a click anywhere on it (the information card, the
        // about box) is left by Enter or Space too, for a player without a mouse.
        event->accept();
        OnClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnClick) {
        pressed_ = true;
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void DialogBase::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(x, y, w, h);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFont(sansSerif());
    QPalette p = button->palette();
    p.setColor(QPalette::Button, kGrey);
    p.setColor(QPalette::ButtonText, Qt::black);
    // A disabled button reads grey, as on a classic desktop (the line above set every state black).
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(128, 128, 128));
    button->setPalette(p);
    return button;
}

QPushButton* makeBoldButton(QWidget* parent, const QString& name, const QString& caption, int x, int y, int w, int h,
                            const QColor& text)
{
    QPushButton* button = makeButton(parent, name, caption, x, y, w, h);
    QFont f = button->font();
    f.setBold(true);
    button->setFont(f);
    QPalette p = button->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive}) p.setColor(group, QPalette::ButtonText, text);
    button->setPalette(p);
    return button;
}

}  // namespace bp
