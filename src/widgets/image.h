#pragma once
// A picture control with click and double-click notifications.
//
// Pictures are stored at twice their display size so they stay sharp on 2x
// screens: the picture is shown at the size that fits the control (never
// enlarged), drawn from a smoothly scaled copy that matches the screen's
// device-pixel ratio.

#include <QLabel>
#include <QPixmap>
#include <functional>

namespace bp {

class Image : public QLabel {
    Q_OBJECT
public:
    // `resource` is a picture's name under :/pictures/, e.g. "logo.jpg".
    Image(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h);

    // The size the picture is shown at, in logical pixels (empty without a picture).
    QSize pictureSize() const { return shownSize_; }

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    // A click on a picture is the picture's own: it never reaches the window
    // under it (the about box closes on a click anywhere but its picture).
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPixmap source_;
    QSize shownSize_;
    QPixmap scaled_;  // source_ scaled for the device-pixel ratio it was last drawn at
};

}  // namespace bp
