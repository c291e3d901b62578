/*
 * Draws and runs a window's title bar as a child surface on Wayland, and leaves the flags alone
 * elsewhere. withOwnTitleBar() comes first: it strips the decoration flags and stores the wanted
 * buttons in a property of the widget. Once the native window exists, attachTitleBar() adds the
 * bar, which reads that property whenever it lays out, paints or tests a click. An event filter on
 * the widget keeps size, caption and colours in step.
 */
#include "platform/title_bar.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace bp {

namespace {

constexpr int kBoxWidth = 16, kBoxHeight = 14, kMargin = 2;
const QColor kActive(0, 0, 128), kInactive(128, 128, 128), kFace(192, 192, 192);
const char* const kButtonsProperty = "titleBarButtons";
constexpr Qt::WindowFlags kButtons =
    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// A classic raised button face.
void drawBox(QPainter& p, const QRect& r, bool sunken)
{
    // The dark edges are drawn last, so the top right and bottom left corners, which both passes
    // touch, take the dark colour.
    p.fillRect(r, kFace);
    const QColor light = sunken ? Qt::black : Qt::white, dark = sunken ? Qt::white : Qt::black;
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

bool drawsOwnTitleBars()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

Qt::WindowFlags withOwnTitleBar(QWidget& window, Qt::WindowFlags flags)
{
    if (!drawsOwnTitleBars()) return flags;
    // Qt drops a frameless request beside any title-bar hint, so the buttons
    // asked for wait in a property of the window.
    window.setProperty(kButtonsProperty, int(flags & kButtons));
    // The title and customise hints go together with the button hints, since any of them left in
    // would cancel the frameless request.
    return (flags & ~kButtons & ~Qt::CustomizeWindowHint & ~Qt::WindowTitleHint) | Qt::FramelessWindowHint;
}

void attachTitleBar(QWidget& window)
{
    if (!drawsOwnTitleBars() || !window.windowHandle()) return;
    // Only direct children count, so a bar deeper in the window tree is not mistaken for this
    // window's own.
    if (window.windowHandle()->findChild<TitleBar*>(QString(), Qt::FindDirectChildrenOnly)) return;
    (new TitleBar(window))->show();
}

// The native window is the bar's parent and so owns it. The widget is held only through a
// QPointer, which is why the methods test window_ before using it.
TitleBar::TitleBar(QWidget& window) : QRasterWindow(window.windowHandle()), window_(&window)
{
    setObjectName(QStringLiteral("TitleBar"));
    window.installEventFilter(this);
    follow();
}

bool TitleBar::asks(Qt::WindowType button) const
{
    // A window that never stored the property reads as 0, which means no buttons at all.
    return window_ && (window_->property(kButtonsProperty).toInt() & button);
}

QRect TitleBar::closeBox() const
{
    if (!asks(Qt::WindowCloseButtonHint)) return {};
    // In a bar 200 wide the box starts at 200 - 2 - 16 = 182 and, with height 14 in 20, 3 below
    // the top.
    return QRect(width() - kMargin - kBoxWidth, (kHeight - kBoxHeight) / 2, kBoxWidth, kBoxHeight);
}

QRect TitleBar::minimiseBox() const
{
    if (!asks(Qt::WindowMinimizeButtonHint)) return {};
    const QRect close = closeBox();
    // With the close box at 182 this box ends at 180 and starts at 164; without one it takes the
    // close box's place at 182.
    const int right = close.isEmpty() ? width() - kMargin : close.left() - kMargin;
    return QRect(right - kBoxWidth, (kHeight - kBoxHeight) / 2, kBoxWidth, kBoxHeight);
}

TitleBar::Box TitleBar::boxAt(QPoint p) const
{
    // A missing button yields an empty rectangle, which contains no point, so it can never be hit.
    if (closeBox().contains(p)) return Box::Close;
    if (minimiseBox().contains(p)) return Box::Minimise;
    return Box::None;
}

void TitleBar::follow()
{
    // Just above the window, as wide as it.
    if (window_) setGeometry(0, -kHeight, window_->width(), kHeight);
    update();
}

bool TitleBar::blocked() const
{
    // A window under a modal dialog takes no clicks, its title bar included.
    const QWidget* modal = QApplication::activeModalWidget();
    return modal && window_ && modal != window_;
}

bool TitleBar::eventFilter(QObject* watched, QEvent* event)
{
    // The bar only listens here: the event always goes on to the base class. DynamicPropertyChange
    // is in the list because the wanted buttons live in a property.
    switch (event->type()) {
    case QEvent::Resize:
    case QEvent::WindowTitleChange:
    case QEvent::WindowIconChange:
    case QEvent::ActivationChange:
    case QEvent::DynamicPropertyChange: follow(); break;
    default: break;
    }
    return QRasterWindow::eventFilter(watched, event);
}

bool TitleBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
        // A compositor may hand the keyboard to the bar that was clicked
        // (weston does): the keys are the window's.
        if (parent()) return QCoreApplication::sendEvent(parent(), event);
        break;
    default: break;
    }
    return QRasterWindow::event(event);
}

QRect TitleBar::captionRect() const
{
    const bool icon = asks(Qt::WindowSystemMenuHint) && window_ && !window_->windowIcon().isNull();
    // An icon moves the text to 2 + 16 + 4 = 22. paintEvent() tests the same two conditions before
    // it draws the icon, so the two must change together.
    const int left = icon ? kMargin + 16 + 4 : 4;
    const QRect minimise = minimiseBox(), close = closeBox();
    const int right = !minimise.isEmpty() ? minimise.left() - 4 : !close.isEmpty() ? close.left() - 4 : width() - 4;
    return QRect(left, 0, right - left, kHeight);
}

QFont TitleBar::captionFont() const
{
    // The whole caption: a smaller letter before a cut one.
    const QString caption = window_ ? window_->windowTitle() : QString();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setBold(true);
    // Tries 12 pixels down to 8 and stops at 8 whether the text fits or not; paintEvent() then
    // shortens what is still too wide.
    for (int size = 12;; --size) {
        font.setPixelSize(size);
        if (size == 8 || QFontMetrics(font).horizontalAdvance(caption) <= captionRect().width()) return font;
    }
}

bool TitleBar::showsWholeCaption() const
{
    return window_ && QFontMetrics(captionFont()).horizontalAdvance(window_->windowTitle()) <= captionRect().width();
}

void TitleBar::paintEvent(QPaintEvent*)
{
    if (!window_) return;
    QPainter p(this);
    p.fillRect(QRect(0, 0, width(), height()), window_->isActiveWindow() ? kActive : kInactive);

    const QIcon icon = window_->windowIcon();
    if (asks(Qt::WindowSystemMenuHint) && !icon.isNull()) icon.paint(&p, QRect(kMargin, (kHeight - 16) / 2, 16, 16));

    const QFont font = captionFont();
    const QRect text = captionRect();
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
               QFontMetrics(font).elidedText(window_->windowTitle(), Qt::ElideRight, text.width()));

    const QRect minimise = minimiseBox(), close = closeBox();
    p.setPen(Qt::black);
    if (!minimise.isEmpty()) {
        // The box stays sunken from press to release, even if the pointer leaves it meanwhile.
        drawBox(p, minimise, pressed_ == Box::Minimise);
        p.fillRect(minimise.left() + 4, minimise.bottom() - 4, 6, 2, Qt::black);
    }
    if (!close.isEmpty()) {
        drawBox(p, close, pressed_ == Box::Close);
        QPen pen(Qt::black);
        pen.setWidthF(1.5);
        p.setPen(pen);
        p.setRenderHint(QPainter::Antialiasing);
        // The insets cut the 16 by 14 box down to a 7 by 7 square, so both strokes run at 45
        // degrees.
        const QRectF cross = QRectF(close).adjusted(4.5, 3.5, -4.5, -3.5);
        p.drawLine(cross.topLeft(), cross.bottomRight());
        p.drawLine(cross.bottomLeft(), cross.topRight());
    }
}

void TitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || blocked()) return;
    pressed_ = boxAt(event->position().toPoint());
    if (pressed_ != Box::None) {
        update();
        return;
    }
    // Elsewhere the bar moves the window, the compositor's way.
    if (QWindow* w = parent()) w->startSystemMove();
}

void TitleBar::mouseReleaseEvent(QMouseEvent* event)
{
    // The press is forgotten before anything else, so the box is raised again wherever the button
    // comes up. The action follows only if the release lands on the box that was pressed, which
    // lets the player slide off to cancel.
    const Box was = pressed_;
    pressed_ = Box::None;
    update();
    if (event->button() != Qt::LeftButton || was == Box::None || boxAt(event->position().toPoint()) != was || !window_)
        return;
    if (was == Box::Minimise) {
        window_->showMinimized();
    } else {
        // What a close from the compositor does: the window decides (a
        // dialog left only through its buttons ignores it).
        window_->close();
    }
}

}  // namespace bp
