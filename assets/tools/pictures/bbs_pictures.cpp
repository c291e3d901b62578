// The bulletin-board screen's picture: a monitor with a terminal just
// connected to KervBBS, the telephone with its rotary dial, and the external
// modem blinking below it, its line curling off to the wall.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// The terminal on the glass: the dial, the connect and the board's menu.
void terminalScreen(QPainter& p, const QRectF& s)
{
    // Every measure is a fraction of the glass, so the text scales with the rectangle it is given.
    // At a height of 42 the font size is 5.25 and the lines stand 5.88 apart.
    const QFont f = mono(s.height() * 0.125, true);
    const qreal left = s.left() + s.width() * 0.07;
    const qreal step = s.height() * 0.14;
    // y is the baseline of the current line, counted down the glass. With the steps below, the six
    // baselines fall at 0.2, 0.34, 0.501, 0.655, 0.795 and 0.935 of the height, so one more line
    // at this spacing would run off the bottom.
    qreal y = s.top() + s.height() * 0.2;
    QPainterPath dim;
    dim.addText(QPointF(left, y), f, QStringLiteral("ATDT 47-13-62"));
    y += step;
    dim.addText(QPointF(left, y), f, QStringLiteral("CONNECT 36600"));
    p.fillPath(dim, kGreen);
    y += step * 1.15;
    // The board's banner bar.
    const QRectF bar(left - 1.0, y - step * 0.78, s.width() * 0.86, step * 0.98);
    // The bar goes down before its text, because the banner is dark lettering that shows only
    // against the green.
    p.fillRect(bar, kGreen);
    QPainterPath banner;
    banner.addText(QPointF(left + 0.6, y), f, QStringLiteral("KervBBS"));
    p.fillPath(banner, QColor(0, 24, 6));
    y += step * 1.1;
    QPainterPath menu;
    menu.addText(QPointF(left, y), f, QStringLiteral("[1] Почта"));
    y += step;
    menu.addText(QPointF(left, y), f, QStringLiteral("[2] Upload"));
    y += step;
    menu.addText(QPointF(left, y), f, QStringLiteral("[3] Files_"));
    p.fillPath(menu, kLimeSoft);
}

// An external modem seen from the front and a little above: the lid, the
// front panel with its row of lamps and the name plate.
void modemBox(QPainter& p, const QRectF& front)
{
    // The lid rises above the rectangle passed in, so the caller must leave room for it. A front
    // 13 high gets a lid of 7.15 on top.
    const qreal lid = front.height() * 0.55;
    QPainterPath top;
    // The far edge is drawn in by 6% at each side, and this narrowing gives the view from a little
    // above.
    top.moveTo(front.left() + front.width() * 0.06, front.top() - lid);
    top.lineTo(front.right() - front.width() * 0.06, front.top() - lid);
    top.lineTo(front.right(), front.top());
    top.lineTo(front.left(), front.top());
    top.closeSubpath();
    QLinearGradient lidFill(0, front.top() - lid, 0, front.top());
    lidFill.setColorAt(0.0, QColor(58, 62, 60));
    lidFill.setColorAt(1.0, QColor(98, 104, 100));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRoundedRect(front.translated(1.5, 2.5), 1.5, 1.5);
    p.setPen(QPen(QColor(14, 16, 15), 0.6));
    p.setBrush(lidFill);
    p.drawPath(top);
    // Air slots in the lid.
    p.setPen(QPen(QColor(24, 26, 25), 0.6));
    for (int k = 0; k < 5; ++k) {
        // The slots start at 52% to 84% of the width and lean right by 2% of it, following the
        // slant of the lid.
        const qreal x = front.left() + front.width() * (0.52 + 0.08 * k);
        p.drawLine(QPointF(x, front.top() - lid * 0.75), QPointF(x + front.width() * 0.02, front.top() - lid * 0.25));
    }

    QLinearGradient face(front.topLeft(), front.bottomLeft());
    face.setColorAt(0.0, QColor(44, 48, 46));
    face.setColorAt(1.0, QColor(18, 20, 19));
    p.setPen(QPen(QColor(10, 11, 10), 0.6));
    p.setBrush(face);
    // Painted after the lid, so the outline of the front closes the seam between the two.
    p.drawRoundedRect(front, 1.2, 1.2);
    p.setPen(QPen(QColor(150, 160, 154, 120), 0.4));
    p.drawLine(front.topLeft() + QPointF(1.0, 0.5), front.topRight() + QPointF(-1.0, 0.5));

    // The lamps: lit greens, one amber (data) and one dark (off hook).
    const QColor lamps[] = {QColor(0, 255, 60), QColor(0, 255, 60), QColor(0, 255, 60), QColor(255, 190, 40),
                            QColor(0, 255, 60), QColor(30, 50, 34), QColor(0, 255, 60)};
    // The loop takes its length from the array, but the spacing is fixed: seven lamps end at 78%
    // of the width, and a ninth would sit right on the edge at 100%.
    const int count = int(std::size(lamps));
    const qreal r = front.height() * 0.09;
    const qreal y = front.top() + front.height() * 0.34;
    for (int k = 0; k < count; ++k) {
        const QPointF c(front.left() + front.width() * (0.12 + 0.11 * k), y);
        const QColor& colour = lamps[k];
        QRadialGradient halo(c, r * 3.2);
        halo.setColorAt(0.0, QColor(colour.red(), colour.green(), colour.blue(), 170));
        // The outer stop keeps the lamp's own colour and drops only the alpha, so the halo fades
        // out without shifting towards black.
        halo.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        // The green channel tells lit from dark: the green lamps have 255 and the amber 190, while
        // the dark one has 50 and gets no halo and only a weak highlight. A lamp in a new colour
        // has to land on the right side of 100.
        if (colour.green() > 100) p.drawEllipse(c, r * 3.2, r * 3.2);
        p.setBrush(colour);
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(255, 255, 255, colour.green() > 100 ? 200 : 30));
        p.drawEllipse(c - QPointF(r * 0.3, r * 0.3), r * 0.35, r * 0.35);
    }
    QPainterPath plate;
    plate.addText(0, 0, mono(front.height() * 0.26, true), QStringLiteral("MODEM 36600"));
    // The text is built at the origin and then moved by its bounding box, so the ink itself, not
    // the font's margins, starts at 10% of the width and ends at 80% of the height.
    plate.translate(front.left() + front.width() * 0.1 - plate.boundingRect().left(),
                    front.top() + front.height() * 0.8 - plate.boundingRect().bottom());
    p.fillPath(plate, QColor(150, 170, 156));
}

// The telephone cord: a coil from the modem's back to the bottom edge.
void phoneCord(QPainter& p, QPointF from, QPointF to)
{
    const int turns = 11;
    QPainterPath cord;
    cord.moveTo(from);
    const QPointF d = to - from;
    const qreal length = std::hypot(d.x(), d.y());
    // The unit normal of the straight line between the ends, along which the coil swings. It
    // divides by the length, so the two ends must be different points.
    const QPointF n(-d.y() / length, d.x() / length);
    // Eight short segments make one turn, 88 in all, which is enough to look round at this size.
    for (int k = 1; k <= turns * 8; ++k) {
        const qreal t = qreal(k) / (turns * 8);
        // Half a sine wave: nothing at either end and 5 units in the middle, so the cord hangs but
        // still meets both points.
        const qreal sag = std::sin(t * M_PI) * 5.0;
        const QPointF along = from + d * t + QPointF(0, sag);
        // The swing completes whole turns, so it is back at zero when t reaches 1 and the cord
        // finishes exactly at the second point.
        cord.lineTo(along + n * (std::sin(t * turns * 2 * M_PI) * 1.5));
    }
    // The cord is an open path, and a brush would fill the area between its ends. The same path is
    // then stroked three times, as shadow, body and thin highlight.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 170), 1.6));
    p.drawPath(cord.translated(0.6, 0.9));
    p.setPen(QPen(QColor(40, 120, 56), 1.1));
    p.drawPath(cord);
    p.setPen(QPen(QColor(150, 230, 160, 140), 0.4));
    p.drawPath(cord.translated(-0.2, -0.3));
}

// A desk telephone of the day: the body with its rotary dial and the
// handset lying across the cradle.
void telephone(Canvas& c, const QRectF& body)
{
    QPainterPath shell;
    const qreal slope = body.width() * 0.12;
    shell.moveTo(body.left() + slope, body.top());
    shell.lineTo(body.right() - slope, body.top());
    shell.quadTo(body.right(), body.top(), body.right(), body.bottom() - 1.5);
    shell.lineTo(body.left(), body.bottom() - 1.5);
    shell.quadTo(body.left(), body.top(), body.left() + slope, body.top());
    shell.closeSubpath();
    // The glow is handed the whole canvas, and Qt allows one active painter on an image, so it
    // comes before p is opened. The shell painted afterwards covers its middle and leaves the
    // light round the edge.
    glow(c, shell, QColor(0, 160, 30), 3.0, 0.7);

    QPainter p;
    Canvas::begin(p, c.image());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(shell.translated(1.2, 2.0));
    QLinearGradient fill(body.topLeft(), body.bottomLeft());
    fill.setColorAt(0.0, QColor(70, 76, 72));
    fill.setColorAt(1.0, QColor(22, 24, 23));
    p.setPen(QPen(QColor(10, 11, 10), 0.6));
    p.setBrush(fill);
    p.drawPath(shell);
    p.setPen(QPen(QColor(170, 190, 176, 130), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(body.left() + slope + 0.5, body.top() + 0.6),
               QPointF(body.right() - slope - 0.5, body.top() + 0.6));

    // The dial: a lime-rimmed disc with ten finger holes round a paper centre.
    const QPointF centre(body.center().x(), body.top() + body.height() * 0.55);
    const qreal r = body.height() * 0.4;
    // The gradient's centre is shifted up and to the left, which makes the disc look lit from
    // there.
    QRadialGradient disc(centre - QPointF(r * 0.3, r * 0.3), r * 1.3);
    disc.setColorAt(0.0, QColor(60, 70, 64));
    disc.setColorAt(1.0, QColor(14, 16, 15));
    p.setPen(QPen(kGreen, 0.7));
    p.setBrush(disc);
    p.drawEllipse(centre, r, r);
    p.setPen(QPen(QColor(0, 0, 0), 0.3));
    for (int k = 0; k < 10; ++k) {
        // Since y grows downwards, the holes run clockwise from 60 degrees at the lower right to
        // 303 at the upper right. That leaves a gap of 117 degrees on the right, as on a real
        // dial.
        const qreal a = qDegreesToRadians(60.0 + 27.0 * k);
        const QPointF hole = centre + QPointF(std::cos(a), std::sin(a)) * r * 0.68;
        p.setBrush(QColor(4, 6, 5));
        p.drawEllipse(hole, r * 0.17, r * 0.17);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 220, 204));
    p.drawEllipse(centre, r * 0.3, r * 0.3);
    p.setBrush(kGreen);
    p.drawEllipse(centre, r * 0.12, r * 0.12);

    // The handset: a curved grip with a cup at either end, resting on the cradle.
    const qreal y = body.top() - body.height() * 0.18;
    // The handset overhangs the body by 8% on each side, and its cups reach a little further, so
    // the telephone needs more room than its rectangle.
    const qreal l = body.left() - body.width() * 0.08;
    const qreal w = body.width() * 1.16;
    QPainterPath grip;
    grip.moveTo(l + w * 0.1, y + 1.5);
    grip.cubicTo(l + w * 0.3, y - 3.0, l + w * 0.7, y - 3.0, l + w * 0.9, y + 1.5);
    // The gradient is fixed to the handset's height, not to each shape, so grip and cups share one
    // light. Below y + 4 its last colour simply carries on.
    QLinearGradient plastic(0, y - 4, 0, y + 4);
    plastic.setColorAt(0.0, QColor(120, 130, 124));
    plastic.setColorAt(1.0, QColor(30, 33, 31));
    // The grip is only a curve, and the pen's width gives it body. The wider dark stroke goes
    // first as its shadow.
    p.setPen(QPen(QColor(0, 0, 0, 160), 5.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grip.translated(0.8, 1.4));
    p.setPen(QPen(QBrush(plastic), 4.6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(grip);
    for (const qreal end : {l + w * 0.1, l + w * 0.9}) {
        const QRectF cup(end - w * 0.13, y - 0.2, w * 0.26, body.height() * 0.32);
        p.setPen(QPen(QColor(10, 11, 10), 0.5));
        p.setBrush(plastic);
        // The cups come after the grip, covering its round ends.
        p.drawRoundedRect(cup, cup.height() * 0.45, cup.height() * 0.45);
    }
    p.setPen(QPen(QColor(200, 255, 200, 120), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(grip.translated(0, -1.8));
}

}  // namespace

// Builds the picture from back to front: ground, circuit and code, then the monitor, the
// telephone, and the modem with its cords. Helpers that take the canvas are called between the
// painter blocks, never inside one.
Canvas bbs()
{
    Canvas c(124, 86);
    // The fixed seed starts the generator in the same state on every run.
    std::mt19937 rng(7);
    darkGround(c, {62, 40}, 110);
    circuit(c, rng, QRectF(0, 56, 124, 30), 10, 0.45);
    codeRain(c, rng, QRectF(78, 0, 46, 30), 6.0, 0.25);

    const QRectF screen(10, 9, 54, 42);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // A dark halo keeps the background off the monitor.
        QRadialGradient calm(QPointF(38, 34), 48);
        // The darkness holds to 80% of the 48 unit radius and then fades out. The telephone,
        // starting 47 units to the right of the centre, is barely touched by it.
        calm.setColorAt(0.0, QColor(0, 0, 0, 220));
        calm.setColorAt(0.8, QColor(0, 0, 0, 120));
        calm.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, 124, 86), calm);
        crtMonitor(p, screen, terminalScreen);
    }
    // Laid over the finished screen, so that the lines cross the text as well.
    scanlines(c, screen, 0.18);
    telephone(c, QRectF(85, 19, 32, 20));
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // Both cords are drawn before the modem, which hides the ends lying behind it: the first
        // stops at the top of its front, the second starts inside the front and runs to the
        // canvas's bottom edge.
        phoneCord(p, QPointF(117, 36), QPointF(112, 52));
        phoneCord(p, QPointF(116, 62), QPointF(84, 86));
        modemBox(p, QRectF(78, 52, 40, 13));
        keyboard(p, QRectF(6, 68, 62, 15), 0.08);
    }
    // This sits on the third lamp, at x = 78 + 40 * 0.34 = 91.6 and y = 52 + 13 * 0.34 = 56.42. It
    // has to be moved by hand whenever the modem is.
    sparkle(c, QPointF(91.5, 56.4), 1.8, QColor(200, 255, 200));
    return c;
}

}  // namespace pictures
