#include "widgets/image.h"

#include <QHideEvent>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QThreadPool>
#include <QtGlobal>

namespace bp {

Image::Image(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h) : QLabel(parent)
{
    setObjectName(name);
    setGeometry(x, y, w, h);
    resource_ = QStringLiteral(":/pictures/") + resource;
    box_ = QSize(w, h);
    setAlignment(Qt::AlignCenter);
}

QSize Image::pictureSize() const
{
    if (sized_) return shownSize_;
    sized_ = true;
    // The header alone gives the size (its bytes are read only now: most
    // pictures wait long for their screen); the picture waits for its first showing.
    const QSize stored = QImageReader(resource_).size();
    if (!stored.isValid()) {
        qWarning("picture %s is missing", qPrintable(resource_));
        decoded_ = true;
    } else {
        // A picture made for this control fits it exactly at ratio 2; a
        // smaller one is shown at its own size.
        shownSize_ = stored.scaled(box_, Qt::KeepAspectRatio).boundedTo(stored);
    }
    return shownSize_;
}

QSize Image::deviceSize() const
{
    const qreal dpr = devicePixelRatioF();
    const QSize shown = pictureSize();
    return {qRound(shown.width() * dpr), qRound(shown.height() * dpr)};
}

QImage Image::displayCopy(const QString& resource, QSize device)
{
    QImage source(resource);
    if (source.isNull() || device == source.size()) return source;
    // Downscaling a picture with plain sampling makes its text jagged.
    return source.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Image::prepare()
{
    if (pictureSize().isEmpty() || decoded_ || preparing_.valid()) return;
    auto done = std::make_shared<std::promise<QImage>>();
    preparing_ = done->get_future().share();
    // On one of Qt's own pool threads: Qt then scales and converts on that
    // thread alone instead of spreading the work over more helper threads.
    QThreadPool::globalInstance()->start(
        [done, resource = resource_, device = deviceSize()] { done->set_value(displayCopy(resource, device)); });
}

QPixmap Image::picture()
{
    decoded_ = true;
    if (pictureSize().isEmpty()) return {};
    QPixmap stored(resource_);
    if (!stored.isNull()) stored.setDevicePixelRatio(qreal(stored.width()) / qMax(1, shownSize_.width()));
    return stored;
}

void Image::paintEvent(QPaintEvent*)
{
    if (pictureSize().isEmpty()) return;
    decoded_ = true;
    const QSize device = deviceSize();
    if (scaled_.size() != device && !unreadable_) {
        QImage copy;
        if (preparing_.valid()) {
            copy = preparing_.get();  // waits only if the worker is not done yet
            preparing_ = {};
        }
        if (copy.size() != device) copy = displayCopy(resource_, device);  // not prepared, or for another ratio
        if (copy.isNull()) {
            unreadable_ = true;
            qWarning("picture %s cannot be read", qPrintable(resource_));
        }
        scaled_ = QPixmap::fromImage(std::move(copy));
    }
    if (scaled_.isNull()) return;
    scaled_.setDevicePixelRatio(devicePixelRatioF());
    QPainter p(this);
    const QRect target(QPoint((width() - shownSize_.width()) / 2, (height() - shownSize_.height()) / 2), shownSize_);
    p.drawPixmap(target.topLeft(), scaled_);
}

void Image::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    // Not for a minimised window (the window system's hide) nor a closing one.
    if (event->spontaneous() || window()->isHidden()) return;
    scaled_ = QPixmap();
    preparing_ = {};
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
