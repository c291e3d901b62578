#pragma once
// The designer's percentage gauge: a horizontal bar filled from MinValue to
// Progress, with the percentage "NN%" written across its middle.
//
// Progress is kept within [MinValue, MaxValue], so a step past the end stops
// at 100%, the way the screens count on ("the gauge reaches exactly 100").
// An empty range (MinValue = MaxValue) reads 0%.

#include <QColor>
#include <QWidget>

namespace bp {

class Gauge : public QWidget {
    Q_OBJECT
public:
    enum class Border { None, Single };

    // Design defaults: range 0..100, progress 0, black bar on white, text shown.
    Gauge(QWidget* parent, const QString& name, int x, int y, int w, int h);

    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    int Progress() const { return progress_; }
    // A new minimum above the maximum raises the maximum with it (and the
    // other way round), so the range is never inverted.
    void setMinValue(int value);
    void setMaxValue(int value);
    void setProgress(int value);
    // Adds to the progress without overflowing; the result is kept in range.
    void AddProgress(int delta);
    // Whole percent of the range done, truncated: 0..100.
    int PercentDone() const;
    // The text the gauge shows: PercentDone followed by "%".
    QString Text() const;

    QColor ForeColor() const { return fore_; }  // the filled part
    QColor BackColor() const { return back_; }  // the rest
    void setForeColor(const QColor& colour);
    void setBackColor(const QColor& colour);
    // The percentage's colour; the font itself is the widget's font.
    QColor FontColour() const;
    void setFontColour(const QColor& colour);
    bool ShowText() const { return showText_; }
    void setShowText(bool show);
    Border BorderStyle() const { return border_; }
    void setBorderStyle(Border border);

    // The part of the widget the bar is drawn in (inside the border) and the
    // width of its filled part, in pixels.
    QRect barRect() const;
    int filledWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void changed(int oldPercent);

    int min_ = 0;
    int max_ = 100;
    int progress_ = 0;
    QColor fore_{0, 0, 0};
    QColor back_{255, 255, 255};
    bool showText_ = true;
    Border border_ = Border::Single;
};

}  // namespace bp
