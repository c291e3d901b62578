/*
 * Draws a percentage bar whose text, filled width and repaints all derive from PercentDone(). The
 * range and progress setters note the old percentage, store values that keep min_ <= progress_ <=
 * max_, then pass the old one to changed(), which updates the screen and accessibility only if it
 * moved. Painting splits the bar at filledWidth() and picks a readable text colour for each side.
 */
#include "widgets/gauge.h"

#include "widgets/accessibility.h"
#include "widgets/look.h"

#include <QAccessible>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace bp {

namespace {

// Undoes the sRGB curve per channel, then weights the channels as the eye does: black gives 0,
// white 1.
double luminance(const QColor& c)
{
    auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// Runs from 1 for equal colours to 21 for black on white, whichever comes first; the 0.05 also
// keeps the divisor above zero.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text keeps its own colour wherever it reads well; over a part of the bar
// of nearly the same colour it is drawn inverted, as the classic gauge did (its
// white text on a white gauge came out black).
QColor textColourOver(const QColor& text, const QColor& ground)
{
    if (contrast(text, ground) >= 3.0) return text;
    return QColor(255 - ground.red(), 255 - ground.green(), 255 - ground.blue());
}

}  // namespace

Gauge::Gauge(QWidget* parent, const QString& name, int x, int y, int w, int h) : QWidget(parent)
{
    installAccessibility();
    setObjectName(name);
    setGeometry(x, y, w, h);
    setFont(sansSerif());
    setTextColour(this, Qt::black);
    setAccessibleName(Text());
}

void Gauge::setMinValue(int value)
{
    const int old = PercentDone();
    min_ = value;
    // The range must be in order before the next line, since std::clamp is undefined when min
    // exceeds max.
    max_ = std::max(max_, min_);
    progress_ = std::clamp(progress_, min_, max_);
    changed(old);
}

void Gauge::setMaxValue(int value)
{
    const int old = PercentDone();
    max_ = value;
    min_ = std::min(min_, max_);
    progress_ = std::clamp(progress_, min_, max_);
    changed(old);
}

void Gauge::setProgress(int value)
{
    const int old = PercentDone();
    progress_ = std::clamp(value, min_, max_);
    changed(old);
}

void Gauge::AddProgress(int delta)
{
    // Summed in 64 bits and clamped before narrowing, so a huge delta lands on an end of the range
    // instead of wrapping.
    const long long sum = static_cast<long long>(progress_) + delta;
    setProgress(static_cast<int>(std::clamp<long long>(sum, min_, max_)));
}

int Gauge::PercentDone() const
{
    // 64 bits hold even a span from INT_MIN to INT_MAX. Progress 2 of 0..3 gives 200 / 3 = 66.
    const long long span = static_cast<long long>(max_) - min_;
    if (span == 0) return 0;
    const long long done = static_cast<long long>(progress_) - min_;
    return static_cast<int>(done * 100 / span);
}

QString Gauge::Text() const
{
    return QString::number(PercentDone()) + QLatin1Char('%');
}

void Gauge::setForeColor(const QColor& colour)
{
    fore_ = colour;
    update();
}

void Gauge::setBackColor(const QColor& colour)
{
    back_ = colour;
    update();
}

QColor Gauge::FontColour() const
{
    return palette().color(QPalette::WindowText);
}

void Gauge::setFontColour(const QColor& colour)
{
    setTextColour(this, colour);
    update();
}

void Gauge::setShowText(bool show)
{
    showText_ = show;
    update();
}

void Gauge::setBorderStyle(Border border)
{
    border_ = border;
    update();
}

QRect Gauge::barRect() const
{
    return border_ == Border::Single ? rect().adjusted(1, 1, -1, -1) : rect();
}

int Gauge::filledWidth() const
{
    // By whole percent, like the text: 50% fills exactly half.
    return static_cast<int>(static_cast<long long>(barRect().width()) * PercentDone() / 100);
}

void Gauge::changed(int oldPercent)
{
    if (PercentDone() == oldPercent) return;  // the picture only changes with the percentage
    setAccessibleName(Text());
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent moved(this, Progress());
        QAccessible::updateAccessibility(&moved);
    }
    update();
}

void Gauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect bar = barRect();
    if (border_ == Border::Single) {
        p.setPen(QColor(128, 128, 128));
        p.setBrush(Qt::NoBrush);
        // A one-pixel pen draws the right and bottom edges one pixel past the rectangle's size,
        // hence the -1.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    // A bar 98 wide from x = 1 at 50% fills 1..49, and the rest starts at 50. At 0% the filled
    // part is empty and the rest covers the whole bar.
    const QRect filled(bar.left(), bar.top(), filledWidth(), bar.height());
    const QRect rest(filled.right() + 1, bar.top(), bar.width() - filled.width(), bar.height());
    p.fillRect(rest, back_);
    p.fillRect(filled, fore_);
    if (!showText_) return;

    p.setFont(font());
    const QString text = Text();
    // The text is laid out in the whole bar both times and only clipped to the part, so a digit
    // crossing the boundary joins up in two colours.
    for (const auto& [part, ground] : {std::pair{filled, fore_}, std::pair{rest, back_}}) {
        if (part.isEmpty()) continue;
        p.save();
        p.setClipRect(part);
        p.setPen(textColourOver(FontColour(), ground));
        p.drawText(bar, Qt::AlignCenter, text);
        p.restore();
    }
}

}  // namespace bp
