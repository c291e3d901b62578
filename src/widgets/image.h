#pragma once
// A picture control with click and double-click notifications.

#include <QLabel>
#include <functional>

namespace bp {

class Image : public QLabel {
    Q_OBJECT
public:
    // `resource` is a picture's name under :/pictures/, e.g. "logo.jpg".
    Image(QWidget* parent, const QString& name, const QString& resource, int x, int y, int w, int h);

    std::function<void()> OnClick;
    std::function<void()> OnDblClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace bp
