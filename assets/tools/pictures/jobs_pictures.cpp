// The jobs screen's pictures: a vacancies page with the best offer ringed in
// lime marker, and the office tower at night where the jobs are.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// Building the distribution afresh on each call keeps no state between calls, so the result
// depends on the generator alone. Values run from lo up to hi. One generator feeds a whole
// picture, so an extra draw anywhere shifts the random values that follow it.
qreal uniform(std::mt19937& rng, qreal lo, qreal hi)
{
    return std::uniform_real_distribution<qreal>(lo, hi)(rng);
}

// Grey lines of small print filling `box`, the last one shorter.
void smallPrint(QPainter& p, std::mt19937& rng, const QRectF& box, qreal pitch)
{
    p.setPen(QPen(QColor(70, 84, 72), 0.55, Qt::SolidLine, Qt::FlatCap));
    for (qreal y = box.top(); y <= box.bottom(); y += pitch) {
        // A line is the last when the next one would fall below the box. In advert() the box is
        // 10.6 units high with a pitch of 1.9, so lines fall at 0 to 9.5 below the top; 9.5 + 1.9
        // = 11.4 passes 10.6, and the sixth line is cut short like the end of a paragraph.
        const bool last = y + pitch > box.bottom();
        const qreal end = box.left() + box.width() * (last ? uniform(rng, 0.35, 0.6) : uniform(rng, 0.85, 1.0));
        p.drawLine(QPointF(box.left(), y), QPointF(end, y));
    }
}

// Nothing wraps or shrinks these texts: advert() sets them at a fixed size without a clip, so a
// long title runs over the frame.
struct Ad {
    QString title;
    QString pay;
};

// Lays out one offer inside an inset frame: title at the top left, pay at the bottom right, small
// print on the left below the title. On the vacancies page the box is 31.6 by 22.2 units, which
// leaves 28 by 19 inside the margins.
void advert(QPainter& p, std::mt19937& rng, const QRectF& box, const Ad& ad)
{
    p.setPen(QPen(QColor(40, 50, 42), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    const QRectF inner = box.adjusted(1.8, 1.6, -1.8, -1.6);
    const QPainterPath title = textPath(ad.title, sans(5.2, true), QPointF(inner.left(), inner.top() + 4.6));
    p.fillPath(title, QColor(16, 24, 18));
    // The text is built at the origin first because its width is known only from the finished
    // path; it is then shifted so that the right edge of its ink meets the inner margin.
    QPainterPath pay = textPath(ad.pay, sans(6.4, true), QPointF(0, 0));
    pay.translate(inner.right() - pay.boundingRect().right(), inner.bottom() - 0.6);
    p.fillPath(pay, QColor(0, 90, 20));
    smallPrint(p, rng, QRectF(inner.left(), inner.top() + 7.2, inner.width() * 0.62, inner.height() - 8.4), 1.9);
}

// The ring drawn round the chosen offer: two loose turns of a felt-tip pen.
QPainterPath markerRing(const QRectF& around)
{
    QPainterPath ring;
    const QPointF c = around.center();
    const qreal rx = around.width() / 2;
    const qreal ry = around.height() / 2;
    for (int i = 0; i <= 80; ++i) {
        // The angle runs from -2.3 rad, which is the upper left as y points down, through 1.15
        // turns to about 4.93, just right of the top. The last 0.15 turn, 54 degrees, passes over
        // the start of the stroke.
        const qreal a = -2.3 + 2 * M_PI * 1.15 * i / 80.0;
        // The sine term repeats after a full turn, so by itself the overlap would retrace the same
        // line. The slow drift of 0.03 over the whole stroke puts the second pass about 2.6
        // percent further out.
        const qreal wobble = 1.0 + 0.05 * std::sin(a * 3.0) + 0.03 * i / 80.0;
        const QPointF pt(c.x() + rx * wobble * std::cos(a), c.y() + ry * wobble * std::sin(a));
        i == 0 ? ring.moveTo(pt) : ring.lineTo(pt);
    }
    return ring;
}

// Draws the pen in its own coordinates, with the origin at `tip` and the barrel along +x, 43 units
// long. A negative angle lifts the far end. The nib's point sits at local (0, 2.6), half the
// barrel's thickness away from `tip`.
void markerPen(QPainter& p, QPointF tip, qreal angle)
{
    p.save();
    p.translate(tip);
    p.rotate(angle);
    // Shadow, nib, barrel, cap.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(QRectF(4, 1.5, 40, 5.6), 2, 2);
    QPainterPath nib;
    nib.moveTo(0, 2.6);
    nib.lineTo(5, 0.6);
    nib.lineTo(5, 4.6);
    nib.closeSubpath();
    p.setBrush(QColor(0, 230, 40));
    p.drawPath(nib);
    QLinearGradient barrel(0, 0, 0, 5.2);
    barrel.setColorAt(0.0, QColor(230, 236, 230));
    barrel.setColorAt(0.45, QColor(170, 178, 172));
    barrel.setColorAt(1.0, QColor(80, 86, 82));
    p.setPen(QPen(QColor(30, 34, 31), 0.4));
    p.setBrush(barrel);
    p.drawRoundedRect(QRectF(5, 0, 30, 5.2), 1.2, 1.2);
    QLinearGradient cap(0, 0, 0, 5.2);
    cap.setColorAt(0.0, QColor(150, 255, 140));
    cap.setColorAt(0.5, QColor(0, 200, 30));
    cap.setColorAt(1.0, QColor(0, 90, 14));
    p.setBrush(cap);
    // The cap starts at 33 while the barrel ends at 35, and it is a little thicker, so drawing it
    // second hides the barrel's rounded end.
    p.drawRoundedRect(QRectF(33, -0.4, 10, 6.0), 1.6, 1.6);
    p.setPen(QPen(QColor(0, 60, 10), 0.5));
    p.drawLine(QPointF(35, 0.4), QPointF(41, 0.4));
    p.restore();
}

}  // namespace

// Paints from back to front: ground, turned sheet with its adverts, marker ink, pen, sparkle. The
// ring's outline is picked up while the adverts are laid out and inked later, because its halo
// needs a layer of its own.
Canvas jobsVacancies()
{
    Canvas c(128, 82);
    // The fixed seed makes a rebuild repeat the same picture. The traces of circuit() draw from
    // this generator before the adverts do, so changing their number also changes the small print.
    std::mt19937 rng(606);
    darkGround(c, {64, 40}, 90);
    circuit(c, rng, QRectF(0, 0, 128, 82), 14, 0.35);

    const QRectF sheet(10, 5, 108, 70);
    // Moving the centre to the origin, turning and moving back rotates the sheet about its own
    // middle; a bare rotation would swing it round the canvas corner. At 3.5 degrees the corners
    // reach x 8 to 120 and y 1.8 to 78.2, still inside the 128 by 82 canvas.
    QTransform turn;  // the page lies a little askew
    turn.translate(sheet.center().x(), sheet.center().y());
    turn.rotate(-3.5);
    turn.translate(-sheet.center().x(), -sheet.center().y());
    QPainterPath ring;
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // The true argument combines the turn with the scale set by begin(). Without it the turn
        // would replace that scale and the sheet would be drawn in raw pixels.
        p.setTransform(turn, true);

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 170));
        p.drawRect(sheet.translated(2.5, 3));
        // Newsprint under the green light of a screen.
        QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
        paper.setColorAt(0.0, QColor(226, 240, 220));
        paper.setColorAt(0.6, QColor(200, 218, 196));
        paper.setColorAt(1.0, QColor(150, 170, 148));
        p.setBrush(paper);
        p.drawRect(sheet);
        // A fold across the middle.
        p.setPen(QPen(QColor(120, 140, 118, 120), 0.6));
        p.drawLine(QPointF(sheet.center().x(), sheet.top()), QPointF(sheet.center().x(), sheet.bottom()));

        // Masthead.
        const QPainterPath head =
            textPathCentred(QStringLiteral("ВАКАНСИИ"), sans(11.5, true), sheet.center().x(), sheet.top() + 12);
        p.fillPath(head, QColor(14, 22, 16));
        p.setPen(QPen(QColor(14, 22, 16), 0.9));
        p.drawLine(QPointF(sheet.left() + 4, sheet.top() + 15), QPointF(sheet.right() - 4, sheet.top() + 15));
        p.setPen(QPen(QColor(14, 22, 16), 0.4));
        p.drawLine(QPointF(sheet.left() + 4, sheet.top() + 16.4), QPointF(sheet.right() - 4, sheet.top() + 16.4));

        // Two rows of three adverts.
        const Ad ads[6] = {
            {QStringLiteral("ОПЕРАТОР"), QStringLiteral("5$")}, {QStringLiteral("АДМИН"), QStringLiteral("20$")},
            {QStringLiteral("WEB"), QStringLiteral("50$")},     {QStringLiteral("КОДЕР"), QStringLiteral("70$")},
            {QStringLiteral("ФБР"), QStringLiteral("200$")},    {QStringLiteral("КУРЬЕР"), QStringLiteral("3$")}};
        const qreal gap = 2.6;
        // Four units of margin on each side and two gaps leave (108 - 8 - 5.2) / 3 = 31.6 for a
        // column; the rows work out the same way to 22.2 below the masthead.
        const qreal w = (sheet.width() - 8 - 2 * gap) / 3;
        const qreal h = (sheet.bottom() - 4 - (sheet.top() + 19) - gap) / 2;
        for (int i = 0; i < 6; ++i) {
            const QRectF box(sheet.left() + 4 + (i % 3) * (w + gap), sheet.top() + 19 + (i / 3) * (h + gap), w, h);
            advert(p, rng, box, ads[i]);
            // Index 4 is column 1 of row 1, the middle advert of the lower row, so reordering
            // `ads` moves the ring to another offer. The ring is mapped through `turn` here
            // because the ink layer is painted without the sheet's rotation.
            if (i == 4) ring = turn.map(markerRing(box.adjusted(-2.5, -2.2, 2.5, 2.2)));
        }
    }
    // The ring of lime felt-tip round the FBI's offer, glowing a little.
    {
        QImage ink = c.layer();
        QPainter p;
        Canvas::begin(p, ink);
        p.setPen(QPen(QColor(40, 255, 60, 230), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(ring);
        // The painter has to finish before the layer is copied, blurred and composited below.
        p.end();
        // The copy shares its pixels until blur() writes to it and detaches it, so `ink` itself
        // stays sharp.
        QImage halo = ink;
        blur(halo, 2.0);
        // The halo goes down first as added light, then the sharp ink over it, which keeps the
        // stroke's edge clear.
        c.put(halo, 0.9, QPainter::CompositionMode_Plus);
        c.put(ink);
    }
    {
        QPainter p;
        Canvas::begin(p, c.image());
        markerPen(p, QPointF(84, 73), -22);
    }
    sparkle(c, QPointF(85, 72.5), 2.2, kLime);
    return c;
}

namespace {

// Windows of one face of the tower, lit at random, rows following the
// perspective from `bottom` (left, right x at the foot) to `top`.
void windows(QPainter& p, std::mt19937& rng, qreal footY, qreal topY, QPointF bottom, QPointF top, int columns,
             int rows, qreal dim)
{
    for (int r = 0; r < rows; ++r) {
        // t climbs in equal steps, and the power of 1.25 below turns them into shrinking floors.
        // For the front, 129 units high with 22 rows, the lowest row is about 7.3 units high and
        // the top one about 2.7.
        const qreal t0 = qreal(r) / rows;
        const qreal t1 = qreal(r + 1) / rows;
        // Floors get lower towards the top, as seen from the street.
        const qreal y0 = footY + (topY - footY) * (1 - std::pow(1 - t0, 1.25));
        const qreal y1 = footY + (topY - footY) * (1 - std::pow(1 - t1, 1.25));
        const qreal l0 = bottom.x() + (top.x() - bottom.x()) * t0, r0 = bottom.y() + (top.y() - bottom.y()) * t0;
        const qreal l1 = bottom.x() + (top.x() - bottom.x()) * t1, r1 = bottom.y() + (top.y() - bottom.y()) * t1;
        for (int k = 0; k < columns; ++k) {
            // A pane takes the middle 64 percent of its column; with 20 percent left free below
            // and 25 above, walls remain visible between the windows.
            const qreal a = (k + 0.18) / columns, b = (k + 0.82) / columns;
            QPolygonF pane;
            pane << QPointF(l0 + (r0 - l0) * a, y0 - (y0 - y1) * 0.2)
                 << QPointF(l0 + (r0 - l0) * b, y0 - (y0 - y1) * 0.2)
                 << QPointF(l1 + (r1 - l1) * b, y1 + (y0 - y1) * 0.25)
                 << QPointF(l1 + (r1 - l1) * a, y1 + (y0 - y1) * 0.25);
            // One roll picks the kind of window: 42 percent dark, 40 green, 12 pale and 6 lamplit.
            const qreal roll = uniform(rng, 0, 1);
            QColor colour;
            if (roll < 0.42)
                colour = QColor(0, 26, 10);  // dark office
            else if (roll < 0.82)
                colour = QColor(60, 255, 70);
            else if (roll < 0.94)
                colour = QColor(190, 255, 170);
            else
                colour = QColor(255, 226, 130);  // a desk lamp
            // Only lit panes are dimmed, and only they draw a second random number, so moving the
            // 0.42 threshold also reshuffles the windows that follow. `dim` must stay within 0 to
            // 1 to give a valid alpha; 0.55 yields 0.385 to 0.55.
            if (roll >= 0.42) colour.setAlphaF(static_cast<float>(dim * uniform(rng, 0.7, 1.0)));
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(pane);
        }
    }
}

// A flat block with a grid of window places, of which about three in ten are lit; the rest are
// simply left as wall. The left house, 22 by 62 units, has 6 columns and 14 rows of places.
void sideHouse(QPainter& p, std::mt19937& rng, const QRectF& body)
{
    QLinearGradient wall(body.topLeft(), body.topRight());
    wall.setColorAt(0.0, QColor(6, 20, 12));
    wall.setColorAt(1.0, QColor(2, 10, 6));
    p.setPen(QPen(QColor(0, 70, 20), 0.5));
    p.setBrush(wall);
    p.drawRect(body);
    p.setPen(Qt::NoPen);
    for (qreal y = body.top() + 3; y < body.bottom() - 2; y += 4.2)
        for (qreal x = body.left() + 2; x < body.right() - 2; x += 3.4)
            if (uniform(rng, 0, 1) < 0.3) {
                p.setBrush(QColor(40, 220, 60, qRound(uniform(rng, 90, 200))));
                p.drawRect(QRectF(x, y, 1.8, 2.0));
            }
}

}  // namespace

// Builds the night scene from back to front. The painters sit in blocks of their own because
// codeRain(), glow(), sparkle() and gridFloor() open another painter on the same image, and Qt
// allows one at a time.
Canvas jobsOffice()
{
    Canvas c(118, 188);
    std::mt19937 rng(616);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        QLinearGradient sky(0, 0, 0, 188);
        sky.setColorAt(0.0, QColor(0, 4, 2));
        sky.setColorAt(0.7, QColor(0, 22, 10));
        sky.setColorAt(1.0, QColor(0, 40, 14));
        p.fillRect(QRectF(0, 0, 118, 188), sky);
    }
    codeRain(c, rng, QRectF(0, 0, 118, 120), 6.0, 0.28);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 18; ++i) {
            p.setBrush(QColor(200, 255, 200, qRound(uniform(rng, 90, 230))));
            p.drawEllipse(QPointF(uniform(rng, 0, 118), uniform(rng, 0, 70)), 0.4, 0.4);
        }
        // Both houses reach down to y = 174, four units past the horizon, so that gridFloor()
        // later covers their lower edge and no gap shows.
        sideHouse(p, rng, QRectF(-2, 112, 22, 62));
        sideHouse(p, rng, QRectF(98, 100, 22, 74));
    }

    // The tower, seen from the street: its front narrows upwards, its right
    // side turns away into the dark.
    const qreal foot = 170, roof = 34;
    const QPointF frontFoot(26, 80), frontRoof(40, 72);  // left and right x
    const qreal sideFootRight = 96, sideRoofRight = 80;
    QPainterPath front, side;
    front.moveTo(frontFoot.x(), foot);
    front.lineTo(frontRoof.x(), roof);
    front.lineTo(frontRoof.y(), roof);
    front.lineTo(frontFoot.y(), foot);
    front.closeSubpath();
    // The side starts on the front's right edge, sharing both of its end points, so the two faces
    // meet without a seam. Its far roof corner is 3 units lower, which makes the face recede.
    side.moveTo(frontFoot.y(), foot);
    side.lineTo(frontRoof.y(), roof);
    side.lineTo(sideRoofRight, roof + 3);
    side.lineTo(sideFootRight, foot);
    side.closeSubpath();
    // Uniting the faces gives the glow one outer outline. It is painted before the walls, which
    // then hide the light that falls inside the tower.
    glow(c, front.united(side), QColor(0, 255, 60), 7.0, 0.45);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        QLinearGradient face(frontFoot.x(), 0, frontFoot.y(), 0);
        face.setColorAt(0.0, QColor(10, 40, 22));
        face.setColorAt(1.0, QColor(4, 22, 12));
        p.setPen(QPen(QColor(0, 150, 40), 0.6));
        p.setBrush(face);
        p.drawPath(front);
        QLinearGradient turned(frontFoot.y(), 0, sideFootRight, 0);
        turned.setColorAt(0.0, QColor(3, 16, 9));
        turned.setColorAt(1.0, QColor(1, 6, 3));
        p.setBrush(turned);
        p.drawPath(side);
        windows(p, rng, foot - 4, roof + 3, QPointF(frontFoot.x() + 2, frontFoot.y() - 2),
                QPointF(frontRoof.x() + 1.5, frontRoof.y() - 1.5), 6, 22, 1.0);
        // This face has half as many columns, and its windows stop 5 units below the roof instead
        // of 3, to stay clear of the sloping roofline.
        windows(p, rng, foot - 4, roof + 5, QPointF(frontFoot.y() + 1.5, sideFootRight - 2),
                QPointF(frontRoof.y() + 1, sideRoofRight - 1.5), 3, 22, 0.55);
        // The entrance.
        const QRectF door(frontFoot.x() + 18, foot - 10, 18, 10);
        // The door spans y 160 to 170 while the windows begin at 166, so it has to be painted
        // after them to cover the panes behind it.
        QLinearGradient hall(door.topLeft(), door.bottomLeft());
        hall.setColorAt(0.0, QColor(200, 255, 180));
        hall.setColorAt(1.0, QColor(40, 200, 60));
        p.setPen(QPen(QColor(0, 60, 16), 0.6));
        p.setBrush(hall);
        p.drawRect(door);
        p.drawLine(QPointF(door.center().x(), door.top()), QPointF(door.center().x(), door.bottom()));
        // Roof top and its mast.
        p.setPen(QPen(QColor(0, 120, 30), 0.8));
        p.setBrush(QColor(6, 26, 14));
        p.drawRect(QRectF(frontRoof.x() + 4, roof - 5, 24, 5));
        p.setPen(QPen(QColor(90, 110, 96), 0.9));
        p.drawLine(QPointF(52, roof - 5), QPointF(52, 8));
        p.drawLine(QPointF(49, 16), QPointF(55, 16));
    }
    // The neon dollar on the roof and the mast's light.
    const QPainterPath dollar = textPathCentred(QStringLiteral("$"), sans(22, true), 66, roof - 6);
    // A strength of 1.4 makes glow() add its layer twice, at 1.0 and then at 0.4. The sharp sign
    // follows on top.
    glow(c, dollar, QColor(0, 255, 40), 3.5, 1.4);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        p.fillPath(dollar, QColor(190, 255, 180));
        p.setPen(QPen(kLime, 0.7));
        p.drawPath(dollar);
    }
    sparkle(c, QPointF(52, 8), 2.6, kLime);
    // The horizon is the tower's foot line, and 59 is the middle of the 118 unit canvas, so the
    // floor lines converge under the tower.
    gridFloor(c, foot, 59, 0.9);
    {
        // The tower stands on the floor, its foot lit.
        QPainter p;
        Canvas::begin(p, c.image());
        QRadialGradient pool(QPointF(58, foot + 2), 40);
        pool.setColorAt(0.0, QColor(120, 255, 120, 110));
        pool.setColorAt(1.0, QColor(0, 255, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(pool);
        p.drawEllipse(QPointF(58, foot + 3), 44, 7);
    }
    return c;
}

}  // namespace pictures
