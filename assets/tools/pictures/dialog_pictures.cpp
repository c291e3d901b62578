// The dialogs' small pictures: the budget's calculator and coins, the
// promotion's trophy and the about box's computer.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// Faint ledger lines and a glow behind the objects.
void ledgerGround(Canvas& c, QPointF centre)
{
    // The reach follows the longer side, so the ground suits other canvas shapes too: for 93 by 89
    // it is 74.4.
    darkGround(c, centre, std::max(c.width(), c.height()) * 0.8);
    QPainter p;
    Canvas::begin(p, c.image());
    p.setPen(QPen(QColor(0, 120, 30, 60), 0.5));
    // The lines start at 4 and come every 6 units. A canvas 89 high gets fifteen, the last at 88.
    for (qreal y = 4; y < c.height(); y += 6) p.drawLine(QPointF(0, y), QPointF(c.width(), y));
    p.setPen(QPen(QColor(0, 160, 40, 70), 0.5));
    p.drawLine(QPointF(10, 0), QPointF(10, c.height()));
}

// Lays the calculator out upright inside body and leaves the tilt to the painter, so none of the
// positions below need to know the angle. The corners of the turned case reach outside body.
void calculator(Canvas& c, const QRectF& body, qreal angle)
{
    QPainter p;
    Canvas::begin(p, c.image());
    // Points pass through these three calls in reverse: the centre is moved to the origin, turned
    // there, and moved back. Without the two shifts the case would swing round the canvas's
    // corner. A positive angle turns clockwise.
    p.translate(body.center());
    p.rotate(angle);
    p.translate(-body.center());

    // Shadow, case, and a bevel.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 160));
    p.drawRoundedRect(body.translated(2.0, 2.5), 4, 4);
    QLinearGradient shell(body.topLeft(), body.bottomRight());
    shell.setColorAt(0.0, QColor(96, 102, 98));
    shell.setColorAt(0.5, QColor(52, 56, 54));
    shell.setColorAt(1.0, QColor(28, 30, 29));
    p.setPen(QPen(QColor(10, 12, 11), 0.7));
    p.setBrush(shell);
    p.drawRoundedRect(body, 4, 4);
    p.setPen(QPen(QColor(180, 190, 184, 140), 0.6));
    p.setBrush(Qt::NoBrush);
    // The light line runs 0.7 inside the case, with a smaller corner radius to match, and reads as
    // a bevel.
    p.drawRoundedRect(body.adjusted(0.7, 0.7, -0.7, -0.7), 3.4, 3.4);

    // Solar strip and the display.
    const qreal m = body.width() * 0.1;
    const QRectF solar(body.left() + body.width() * 0.45, body.top() + 3, body.width() * 0.45, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 26, 20));
    p.drawRect(solar);
    p.setPen(QPen(QColor(90, 60, 50), 0.3));
    // Three dividers split the strip into four equal cells.
    for (int k = 1; k < 4; ++k)
        p.drawLine(QPointF(solar.left() + solar.width() * k / 4, solar.top()),
                   QPointF(solar.left() + solar.width() * k / 4, solar.bottom()));
    // For a body of 46 by 68 the margin is 4.6 and the display 36.8 by 13.6. The key pad is
    // measured from the display's bottom, so a taller display makes shorter keys.
    const QRectF lcd(body.left() + m, body.top() + 9, body.width() - 2 * m, body.height() * 0.2);
    QLinearGradient glass(lcd.topLeft(), lcd.bottomLeft());
    glass.setColorAt(0.0, QColor(10, 60, 14));
    glass.setColorAt(1.0, QColor(0, 30, 6));
    p.setPen(QPen(QColor(0, 0, 0), 0.8));
    p.setBrush(glass);
    p.drawRect(lcd);
    QPainterPath digits;
    const QFont f = mono(lcd.height() * 0.8, true);
    digits.addText(0, 0, f, QStringLiteral("250$"));
    // Placed by the bounding box of the ink, which ends 2 units from the right edge as on a real
    // display, however many digits there are.
    digits.translate(lcd.right() - 2 - digits.boundingRect().right(),
                     lcd.center().y() - digits.boundingRect().center().y());
    p.fillPath(digits, kLime);

    // Keys: four rows of four, the last column tall "+" and a lime "=".
    const QRectF pad(body.left() + m, lcd.bottom() + 4, body.width() - 2 * m, body.bottom() - lcd.bottom() - 4 - m);
    // Listed row by row, as the loop reads them: i % 4 is the column and i / 4 the row. The loop
    // counts to 16, so the list must hold that many.
    const QStringList labels = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("÷"),
                                QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("×"),
                                QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("−"),
                                QStringLiteral("0"), QStringLiteral("."), QStringLiteral("="), QStringLiteral("+")};
    const qreal kw = pad.width() / 4;
    const qreal kh = pad.height() / 4;
    const QFont keyFont = sans(kh * 0.62, true);
    for (int i = 0; i < 16; ++i) {
        // Each key gives up 0.6 on every side, leaving gaps of 1.2. With a body of 46 by 68 a cell
        // is 9.2 square and the key 8 square.
        const QRectF key(pad.left() + (i % 4) * kw + 0.6, pad.top() + (i / 4) * kh + 0.6, kw - 1.2, kh - 1.2);
        const bool equals = labels[i] == QStringLiteral("=");
        // The operators are told by their column, not by their label, so they must stay last in
        // each row. The "=" is number 14, in the third column, and gets its own colours.
        const bool op = i % 4 == 3;
        QLinearGradient cap(key.topLeft(), key.bottomLeft());
        if (equals) {
            cap.setColorAt(0.0, QColor(140, 255, 120));
            cap.setColorAt(1.0, QColor(0, 150, 20));
        } else if (op) {
            cap.setColorAt(0.0, QColor(120, 128, 124));
            cap.setColorAt(1.0, QColor(60, 64, 62));
        } else {
            cap.setColorAt(0.0, QColor(210, 214, 208));
            cap.setColorAt(1.0, QColor(140, 146, 140));
        }
        p.setPen(QPen(QColor(0, 0, 0), 0.5));
        p.setBrush(cap);
        p.drawRoundedRect(key, 1.2, 1.2);
        QPainterPath label;
        label.addText(0, 0, keyFont, labels[i]);
        // Centring the ink instead of the baseline puts low signs such as "." in the middle of the
        // key as well.
        label.translate(key.center() - label.boundingRect().center());
        p.fillPath(label, equals ? QColor(0, 40, 6) : op ? QColor(220, 255, 220) : QColor(20, 22, 21));
    }
}

}  // namespace

// Works from back to front, and the coins come last because the left part of the calculator stands
// behind them.
Canvas budget()
{
    Canvas c(93, 89);
    ledgerGround(c, {56, 40});
    calculator(c, QRectF(40, 5, 46, 68), 7.0);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // Two stacks of coins in front of the calculator, the top ones showing "$".
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 150));
        p.drawEllipse(QPointF(25, 81), 19, 6);
        // The coins are painted from the bottom up, each overlapping the one below. The centres
        // climb from 78 to 60, and only the last coin, the one left uncovered, gets the flag.
        for (int i = 0; i < 6; ++i) coin(p, QPointF(19, 78 - i * 3.6), 13, 5, 3.0, i == 5);
        for (int i = 0; i < 3; ++i) coin(p, QPointF(40, 82 - i * 3.6), 11, 4.2, 2.8, i == 2);
    }
    sparkle(c, QPointF(14, 56.5), 2.6, QColor(255, 230, 120));
    return c;
}

// Paints the rays, the glow, the cup and its stand in that order. The trophy's parts are mirrored
// about x = 32.5, the middle of the canvas, so a change on one side needs its twin on the other.
Canvas promotion()
{
    Canvas c(65, 81);
    darkGround(c, {32.5, 34}, 60);
    {
        // Rays behind the cup.
        QImage rays = c.layer();
        // The rays get a layer of their own, so that the blur softens them and leaves the ground
        // as it is.
        QPainter p;
        Canvas::begin(p, rays);
        const QPointF centre(32.5, 30);
        for (int k = 0; k < 16; ++k) {
            const qreal a0 = 2 * M_PI * k / 16;
            // Sixteen rays start 22.5 degrees apart and are about 6.4 degrees wide. They are cut
            // off at 70 units, but the gradient has already faded to nothing at 45, so the cut
            // doesn't show.
            const qreal a1 = a0 + M_PI / 28;
            QPainterPath ray;
            ray.moveTo(centre);
            ray.lineTo(centre + QPointF(std::cos(a0), std::sin(a0)) * 70);
            ray.lineTo(centre + QPointF(std::cos(a1), std::sin(a1)) * 70);
            ray.closeSubpath();
            QRadialGradient fade(centre, 45);
            fade.setColorAt(0.0, QColor(0, 255, 40, 160));
            fade.setColorAt(1.0, QColor(0, 255, 40, 0));
            p.fillPath(ray, fade);
        }
        // The painter has to let go of the layer before the blur works on its pixels.
        p.end();
        blur(rays, 0.6);
        // Adding the layer's colours can only brighten the ground, as light would.
        c.put(rays, 1.0, QPainter::CompositionMode_Plus);
    }

    QPainterPath cup;
    cup.moveTo(13, 11);
    cup.lineTo(52, 11);
    cup.cubicTo(52, 30, 44, 40, 35.5, 42);
    cup.lineTo(29.5, 42);
    cup.cubicTo(21, 40, 13, 30, 13, 11);
    cup.closeSubpath();
    // Called before p is opened, because it works on the canvas itself. The bowl later covers its
    // middle.
    glow(c, cup, QColor(255, 200, 40), 4.0, 0.7);

    QPainter p;
    Canvas::begin(p, c.image());
    // The gradient spans the bowl's width in canvas coordinates, so handles, bowl, stem and plaque
    // all catch the light at the same places. Outside 13 to 52 the end colours carry on.
    QLinearGradient gold(13, 0, 52, 0);
    gold.setColorAt(0.0, QColor(140, 90, 10));
    gold.setColorAt(0.25, QColor(255, 240, 170));
    gold.setColorAt(0.45, QColor(240, 190, 50));
    gold.setColorAt(0.8, QColor(170, 110, 14));
    gold.setColorAt(1.0, QColor(110, 68, 4));
    const QPen outline(QColor(80, 50, 0), 0.7);

    // Handles.
    p.setBrush(Qt::NoBrush);
    // side is -1 for the left handle and 1 for the right, mirroring one set of numbers. The bowl,
    // painted next, overlaps the places where the handles join it.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath handle;
        const qreal x = 32.5 + side * 19.5;
        handle.moveTo(x, 14);
        handle.cubicTo(x + side * 10, 13, x + side * 10, 28, x - side * 4, 31);
        // The dark stroke is 1.2 wider than the gold one above it, which leaves an outline of 0.6
        // on either side.
        p.setPen(QPen(QColor(80, 50, 0), 3.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
        p.setPen(QPen(QBrush(gold), 2.4, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(handle);
    }
    // Bowl, with its rim seen from above.
    p.setPen(outline);
    p.setBrush(gold);
    p.drawPath(cup);
    QLinearGradient inside(0, 9, 0, 14);
    inside.setColorAt(0.0, QColor(120, 76, 6));
    inside.setColorAt(1.0, QColor(220, 170, 50));
    p.setBrush(inside);
    // The ellipse is centred at y = 11, exactly on the bowl's straight top edge, and hides it.
    p.drawEllipse(QRectF(13, 8.5, 39, 5));
    // Embossed star on the bowl.
    QPainterPath star;
    for (int k = 0; k < 10; ++k) {
        // Ten corners, 36 degrees apart, alternate between the outer and the inner radius. The
        // first points straight up, at (32.5, 17.5).
        const qreal a = -M_PI / 2 + M_PI * k / 5;
        const qreal r = k % 2 == 0 ? 7.5 : 3.1;
        const QPointF pt(32.5 + r * std::cos(a), 25 + r * std::sin(a));
        // The first corner must open the path, or a line would run in from the origin.
        k == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    star.closeSubpath();
    // A dark copy, shifted by half a unit, makes the star stand out from the gold.
    p.fillPath(star.translated(0.5, 0.5), QColor(110, 68, 4));
    QLinearGradient starFill(25, 18, 40, 32);
    starFill.setColorAt(0.0, QColor(200, 255, 180));
    starFill.setColorAt(1.0, QColor(0, 200, 30));
    p.fillPath(star, starFill);
    // Stem and base.
    QPainterPath stem;
    stem.moveTo(29.5, 42);
    stem.lineTo(35.5, 42);
    stem.cubicTo(34, 47, 34, 50, 38, 54);
    stem.lineTo(27, 54);
    stem.cubicTo(31, 50, 31, 47, 29.5, 42);
    stem.closeSubpath();
    // Only the brush is set again: fillPath leaves the painter's pen alone, so the bowl's outline
    // still applies to the stem and the base.
    p.setBrush(gold);
    p.drawPath(stem);
    p.drawRoundedRect(QRectF(22, 54, 21, 4), 1, 1);
    QLinearGradient plinth(0, 58, 0, 74);
    plinth.setColorAt(0.0, QColor(60, 64, 62));
    plinth.setColorAt(1.0, QColor(18, 20, 19));
    p.setBrush(plinth);
    p.setPen(QPen(QColor(120, 128, 124), 0.6));
    p.drawRoundedRect(QRectF(16, 58, 33, 16), 1.5, 1.5);
    // Plaque with the first place.
    const QRectF plaque(22, 61.5, 21, 9);
    p.setBrush(gold);
    p.setPen(outline);
    p.drawRect(plaque);
    QPainterPath first;
    first.addText(0, 0, sans(8.5, true), QStringLiteral("№1"));
    first.translate(plaque.center() - first.boundingRect().center());
    p.fillPath(first, QColor(60, 36, 0));
    // Ended by hand, as p would otherwise stay open on the image while the sparkles are drawn.
    p.end();

    sparkle(c, QPointF(20, 17), 3.2, QColor(255, 240, 160));
    sparkle(c, QPointF(46, 36), 2.0, QColor(255, 240, 160));
    return c;
}

Canvas about()
{
    Canvas c(73, 57);
    darkGround(c, {34, 24}, 50);
    const QRectF screen(11, 6, 38, 26);
    // The letter is kept as a path because it is needed twice, filled on the screen and again for
    // its glow. Its place comes from the screen rectangle, here x = 29.5 and y = 26.5.
    const QPainterPath mark =
        textPathCentred(QStringLiteral("Б"), sans(19, true, true), screen.center().x() - 0.5, screen.top() + 20.5);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // Tower case on the right, behind the monitor's side.
        const QRectF tower(53, 9, 15, 43);
        QLinearGradient side(tower.topLeft(), tower.topRight());
        side.setColorAt(0.0, QColor(90, 96, 92));
        side.setColorAt(1.0, QColor(34, 36, 35));
        p.setPen(QPen(QColor(10, 12, 11), 0.6));
        p.setBrush(side);
        p.drawRoundedRect(tower, 1.5, 1.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(16, 18, 17));
        p.drawRect(QRectF(tower.left() + 2.5, tower.top() + 4, tower.width() - 5, 3));  // CD drive
        p.drawRect(QRectF(tower.left() + 2.5, tower.top() + 9, tower.width() - 5, 2));  // floppy
        p.setBrush(QColor(0, 255, 40));
        p.drawEllipse(QPointF(tower.left() + 4, tower.bottom() - 5), 1.0, 1.0);
        p.setBrush(QColor(255, 170, 0));
        p.drawEllipse(QPointF(tower.left() + 7, tower.bottom() - 5), 0.8, 0.8);

        crtMonitor(p, screen, [&](QPainter& q, const QRectF& s) {
            // The letter is already in canvas coordinates and ignores s, while the line below it
            // is placed from s.
            q.fillPath(mark, kLime);
            q.setPen(QPen(kGreen, 0.8));
            q.drawLine(QPointF(s.left() + 4, s.bottom() - 3.5), QPointF(s.left() + 14, s.bottom() - 3.5));
        });
        keyboard(p, QRectF(4, 46, 48, 8), 0.08);
    }
    // The glow goes over the finished monitor, once the painter is closed, and before the scan
    // lines so that they cross it too.
    glow(c, mark, kLime, 2.0, 0.8);
    scanlines(c, screen, 0.22);
    return c;
}

}  // namespace pictures
