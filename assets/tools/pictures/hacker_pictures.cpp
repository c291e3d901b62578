// The hacker hub's picture: a hooded hacker seen from behind, lit only by a
// monitor that has just let him in: a password of stars, "ДОСТУП ОТКРЫТ" and
// an open padlock, green code rain in the dark around him.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// An open padlock: the body and a shackle swung up and aside.
void openPadlock(QPainter& p, QPointF centre, qreal size, const QColor& colour)
{
    const QRectF body(centre.x() - size * 0.5, centre.y() - size * 0.1, size, size * 0.75);
    p.setPen(QPen(colour, size * 0.16, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(body.left() + size * 0.22, body.top());
    shackle.lineTo(body.left() + size * 0.22, body.top() - size * 0.35);
    shackle.arcTo(QRectF(body.left() + size * 0.22, body.top() - size * 0.68, size * 0.56, size * 0.62), 180, -180);
    shackle.lineTo(body.left() + size * 0.78, body.top() - size * 0.5);
    p.drawPath(shackle.translated(-size * 0.42, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(body, size * 0.12, size * 0.12);
    p.setBrush(QColor(0, 40, 10));
    p.drawEllipse(QPointF(body.center().x(), body.top() + size * 0.3), size * 0.1, size * 0.1);
    p.drawRect(QRectF(body.center().x() - size * 0.04, body.top() + size * 0.3, size * 0.08, size * 0.25));
}

// What the monitor shows: the login just accepted.
void breakInScreen(QPainter& p, const QRectF& s)
{
    const qreal line = s.height() * 0.17;
    const QFont f = mono(line * 0.82, true);
    QPainterPath text;
    text.addText(QPointF(s.left() + 2.5, s.top() + line * 1.05), f, QStringLiteral("login: root"));
    text.addText(QPointF(s.left() + 2.5, s.top() + line * 2.05), f, QStringLiteral("пароль: ******"));
    p.fillPath(text, kLimeSoft);
    QPainterPath granted;
    granted.addText(QPointF(s.left() + 2.5, s.top() + line * 3.3), mono(line * 0.86, true),
                    QStringLiteral("ДОСТУП ОТКРЫТ"));
    p.fillPath(granted, kPaleLime);
    openPadlock(p, QPointF(s.center().x() + s.width() * 0.02, s.bottom() - line * 1.35), line * 1.15, kLime);
    // The cursor waiting for the next command.
    p.fillRect(QRectF(s.left() + 2.5, s.bottom() - line * 0.75, line * 0.5, line * 0.18), kLime);
}

// The hacker from behind: a hood over the head, the shoulders of a loose
// jacket, one arm reaching for the keyboard.
QPainterPath hoodedFigure()
{
    QPainterPath hood;
    hood.moveTo(27, 89);
    hood.cubicTo(24, 75, 21, 66, 26, 58);  // left shoulder up to the neck
    hood.cubicTo(24, 50, 24, 40, 31, 34);  // the hood's left side
    hood.cubicTo(37, 28, 48, 28, 53, 34);  // its crown
    hood.cubicTo(58, 40, 58, 50, 55, 57);  // its right side
    hood.cubicTo(62, 60, 70, 64, 75, 70);  // right shoulder, the arm going forward
    hood.cubicTo(80, 75, 84, 78, 90, 78);  // forearm towards the keys
    hood.lineTo(92, 83);
    hood.cubicTo(84, 85, 76, 84, 70, 81);
    hood.lineTo(66, 89);
    hood.closeSubpath();
    return hood;
}

}  // namespace

Canvas hackerHub()
{
    Canvas c(140, 89);
    std::mt19937 rng(31);
    darkGround(c, {96, 36}, 120);
    codeRain(c, rng, QRectF(0, 0, 140, 89), 6.5, 0.35);
    circuit(c, rng, QRectF(0, 60, 140, 29), 5, 0.25);

    const QRectF screen(74, 9, 56, 40);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // The dark pool the hacker sits in.
        QRadialGradient shade(QPointF(40, 66), 48);
        shade.setColorAt(0.0, QColor(0, 0, 0, 230));
        shade.setColorAt(0.75, QColor(0, 0, 0, 150));
        shade.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, 140, 89), shade);
        crtMonitor(p, screen, breakInScreen);
    }
    scanlines(c, screen, 0.25);

    // The screen's light spills over the desk.
    {
        QPainterPath spill;
        spill.addEllipse(QPointF(102, 74), 30, 7);
        glow(c, spill, QColor(0, 200, 40), 6.0, 0.5);
    }
    {
        QPainter p;
        Canvas::begin(p, c.image());
        keyboard(p, QRectF(80, 70, 48, 14), 0.14);
    }

    // The figure: black, with a lime rim where the screen light grazes it.
    const QPainterPath figure = hoodedFigure();
    glow(c, figure, QColor(0, 255, 60), 2.2, 0.9);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        QLinearGradient cloth(QPointF(60, 40), QPointF(25, 80));
        cloth.setColorAt(0.0, QColor(10, 26, 14));
        cloth.setColorAt(1.0, QColor(2, 4, 3));
        p.setPen(Qt::NoPen);
        p.setBrush(cloth);
        p.drawPath(figure);
        // The rim light along the hood's screen side and the reaching arm.
        QPainterPath rim;
        rim.moveTo(47, 30);
        rim.cubicTo(52, 31, 57, 38, 57, 47);
        rim.moveTo(62, 60);
        rim.cubicTo(68, 63, 74, 67, 78, 72);
        rim.cubicTo(82, 75, 86, 77, 90, 78);
        p.setPen(QPen(QColor(140, 255, 140, 210), 0.9, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(rim);
        // The hood's inner fold, barely visible.
        p.setPen(QPen(QColor(30, 70, 36, 160), 0.7));
        QPainterPath fold;
        fold.moveTo(31, 40);
        fold.cubicTo(36, 47, 40, 54, 41, 62);
        p.drawPath(fold);
    }
    sparkle(c, QPointF(121, 13), 2.2, QColor(200, 255, 200));
    sparkle(c, QPointF(12, 10), 1.6, QColor(170, 255, 170));
    return c;
}

}  // namespace pictures
