#include "widgets/image.h"

#include <QMouseEvent>
#include <QPixmap>

namespace bp {

Image::Image(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h)
    : QLabel(parent)
{
    setObjectName(name);
    setGeometry(x, y, w, h);
    // Pictures are drawn at twice their size so they stay sharp on 2x screens.
    QPixmap picture(QStringLiteral(":/pictures/") + resource);
    if (!picture.isNull()) {
        const qreal ratio = qMax<qreal>(1.0, qreal(picture.width()) / qMax(1, w));
        picture.setDevicePixelRatio(ratio);
        setPixmap(picture);
    }
    setScaledContents(false);
    setAlignment(Qt::AlignCenter);
    setAccessibleName(name);
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnClick && rect().contains(event->position().toPoint())) {
        OnClick();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && OnDblClick) {
        OnDblClick();
        event->accept();
        return;
    }
    QLabel::mouseDoubleClickEvent(event);
}

}  // namespace bp
