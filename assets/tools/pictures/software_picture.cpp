// The software screen's picture: a monitor running a setup with its progress
// bar, and below it the installation disks (a CD and two floppies) guarded by
// the antivirus shield.
#include "pictures/pictures.h"

#include <QtMath>

namespace pictures {

namespace {

// The setup window on the monitor's glass: title bar, two lines, a progress
// bar at about three quarters and its percentage.
void setupScreen(QPainter& p, const QRectF& s)
{
    // The insets are fractions of s, so the window scales with the glass. An s of 82 by 60 loses
    // 6.56 on each side and 7.2 at top and bottom, leaving 68.88 by 45.6. What follows is placed
    // from this window rather than from s.
    const QRectF window = s.adjusted(s.width() * 0.08, s.height() * 0.12, -s.width() * 0.08, -s.height() * 0.12);
    p.setPen(QPen(kGreen, 0.6));
    p.setBrush(QColor(0, 30, 8, 200));
    p.drawRect(window);
    const QRectF bar(window.left(), window.top(), window.width(), window.height() * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRect(bar);
    QPainterPath title;
    title.addText(0, 0, mono(bar.height() * 0.78, true), QStringLiteral("SETUP.EXE"));
    // addText puts the baseline at the origin, so the glyphs' real bounds are used to move the
    // ink: its left edge lands 2 units inside the bar and its middle on the bar's middle, whatever
    // the font's bearings and ascent.
    title.translate(bar.left() + 2.0 - title.boundingRect().left(),
                    bar.center().y() - title.boundingRect().center().y());
    p.fillPath(title, QColor(0, 24, 6));

    QPainterPath lines;
    const QFont f = mono(window.height() * 0.13, true);
    // The points given to addText are baselines. At 38% and 54% of the window height the two lines
    // sit between the title bar, which ends at 20%, and the track, which starts at 66%.
    lines.addText(QPointF(window.left() + 2.5, window.top() + window.height() * 0.38), f, QStringLiteral("Установка"));
    lines.addText(QPointF(window.left() + 2.5, window.top() + window.height() * 0.54), f,
                  QStringLiteral("C:\\OS2\\..."));
    p.fillPath(lines, kLimeSoft);

    const QRectF track(window.left() + 2.5, window.top() + window.height() * 0.66, window.width() - 5,
                       window.height() * 0.15);
    p.setPen(QPen(kGreen, 0.5));
    p.setBrush(kBlack);
    p.drawRect(track);
    // Blocks of the bar, as the setups of the day drew them.
    const int blocks = 12;
    // One unit of the track is held back so that even a twelfth block would end inside the frame.
    // A track 63.88 wide gives a pitch of 5.24, of which 0.8 is the gap between blocks.
    const qreal bw = (track.width() - 1.0) / blocks;
    p.setPen(Qt::NoPen);
    p.setBrush(kLime);
    // Nine of twelve blocks make the 75% written below. The caption is a separate literal, so
    // change the two together.
    for (int k = 0; k < 9; ++k)
        p.drawRect(QRectF(track.left() + 0.8 + k * bw, track.top() + 0.8, bw - 0.8, track.height() - 1.6));
    QPainterPath percent;
    percent.addText(0, 0, mono(window.height() * 0.12, true), QStringLiteral("75%"));
    // Aligned by the right and bottom of the ink, so a longer figure would grow to the left and
    // keep its margin to the window's corner.
    percent.translate(window.right() - 2.5 - percent.boundingRect().right(),
                      window.bottom() - 1.5 - percent.boundingRect().bottom());
    p.fillPath(percent, kPaleLime);
}

// Painted from the outside in, with each smaller hub circle covering the middle of the one before.
// The radii scale with r, but the shadow's offset and the pen widths are fixed.
void compactDisc(QPainter& p, QPointF centre, qreal r)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawEllipse(centre + QPointF(1.5, 2.0), r, r);
    // The data side shimmers in the screen's greens, with a gold and a cyan band.
    QConicalGradient shimmer(centre, 30);
    // The first and last stops must keep the same colour: the sweep closes on itself at 30
    // degrees, and a difference would show there as a hard radial seam.
    shimmer.setColorAt(0.00, QColor(180, 200, 190));
    shimmer.setColorAt(0.12, QColor(60, 255, 120));
    shimmer.setColorAt(0.22, QColor(230, 230, 120));
    shimmer.setColorAt(0.35, QColor(70, 110, 90));
    shimmer.setColorAt(0.50, QColor(200, 220, 210));
    shimmer.setColorAt(0.62, QColor(40, 230, 160));
    shimmer.setColorAt(0.74, QColor(120, 255, 80));
    shimmer.setColorAt(0.86, QColor(60, 90, 80));
    shimmer.setColorAt(1.00, QColor(180, 200, 190));
    p.setPen(QPen(QColor(40, 60, 50), 0.6));
    p.setBrush(shimmer);
    p.drawEllipse(centre, r, r);
    // Track rings and the clear hub.
    p.setBrush(Qt::NoBrush);
    // This gives six rings, at 0.45, 0.54, 0.63, 0.72, 0.81 and 0.90 of r. The next value, 0.99,
    // is well past the limit, so rounding in the qreal counter can't add or drop a ring.
    for (qreal k = 0.45; k < 0.98; k += 0.09) {
        p.setPen(QPen(QColor(255, 255, 255, 22), 0.4));
        p.drawEllipse(centre, r * k, r * k);
    }
    p.setPen(QPen(QColor(150, 170, 160), 0.5));
    // The partly transparent fill lets the gradient show through this ring; the two circles after
    // it are opaque.
    p.setBrush(QColor(200, 215, 208, 120));
    p.drawEllipse(centre, r * 0.33, r * 0.33);
    p.setBrush(QColor(120, 140, 130));
    p.drawEllipse(centre, r * 0.2, r * 0.2);
    p.setPen(QPen(QColor(20, 30, 24), 0.5));
    p.setBrush(kBlack);
    p.drawEllipse(centre, r * 0.11, r * 0.11);
}

// The angle is in degrees and turns clockwise when positive, because y runs downwards. The label's
// size follows the paper's height alone and nothing here shrinks or clips it, so keep the text
// short.
void floppy(QPainter& p, QPointF centre, qreal size, qreal angle, const QString& label)
{
    // Moving the origin to the centre makes the disk turn about its own middle, and body can then
    // be laid out as if upright. The restore at the end gives the caller back its transform, pen
    // and brush.
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF body(-size / 2, -size / 2, size, size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 160));
    p.drawRoundedRect(body.translated(1.5, 2.0), 1.5, 1.5);
    QLinearGradient shell(body.topLeft(), body.bottomRight());
    shell.setColorAt(0.0, QColor(54, 58, 56));
    shell.setColorAt(1.0, QColor(18, 20, 19));
    p.setPen(QPen(QColor(8, 9, 8), 0.6));
    p.setBrush(shell);
    // The cut corner at the top right.
    QPainterPath outline;
    // A size of 36 cuts 2.52 off both edges, which makes the corner a 45 degree bevel.
    const qreal cut = size * 0.07;
    outline.moveTo(body.topLeft());
    outline.lineTo(body.right() - cut, body.top());
    outline.lineTo(body.right(), body.top() + cut);
    outline.lineTo(body.bottomRight());
    outline.lineTo(body.bottomLeft());
    outline.closeSubpath();
    p.drawPath(outline);
    p.setPen(QPen(QColor(140, 150, 144, 120), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline.translated(0.4, 0.4));

    // Metal shutter with its window.
    const QRectF shutter(body.left() + size * 0.24, body.top(), size * 0.5, size * 0.34);
    QLinearGradient steel(shutter.topLeft(), shutter.topRight());
    steel.setColorAt(0.0, QColor(150, 158, 154));
    steel.setColorAt(0.45, QColor(235, 240, 236));
    steel.setColorAt(1.0, QColor(120, 128, 124));
    p.setPen(QPen(QColor(60, 64, 62), 0.4));
    p.setBrush(steel);
    p.drawRect(shutter);
    p.setBrush(QColor(30, 32, 31));
    p.drawRect(QRectF(shutter.left() + shutter.width() * 0.58, shutter.top() + shutter.height() * 0.18,
                      shutter.width() * 0.2, shutter.height() * 0.64));

    // Paper label with a lime stripe and the disk's name.
    const QRectF paper(body.left() + size * 0.1, body.top() + size * 0.44, size * 0.8, size * 0.5);
    QLinearGradient sheet(paper.topLeft(), paper.bottomLeft());
    sheet.setColorAt(0.0, QColor(236, 240, 230));
    sheet.setColorAt(1.0, QColor(196, 204, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(sheet);
    p.drawRect(paper);
    p.setBrush(QColor(0, 200, 40));
    p.drawRect(QRectF(paper.left(), paper.top(), paper.width(), paper.height() * 0.2));
    QPainterPath text;
    text.addText(0, 0, mono(paper.height() * 0.3, true), label);
    // Centred across the paper by its ink. The stripe takes the top 20%, so 62% of the height puts
    // the text near the middle of what remains.
    text.translate(paper.center().x() - text.boundingRect().center().x(),
                   paper.top() + paper.height() * 0.62 - text.boundingRect().center().y());
    p.fillPath(text, QColor(10, 40, 14));
    p.setPen(QPen(QColor(120, 130, 120), 0.35));
    p.drawLine(QPointF(paper.left() + 2, paper.bottom() - 2), QPointF(paper.right() - 2, paper.bottom() - 2));
    // Write-protect slider.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(6, 7, 6));
    p.drawRect(QRectF(body.left() + size * 0.05, body.bottom() - size * 0.1, size * 0.07, size * 0.06));
    p.restore();
}

// Four curves run clockwise from the top middle: right shoulder, bottom point, left shoulder and
// back, the left half mirroring the right. All control points lie within r, so the outline never
// leaves it, and any rectangle can be passed to get a nested copy.
QPainterPath shieldShape(const QRectF& r)
{
    QPainterPath s;
    s.moveTo(r.center().x(), r.top());
    s.cubicTo(r.center().x() + r.width() * 0.25, r.top() + r.height() * 0.08, r.right() - r.width() * 0.1,
              r.top() + r.height() * 0.08, r.right(), r.top() + r.height() * 0.1);
    s.cubicTo(r.right(), r.top() + r.height() * 0.55, r.center().x() + r.width() * 0.3, r.bottom() - r.height() * 0.1,
              r.center().x(), r.bottom());
    s.cubicTo(r.center().x() - r.width() * 0.3, r.bottom() - r.height() * 0.1, r.left(), r.top() + r.height() * 0.55,
              r.left(), r.top() + r.height() * 0.1);
    s.cubicTo(r.left() + r.width() * 0.1, r.top() + r.height() * 0.08, r.center().x() - r.width() * 0.25,
              r.top() + r.height() * 0.08, r.center().x(), r.top());
    s.closeSubpath();
    return s;
}

void shield(Canvas& c, const QRectF& r)
{
    const QPainterPath outer = shieldShape(r);
    // The glow goes down before the metal is painted over it. It also comes before this function
    // opens its painter, since Qt allows only one active painter on an image at a time.
    glow(c, outer, QColor(0, 255, 40), 4.0, 1.2);
    QPainter p;
    Canvas::begin(p, c.image());
    QLinearGradient metal(r.topLeft(), r.bottomRight());
    metal.setColorAt(0.0, QColor(220, 255, 210));
    metal.setColorAt(0.3, QColor(60, 230, 70));
    metal.setColorAt(1.0, QColor(0, 90, 20));
    p.setPen(QPen(QColor(0, 50, 10), 0.8));
    p.setBrush(metal);
    p.drawPath(outer);
    // The margin left around the face becomes the metal border. A shield of 32 by 40 gets a face
    // of 23.68 by 30.8.
    const QRectF inner = r.adjusted(r.width() * 0.13, r.height() * 0.11, -r.width() * 0.13, -r.height() * 0.12);
    QLinearGradient face(inner.topLeft(), inner.bottomLeft());
    face.setColorAt(0.0, QColor(0, 70, 16));
    face.setColorAt(1.0, QColor(0, 26, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(shieldShape(inner));
    // The tick: the scan found nothing left alive.
    QPainterPath tick;
    tick.moveTo(inner.left() + inner.width() * 0.2, inner.top() + inner.height() * 0.5);
    tick.lineTo(inner.left() + inner.width() * 0.43, inner.top() + inner.height() * 0.72);
    tick.lineTo(inner.left() + inner.width() * 0.82, inner.top() + inner.height() * 0.24);
    // A wider, darker stroke is laid first and slightly offset, so the pale tick keeps an edge
    // against the face.
    p.setPen(QPen(QColor(0, 40, 8), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick.translated(0.5, 0.8));
    p.setPen(QPen(kPaleLime, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    // Light along the rim.
    p.setPen(QPen(QColor(255, 255, 255, 120), 0.6));
    // drawPath fills as well as strokes, so the face's brush has to go first; otherwise this last
    // outline would cover the border and the tick.
    p.setBrush(Qt::NoBrush);
    p.drawPath(shieldShape(r.adjusted(1.2, 1.2, -1.2, -1.2)));
}

}  // namespace

Canvas software()
{
    Canvas c(120, 212);
    // A fixed seed makes the generator give the same sequence on every run.
    std::mt19937 rng(95);
    darkGround(c, {60, 70}, 170);
    // Rain fills the upper 120 units and the circuit the remaining 92, which together make the
    // canvas height of 212. Move the boundary in both calls.
    codeRain(c, rng, QRectF(0, 0, 120, 120), 7.0, 0.4);
    circuit(c, rng, QRectF(0, 120, 120, 92), 18, 0.5);

    const QRectF screen(19, 18, 82, 60);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // A dark halo keeps the rain off the monitor.
        QRadialGradient calm(QPointF(60, 52), 62);
        calm.setColorAt(0.0, QColor(0, 0, 0, 220));
        calm.setColorAt(0.75, QColor(0, 0, 0, 150));
        calm.setColorAt(1.0, QColor(0, 0, 0, 0));
        p.fillRect(QRectF(0, 0, 120, 212), calm);
        crtMonitor(p, screen, setupScreen);
    }
    // Drawn once the monitor is finished, so the lines cross the setup window too.
    scanlines(c, screen, 0.2);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        compactDisc(p, QPointF(76, 138), 27);
        floppy(p, QPointF(29, 141), 36, -11, QStringLiteral("DISK 1"));
        floppy(p, QPointF(43, 184), 36, 6, QStringLiteral("SETUP"));
    }
    // shield opens its own painter, so the block above must have ended. The CD reaches down to y
    // 165 and the shield starts at 160, so the shield has to come later to lie on top.
    shield(c, QRectF(78, 160, 32, 40));
    sparkle(c, QPointF(64, 124), 2.4, QColor(200, 255, 200));
    sparkle(c, QPointF(100, 166), 2.0, QColor(220, 255, 220));
    return c;
}

}  // namespace pictures
