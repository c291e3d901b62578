#pragma once
// A picture control with click and double-click notifications.
//
// Pictures are stored at twice their display size so they stay sharp on 2x
// screens: the picture is shown at the size that fits the control (never
// enlarged), drawn from a smoothly scaled copy that matches the screen's
// device-pixel ratio. Only that copy is kept: the stored picture is decoded
// again when the ratio changes (the window moved to another screen), not held
// beside it. A picture is decoded when it is first drawn (or asked for), not
// when its screen is built: most screens are built at start-up and shown much
// later, if ever; not even its size is read before something asks for it.
// A picture hidden while its window stays on screen (the name entry's title,
// once a name is entered) lets its copy go; one in a window that closes
// keeps it for the window's next showing.

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <functional>
#include <future>

namespace bp {

class Image : public QLabel {
    Q_OBJECT
public:
    // `resource` is a picture's name under :/pictures/, e.g. "logo.jpg".
    Image(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h);

    // The size the picture is shown at, in logical pixels (empty without a picture).
    QSize pictureSize() const;
    // The picture as stored, decoded afresh, its device-pixel ratio set to the
    // one it is shown at. Null without one.
    QPixmap picture();
    bool decoded() const { return decoded_; }
    // Decodes the picture, and scales it for the screen, on a worker thread
    // now, so that its first showing does not wait for it.
    void prepare();

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // A click on a picture is the picture's own: it never reaches the window
    // under it (the about box closes on a click anywhere but its picture).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The display copy for `device` pixels: decoded and scaled (null when the
    // picture cannot be read).
    static QImage displayCopy(const QString& resource, QSize device);
    QSize deviceSize() const;

    QString resource_;
    QSize box_;  // the control's size when it was made
    mutable bool decoded_ = false;
    bool unreadable_ = false;
    std::shared_future<QImage> preparing_;
    mutable bool sized_ = false;
    mutable QSize shownSize_;
    QPixmap scaled_;  // the picture scaled for the device-pixel ratio it was last drawn at
};

}  // namespace bp
