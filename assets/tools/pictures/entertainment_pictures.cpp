// The entertainment screen's picture: a monitor running a bat-and-ball game,
// a joystick in front of it on the glowing floor.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// The game on the glass: rows of bricks with a few knocked out, the ball on
// its way down with its trail, the paddle waiting for it.
void breakoutScreen(QPainter& p, const QRectF& glass)
{
    // For a glass 55 wide the playing field is 49, which makes a brick's cell 6.125 wide.
    const qreal left = glass.left() + 3, right = glass.right() - 3;
    const int columns = 8, rows = 4;
    const qreal bw = (right - left) / columns;
    const qreal bh = 2.6;
    const QColor shades[rows] = {QColor(190, 255, 170), QColor(60, 255, 70), QColor(0, 200, 40), QColor(0, 140, 30)};
    // Indexed by row from the top and column from the left. The holes grow towards the bottom, 0,
    // 1, 3 and 6 of them, as the lowest bricks are hit first.
    const bool gone[rows][columns] = {{false, false, false, false, false, false, false, false},
                                      {false, false, true, false, false, false, false, false},
                                      {false, true, true, false, false, true, false, false},
                                      {true, true, true, false, true, true, false, true}};
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k) {
            if (gone[r][k]) continue;
            // Taking 0.35 off each side leaves gaps of 0.7 between columns, the same as between
            // rows. The last row ends 19.5 below the top of the glass.
            const QRectF brick(left + k * bw + 0.35, glass.top() + 7 + r * (bh + 0.7), bw - 0.7, bh);
            p.setBrush(shades[r]);
            p.drawRect(brick);
            p.setBrush(QColor(255, 255, 255, 70));
            p.drawRect(QRectF(brick.left(), brick.top(), brick.width(), 0.6));
        }
    // Score line.
    QPainterPath score = textPath(QStringLiteral("0713"), mono(4.2, true), QPointF(left, glass.top() + 5));
    p.fillPath(score, QColor(120, 255, 120));
    // Balls left.
    p.setBrush(QColor(120, 255, 120));
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(right - 1 - i * 3.2, glass.top() + 3.6), 1.0, 1.0);

    // The ball's trail, fading, then the ball.
    const QPointF ball(glass.left() + glass.width() * 0.58, glass.top() + glass.height() * 0.66);
    // Each step back goes up and to the left by the same amount, so the ball appears to be moving
    // down to the right at 45 degrees. The alpha falls from 124 to 20, and a sixth step would take
    // it below zero.
    for (int i = 1; i <= 5; ++i) {
        p.setBrush(QColor(60, 255, 70, 150 - i * 26));
        p.drawEllipse(ball + QPointF(-i * 2.2, -i * 2.2), 1.4 - i * 0.14, 1.4 - i * 0.14);
    }
    QRadialGradient halo(ball, 4.5);
    halo.setColorAt(0.0, QColor(180, 255, 170, 200));
    halo.setColorAt(1.0, QColor(0, 255, 40, 0));
    p.setBrush(halo);
    p.drawEllipse(ball, 4.5, 4.5);
    p.setBrush(QColor(230, 255, 225));
    p.drawEllipse(ball, 1.6, 1.6);

    // The paddle, raised like the game's own.
    const QRectF paddle(glass.left() + glass.width() * 0.55, glass.bottom() - 5.5, 12, 2.6);
    // On a glass of 55 by 38 the ball has 7.4 units to fall to the paddle's top, and so meets it
    // at 39.3 from the left, within the paddle's 30.25 to 42.25. Moving either one can spoil the
    // catch.
    p.setBrush(QColor(0, 170, 0));
    p.drawRect(paddle);
    p.setBrush(QColor(200, 255, 190));
    p.drawRect(QRectF(paddle.left(), paddle.top(), paddle.width(), 0.6));
    p.setBrush(QColor(0, 70, 10));
    p.drawRect(QRectF(paddle.left(), paddle.bottom() - 0.6, paddle.width(), 0.6));
}

// All parts are placed from base, a point near the back edge of the top plate. The drawing reaches
// about 25 units above it, more with the glow, and 12.5 below it to the end of the shadow.
void joystick(Canvas& c, QPointF base)
{
    // The knob's glow first, so the stick is drawn over it.
    const QPointF knob(base.x() + 5, base.y() - 20);
    QPainterPath knobShape;
    knobShape.addEllipse(knob, 5.2, 5.2);
    // The glowing shape is slightly larger than the knob, with a radius of 5.2 against 4.6, so
    // light shows all round it.
    glow(c, knobShape, QColor(0, 255, 40), 4.5, 0.8);

    QPainter p;
    Canvas::begin(p, c.image());
    // Shadow and the wedge-shaped base.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawEllipse(QPointF(base.x() + 1.5, base.y() + 8), 24, 4.5);
    QPainterPath top;
    // The plate widens from 36 at the back to 46 at the front, which gives the perspective. The
    // front face below continues at the same 46.
    top.moveTo(base.x() - 18, base.y() - 1);
    top.lineTo(base.x() + 18, base.y() - 1);
    top.lineTo(base.x() + 23, base.y() + 5);
    top.lineTo(base.x() - 23, base.y() + 5);
    top.closeSubpath();
    QLinearGradient topFill(0, base.y() - 1, 0, base.y() + 5);
    topFill.setColorAt(0.0, QColor(110, 118, 112));
    topFill.setColorAt(1.0, QColor(48, 52, 50));
    p.setPen(QPen(QColor(14, 16, 15), 0.6));
    p.setBrush(topFill);
    p.drawPath(top);
    const QRectF front(base.x() - 23, base.y() + 5, 46, 5);
    QLinearGradient frontFill(front.topLeft(), front.bottomLeft());
    frontFill.setColorAt(0.0, QColor(40, 43, 41));
    frontFill.setColorAt(1.0, QColor(16, 18, 17));
    p.setBrush(frontFill);
    p.drawRect(front);
    // Fire buttons, lit lime, and a power light.
    for (const QPointF at : {QPointF(base.x() - 13, base.y() + 2), QPointF(base.x() + 13, base.y() + 2)}) {
        QRadialGradient cap(at - QPointF(0.8, 0.8), 3.2);
        cap.setColorAt(0.0, QColor(220, 255, 210));
        cap.setColorAt(0.5, QColor(40, 230, 60));
        cap.setColorAt(1.0, QColor(0, 90, 14));
        p.setPen(QPen(QColor(0, 40, 8), 0.5));
        p.setBrush(cap);
        // The round buttons are flattened to 3.0 by 1.6 because the plate is seen at a slant.
        p.drawEllipse(at, 3.0, 1.6);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kLime);
    p.drawEllipse(QPointF(base.x() + 18, base.y() + 7.5), 0.8, 0.8);
    // The rubber boot and the stick, leaning to the right.
    p.setBrush(QColor(20, 22, 21));
    p.drawEllipse(QPointF(base.x(), base.y() + 1), 6, 2.2);
    // The pen takes its colours from fixed x positions round the foot of the stick. As the stick
    // leans right past 1.5 units, the last colour carries on.
    QLinearGradient steel(base.x() - 1.5, 0, base.x() + 1.5, 0);
    steel.setColorAt(0.0, QColor(70, 76, 72));
    steel.setColorAt(0.5, QColor(220, 228, 222));
    steel.setColorAt(1.0, QColor(60, 64, 62));
    p.setPen(QPen(QBrush(steel), 2.6, Qt::SolidLine, Qt::RoundCap));
    // The line runs to the knob's centre, and the knob, painted after it, covers the end.
    p.drawLine(QPointF(base.x(), base.y() + 0.5), knob);
    // The ball knob.
    QRadialGradient ball(knob - QPointF(1.6, 1.8), 5.6);
    ball.setColorAt(0.0, QColor(235, 255, 230));
    ball.setColorAt(0.35, QColor(70, 255, 80));
    ball.setColorAt(1.0, QColor(0, 100, 16));
    p.setPen(QPen(QColor(0, 50, 8), 0.5));
    p.setBrush(ball);
    p.drawEllipse(knob, 4.6, 4.6);
}

}  // namespace

// Stacks the scene from the back: code, floor, monitor, then the joystick in front. The painter's
// block closes before the scan lines and the joystick, which work on the canvas themselves.
Canvas entertainment()
{
    Canvas c(81, 100);
    // Seeded with a constant, so the generator begins alike on every run.
    std::mt19937 rng(505);
    darkGround(c, {40, 34}, 70);
    codeRain(c, rng, QRectF(0, 0, 81, 60), 5.0, 0.18);
    gridFloor(c, 70, 40, 0.6);
    const QRectF glass(13, 10, 55, 38);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        crtMonitor(p, glass, [](QPainter& q, const QRectF& g) { breakoutScreen(q, g); });
        // Comes after the game, so that the glass lies over it.
        crtGlass(p, glass);
    }
    scanlines(c, glass, 0.25);
    // With this base the knob's centre falls at (45, 64), clear of the screen, which ends at y =
    // 48.
    joystick(c, QPointF(40, 84));
    sparkle(c, QPointF(52.5, 61), 2.2, kLime);
    return c;
}

}  // namespace pictures
