#pragma once
// The designer's panel: a caption drawn centred, an outer and an inner bevel
// (raised, lowered or none), click and mouse-move notifications.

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

protected:
    void paintEvent(QPaintEvent* event) override;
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
};

}  // namespace bp
