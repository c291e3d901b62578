// The welcome dialog's picture: a desk at night with the computer switched
// on and saying hello, a lamp, a mug of coffee and the city in the window.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

void nightWindow(QPainter& p, std::mt19937& rng, const QRectF& frame)
{
    // Painted from far to near: sky, moon and stars, houses, then the frame. The houses can be up
    // to 0.7 of the height while the stars fill the top 0.45, so a tall house has to come later to
    // hide the stars behind it.
    QLinearGradient sky(frame.topLeft(), frame.bottomLeft());
    sky.setColorAt(0.0, QColor(0, 8, 24));
    sky.setColorAt(1.0, QColor(0, 40, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRect(frame);
    // Moon and a few stars.
    QRadialGradient moon(frame.topLeft() + QPointF(frame.width() * 0.78, frame.height() * 0.22), 6);
    // The disc keeps nearly one colour up to 0.55 of the radius, then drops to a faint ring that
    // fades to nothing, so one ellipse gives both the moon and its halo.
    moon.setColorAt(0.0, QColor(230, 255, 220));
    moon.setColorAt(0.55, QColor(200, 240, 190));
    moon.setColorAt(0.7, QColor(120, 200, 120, 90));
    moon.setColorAt(1.0, QColor(0, 80, 40, 0));
    p.setBrush(moon);
    p.drawEllipse(moon.center(), 6, 6);
    std::uniform_real_distribution<qreal> u(0, 1);
    p.setBrush(QColor(200, 255, 200));
    for (int i = 0; i < 12; ++i)
        p.drawEllipse(QPointF(frame.left() + frame.width() * u(rng), frame.top() + frame.height() * 0.45 * u(rng)),
                      0.35, 0.35);
    // The skyline with lit windows.
    qreal x = frame.left();
    // Houses are 5 to 12 wide and stand 0.5 apart until the frame's right side is reached. How
    // many random numbers each uses depends on its size, so a change to any earlier draw alters
    // the rest of the skyline.
    while (x < frame.right()) {
        const qreal w = 5 + 7 * u(rng);
        const qreal h = frame.height() * (0.25 + 0.45 * u(rng));
        const QRectF house(x, frame.bottom() - h, w, h);
        p.setBrush(QColor(4, 14, 10));
        p.drawRect(house);
        for (qreal wy = house.top() + 1.5; wy < house.bottom() - 1; wy += 2.6)
            for (qreal wx = house.left() + 1.2; wx < house.right() - 1; wx += 2.2)
                if (u(rng) < 0.35) {
                    // A second draw picks the colour, made only for lit windows: of all windows
                    // about 24 per cent are green, 11 per cent yellow and the others stay dark.
                    p.setBrush(u(rng) < 0.7 ? QColor(120, 255, 90) : QColor(255, 220, 120));
                    p.drawRect(QRectF(wx, wy, 1.0, 1.2));
                }
        x += w + 0.5;
    }
    // Frame and cross bars.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(40, 44, 42), 2.0));
    p.drawRect(frame);
    p.setPen(QPen(QColor(40, 44, 42), 1.4));
    p.drawLine(QPointF(frame.center().x(), frame.top()), QPointF(frame.center().x(), frame.bottom()));
    p.drawLine(QPointF(frame.left(), frame.top() + frame.height() * 0.45),
               QPointF(frame.right(), frame.top() + frame.height() * 0.45));
    p.setPen(QPen(QColor(100, 110, 104), 0.5));
    // The frame's line is 2 wide and centred on the rectangle, so one unit further out is its
    // outer rim, where this thin highlight goes.
    p.drawRect(frame.adjusted(-1, -1, 1, 1));
}

// The values top, front and height are y positions on the canvas, not sizes: height is where the
// front panel ends. With 80, 96 and 120 the surface is 16 deep and the panel 24 high.
void desk(QPainter& p, qreal top, qreal front, qreal width, qreal height)
{
    QPainterPath surface;
    // The back edge is drawn in by 6 at both ends and the front edge takes the full width, which
    // gives the perspective.
    surface.moveTo(6, top);
    surface.lineTo(width - 6, top);
    surface.lineTo(width, front);
    surface.lineTo(0, front);
    surface.closeSubpath();
    QLinearGradient wood(0, top, 0, front);
    wood.setColorAt(0.0, QColor(46, 30, 18));
    wood.setColorAt(1.0, QColor(92, 60, 34));
    p.setPen(Qt::NoPen);
    p.setBrush(wood);
    p.drawPath(surface);
    // Grain.
    p.setPen(QPen(QColor(120, 80, 46, 70), 0.4));
    for (int k = 1; k < 5; ++k) {
        const qreal y = top + (front - top) * k / 5.0;
        // The ends follow the slanted sides of the surface: the inset shrinks from 4.8 at the
        // first line to 1.2 at the fourth. The 6 here must match the one in the outline above.
        p.drawLine(QPointF(6 - 6.0 * k / 5, y), QPointF(width - 6 + 6.0 * k / 5, y));
    }
    // Front edge, lit green by the screen.
    QLinearGradient edge(0, front, 0, height);
    edge.setColorAt(0.0, QColor(70, 120, 60));
    // The green is gone after 0.08 of the panel, about 2 units of 24, so it reads as light caught
    // by the edge.
    edge.setColorAt(0.08, QColor(40, 26, 16));
    edge.setColorAt(1.0, QColor(10, 6, 4));
    p.setBrush(edge);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(0, front, width, height - front));
}

void lamp(QPainter& p, QPointF base, QPointF shade)
{
    // The light cone first, under everything else of the lamp.
    QPainterPath cone;
    cone.moveTo(shade + QPointF(-3, 3));
    cone.lineTo(shade + QPointF(7, 1));
    // The cone ends 42 below the shade. For the lamp in welcome() that is y 92, on the desk
    // surface between 80 and 96, and the pool of light lies around the same height; a shade hung
    // elsewhere needs another length.
    cone.lineTo(shade + QPointF(22, 42));
    cone.lineTo(shade + QPointF(-14, 42));
    cone.closeSubpath();
    QLinearGradient light(shade, shade + QPointF(0, 42));
    light.setColorAt(0.0, QColor(255, 250, 190, 150));
    light.setColorAt(1.0, QColor(255, 250, 190, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawPath(cone);
    QRadialGradient pool(shade + QPointF(4, 40), 18);
    pool.setColorAt(0.0, QColor(255, 240, 170, 120));
    pool.setColorAt(1.0, QColor(255, 240, 170, 0));
    p.setBrush(pool);
    p.drawEllipse(shade + QPointF(4, 40), 18, 5);

    const QPen arm(QColor(30, 32, 31), 1.8, Qt::SolidLine, Qt::RoundCap);
    const QPen armLight(QColor(140, 150, 144), 0.6, Qt::SolidLine, Qt::RoundCap);
    const QPointF elbow = base + QPointF(-6, -20);
    // The same two strokes are made twice, first wide and dark, then narrow and light on top,
    // which makes the arm look round. Swapping the pens would bury the highlight.
    for (const QPen& pen : {arm, armLight}) {
        p.setPen(pen);
        p.drawLine(base, elbow);
        p.drawLine(elbow, shade);
    }
    p.setPen(QPen(QColor(10, 12, 11), 0.5));
    p.setBrush(QColor(60, 64, 62));
    p.drawEllipse(elbow, 1.3, 1.3);
    QLinearGradient foot(base + QPointF(-6, 0), base + QPointF(6, 0));
    foot.setColorAt(0.0, QColor(30, 32, 31));
    foot.setColorAt(0.4, QColor(110, 118, 112));
    foot.setColorAt(1.0, QColor(20, 22, 21));
    p.setBrush(foot);
    p.drawRoundedRect(QRectF(base.x() - 6, base.y() - 1, 12, 3), 1.2, 1.2);
    // Shade: a cone tilted towards the desk, glowing inside.
    QPainterPath hood;
    // The hood comes after the arm and covers its upper end; the bright ellipse follows last,
    // across the hood's lower rim.
    hood.moveTo(shade + QPointF(-2, -5));
    hood.lineTo(shade + QPointF(6, -4));
    hood.lineTo(shade + QPointF(9, 3));
    hood.lineTo(shade + QPointF(-6, 4));
    hood.closeSubpath();
    QLinearGradient metal(shade + QPointF(-6, 0), shade + QPointF(9, 0));
    metal.setColorAt(0.0, QColor(0, 120, 30));
    metal.setColorAt(0.4, QColor(80, 230, 90));
    metal.setColorAt(1.0, QColor(0, 70, 16));
    p.setBrush(metal);
    p.setPen(QPen(QColor(0, 30, 6), 0.5));
    p.drawPath(hood);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 210));
    p.drawEllipse(QRectF(shade.x() - 5.5, shade.y() + 2.2, 14, 2.6));
}

void mug(QPainter& p, QPointF bottom)
{
    // The point given is the middle of the mug's base, and the body rises 10 above it.
    const QRectF body(bottom.x() - 4.5, bottom.y() - 10, 9, 10);
    p.setPen(QPen(QColor(200, 200, 190), 1.3));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at -90 and sweeping 180 draws just the right half, the part of the handle that
    // stands out from the mug.
    p.drawArc(QRectF(body.right() - 2.5, body.top() + 2, 6, 5.5), -90 * 16, 180 * 16);
    QLinearGradient china(body.topLeft(), body.topRight());
    china.setColorAt(0.0, QColor(120, 120, 112));
    china.setColorAt(0.35, QColor(240, 240, 230));
    china.setColorAt(1.0, QColor(110, 110, 104));
    p.setPen(QPen(QColor(40, 40, 36), 0.4));
    p.setBrush(china);
    p.drawRect(body);
    p.setBrush(QColor(70, 40, 20));
    // The ellipse is centred on the body's top edge and drawn over it, turning the straight rim
    // into a round opening.
    p.drawEllipse(QRectF(body.left(), body.top() - 1.2, body.width(), 2.4));
    // Stripe with the game's green.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 170, 30));
    p.drawRect(QRectF(body.left(), body.top() + 4, body.width(), 1.6));
    // Steam.
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 2; ++k) {
        QPainterPath steam;
        const qreal x = body.left() + 3 + k * 3;
        steam.moveTo(x, body.top() - 2);
        // The control points pull first to the left and then to the right, which bends the wisp
        // into an S that ends straight above its start.
        steam.cubicTo(x - 2, body.top() - 5, x + 2, body.top() - 7, x, body.top() - 10);
        p.setPen(QPen(QColor(220, 240, 220, 110), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(steam);
    }
}

void floppy(QPainter& p, QPointF at, qreal angle)
{
    // The painter is shared with the other objects on the desk, so the changed coordinates must be
    // undone at the end.
    p.save();
    // Points pass through these transformations from the last to the first: squashed, then turned,
    // then moved. The disk is therefore flattened along its own axes, from 14 to 7.7 high, and the
    // drawing below can use plain coordinates around its middle.
    p.translate(at);
    p.rotate(angle);
    p.scale(1.0, 0.55);  // lying on the desk
    const QRectF disk(-7, -7, 14, 14);
    p.setPen(QPen(QColor(0, 0, 0), 0.5));
    p.setBrush(QColor(30, 30, 36));
    p.drawRect(disk);
    p.setBrush(QColor(170, 176, 180));
    p.drawRect(QRectF(-3.5, -7, 7, 4.5));
    p.setBrush(QColor(30, 30, 36));
    p.drawRect(QRectF(0.5, -6.3, 1.8, 3.2));
    p.setBrush(QColor(230, 230, 220));
    p.drawRect(QRectF(-5, -0.5, 10, 6.5));
    p.setPen(QPen(QColor(0, 140, 30), 0.6));
    p.drawLine(QPointF(-4, 1.5), QPointF(3, 1.5));
    p.drawLine(QPointF(-4, 3.5), QPointF(1, 3.5));
    p.restore();
}

void mouse(QPainter& p, QPointF at)
{
    p.setPen(QPen(QColor(30, 32, 31), 0.7));
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    // The cord starts just inside the shell's upper edge and is painted first, so the shell covers
    // its end.
    cord.moveTo(at + QPointF(0, -3));
    cord.cubicTo(at + QPointF(0.5, -7), at + QPointF(-4, -9), at + QPointF(-10, -12));
    p.drawPath(cord);
    QRadialGradient shell(at + QPointF(-1, -1.5), 5);
    shell.setColorAt(0.0, QColor(150, 158, 152));
    shell.setColorAt(1.0, QColor(50, 54, 52));
    p.setPen(QPen(QColor(10, 12, 11), 0.5));
    p.setBrush(shell);
    p.drawEllipse(QRectF(at.x() - 3.2, at.y() - 3.2, 6.4, 7));
    // Still uses the shell's outline pen; it parts the two buttons.
    p.drawLine(at + QPointF(0, -3.2), at + QPointF(0, -0.5));
}

}  // namespace

Canvas welcome()
{
    Canvas c(150, 120);
    // Only nightWindow() draws from this generator, and the fixed seed keeps the same city on each
    // run.
    std::mt19937 rng(313);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        QLinearGradient wall(0, 0, 0, 84);
        wall.setColorAt(0.0, QColor(4, 14, 8));
        wall.setColorAt(1.0, QColor(10, 30, 16));
        p.fillRect(QRectF(0, 0, 150, 84), wall);
        nightWindow(p, rng, QRectF(8, 8, 44, 40));
        // A poster on the wall: the game's own.
        const QRectF poster(124, 6, 20, 26);
        p.setPen(QPen(QColor(0, 0, 0), 0.5));
        p.setBrush(QColor(0, 20, 6));
        p.drawRect(poster);
        QPainterPath b;
        b.addText(0, 0, sans(15, true, true), QStringLiteral("Б"));
        // The letter is centred by its real bounds, since text is placed by its baseline, and
        // raised by 2 to leave room for the line under it.
        b.translate(poster.center() - b.boundingRect().center() - QPointF(0, 2));
        p.fillPath(b, kLime);
        p.setPen(QPen(kGreen, 0.6));
        p.drawLine(QPointF(poster.left() + 4, poster.bottom() - 4), QPointF(poster.right() - 4, poster.bottom() - 4));
        desk(p, 80, 96, 150, 120);
        lamp(p, QPointF(24, 88), QPointF(30, 50));
    }

    const QRectF screen(66, 28, 56, 40);
    // The greeting is built outside the painter's block because it is used twice: filled on the
    // screen, then handed to glow(). Both uses need the same canvas coordinates.
    QPainterPath hello;
    hello.addText(QPointF(screen.left() + 4, screen.top() + 12), mono(10, true), QStringLiteral("Добро"));
    hello.addText(QPointF(screen.left() + 4, screen.top() + 22), mono(7.2, true), QStringLiteral("пожаловать!"));
    hello.addText(QPointF(screen.left() + 4, screen.top() + 33), mono(7.2, true), QStringLiteral("C:\\>_"));
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // Green light of the screen on the desk.
        QRadialGradient spill(QPointF(94, 92), 50);
        spill.setColorAt(0.0, QColor(0, 255, 60, 80));
        spill.setColorAt(1.0, QColor(0, 255, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(spill);
        p.drawEllipse(QPointF(94, 90), 56, 12);
        // The callback ignores the rectangle it is handed, because the text has already been
        // placed relative to screen.
        crtMonitor(p, screen, [&](QPainter& q, const QRectF&) { q.fillPath(hello, kLime); });
        keyboard(p, QRectF(64, 95, 62, 9), 0.12);
        mouse(p, QPointF(138, 101));
        mug(p, QPointF(46, 92));
        floppy(p, QPointF(16, 104), -12);
    }
    // The glow goes on before the scan lines, so that they cross the shining letters as well as
    // the dark glass.
    glow(c, hello, kLime, 2.0, 0.7);
    scanlines(c, screen, 0.22);
    return c;
}

}  // namespace pictures
