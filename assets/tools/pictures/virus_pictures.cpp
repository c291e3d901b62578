// The virus attack's picture: a spiked, grinning virus clinging to a
// computer, its tentacles plugged into the monitor, sucking the bits off a
// screen that is being formatted.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// The screen under attack: a prompt formatting the disk, torn lines of
// garbage and a bar of eaten sectors.
void attackedScreen(QPainter& p, const QRectF& s)
{
    // Everything scales with the rectangle except the 2.5 inset at the sides. On the 38-high
    // screen that virus() passes, the letters are 5.7 high and the two baselines fall about 9.1
    // and 16.7 below the top.
    const QFont f = mono(s.height() * 0.15, true);
    QPainterPath text;
    text.addText(QPointF(s.left() + 2.5, s.top() + s.height() * 0.24), f, QStringLiteral("C:\\>FORMAT C:"));
    text.addText(QPointF(s.left() + 2.5, s.top() + s.height() * 0.44), f, QStringLiteral("ВИРУС!!!"));
    p.fillPath(text, kLimeSoft);

    // Torn scan lines: shifted bright slivers of what the screen showed.
    std::mt19937 rng(9);
    // The generator is local and has a fixed seed, so the slivers come out the same on each run
    // and take nothing from the sequence that virus() uses for its rain and bits.
    std::uniform_real_distribution<qreal> unit(0.0, 1.0);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 9; ++k) {
        // The rows start at 0.52 of the height and step by 0.045, about twice a sliver's
        // thickness, which leaves dark gaps. The last one starts at 0.88, so the lowest slivers
        // run under the sector bar, which has to be painted after them.
        const qreal y = s.top() + s.height() * (0.52 + 0.045 * k);
        const qreal x = s.left() + s.width() * unit(rng) * 0.6;
        const qreal w = s.width() * (0.15 + unit(rng) * 0.4);
        p.setBrush(QColor(0, 255, 60, 60 + int(unit(rng) * 140)));
        p.drawRect(QRectF(x, y, w, s.height() * 0.022));
    }
    // Sectors: eaten ones dark, the rest lime.
    const QRectF bar(s.left() + 2.5, s.bottom() - s.height() * 0.2, s.width() - 5, s.height() * 0.1);
    const int cells = 14;
    const qreal cw = bar.width() / cells;
    for (int k = 0; k < cells; ++k) {
        // Cells 0 to 6 and 8 are eaten. Cell 7 is spared because 7 % 3 is 1 and it is not below 5,
        // which gives the eaten stretch a ragged end; cells 9 to 13 are still whole.
        const bool eaten = k < 9 && (k % 3 != 1 || k < 5);
        p.setBrush(eaten ? QColor(0, 40, 10) : kLime);
        p.drawRect(QRectF(bar.left() + k * cw + 0.4, bar.top(), cw - 0.8, bar.height()));
    }
}

// A tentacle from the virus to `tip`, thick at the root, with a sucker.
QPainterPath tentacle(QPointF root, QPointF c1, QPointF c2, QPointF tip, qreal rootWidth)
{
    // The spine is only measured, never drawn: the visible shape is built from points set off to
    // both sides of it.
    QPainterPath spine;
    spine.moveTo(root);
    spine.cubicTo(c1, c2, tip);
    // Outline by offsetting sample points along the spine, narrowing to the tip.
    QPolygonF left, right;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        const QPointF at = spine.pointAtPercent(t);
        const qreal angle = qDegreesToRadians(spine.angleAtPercent(t));
        // Qt measures the angle counter-clockwise while y grows downwards, so the spine runs along
        // (cos, -sin) and (sin, cos) is perpendicular to it. Changing one sign alone would skew
        // the arm.
        const QPointF normal(std::sin(angle), std::cos(angle));
        // Half the width at t, falling to 30 per cent at the tip: a root of 7.5 ends 2.25 wide,
        // and the sucker of radius 2.4 then stands out beyond it.
        const qreal w = rootWidth * (1.0 - 0.7 * t) / 2;
        left << at + normal * w;
        right << at - normal * w;
    }
    QPainterPath shape;
    shape.moveTo(left.first());
    for (const QPointF& pt : left) shape.lineTo(pt);
    // The right side is walked backwards, from tip to root, so that the outline runs round the arm
    // instead of crossing itself.
    for (auto i = right.size() - 1; i >= 0; --i) shape.lineTo(right[i]);
    shape.closeSubpath();
    shape.addEllipse(tip, rootWidth * 0.32, rootWidth * 0.32);
    return shape.simplified();
}

QRadialGradient slime(QPointF centre, qreal r)
{
    // The centre is moved up and to the left, so the ball looks lit from there. Its far lower
    // right edge lies about 1.53 r from that centre, past the gradient's 1.3 r, and gets the
    // darkest green.
    QRadialGradient g(centre - QPointF(r * 0.35, r * 0.4), r * 1.3);
    g.setColorAt(0.0, QColor(200, 255, 170));
    g.setColorAt(0.25, QColor(70, 240, 60));
    g.setColorAt(0.7, QColor(0, 130, 30));
    g.setColorAt(1.0, QColor(0, 40, 10));
    return g;
}

// The spiked body: a ball with club-headed spikes all round.
QPainterPath virusBody(QPointF c, qreal r, int spikes)
{
    QPainterPath body;
    body.addEllipse(c, r, r);
    for (int k = 0; k < spikes; ++k) {
        const qreal a = 2 * M_PI * k / spikes + 0.2;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF side(-dir.y(), dir.x());
        // Long and short spikes alternate, their heads centred at 1.55 r and 1.42 r. An even
        // number of spikes is needed for this to hold all the way round; with an odd one the first
        // and the last, which are neighbours, would both be long.
        const qreal len = r * (k % 2 == 0 ? 0.55 : 0.42);
        QPainterPath spike;
        // The foot of the spike starts inside the ball, at 0.8 r, so that the two shapes overlap
        // and can merge.
        spike.moveTo(c + dir * (r * 0.8) + side * (r * 0.11));
        spike.lineTo(c + dir * (r + len) + side * (r * 0.05));
        spike.lineTo(c + dir * (r + len) - side * (r * 0.05));
        spike.lineTo(c + dir * (r * 0.8) - side * (r * 0.11));
        spike.closeSubpath();
        spike.addEllipse(c + dir * (r + len), r * 0.12, r * 0.12);
        // United and not just appended, because virus() strokes the path with a pen, which would
        // otherwise also trace the feet buried in the ball.
        body = body.united(spike);
    }
    return body;
}

void virusFace(QPainter& p, QPointF c, qreal r)
{
    // Eyes: glowing slits under angry brows, pupils turned down to the screen.
    for (int side = -1; side <= 1; side += 2) {
        // The factor side mirrors the eye, its lid and its brow about the nose. The pupil and its
        // glint are left unmirrored, so both eyes look the same way, down and to the left.
        const QPointF eye = c + QPointF(side * r * 0.36, -r * 0.12);
        QPainterPath white;
        white.addEllipse(eye, r * 0.24, r * 0.2);
        QPainterPath lid;  // cuts the top of the eye into an angry slant
        lid.moveTo(eye + QPointF(side * r * 0.34, -r * 0.34));
        lid.lineTo(eye + QPointF(-side * r * 0.34, -r * 0.02));
        lid.lineTo(eye + QPointF(-side * r * 0.34, -r * 0.5));
        lid.lineTo(eye + QPointF(side * r * 0.34, -r * 0.5));
        lid.closeSubpath();
        white = white.subtracted(lid);
        p.setPen(QPen(QColor(0, 30, 6), r * 0.05));
        p.setBrush(QColor(240, 255, 200));
        p.drawPath(white);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0));
        p.drawEllipse(eye + QPointF(-r * 0.08, r * 0.07), r * 0.08, r * 0.08);
        p.setBrush(QColor(255, 255, 255));
        p.drawEllipse(eye + QPointF(-r * 0.1, r * 0.04), r * 0.025, r * 0.025);
        // The brow, low at the nose.
        p.setPen(QPen(QColor(0, 40, 8), r * 0.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(eye + QPointF(side * r * 0.3, -r * 0.3), eye + QPointF(-side * r * 0.3, -r * 0.06));
    }
    // A wide grin with fangs.
    QPainterPath mouth;
    const QPointF m = c + QPointF(0, r * 0.38);
    mouth.moveTo(m + QPointF(-r * 0.55, -r * 0.12));
    mouth.quadTo(m + QPointF(0, r * 0.12), m + QPointF(r * 0.55, -r * 0.12));
    mouth.quadTo(m + QPointF(0, r * 0.55), m + QPointF(-r * 0.55, -r * 0.12));
    mouth.closeSubpath();
    p.setPen(QPen(QColor(0, 30, 6), r * 0.05));
    p.setBrush(QColor(10, 20, 8));
    p.drawPath(mouth);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 255, 225));
    for (int k = -2; k <= 2; ++k) {
        const qreal x = m.x() + k * r * 0.19;
        // The tops follow the curve of the upper lip and stay slightly above it, so no gap shows:
        // the middle fang starts 0.012 r above m, the outer two about 0.076 r above it.
        const qreal top = m.y() - r * 0.12 + r * 0.12 * (1 - std::pow(k / 2.6, 2)) * 0.9;
        const qreal len = (k == -1 || k == 1) ? r * 0.2 : r * 0.11;
        QPainterPath fang;
        fang.moveTo(x - r * 0.07, top);
        fang.lineTo(x + r * 0.07, top);
        fang.lineTo(x, top + len);
        fang.closeSubpath();
        p.drawPath(fang);
    }
}

}  // namespace

Canvas virus()
{
    // The picture is built from back to front. Each painter lives in its own block and is gone
    // before the canvas goes to the next helper, since an image takes only one active painter at a
    // time.
    Canvas c(121, 121);
    std::mt19937 rng(66);
    darkGround(c, {60, 60}, 110);
    codeRain(c, rng, QRectF(0, 0, 121, 121), 7.0, 0.3);

    const QRectF screen(12, 66, 58, 38);
    // The longest spikes reach 1.67 r, about 31.7, from here. That leaves some 2.3 units to the
    // top edge and 3.3 to the right one, so a larger r or a shifted core would be cut off.
    const QPointF core(86, 34);
    const qreal r = 19;
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // Darkens the code rain behind the monitor, hence after codeRain() and before
        // crtMonitor().
        QRadialGradient calm(QPointF(44, 84), 52);
        calm.setColorAt(0.0, QColor(0, 0, 0, 220));
        calm.setColorAt(0.8, QColor(0, 0, 0, 120));
        calm.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, 121, 121), calm);
        crtMonitor(p, screen, attackedScreen);
    }
    scanlines(c, screen, 0.25);

    // Three tentacles reach from the virus into the monitor.
    QPainterPath arms = tentacle(core + QPointF(-12, 8), {58, 42}, {40, 40}, {30, 60}, 7.5);
    arms = arms.united(tentacle(core + QPointF(-8, 14), {74, 66}, {70, 78}, {64, 84}, 7.0));
    arms = arms.united(tentacle(core + QPointF(4, 18), {98, 76}, {86, 96}, {73, 98}, 6.5));
    glow(c, arms, QColor(0, 255, 40), 3.0, 0.9);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        QLinearGradient flesh(QPointF(90, 30), QPointF(30, 100));
        flesh.setColorAt(0.0, QColor(40, 210, 50));
        flesh.setColorAt(1.0, QColor(0, 90, 20));
        p.setPen(QPen(QColor(0, 40, 10), 0.7));
        p.setBrush(flesh);
        p.drawPath(arms);
        // Suction rings along the arms.
        p.setPen(QPen(QColor(170, 255, 150, 150), 0.5));
        p.setBrush(Qt::NoBrush);
        // These points repeat the tips given to tentacle() above, and the sparkles below sit on or
        // just under them; move them together.
        for (const QPointF tip : {QPointF(30, 60), QPointF(64, 84), QPointF(73, 98)}) p.drawEllipse(tip, 1.4, 1.4);
    }
    sparkle(c, QPointF(30, 61), 3.2, QColor(200, 255, 200));
    sparkle(c, QPointF(64, 85), 2.6, QColor(200, 255, 200));
    sparkle(c, QPointF(73, 98), 2.4, QColor(220, 255, 220));

    // The bits it sucks out, flying up to its mouth.
    {
        QImage bits = c.layer();
        QPainter p;
        Canvas::begin(p, bits);
        const QFont f = mono(6.5, true);
        std::uniform_int_distribution<int> bit(0, 1);
        const QPointF from(46, 64), to(core + QPointF(-2, 10));
        for (int k = 0; k < 9; ++k) {
            const qreal t = (k + 0.5) / 9.0;
            // The bits run along the line between the two points, swaying up to 4 sideways and
            // arching up to 8 upwards at the middle. The opacity grows on the way, from 122 for
            // the first bit to 247 for the last.
            const QPointF at = from + (to - from) * t + QPointF(std::sin(t * 9) * 4, -std::sin(t * M_PI) * 8);
            QPainterPath digit;
            digit.addText(0, 0, f, bit(rng) ? QStringLiteral("1") : QStringLiteral("0"));
            // Text is laid out from its baseline, so each digit is moved by the centre of its own
            // bounds to sit on the path.
            digit.translate(at - digit.boundingRect().center());
            p.fillPath(digit, QColor(200, 255, 190, int(255 * (0.45 + 0.55 * t))));
        }
        p.end();
        // The copy is blurred while bits stays sharp. The halo is added first and the digits go on
        // top of it.
        QImage halo = bits;
        blur(halo, 1.5);
        c.put(halo, 1.0, QPainter::CompositionMode_Plus);
        c.put(bits);
    }

    // Painted after the bits, so the last of them vanish behind the opaque ball.
    const QPainterPath body = virusBody(core, r, 14);
    glow(c, body, QColor(0, 255, 40), 5.0, 1.3);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        p.setPen(QPen(QColor(0, 50, 12), 0.9));
        p.setBrush(slime(core, r));
        p.drawPath(body);
        // Warts on the skin.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 90, 20, 160));
        for (const QPointF w : {QPointF(-12, 9), QPointF(13, 6), QPointF(-4, -15), QPointF(9, -12)})
            p.drawEllipse(core + w, 1.6, 1.6);
        virusFace(p, core, r);
        // A wet highlight.
        QRadialGradient shine(core + QPointF(-r * 0.45, -r * 0.55), r * 0.35);
        shine.setColorAt(0.0, QColor(255, 255, 255, 190));
        shine.setColorAt(1.0, QColor(255, 255, 255, 0));
        // No pen is set here: virusFace() leaves it switched off, and the highlight relies on that
        // to have no outline.
        p.setBrush(shine);
        p.drawEllipse(core + QPointF(-r * 0.45, -r * 0.55), r * 0.35, r * 0.25);
    }
    sparkle(c, QPointF(106, 12), 2.2, QColor(200, 255, 200));
    return c;
}

}  // namespace pictures
