// The break-in terminal's picture, a tall strip beside the screen: a padlock
// sprung open over the green code rain, the monitor of a session that has
// just got in, the keyboard, and the loot below: a stack of gold coins and a
// floppy disk marked "TOP SECRET".
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// An open padlock: the body with its keyhole, the shackle lifted out of the
// left socket and swung aside.
void padlock(Canvas& c, const QRectF& body)
{
    const qreal w = body.width();
    const qreal shackleW = w * 0.62;
    const qreal thick = w * 0.13;
    const qreal left = body.center().x() - shackleW / 2;
    const qreal lift = body.height() * 0.7;

    // The shackle: an arch whose right leg stays in its socket, lifted and turned.
    QPainterPath shackle;
    const QRectF arc(left, body.top() - lift - shackleW * 0.55, shackleW, shackleW);
    shackle.moveTo(arc.right(), body.top() + 2);
    shackle.lineTo(arc.right(), arc.center().y());
    shackle.arcTo(arc, 0, 180);
    shackle.lineTo(arc.left(), arc.center().y() + lift * 0.3);
    QPainterPathStroker stroker;
    stroker.setWidth(thick);
    stroker.setCapStyle(Qt::RoundCap);
    const QPainterPath shackleShape = stroker.createStroke(shackle);

    QPainterPath bodyShape;
    bodyShape.addRoundedRect(body, w * 0.12, w * 0.12);

    glow(c, shackleShape.united(bodyShape), kLime, 7.0, 0.8);
    QPainter p;
    Canvas::begin(p, c.image());
    QLinearGradient steel(arc.topLeft(), arc.topRight());
    steel.setColorAt(0.0, QColor(120, 130, 126));
    steel.setColorAt(0.45, QColor(230, 240, 234));
    steel.setColorAt(1.0, QColor(90, 98, 94));
    p.setPen(QPen(QColor(20, 24, 22), 0.6));
    p.setBrush(steel);
    p.drawPath(shackleShape);

    QLinearGradient face(body.topLeft(), body.bottomRight());
    face.setColorAt(0.0, QColor(150, 255, 130));
    face.setColorAt(0.35, QColor(40, 210, 60));
    face.setColorAt(1.0, QColor(0, 70, 16));
    p.setPen(QPen(QColor(0, 40, 10), 0.8));
    p.setBrush(face);
    p.drawPath(bodyShape);
    // A bright rim along the top edge.
    p.setPen(QPen(QColor(220, 255, 210, 200), 0.8));
    p.drawLine(QPointF(body.left() + w * 0.12, body.top() + 0.8), QPointF(body.right() - w * 0.12, body.top() + 0.8));
    // The keyhole.
    const QPointF hole(body.center().x(), body.top() + body.height() * 0.42);
    QPainterPath keyhole;
    keyhole.addEllipse(hole, w * 0.09, w * 0.09);
    QPainterPath slot;
    slot.moveTo(hole + QPointF(-w * 0.05, 0));
    slot.lineTo(hole + QPointF(w * 0.05, 0));
    slot.lineTo(hole + QPointF(w * 0.08, body.height() * 0.32));
    slot.lineTo(hole + QPointF(-w * 0.08, body.height() * 0.32));
    slot.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 4));
    p.drawPath(keyhole.united(slot));
}

// The session on the glass: the dial, the connect, the cracked password.
void sessionScreen(QPainter& p, const QRectF& s)
{
    const QFont f = mono(s.height() * 0.105, true);
    const qreal left = s.left() + s.width() * 0.07;
    const qreal step = s.height() * 0.135;
    qreal y = s.top() + s.height() * 0.17;
    QPainterPath dim;
    dim.addText(QPointF(left, y), f, QStringLiteral("ATDT 00-55-55"));
    y += step;
    dim.addText(QPointF(left, y), f, QStringLiteral("CONNECT 33600"));
    y += step;
    dim.addText(QPointF(left, y), f, QStringLiteral("login: root"));
    y += step;
    dim.addText(QPointF(left, y), f, QStringLiteral("pass: ******"));
    p.fillPath(dim, kGreen);
    y += step * 1.25;
    // The answer the player waits for, in a bar of its own.
    const QRectF bar(left - 1.0, y - step * 0.8, s.width() * 0.86, step * 1.0);
    p.fillRect(bar, kLime);
    QPainterPath granted;
    granted.addText(QPointF(left + 0.8, y), f, QStringLiteral("ACCESS OK"));
    p.fillPath(granted, QColor(0, 24, 6));
    y += step * 1.2;
    QPainterPath prompt;
    prompt.addText(QPointF(left, y), f, QStringLiteral("# get $$$_"));
    p.fillPath(prompt, kLimeSoft);
}

// A 3.5-inch floppy seen from the front: the shutter, the label, the notch.
void floppy(QPainter& p, const QRectF& r, qreal angle)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF d(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(d.translated(1.2, 1.8), 1.2, 1.2);
    QLinearGradient shell(d.topLeft(), d.bottomRight());
    shell.setColorAt(0.0, QColor(50, 56, 60));
    shell.setColorAt(1.0, QColor(18, 20, 24));
    p.setPen(QPen(QColor(8, 9, 10), 0.6));
    p.setBrush(shell);
    QPainterPath body;
    body.moveTo(d.topLeft());
    body.lineTo(d.right() - d.width() * 0.08, d.top());
    body.lineTo(d.right(), d.top() + d.width() * 0.08);
    body.lineTo(d.bottomRight());
    body.lineTo(d.bottomLeft());
    body.closeSubpath();
    p.drawPath(body);
    // The metal shutter at the top.
    const QRectF shutter(d.left() + d.width() * 0.22, d.top(), d.width() * 0.5, d.height() * 0.34);
    QLinearGradient metal(shutter.topLeft(), shutter.topRight());
    metal.setColorAt(0.0, QColor(150, 158, 154));
    metal.setColorAt(0.5, QColor(225, 232, 228));
    metal.setColorAt(1.0, QColor(120, 128, 124));
    p.setBrush(metal);
    p.drawRect(shutter);
    p.setBrush(QColor(30, 34, 36));
    p.drawRect(QRectF(shutter.left() + shutter.width() * 0.58, shutter.top() + shutter.height() * 0.15,
                      shutter.width() * 0.22, shutter.height() * 0.7));
    // The label with its red stamp.
    const QRectF label(d.left() + d.width() * 0.1, d.top() + d.height() * 0.44, d.width() * 0.8, d.height() * 0.48);
    p.setBrush(QColor(236, 236, 226));
    p.drawRect(label);
    QPainterPath stamp;
    QFont f = sans(label.height() * 0.3, true);
    stamp.addText(QPointF(label.left() + label.width() * 0.08, label.top() + label.height() * 0.42), f,
                  QStringLiteral("TOP"));
    stamp.addText(QPointF(label.left() + label.width() * 0.08, label.top() + label.height() * 0.82), f,
                  QStringLiteral("SECRET"));
    p.fillPath(stamp, QColor(200, 20, 20));
    p.restore();
}

}  // namespace

Canvas terminal()
{
    Canvas c(129, 273);
    std::mt19937 rng(11);
    darkGround(c, {64, 120}, 200);
    codeRain(c, rng, QRectF(0, 0, 129, 273), 6.5, 0.3);
    circuit(c, rng, QRectF(0, 228, 129, 45), 12, 0.4);

    padlock(c, QRectF(44, 54, 42, 34));
    sparkle(c, QPointF(38.5, 20.0), 2.2, QColor(220, 255, 210));

    const QRectF screen(18, 112, 93, 70);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // A dark halo keeps the rain off the monitor.
        QRadialGradient calm(QPointF(64, 150), 72);
        calm.setColorAt(0.0, QColor(0, 0, 0, 230));
        calm.setColorAt(0.75, QColor(0, 0, 0, 140));
        calm.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 80, 129, 150), calm);
        crtMonitor(p, screen, sessionScreen);
    }
    scanlines(c, screen, 0.18);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        keyboard(p, QRectF(10, 208, 109, 20), 0.08);
        // The loot: gold coins stacked at the left, the secret floppy beside them.
        for (int k = 0; k < 5; ++k) coin(p, QPointF(36, 258 - 3.4 * k), 17, 6, 3, k == 4);
        coin(p, QPointF(22, 264), 11, 4, 2.2, true);
        floppy(p, QRectF(72, 236, 34, 34), -8);
    }
    sparkle(c, QPointF(44, 241), 1.8, QColor(255, 240, 180));
    return c;
}

}  // namespace pictures
