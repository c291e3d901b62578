#pragma once
// The designer's panel: a caption drawn centred, an outer and an inner bevel
// (raised, lowered or none), click and mouse-move notifications. A panel that
// acts on clicks itself is a button for the keyboard too: Tab reaches it and
// Space or Enter presses it (see accessibility.h).

#include <QWidget>
#include <functional>

namespace bp {

enum class Bevel { None, Raised, Lowered };

class Panel : public QWidget {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, int x, int y, int w, int h, const QString& caption = {});

    QString Caption() const { return caption_; }
    void setCaption(const QString& caption);
    Bevel BevelOuter() const { return outer_; }
    Bevel BevelInner() const { return inner_; }
    void setBevelOuter(Bevel b);
    void setBevelInner(Bevel b);
    void setBevelWidth(int w);
    void setBorderWidth(int w);  // gap between the two bevels
    // Background and caption colour.
    void setColour(const QColor& background);
    void setFontColour(const QColor& text);
    QColor Colour() const;
    QColor FontColour() const;

    std::function<void()> OnClick;
    std::function<void()> OnMouseMove;

    // Takes clicks itself, with no panel or dialog around it taking them first.
    bool actsAsButton() const;
    // What a click does, for the keyboard and assistive tools.
    void press();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Bevel outer_ = Bevel::Raised;
    Bevel inner_ = Bevel::None;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    bool pressed_ = false;
    bool focusForClicks_ = false;  // the Tab stop was given for the clicks, not by the screen
};

}  // namespace bp
