#include "widgets/panel.h"

#include "widgets/accessibility.h"
#include "widgets/look.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace bp {

namespace {
void drawBevel(QPainter& p, QRect& r, Bevel bevel, int width)
{
    if (bevel == Bevel::None) return;
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    const QColor& topLeft = bevel == Bevel::Raised ? light : dark;
    const QColor& bottomRight = bevel == Bevel::Raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(bottomRight);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}
}  // namespace

Panel::Panel(QWidget* parent, const QString& name, int x, int y, int w, int h, const QString& caption) : QWidget(parent)
{
    installAccessibility();
    setObjectName(name);
    setGeometry(x, y, w, h);
    setColours(this, kGrey, Qt::black);
    setFont(sansSerif());
    setMouseTracking(true);
    setCaption(caption);
}

void Panel::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
    // A screen reader reading the clock hears the new hour.
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

bool Panel::actsAsButton() const
{
    return OnClick && !clickTakenAround(this);
}

void Panel::press()
{
    if (OnClick) OnClick();
}

void Panel::setBevelOuter(Bevel b)
{
    outer_ = b;
    update();
}

void Panel::setBevelInner(Bevel b)
{
    inner_ = b;
    update();
}

void Panel::setBevelWidth(int w)
{
    bevelWidth_ = w;
    update();
}

void Panel::setBorderWidth(int w)
{
    borderWidth_ = w;
    update();
}

void Panel::setColour(const QColor& background)
{
    setBackground(this, background);
    update();
}

void Panel::setFontColour(const QColor& text)
{
    setTextColour(this, text);
    update();
}

QColor Panel::Colour() const
{
    return palette().color(QPalette::Window);
}

QColor Panel::FontColour() const
{
    return palette().color(QPalette::WindowText);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect r = rect();
    p.fillRect(r, Colour());
    drawBevel(p, r, outer_, bevelWidth_);
    r.adjust(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_);
    drawBevel(p, r, inner_, bevelWidth_);
    if (!caption_.isEmpty()) {
        p.setPen(FontColour());
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, caption_);
    }
    if (hasFocus()) {
        // Where the keyboard is: a dotted frame in the caption's colour.
        p.setPen(QPen(FontColour(), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void Panel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    syncTabStop(*this, actsAsButton(), focusForClicks_);
}

void Panel::keyPressEvent(QKeyEvent* event)
{
    if (actsAsButton() && isPressKey(*event)) {
        event->accept();
        press();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The keyboard's pointing at a panel lights it as the mouse's does (the activity menu).
void Panel::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (OnMouseMove) OnMouseMove();
    update();
}

void Panel::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

// A panel takes its own left clicks and mouse moves, as a designer's panel
// does: a click on a panel inside another panel is not also a click on the
// outer one (the exit button's bar inside the exit button would otherwise
// open and cancel the confirmation in one click). Labels without a click
// handler still pass their clicks on to the panel they lie on.
void Panel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = true;
    event->accept();
}

void Panel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool click = pressed_ && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click && OnClick) OnClick();
}

void Panel::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (OnMouseMove) OnMouseMove();
}

}  // namespace bp
