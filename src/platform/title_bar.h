#pragma once
// The title bars of the game's windows under Wayland, drawn by the game.
//
// Under X11 the window manager draws a window's title bar from the buttons the
// window asks for. A Wayland client draws its own, and Qt's decorations draw
// minimise, maximise and close on every window, whatever it asks, and cut a
// long caption short. So on Wayland our windows ask Qt for none, and a
// TitleBar draws the classic one instead: the whole caption, minimise and
// close only where the window asks for them, never maximise. It lies just
// above the window, as a surface of its own (a child window at a negative
// offset), so that the window's own controls keep their positions.

#include <QPointer>
#include <QRasterWindow>

class QWidget;

namespace bp {

// Whether the game draws its windows' title bars itself (a Wayland session).
bool drawsOwnTitleBars();
// The flags to give a top-level `window` of the game that asks for `flags`:
// on Wayland, Qt's own decorations are left out, and the buttons asked for
// are kept for the title bar.
Qt::WindowFlags withOwnTitleBar(QWidget& window, Qt::WindowFlags flags);
// Gives `window` its title bar once it has a native window, if the game draws
// them; later calls do nothing.
void attachTitleBar(QWidget& window);

class TitleBar final : public QRasterWindow {
    Q_OBJECT
public:
    static constexpr int kHeight = 20;

    explicit TitleBar(QWidget& window);

    // Where the buttons lie in the bar (empty when the window has none).
    QRect closeBox() const;
    QRect minimiseBox() const;
    // Whether the caption shows whole (it is drawn smaller before it is cut).
    bool showsWholeCaption() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Box { None, Close, Minimise };
    bool asks(Qt::WindowType button) const;
    QRect captionRect() const;
    QFont captionFont() const;
    Box boxAt(QPoint p) const;
    void follow();
    bool blocked() const;

    QPointer<QWidget> window_;
    Box pressed_ = Box::None;
};

}  // namespace bp
