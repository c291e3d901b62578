/*
 * Draws a caption in a label that resizes itself to fit, and turns left clicks or press keys into
 * OnClick calls. Mouse presses are handled here whenever OnClick is set, while the keyboard path
 * also requires actsAsButton(). Without a handler, both kinds of event fall through to QLabel.
 */
#include "widgets/label.h"

#include "widgets/accessibility.h"
#include "widgets/look.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace bp {

Label::Label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int pixelSize) : QLabel(parent)
{
    installAccessibility();
    setObjectName(name);
    ownFontChange_ = true;
    setFont(courier(pixelSize));
    ownFontChange_ = false;
    setTextColour(this, kLimeText);
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    move(x, y);
    setCaption(caption);
}

void Label::setCaption(const QString& caption)
{
    // The clock and the hidden screens' timers write most captions again as
    // they were, every tick: nothing changes then, not even for a screen reader.
    if (captioned_ && caption == text()) return;
    // QLabel's text starts empty, so without this flag a first empty caption would look unchanged
    // and skip adjustSize().
    captioned_ = true;
    setText(caption);
    setAccessibleName(caption);
    adjustSize();
}

void Label::setFontSize(int pixelSize, bool bold, bool italic)
{
    ownFontChange_ = true;
    setFont(courier(pixelSize, bold, italic));
    ownFontChange_ = false;
    adjustSize();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // Covers font changes from elsewhere, such as one inherited from the parent.
    if (event->type() == QEvent::FontChange && !ownFontChange_) adjustSize();
}

bool Label::actsAsButton() const
{
    return OnClick && !clickTakenAround(this);
}

void Label::press()
{
    if (OnClick) OnClick();
}

void Label::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    // OnClick is a plain member assigned after construction, so the Tab stop is settled at each
    // showing.
    syncTabStop(*this, actsAsButton(), focusForClicks_);
}

void Label::keyPressEvent(QKeyEvent* event)
{
    if (actsAsButton() && isPressKey(*event)) {
        event->accept();
        press();
        return;
    }
    QLabel::keyPressEvent(event);
}

void Label::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // A one-pixel pen paints one pixel past the rectangle's width and height: a 50x16 label needs
    // 49x15 to keep its right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnClick) {
        pressed_ = true;
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);  // lets the click reach the parent, as a plain label's does
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    if (pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = false;
        // Releasing outside the label cancels the click. OnClick is tested again because it may
        // have been cleared since the press, and calling an empty std::function throws.
        if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace bp
