#include "widgets/image.h"

#include <QMouseEvent>
#include <QPainter>
#include <QtGlobal>

namespace bp {

Image::Image(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h)
    : QLabel(parent)
{
    setObjectName(name);
    setGeometry(x, y, w, h);
    source_ = QPixmap(QStringLiteral(":/pictures/") + resource);
    if (source_.isNull()) {
        qWarning("picture %s is missing", qPrintable(resource));
    } else {
        // A picture made for this control fits it exactly at ratio 2; a
        // smaller one is shown at its own size.
        shownSize_ = source_.size().scaled(QSize(w, h), Qt::KeepAspectRatio).boundedTo(source_.size());
        QPixmap shown = source_;
        shown.setDevicePixelRatio(qreal(source_.width()) / qMax(1, shownSize_.width()));
        setPixmap(shown);  // pixmap() reports the picture as a plain label would
    }
    setAlignment(Qt::AlignCenter);
}

void Image::paintEvent(QPaintEvent*)
{
    if (source_.isNull() || shownSize_.isEmpty()) return;
    const qreal dpr = devicePixelRatioF();
    const QSize device(qRound(shownSize_.width() * dpr), qRound(shownSize_.height() * dpr));
    if (scaled_.isNull() || scaled_.size() != device) {
        // Downscaling a picture with plain sampling makes its text jagged.
        scaled_ = device == source_.size()
                      ? source_
                      : source_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(dpr);
    }
    QPainter p(this);
    const QRect target(QPoint((width() - shownSize_.width()) / 2, (height() - shownSize_.height()) / 2),
                       shownSize_);
    p.drawPixmap(target.topLeft(), scaled_);
}

void Image::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
}

void Image::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (OnClick && rect().contains(event->position().toPoint())) OnClick();
}

void Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QLabel::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    if (OnDblClick) OnDblClick();
}

}  // namespace bp
