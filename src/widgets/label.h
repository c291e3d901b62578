#pragma once
// A label that sizes itself to its caption, as the screens assume: a result
// text is centred by moving the label's left edge, never by fixing its width.

#include <QLabel>
#include <functional>

namespace bp {

class Label : public QLabel {
    Q_OBJECT
public:
    // Lime "Courier New" of `pixelSize` on a transparent background.
    Label(QWidget* parent, const QString& name, const QString& caption, int x, int y, int pixelSize = 13);

    QString Caption() const { return text(); }
    void setCaption(const QString& caption);
    void setFontSize(int pixelSize, bool bold = false, bool italic = false);
    void setLeft(int x) { move(x, y()); }
    void setTop(int y) { move(x(), y); }

    std::function<void()> OnClick;

    // Takes clicks itself, with no panel or dialog around it taking them first:
    // then Tab reaches it and Space or Enter presses it, like a button.
    bool actsAsButton() const;
    void press();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool pressed_ = false;
    bool focusForClicks_ = false;  // the Tab stop was given for the clicks, not by the screen
    // While the label sets its own font it sizes itself once afterwards, not
    // on the font change too (screens build hundreds of labels at start-up).
    bool ownFontChange_ = false;
    bool captioned_ = false;  // a caption was set and the label sized to it
};

}  // namespace bp
