// The hardware shop's pictures: the shop window with its neon sign and two
// shelves of parts, and the tall tower case beside the purchase lines.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// A glass shelf edge lit from the front.
void shelf(QPainter& p, qreal left, qreal right, qreal y)
{
    // Gradient coordinates belong to the painter, not to the rectangle being filled, so both
    // gradients must span the same heights as their rectangles: the board covers y to y + 2.2 and
    // the light under it y + 2.2 to y + 7.
    QLinearGradient board(0, y, 0, y + 2.2);
    board.setColorAt(0.0, QColor(170, 255, 170, 220));
    board.setColorAt(0.4, QColor(0, 150, 30, 200));
    board.setColorAt(1.0, QColor(0, 40, 10, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(board);
    p.drawRect(QRectF(left, y, right - left, 2.2));
    QLinearGradient light(0, y + 2.2, 0, y + 7);
    light.setColorAt(0.0, QColor(0, 120, 30, 90));
    light.setColorAt(1.0, QColor(0, 120, 30, 0));
    p.setBrush(light);
    p.drawRect(QRectF(left, y + 2.2, right - left, 4.8));
}

// A price tag hanging from the shelf edge.
void priceTag(QPainter& p, QPointF at, const QString& price)
{
    const QFont f = mono(4.6, true);
    QPainterPath text;
    text.addText(0, 0, f, price);
    // The outline is built with its baseline at 0, so its box lies mostly above 0. The tag takes
    // its width from that box, leaving 1.5 on either side of the price, while its height is fixed
    // at 5.6. Aligning the two centres then places the text without knowing its baseline offset.
    const QRectF b = text.boundingRect();
    const QRectF tag(at.x(), at.y(), b.width() + 3, 5.6);
    p.setPen(QPen(QColor(0, 60, 10), 0.3));
    p.setBrush(QColor(200, 255, 190));
    p.drawRect(tag);
    text.translate(tag.center() - b.center());
    p.fillPath(text, QColor(0, 70, 10));
}

// A square processor package with a gold die and pins along its edges.
void processor(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(QColor(180, 150, 60), 0.35));
    // k runs from 1 to 7, which leaves the corners bare; on a package 15 wide the pins stand 1.875
    // apart. They reach 1.2 outside r, so the caller must leave that much room around it.
    for (int k = 1; k < 8; ++k) {
        const qreal x = r.left() + r.width() * k / 8;
        const qreal y = r.top() + r.height() * k / 8;
        p.drawLine(QPointF(x, r.top() - 1.2), QPointF(x, r.top()));
        p.drawLine(QPointF(x, r.bottom()), QPointF(x, r.bottom() + 1.2));
        p.drawLine(QPointF(r.left() - 1.2, y), QPointF(r.left(), y));
        p.drawLine(QPointF(r.right(), y), QPointF(r.right() + 1.2, y));
    }
    QLinearGradient ceramic(r.topLeft(), r.bottomRight());
    ceramic.setColorAt(0.0, QColor(90, 96, 92));
    ceramic.setColorAt(1.0, QColor(36, 38, 37));
    p.setPen(QPen(QColor(10, 12, 11), 0.5));
    p.setBrush(ceramic);
    p.drawRect(r);
    // An inset of 0.28 on all four sides leaves 0.44 of the package: 6.6 for a side of 15.
    const QRectF die = r.adjusted(r.width() * 0.28, r.height() * 0.28, -r.width() * 0.28, -r.height() * 0.28);
    QLinearGradient gold(die.topLeft(), die.bottomRight());
    gold.setColorAt(0.0, QColor(255, 240, 170));
    gold.setColorAt(0.5, QColor(220, 170, 50));
    gold.setColorAt(1.0, QColor(130, 84, 8));
    p.setBrush(gold);
    p.setPen(QPen(QColor(90, 60, 0), 0.4));
    p.drawRect(die);
}

// A green circuit board with black chips and gold contacts along the bottom.
void board(QPainter& p, const QRectF& r, int chips, bool bracket)
{
    QLinearGradient pcb(r.topLeft(), r.bottomLeft());
    pcb.setColorAt(0.0, QColor(20, 140, 50));
    pcb.setColorAt(1.0, QColor(4, 70, 22));
    p.setPen(QPen(QColor(0, 40, 10), 0.4));
    p.setBrush(pcb);
    p.drawRect(r);
    // Traces.
    p.setPen(QPen(QColor(90, 220, 110, 140), 0.25));
    // The traces fall at 0.38, 0.56 and 0.74 of the height and the chips span 0.16 to 0.62. The
    // chips are painted later, so the first two traces show just in the gaps between them and the
    // third runs free below.
    for (int k = 1; k < 4; ++k) {
        const qreal y = r.top() + r.height() * (0.2 + 0.18 * k);
        p.drawLine(QPointF(r.left() + 1, y), QPointF(r.right() - 1, y));
    }
    // A margin of 1 stays free at both ends and the rest is split evenly. For 6 chips on a board
    // 40 wide a share is 38 / 6 = 6.33, of which 0.76 (4.81) is chip and the remainder gap.
    const qreal cw = (r.width() - 2) / chips;
    for (int i = 0; i < chips; ++i) {
        const QRectF chip(r.left() + 1 + i * cw + cw * 0.12, r.top() + r.height() * 0.16, cw * 0.76, r.height() * 0.46);
        QLinearGradient black(chip.topLeft(), chip.bottomLeft());
        black.setColorAt(0.0, QColor(46, 50, 48));
        black.setColorAt(1.0, QColor(12, 13, 12));
        p.setPen(QPen(QColor(0, 0, 0), 0.3));
        p.setBrush(black);
        p.drawRect(chip);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 190, 70));
    // Truncation drops a partial contact: 40 / 1.5 gives 26, the last one ending 39.4 from the
    // left edge.
    const int fingers = static_cast<int>(r.width() / 1.5);
    for (int i = 0; i < fingers; ++i) p.drawRect(QRectF(r.left() + 1 + i * 1.5, r.bottom() - 1.8, 0.9, 1.5));
    if (bracket) {
        // The metal bracket of an expansion card, with its jacks.
        const QRectF plate(r.right(), r.top() - 1.5, 2.4, r.height() + 1.5);
        p.setBrush(QColor(170, 178, 172));
        p.setPen(QPen(QColor(60, 64, 62), 0.3));
        p.drawRect(plate);
        p.setBrush(QColor(0, 200, 40));
        // The jacks sit at fixed offsets, the lowest ending 8.4 below the plate's top, so a board
        // less than 6.9 high would leave it sticking out underneath.
        for (int k = 0; k < 3; ++k) p.drawEllipse(QPointF(plate.center().x(), plate.top() + 2.4 + k * 2.6), 0.8, 0.8);
    }
}

// A 3.5" hard disk seen from above, its lid opened to show the platter.
void hardDisk(QPainter& p, const QRectF& r)
{
    QLinearGradient metal(r.topLeft(), r.bottomRight());
    metal.setColorAt(0.0, QColor(200, 208, 202));
    metal.setColorAt(0.5, QColor(120, 128, 122));
    metal.setColorAt(1.0, QColor(70, 74, 72));
    p.setPen(QPen(QColor(30, 32, 31), 0.5));
    p.setBrush(metal);
    p.drawRoundedRect(r, 1, 1);
    // The platter is sized from the height alone. In a 24 x 16 disk the radius is 6.4 and the
    // centre 10.08 from the left, so the rim stays 3.68 inside the case; a rectangle narrower than
    // about 0.95 of its height would let it cross the left edge.
    const qreal radius = r.height() * 0.4;
    const QPointF centre(r.left() + r.width() * 0.42, r.center().y());
    QRadialGradient platter(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    platter.setColorAt(0.0, QColor(230, 255, 230));
    platter.setColorAt(0.4, QColor(110, 160, 120));
    platter.setColorAt(1.0, QColor(30, 60, 36));
    p.setBrush(platter);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(QColor(60, 64, 62));
    p.drawEllipse(centre, radius * 0.22, radius * 0.22);
    // The head arm.
    p.setPen(QPen(QColor(40, 42, 41), 1.1, Qt::SolidLine, Qt::RoundCap));
    const QPointF pivot(r.right() - r.width() * 0.12, r.bottom() - r.height() * 0.18);
    // The arm's tip lands about 0.61 of the radius from the centre, between the hub at 0.22 and
    // the rim. The pivot disc is painted afterwards to cover the other end.
    p.drawLine(pivot, centre + QPointF(radius * 0.5, -radius * 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 158, 152));
    p.drawEllipse(pivot, 1.4, 1.4);
}

// A desktop modem with its row of lamps.
void modemBox(QPainter& p, const QRectF& r)
{
    QPainterPath body;
    body.moveTo(r.left() + 2, r.top());
    body.lineTo(r.right() - 2, r.top());
    body.lineTo(r.right(), r.bottom());
    body.lineTo(r.left(), r.bottom());
    body.closeSubpath();
    QLinearGradient shell(r.topLeft(), r.bottomLeft());
    shell.setColorAt(0.0, QColor(110, 118, 112));
    shell.setColorAt(1.0, QColor(40, 43, 41));
    p.setPen(QPen(QColor(14, 15, 14), 0.5));
    p.setBrush(shell);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    const QColor lamps[] = {QColor(0, 255, 40), QColor(0, 255, 40),  QColor(0, 90, 20),
                            QColor(0, 255, 40), QColor(255, 190, 0), QColor(0, 90, 20)};
    // The 6 here must match the array, and the divisor 5 is one less so that the first and last
    // lamps sit 3 inside the edges. With a width of 28 they are 22 / 5 = 4.4 apart.
    for (int i = 0; i < 6; ++i) {
        const QPointF at(r.left() + 3 + i * (r.width() - 6) / 5.0, r.bottom() - r.height() * 0.32);
        p.setBrush(lamps[i]);
        p.drawEllipse(at, 0.75, 0.75);
    }
    // Antenna-like phone cord.
    p.setPen(QPen(QColor(150, 158, 152), 0.5));
    // drawPath also fills an open path, so without this the cord's curve would be filled with the
    // last lamp's colour.
    p.setBrush(Qt::NoBrush);
    QPainterPath cord;
    cord.moveTo(r.right() - 3, r.top());
    cord.cubicTo(r.right() - 1, r.top() - 4, r.right() + 2, r.top() - 2, r.right() + 2.5, r.top() - 5);
    p.drawPath(cord);
}

// A compact disc, a little tilted, with a lime sheen.
void compactDisc(QPainter& p, QPointF centre, qreal radius)
{
    QConicalGradient sheen(centre, 30);
    // The first and last stops share one colour because they meet at the same angle; different
    // colours would show a hard seam there.
    sheen.setColorAt(0.00, QColor(210, 220, 214));
    sheen.setColorAt(0.15, QColor(120, 255, 140));
    sheen.setColorAt(0.30, QColor(150, 160, 154));
    sheen.setColorAt(0.50, QColor(230, 240, 232));
    sheen.setColorAt(0.65, QColor(0, 200, 60));
    sheen.setColorAt(0.80, QColor(130, 140, 134));
    sheen.setColorAt(1.00, QColor(210, 220, 214));
    p.setPen(QPen(QColor(40, 44, 42), 0.4));
    p.setBrush(sheen);
    p.drawEllipse(centre, radius, radius * 0.92);
    // The hole is painted black, not cut out, so it hides whatever lies behind the disc. Hole and
    // inner ring repeat the 0.92 squash to keep the same tilt.
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(centre, radius * 0.2, radius * 0.2 * 0.92);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.38, radius * 0.38 * 0.92);
}

// Neon tubes: a dark tube, a soft bloom, a bright core.
void neon(Canvas& c, const QPainterPath& text, const QColor& colour, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // glow() fills its shape, so the line is first turned into an outline of the tube's full
    // width. The bloom is laid down before the tube and its core, which keeps their edges sharp.
    const QPainterPath tube = stroker.createStroke(text);
    glow(c, tube, colour, 3.5, 1.6);
    QPainter p;
    Canvas::begin(p, c.image());
    p.fillPath(tube, colour);
    p.strokePath(text, QPen(QColor(235, 255, 230), width * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

}  // namespace

// Paints from back to front: ground, circuit traces, window glass, sign, shelves and parts, then
// sparkles and scanlines. The painters live in inner blocks because a QImage takes one active
// painter at a time, and the helpers given the canvas between the blocks need it free.
Canvas shop()
{
    Canvas c(245, 56);
    darkGround(c, {150, 28}, 160);
    // The fixed seed makes the traces repeat from run to run; another seed, or another draw from
    // rng before circuit(), changes the picture.
    std::mt19937 rng(3);
    circuit(c, rng, QRectF(0, 0, 245, 56), 14, 0.35);
    {
        // The shop window's frame and the dark glass behind the shelves.
        QPainter p;
        Canvas::begin(p, c.image());
        const QRectF window(104, 2, 139, 52);
        QLinearGradient glass(window.topLeft(), window.bottomLeft());
        // The glass is about 90 to 94 percent opaque, so the traces behind it still show faintly.
        glass.setColorAt(0.0, QColor(0, 30, 10, 230));
        glass.setColorAt(1.0, QColor(0, 12, 4, 240));
        p.setPen(QPen(QColor(0, 120, 30), 0.8));
        p.setBrush(glass);
        p.drawRoundedRect(window, 1.5, 1.5);
    }

    // The neon sign: "ЖЕЛЕЗО", the shop's word for hardware.
    const QPainterPath word = textPathCentred(QStringLiteral("ЖЕЛЕЗО"), sans(21, true), 52, 29);
    QPainterPath tubes;
    // The tubes follow the contours of the letters, inner ones included, so the letters appear
    // hollow. Flattening turns their curves into short straight segments.
    for (const QPolygonF& outline : word.toSubpathPolygons()) tubes.addPolygon(outline);
    neon(c, tubes, QColor(0, 255, 40), 1.1);
    const QPainterPath sub = textPathCentred(QStringLiteral("КОМПЛЕКТУЮЩИЕ"), mono(7, true), 52, 43);
    glow(c, sub, kGreen, 1.5, 0.8);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        p.fillPath(sub, kLimeSoft);
        // The sign's hanging frame.
        p.setPen(QPen(QColor(0, 110, 28), 0.7));
        p.setBrush(Qt::NoBrush);
        // The frame spans x 4 to 100, so its middle is 52, the centre used for both lines of text;
        // the two hangers are 32 to either side of it. Moving the sign means changing all of these
        // together.
        p.drawRoundedRect(QRectF(4, 7, 96, 42), 3, 3);
        p.drawLine(QPointF(20, 0), QPointF(20, 7));
        p.drawLine(QPointF(84, 0), QPointF(84, 7));

        // Two shelves of parts, three on each, each with its price.
        shelf(p, 106, 241, 25);
        shelf(p, 106, 241, 50);
        processor(p, QRectF(114, 9, 15, 15));
        board(p, QRectF(138, 14, 40, 10), 6, false);  // a memory module
        hardDisk(p, QRectF(190, 8, 24, 16));
        modemBox(p, QRectF(111, 41, 28, 9));
        compactDisc(p, QPointF(165, 40), 9);
        board(p, QRectF(188, 38, 30, 11), 3, true);  // a sound card
        // The upper tags start at 27.5, just under the board that ends at 27.2. The lower ones
        // start at 44 and end at 49.6, so they stand on the second shelf beside the parts.
        priceTag(p, QPointF(116, 27.5), QStringLiteral("132$"));
        priceTag(p, QPointF(150, 27.5), QStringLiteral("29$"));
        priceTag(p, QPointF(218, 27.5), QStringLiteral("70$"));
        priceTag(p, QPointF(141, 44), QStringLiteral("29$"));
        priceTag(p, QPointF(222, 44), QStringLiteral("25$"));
    }
    // The two sparkles are placed by hand on the compact disc and on the upper left of the hard
    // disk's platter, so they must move with those parts.
    sparkle(c, QPointF(168, 36), 2.2, kLimeSoft);
    sparkle(c, QPointF(198, 11), 1.6, kPaleLime);
    // Same rectangle as the window; coming last, the lines cover the parts and sparkles as well.
    scanlines(c, QRectF(104, 2, 139, 52), 0.12);
    return c;
}

// Builds the case over its own glow: floor light and halo first, then side, top and front, then
// the details on the front. Nearly all positions derive from the front rectangle, but the floor
// light has its own coordinates and must be moved separately.
Canvas shopTower()
{
    Canvas c(54, 177);
    darkGround(c, {27, 80}, 110);
    {
        // Glow on the floor under the case.
        QImage l = c.layer();
        QPainter p;
        Canvas::begin(p, l);
        QRadialGradient pool(QPointF(27, 170), 30);
        pool.setColorAt(0.0, QColor(0, 255, 40, 140));
        pool.setColorAt(1.0, QColor(0, 255, 40, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(pool);
        p.drawEllipse(QPointF(27, 170), 30, 8);
        // Painting on the layer is finished before put() reads it. The Plus mode adds the light to
        // the ground, so it can brighten but not darken it.
        p.end();
        c.put(l, 1.0, QPainter::CompositionMode_Plus);
    }

    const QRectF front(6, 12, 36, 156);
    const qreal depth = 8;  // the side, seen a little from the right
    QPainterPath outline;
    // The halo's shape is just the front widened by the depth, x 6 to 50; the blur hides the
    // missing slant of the top. The opaque case painted next leaves the halo visible around its
    // edges.
    outline.addRect(front.adjusted(0, 0, depth, 0));
    glow(c, outline, QColor(0, 200, 40), 5.0, 0.9);

    QPainter p;
    Canvas::begin(p, c.image());
    // Side panel.
    QPainterPath side;
    side.moveTo(front.topRight());
    // The upper rear corner, offset by (depth, -5), is shared with the top panel below; the two
    // offsets must stay equal or a gap opens between the panels.
    side.lineTo(front.topRight() + QPointF(depth, -5));
    side.lineTo(front.bottomRight() + QPointF(depth, -3));
    side.lineTo(front.bottomRight());
    side.closeSubpath();
    QLinearGradient sideFill(front.topRight(), front.topRight() + QPointF(depth, 0));
    sideFill.setColorAt(0.0, QColor(40, 43, 41));
    sideFill.setColorAt(1.0, QColor(18, 20, 19));
    p.setPen(QPen(QColor(8, 9, 8), 0.6));
    p.setBrush(sideFill);
    p.drawPath(side);
    // Top.
    QPainterPath top;
    top.moveTo(front.topLeft());
    top.lineTo(front.topLeft() + QPointF(depth, -5));
    top.lineTo(front.topRight() + QPointF(depth, -5));
    top.lineTo(front.topRight());
    top.closeSubpath();
    p.setBrush(QColor(120, 128, 122));
    p.drawPath(top);
    // Front.
    QLinearGradient face(front.topLeft(), front.topRight());
    face.setColorAt(0.0, QColor(120, 128, 122));
    face.setColorAt(0.5, QColor(84, 90, 86));
    face.setColorAt(1.0, QColor(54, 58, 56));
    p.setBrush(face);
    p.drawRect(front);
    p.setPen(QPen(QColor(190, 200, 194, 150), 0.6));
    p.drawLine(front.topLeft() + QPointF(0.6, 0.6), front.bottomLeft() + QPointF(0.6, -0.6));

    // Drive bays: a CD-ROM with its tray out, two blanks, then the floppy.
    const qreal bayLeft = front.left() + 3;
    const qreal bayWidth = front.width() - 6;
    for (int i = 0; i < 3; ++i) {
        // The bays start at y 18, 28 and 38 and are 8 high, leaving gaps of 2. The last ends at
        // 46, clear of the floppy drive at 52.
        const QRectF bay(bayLeft, front.top() + 6 + i * 10, bayWidth, 8);
        QLinearGradient bezel(bay.topLeft(), bay.bottomLeft());
        bezel.setColorAt(0.0, QColor(66, 70, 68));
        bezel.setColorAt(1.0, QColor(34, 36, 35));
        p.setPen(QPen(QColor(14, 15, 14), 0.5));
        p.setBrush(bezel);
        p.drawRect(bay);
        // The first bay alone gets a slot, lamp and button. Its change to no pen does not leak,
        // since the pen is set again at the start of each pass.
        if (i == 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(10, 11, 10));
            p.drawRect(QRectF(bay.left() + 2, bay.top() + 2.5, bay.width() - 4, 1.6));
            p.setBrush(QColor(0, 255, 40));
            p.drawEllipse(QPointF(bay.right() - 3, bay.bottom() - 1.8), 0.7, 0.7);
            p.setBrush(QColor(20, 22, 21));
            p.drawRect(QRectF(bay.right() - 7, bay.bottom() - 2.4, 2.5, 1.2));
        }
    }
    const QRectF floppy(bayLeft + 6, front.top() + 40, bayWidth - 12, 6);
    p.setPen(QPen(QColor(14, 15, 14), 0.5));
    p.setBrush(QColor(44, 47, 45));
    p.drawRect(floppy);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(8, 9, 8));
    p.drawRect(QRectF(floppy.left() + 2, floppy.center().y() - 0.5, floppy.width() - 4, 1.0));

    // Power button, lamps and the game's badge.
    const QPointF power(front.center().x(), front.top() + 60);
    // The ring is full green at radius 3 and transparent at 6, so it has no visible rim. The knob
    // of radius 3.6 hides the middle and leaves a fading halo.
    QRadialGradient ring(power, 6);
    ring.setColorAt(0.0, QColor(200, 255, 200));
    ring.setColorAt(0.5, QColor(0, 255, 40));
    ring.setColorAt(1.0, QColor(0, 255, 40, 0));
    p.setBrush(ring);
    p.drawEllipse(power, 6, 6);
    QRadialGradient knob(power - QPointF(1, 1), 4);
    knob.setColorAt(0.0, QColor(150, 158, 152));
    knob.setColorAt(1.0, QColor(40, 43, 41));
    p.setBrush(knob);
    p.setPen(QPen(QColor(10, 11, 10), 0.5));
    p.drawEllipse(power, 3.6, 3.6);
    p.setPen(QPen(QColor(0, 255, 40), 0.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 120 and sweeping 300 ends at 60, which leaves a gap of 60 degrees at the top for the
    // upright stroke.
    p.drawArc(QRectF(power - QPointF(1.8, 1.8), QSizeF(3.6, 3.6)), 120 * 16, 300 * 16);
    p.drawLine(power - QPointF(0, 2.3), power - QPointF(0, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 40));
    p.drawEllipse(QPointF(front.left() + 10, front.top() + 70), 0.9, 0.9);
    p.setBrush(QColor(255, 170, 0));
    p.drawEllipse(QPointF(front.right() - 10, front.top() + 70), 0.9, 0.9);

    const QRectF badge(front.center().x() - 7, front.top() + 80, 14, 14);
    p.setBrush(QColor(0, 30, 8));
    p.setPen(QPen(QColor(0, 200, 40), 0.6));
    p.drawRoundedRect(badge, 1.5, 1.5);
    // The path is kept in a variable because it is needed again for the glow, after the painter
    // has ended.
    const QPainterPath mark =
        textPathCentred(QStringLiteral("Б"), sans(12, true, true), badge.center().x() - 0.3, badge.bottom() - 2.8);
    p.fillPath(mark, kLime);

    // Air grille at the bottom of the front.
    p.setPen(QPen(QColor(20, 22, 21), 0.8, Qt::SolidLine, Qt::RoundCap));
    for (int k = 0; k < 12; ++k) {
        const qreal y = front.top() + 108 + k * 3.6;
        p.drawLine(QPointF(front.left() + 6, y), QPointF(front.right() - 6, y));
    }
    p.setPen(QPen(QColor(150, 158, 152, 90), 0.4));
    for (int k = 0; k < 12; ++k) {
        const qreal y = front.top() + 108.8 + k * 3.6;
        p.drawLine(QPointF(front.left() + 6, y), QPointF(front.right() - 6, y));
    }
    // Feet.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(14, 15, 14));
    p.drawRect(QRectF(front.left() + 2, front.bottom(), 6, 2.5));
    p.drawRect(QRectF(front.right() - 8, front.bottom(), 6, 2.5));
    // This painter is not in an inner block, so it is ended by hand before glow() and sparkle()
    // work on the canvas.
    p.end();

    // Unlike the halo of the case, this glow must follow the painting, or the opaque front and
    // badge would cover it.
    glow(c, mark, kLime, 2.0, 0.8);
    sparkle(c, power, 2.4, kLimeSoft);
    return c;
}

}  // namespace pictures
