#include "widgets/label.h"

#include "widgets/look.h"

#include <QEvent>
#include <QMouseEvent>

namespace bp {

Label::Label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int pixelSize)
    : QLabel(parent)
{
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
    if (event->type() == QEvent::FontChange && !ownFontChange_) adjustSize();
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
        if (rect().contains(event->position().toPoint()) && OnClick) OnClick();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace bp
