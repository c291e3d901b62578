#include "widgets/image.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QtGlobal>

namespace bp {

Image::Image(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h)
    : QLabel(parent)
{
    setObjectName(name);
    setGeometry(x, y, w, h);
    resource_ = QStringLiteral(":/pictures/") + resource;
    // The header alone gives the size; the picture itself waits for its first showing.
    const QSize stored = QImageReader(resource_).size();
    if (!stored.isValid()) {
        qWarning("picture %s is missing", qPrintable(resource));
        decoded_ = true;
    } else {
        // A picture made for this control fits it exactly at ratio 2; a
        // smaller one is shown at its own size.
        shownSize_ = stored.scaled(QSize(w, h), Qt::KeepAspectRatio).boundedTo(stored);
    }
    setAlignment(Qt::AlignCenter);
}

QImage Image::scaledFor(const QImage& source, QSize device)
{
    // Downscaling a picture with plain sampling makes its text jagged.
    return device == source.size() ? source
                                   : source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Image::prepare()
{
    if (decoded_ || preparing_.valid() || shownSize_.isEmpty()) return;
    const qreal dpr = devicePixelRatioF();
    const QSize device(qRound(shownSize_.width() * dpr), qRound(shownSize_.height() * dpr));
    preparing_ = std::async(std::launch::async, [resource = resource_, device] {
                     Prepared p;
                     p.source = QImage(resource);
                     if (!p.source.isNull()) p.scaled = scaledFor(p.source, device);
                     return p;
                 }).share();
}

void Image::decode()
{
    if (decoded_) return;
    decoded_ = true;
    if (preparing_.valid()) {
        const Prepared& p = preparing_.get();  // waits only if the worker is not done yet
        source_ = QPixmap::fromImage(p.source);
        if (!p.scaled.isNull()) scaled_ = QPixmap::fromImage(p.scaled);
        preparing_ = {};
    } else {
        source_ = QPixmap(resource_);
    }
    if (source_.isNull()) qWarning("picture %s cannot be read", qPrintable(resource_));
}

QPixmap Image::picture()
{
    decode();
    QPixmap shown = source_;
    if (!shown.isNull()) shown.setDevicePixelRatio(qreal(source_.width()) / qMax(1, shownSize_.width()));
    return shown;
}

void Image::paintEvent(QPaintEvent*)
{
    if (shownSize_.isEmpty()) return;
    decode();
    if (source_.isNull()) return;
    const qreal dpr = devicePixelRatioF();
    const QSize device(qRound(shownSize_.width() * dpr), qRound(shownSize_.height() * dpr));
    if (scaled_.isNull() || scaled_.size() != device) {
        // Downscaling a picture with plain sampling makes its text jagged.
        scaled_ = device == source_.size()
                      ? source_
                      : source_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    scaled_.setDevicePixelRatio(dpr);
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
