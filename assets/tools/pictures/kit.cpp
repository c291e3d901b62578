/*
 * Supplies the canvas, text, light and prop routines from which the pictures are composed, working
 * in logical units that are scaled to pixels by kScale. Routines that take a Canvas open their own
 * painter on it, mostly by drawing on a transparent layer, blurring a copy for the halo and
 * compositing both back; a caller must have closed its own painter on the canvas first. Routines
 * that take a QPainter draw straight into the caller's open one. Random effects use the caller's
 * generator, so the same seed and order of calls repeat a picture.
 */
#include "pictures/kit.h"

#include <QImageWriter>
#include <QtMath>
#include <algorithm>
#include <functional>
#include <vector>

namespace pictures {

// The sizes are in logical units, and the image holds kScale times as many pixels each way. The
// premultiplied format matters to boxPass(), which averages the channels independently.
Canvas::Canvas(int w, int h) : w_(w), h_(h), image_(w * kScale, h * kScale, QImage::Format_ARGB32_Premultiplied)
{
    image_.fill(kBlack);
}

// Has the same pixel size as the canvas, so put() can lay it back at 0, 0 without scaling. The
// fill is required because a new QImage starts with undefined contents.
QImage Canvas::layer() const
{
    QImage l(image_.size(), QImage::Format_ARGB32_Premultiplied);
    l.fill(Qt::transparent);
    return l;
}

// Expects a painter that is not yet active and leaves it open, scaled so that callers draw in
// logical units. The painter ends when it is destroyed or ended, which must happen before
// something else paints on the same image.
void Canvas::begin(QPainter& p, QImage& target)
{
    p.begin(&target);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(kScale, kScale);
}

// Copies pixel for pixel, so it uses a plain painter without the scale of begin(). In Plus mode
// the layer's channels are added and capped at full brightness, which is how the halos here act as
// light.
void Canvas::put(const QImage& layer, qreal opacity, QPainter::CompositionMode mode)
{
    QPainter p(&image_);
    p.setOpacity(opacity);
    p.setCompositionMode(mode);
    p.drawImage(0, 0, layer);
}

// JPEG stores no alpha, hence the conversion to RGB32. The result is false when the writer fails,
// and it is up to the caller to check it.
bool Canvas::save(const QString& path) const
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(92);
    writer.setOptimizedWrite(true);
    return writer.write(image_.convertToFormat(QImage::Format_RGB32));
}

namespace {

// Replaces the pixels of each row or column by the mean of the 2 * radius + 1 pixels around them.
// A running sum keeps the cost per pixel the same for any radius. The image must have 32 bits per
// pixel, since lines are read as QRgb.
void boxPass(QImage& image, int radius, bool horizontal)
{
    if (radius < 1) return;
    const int w = image.width();
    const int h = image.height();
    const int lines = horizontal ? h : w;
    const int length = horizontal ? w : h;
    // The line is averaged from this copy because the image is overwritten on the way, while the
    // pixels leaving the window are still needed with their old values.
    std::vector<QRgb> copy(static_cast<size_t>(length));
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        // Hides the direction from the loops below: along a row the index picks the column,
        // otherwise the scan line. The non-const scanLine() also detaches the image from copies
        // that share its pixels, which the callers' halo copies rely on.
        auto at = [&](int i) -> QRgb& {
            return horizontal ? reinterpret_cast<QRgb*>(image.scanLine(line))[i]
                              : reinterpret_cast<QRgb*>(image.scanLine(i))[line];
        };
        for (int i = 0; i < length; ++i) copy[static_cast<size_t>(i)] = at(i);
        // Positions beyond either end repeat the edge pixel, so the window always holds the full
        // number of samples and the borders do not darken.
        auto px = [&](int i) { return copy[static_cast<size_t>(std::clamp(i, 0, length - 1))]; };
        int a = 0, r = 0, g = 0, b = 0;
        for (int i = -radius; i <= radius; ++i) {
            const QRgb c = px(i);
            a += qAlpha(c);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
        }
        for (int i = 0; i < length; ++i) {
            // Integer division rounds down, so very faint light fades to nothing. All four sums
            // share one divisor, so a colour channel cannot come out above its alpha, as the
            // premultiplied format demands.
            at(i) = qRgba(r / window, g / window, b / window, a / window);
            const QRgb out = px(i - radius);
            const QRgb in = px(i + radius + 1);
            a += qAlpha(in) - qAlpha(out);
            r += qRed(in) - qRed(out);
            g += qGreen(in) - qGreen(out);
            b += qBlue(in) - qBlue(out);
        }
    }
}

// Shared by rnd() and by the direct draws in codeRain() and circuit(). Its range excludes 1, which
// is why circuit() can cut rnd(rng, 0, 4) down to an index from 0 to 3.
std::uniform_real_distribution<qreal> unit(0.0, 1.0);

qreal rnd(std::mt19937& rng, qreal from, qreal to)
{
    return from + (to - from) * unit(rng);
}

}  // namespace

// Three box averages in a row come close to a Gaussian falloff. The radius is in logical units:
// with a kScale of 2, a radius of 2.0 gives 4 / 1.7 = 2.35, rounded to 2 pixels, so light spreads
// at most 6 pixels each way. The lower limit of 1 means that a radius of zero still softens
// slightly. Callers working in raw pixels divide by kScale first.
void blur(QImage& image, qreal radius)
{
    const int r = std::max(1, qRound(radius * kScale / 1.7));
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(image, r, true);
        boxPass(image, r, false);
    }
}

// Adds a blurred copy of the shape as light and leaves the shape itself to the caller, who
// normally paints it afterwards so that it stays sharp.
void glow(Canvas& canvas, const QPainterPath& shape, const QColor& colour, qreal radius, qreal strength)
{
    QImage l = canvas.layer();
    {
        QPainter p;
        Canvas::begin(p, l);
        p.fillPath(shape, colour);
        // The extra outline gives thin shapes enough area to remain visible once the blur has
        // spread them; it grows with the radius for the same reason.
        p.strokePath(shape, QPen(colour, radius * 0.4));
    }
    blur(l, radius);
    // Painter opacity stops at 1, so stronger glows are added in several rounds: 1.3 is put once
    // at 1.0 and once at 0.3. Zero or less adds nothing.
    for (; strength > 0.0; strength -= 1.0)
        canvas.put(l, std::min<qreal>(1.0, strength), QPainter::CompositionMode_Plus);
}

// `origin` is the left end of the baseline, not the top corner of the text.
QPainterPath textPath(const QString& text, const QFont& font, QPointF origin)
{
    QPainterPath path;
    path.addText(origin, font, text);
    return path;
}

// Centres the visible ink rather than the advance width, so blank space beside the glyphs does not
// push the text off centre. Only x is shifted; the baseline stays where the caller put it.
QPainterPath textPathCentred(const QString& text, const QFont& font, qreal centreX, qreal baseline)
{
    QPainterPath path;
    path.addText(QPointF(0, baseline), font, text);
    path.translate(centreX - path.boundingRect().center().x(), 0);
    return path;
}

namespace {
QFont font(const QString& family, qreal pixelSize, bool bold, bool italic)
{
    QFont f(family);
    // Pixel sizes are whole numbers, so fractions are rounded before the painter scales the text:
    // 5.2 becomes 5 and 11.5 becomes 12. The lower limit is there because Qt rejects a size of
    // zero or less.
    f.setPixelSize(qMax(1, qRound(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);  // paths keep their shapes when scaled
    return f;
}
}  // namespace

// If the family is not installed, Qt substitutes another font, and the widths and shapes of the
// lettering change with it. The same holds for sans().
QFont mono(qreal pixelSize, bool bold)
{
    return font(QStringLiteral("Liberation Mono"), pixelSize, bold, false);
}

QFont sans(qreal pixelSize, bool bold, bool italic)
{
    return font(QStringLiteral("Liberation Sans"), pixelSize, bold, italic);
}

// The glow goes straight onto the canvas; the solid letters are built up on one layer, from the
// deepest copy to the highlight, and put over it in a single step.
void titleLettering(Canvas& canvas, const QPainterPath& text, qreal depth, qreal glowRadius)
{
    glow(canvas, text, QColor(0, 200, 40), glowRadius, 1.3);

    QImage l = canvas.layer();
    {
        QPainter p;
        Canvas::begin(p, l);
        // Extrusion, back to front, darkening with depth.
        const int steps = std::max(1, qRound(depth * 4));
        // Stacks shifted copies about a quarter unit of depth apart. A depth of 3 gives 12 copies:
        // the first lies 2.1 right and 3 down in the darkest green, and nearer, lighter ones cover
        // it. The loop ends at 1 because the unshifted face is painted separately.
        for (int i = steps; i >= 1; --i) {
            const qreal t = qreal(i) / steps;
            const QColor c = QColor::fromRgbF(0.0f, float(0.32 - 0.22 * t), float(0.08 - 0.05 * t));
            p.fillPath(text.translated(depth * t * 0.7, depth * t), c);
        }
        p.strokePath(text.translated(depth * 0.7, depth), QPen(QColor(0, 20, 4), 0.6));

        const QRectF box = text.boundingRect();
        QLinearGradient face(box.topLeft(), box.bottomLeft());
        face.setColorAt(0.00, QColor(235, 255, 225));
        face.setColorAt(0.30, QColor(120, 255, 90));
        face.setColorAt(0.52, QColor(0, 220, 30));
        // This stop comes only 0.02 after the bright one, so the colour drops almost at once and
        // leaves a hard band across the letters, like a horizon reflected in metal.
        face.setColorAt(0.54, QColor(0, 120, 20));
        face.setColorAt(0.80, QColor(40, 220, 40));
        face.setColorAt(1.00, QColor(170, 255, 140));
        p.fillPath(text, face);
        p.strokePath(text, QPen(QColor(0, 60, 10), 0.9));
        // A bright edge on the upper left of every stroke.
        p.save();
        // The stroke is shifted down and to the right. Along upper left edges it falls inside the
        // letters and shows; along lower right edges it falls outside and the clip removes it.
        p.setClipPath(text);
        p.strokePath(text.translated(0.6, 0.8), QPen(QColor(255, 255, 255, 150), 0.9));
        p.restore();
    }
    canvas.put(l);
}

// Covers the whole canvas, so it has to come before other drawing. Past the radius the gradient
// simply continues in kBlack.
void darkGround(Canvas& canvas, QPointF centre, qreal radius)
{
    QPainter p;
    Canvas::begin(p, canvas.image());
    p.fillRect(QRectF(0, 0, canvas.width(), canvas.height()), kBlack);
    QRadialGradient g(centre, radius);
    g.setColorAt(0.0, QColor(0, 46, 14));
    g.setColorAt(0.5, QColor(0, 20, 6));
    g.setColorAt(1.0, kBlack);
    p.fillRect(QRectF(0, 0, canvas.width(), canvas.height()), g);
}

// Drops glyph columns onto two layers, one with complete trails and one with the leading glyphs
// only, so that the heads can get a wider halo of their own. Both painters may be open together
// because they work on different images.
void codeRain(Canvas& canvas, std::mt19937& rng, const QRectF& area, qreal cell, qreal opacity)
{
    static const QString glyphs = QStringLiteral("0123456789ABCDEF$#%&*+=<>/\\|{}[]БИТОПЛАВЖЗЮЯФЦШЭ01010110");
    QImage l = canvas.layer();
    QImage heads = canvas.layer();
    {
        QPainter p, h;
        Canvas::begin(p, l);
        Canvas::begin(h, heads);
        const QFont f = mono(cell * 0.95, true);
        p.setFont(f);
        h.setFont(f);
        p.setClipRect(area);
        h.setClipRect(area);
        std::uniform_int_distribution<int> pick(0, static_cast<int>(glyphs.size()) - 1);
        const qreal step = cell * 1.1;
        // Columns stand 0.9 cells apart and glyphs 1.1 cells down. With a cell of 6 across 118
        // units this makes 22 columns, 5.4 units apart, after a random start of up to 3 units.
        for (qreal x = area.left() + rnd(rng, 0, cell * 0.5); x < area.right(); x += cell * 0.9) {
            const int drops = 1 + (unit(rng) < 0.4 ? 1 : 0);
            for (int d = 0; d < drops; ++d) {
                // The head may land up to four steps below the area. The clip then hides it and
                // only part of its trail shows.
                const qreal head = rnd(rng, area.top(), area.bottom() + step * 4);
                const int length = static_cast<int>(rnd(rng, 4, 22));
                const qreal fade = rnd(rng, 0.35, 1.0);
                for (int j = 0; j < length; ++j) {
                    const qreal y = head - j * step;
                    // j climbs from the head, so once a glyph is more than a step above the area
                    // the rest of the trail would be out of sight too.
                    if (y < area.top() - step) break;
                    // t falls from 1 at the head towards 0 at the tail, and alpha follows its
                    // square. Halfway up a ten glyph trail, t = 0.5 leaves a quarter of the drop's
                    // alpha.
                    const qreal t = 1.0 - qreal(j) / length;
                    const QString ch(glyphs[pick(rng)]);
                    if (j == 0) {
                        h.setPen(QColor(220, 255, 220, qRound(255 * fade)));
                        h.drawText(QPointF(x, y), ch);
                        p.setPen(QColor(200, 255, 200, qRound(255 * fade)));
                    } else {
                        p.setPen(QColor(0, qRound(150 + 105 * t), qRound(30 * t), qRound(255 * t * t * fade)));
                    }
                    p.drawText(QPointF(x, y), ch);
                }
            }
        }
    }
    QImage halo = l;
    blur(halo, 2.0);
    canvas.put(halo, opacity * 0.8, QPainter::CompositionMode_Plus);
    canvas.put(l, opacity);
    blur(heads, 3.0);
    canvas.put(heads, opacity, QPainter::CompositionMode_Plus);
}

void circuit(Canvas& canvas, std::mt19937& rng, const QRectF& area, int traces, qreal opacity)
{
    QImage l = canvas.layer();
    {
        QPainter p;
        Canvas::begin(p, l);
        p.setClipRect(area);
        const qreal grid = 6.0;
        // Rounds to the nearest multiple of 6, for example 14 to 12, so that traces start on a
        // common grid.
        auto snap = [&](qreal v) { return std::round(v / grid) * grid; };
        for (int t = 0; t < traces; ++t) {
            QPointF at(snap(rnd(rng, area.left(), area.right())), snap(rnd(rng, area.top(), area.bottom())));
            QPainterPath path;
            path.moveTo(at);
            int dir = static_cast<int>(rnd(rng, 0, 4));  // 0 right, 1 down, 2 left, 3 up
            const int segments = static_cast<int>(rnd(rng, 2, 6));
            for (int s = 0; s < segments; ++s) {
                // Lengths come out as 2 to 8 grid cells, that is 12 to 48 units.
                const qreal len = grid * std::floor(rnd(rng, 2, 9));
                const bool diagonal = unit(rng) < 0.35;
                const QPointF axis[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
                QPointF d = axis[dir];
                // A diagonal mixes the current direction with the next one clockwise. The factor
                // 0.7071 brings the sum of two unit vectors back to length 1, so diagonal runs are
                // as long as straight ones. The remainder wraps direction 3 round to 0.
                if (diagonal) d = (d + axis[(dir + 1) % 4]) * 0.7071;
                at += d * len;
                path.lineTo(at);
                // Adding 1 turns clockwise and adding 3 turns the other way, modulo 4, so the
                // heading changes by a quarter turn and a trace neither carries on in the same
                // heading nor reverses.
                dir = (dir + (unit(rng) < 0.5 ? 1 : 3)) % 4;
            }
            const int shade = static_cast<int>(rnd(rng, 90, 200));
            p.setPen(QPen(QColor(0, shade, shade / 6), 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
            // Pads at both ends.
            p.setPen(QPen(QColor(0, shade + 40, shade / 5), 0.8));
            p.setBrush(kBlack);
            // Element 0 is the start of the path and `at` has ended up at its last point. The pads
            // follow the trace so that their black fill covers the line ends.
            p.drawEllipse(path.elementAt(0), 1.6, 1.6);
            p.drawEllipse(at, 1.6, 1.6);
        }
    }
    QImage halo = l;
    blur(halo, 2.5);
    canvas.put(halo, opacity, QPainter::CompositionMode_Plus);
    canvas.put(l, opacity);
}

// Draws the floor from `horizon` down to the bottom edge, with lines running from (vanishX,
// horizon). Anything already painted below the horizon is mostly covered, so scenery goes in
// first.
void gridFloor(Canvas& canvas, qreal horizon, qreal vanishX, qreal opacity)
{
    const qreal w = canvas.width();
    const qreal h = canvas.height();
    QImage l = canvas.layer();
    {
        QPainter p;
        Canvas::begin(p, l);
        QLinearGradient floor(0, horizon, 0, h);
        floor.setColorAt(0.0, QColor(0, 60, 16, 200));
        floor.setColorAt(1.0, QColor(0, 12, 4, 255));
        p.fillRect(QRectF(0, horizon, w, h - horizon), floor);
        p.setClipRect(QRectF(0, horizon, w, h - horizon));
        // The lines reach far past both sides of the canvas, up to 24/14 of its width from
        // vanishX, because those that miss the bottom edge still cross the floor's upper corners.
        for (int i = -24; i <= 24; ++i) {
            const qreal bottomX = vanishX + i * w / 14.0;
            QLinearGradient fade(0, horizon, 0, h);
            // Alpha starts at zero because all the lines meet at this point and would otherwise
            // merge into a bright blot.
            fade.setColorAt(0.0, QColor(0, 255, 40, 0));
            fade.setColorAt(1.0, QColor(0, 255, 40, 230));
            p.setPen(QPen(QBrush(fade), 0.8));
            p.drawLine(QPointF(vanishX, horizon), QPointF(bottomX, h));
        }
        for (int k = 1; k < 14; ++k) {
            const qreal t = std::pow(qreal(k) / 13.0, 2.2);
            const qreal y = horizon + (h - horizon) * t;
            p.setPen(QPen(QColor(0, 255, 40, qRound(40 + 190 * t)), 0.8));
            p.drawLine(QPointF(0, y), QPointF(w, y));
        }
        // The horizon line is centred on the clip's upper edge, so with clipping on, its upper
        // half would be cut away.
        p.setClipping(false);
        p.setPen(QPen(QColor(160, 255, 160), 0.9));
        p.drawLine(QPointF(0, horizon), QPointF(w, horizon));
    }
    QImage halo = l;
    blur(halo, 2.0);
    canvas.put(l, opacity);
    canvas.put(halo, opacity * 0.8, QPainter::CompositionMode_Plus);
}

// Works in raw pixels without begin(), so that a line covers exactly one pixel row and is not
// smeared by antialiasing. One row in three is darkened: with a kScale of 2, a screen 40 units
// high has 80 rows and gets 27 lines.
void scanlines(Canvas& canvas, const QRectF& area, qreal opacity)
{
    QPainter p(&canvas.image());
    const QRect device = QRectF(area.topLeft() * kScale, area.size() * kScale).toAlignedRect();
    p.setClipRect(device);
    for (int y = device.top(); y <= device.bottom(); y += 3)
        p.fillRect(QRect(device.left(), y, device.width(), 1), QColor(0, 0, 0, qRound(255 * opacity)));
}

void sparkle(Canvas& canvas, QPointF at, qreal size, const QColor& colour)
{
    QImage l = canvas.layer();
    {
        QPainter p;
        Canvas::begin(p, l);
        QRadialGradient core(at, size);
        core.setColorAt(0.0, QColor(255, 255, 255, 255));
        core.setColorAt(0.25, QColor(colour.red(), colour.green(), colour.blue(), 180));
        core.setColorAt(1.0, QColor(colour.red(), colour.green(), colour.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(core);
        p.drawEllipse(at, size, size);
        // Two thin bars cross at the centre, each fading out along its own length. They reach 2.4
        // times the size each way, so a sparkle of 2.2 spans about 10.6 units.
        for (int arm = 0; arm < 2; ++arm) {
            QLinearGradient ray = arm == 0 ? QLinearGradient(at.x() - size * 2.4, 0, at.x() + size * 2.4, 0)
                                           : QLinearGradient(0, at.y() - size * 2.4, 0, at.y() + size * 2.4);
            ray.setColorAt(0.0, QColor(255, 255, 255, 0));
            ray.setColorAt(0.5, QColor(255, 255, 255, 255));
            ray.setColorAt(1.0, QColor(255, 255, 255, 0));
            p.setBrush(ray);
            if (arm == 0)
                p.drawRect(QRectF(at.x() - size * 2.4, at.y() - size * 0.07, size * 4.8, size * 0.14));
            else
                p.drawRect(QRectF(at.x() - size * 0.07, at.y() - size * 2.4, size * 0.14, size * 4.8));
        }
    }
    canvas.put(l, 1.0, QPainter::CompositionMode_Plus);
}

// `screen` is the glass alone; the casing, neck and foot are drawn outside it, so the caller must
// leave room. A 56 by 40 screen at (74, 9) gets a casing from (66.7, 3.8) to (137.3, 58.6) and a
// foot down to about y = 65.5. The caller's pen and brush are not restored.
void crtMonitor(QPainter& p, const QRectF& screen, const std::function<void(QPainter&, const QRectF&)>& content)
{
    const qreal mx = screen.width() * 0.13;
    const qreal top = screen.height() * 0.13;
    const qreal bottom = screen.height() * 0.24;
    const QRectF body = screen.adjusted(-mx, -top, mx, bottom);
    const qreal round = body.width() * 0.05;

    // Stand first, then the casing over it.
    const qreal cx = body.center().x();
    QPainterPath neck;
    // The neck begins 2 units above the casing's lower edge, so the casing drawn later hides the
    // joint.
    neck.moveTo(cx - body.width() * 0.16, body.bottom() - 2);
    neck.lineTo(cx + body.width() * 0.16, body.bottom() - 2);
    neck.lineTo(cx + body.width() * 0.22, body.bottom() + body.height() * 0.07);
    neck.lineTo(cx - body.width() * 0.22, body.bottom() + body.height() * 0.07);
    neck.closeSubpath();
    QLinearGradient neckFill(0, body.bottom(), 0, body.bottom() + body.height() * 0.07);
    neckFill.setColorAt(0, QColor(24, 26, 25));
    neckFill.setColorAt(1, QColor(60, 64, 62));
    p.setPen(Qt::NoPen);
    p.setBrush(neckFill);
    p.drawPath(neck);
    const QRectF foot(cx - body.width() * 0.3, body.bottom() + body.height() * 0.065, body.width() * 0.6,
                      body.height() * 0.06);
    QLinearGradient footFill(foot.topLeft(), foot.bottomLeft());
    footFill.setColorAt(0, QColor(96, 102, 98));
    footFill.setColorAt(1, QColor(30, 32, 31));
    p.setBrush(footFill);
    p.drawRoundedRect(foot, foot.height() * 0.4, foot.height() * 0.4);

    QLinearGradient shell(body.topLeft(), body.bottomLeft());
    shell.setColorAt(0.0, QColor(104, 110, 106));
    shell.setColorAt(0.08, QColor(76, 81, 78));
    shell.setColorAt(0.85, QColor(44, 47, 45));
    shell.setColorAt(1.0, QColor(26, 28, 27));
    p.setPen(QPen(QColor(14, 16, 15), 0.8));
    p.setBrush(shell);
    p.drawRoundedRect(body, round, round);
    // Highlight along the top and left edges of the casing.
    p.setPen(QPen(QColor(170, 180, 174, 160), 0.7));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body.adjusted(0.8, 0.8, -0.8, -0.8), round, round);

    // The recess around the glass.
    const QRectF recess = screen.adjusted(-screen.width() * 0.035, -screen.height() * 0.045, screen.width() * 0.035,
                                          screen.height() * 0.045);
    QLinearGradient rim(recess.topLeft(), recess.bottomRight());
    rim.setColorAt(0.0, QColor(14, 15, 14));
    rim.setColorAt(1.0, QColor(70, 75, 72));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawRoundedRect(recess, round * 0.9, round * 0.9);

    // The glass, then its contents.
    QPainterPath glass;
    glass.addRoundedRect(screen, screen.width() * 0.06, screen.height() * 0.08);
    QRadialGradient phosphor(screen.center(), screen.width() * 0.7);
    phosphor.setColorAt(0.0, QColor(0, 52, 14));
    phosphor.setColorAt(0.7, QColor(0, 22, 6));
    phosphor.setColorAt(1.0, QColor(0, 6, 2));
    p.fillPath(glass, phosphor);
    // The callback draws clipped to the glass, and restore() undoes whatever pen, brush or
    // transform it leaves behind. The reflections come afterwards so that they lie over the
    // contents.
    p.save();
    p.setClipPath(glass);
    content(p, screen);
    p.restore();
    crtGlass(p, screen);

    // Controls on the chin: power lamp and two knobs.
    const qreal chinY = screen.bottom() + (body.bottom() - screen.bottom()) * 0.55;
    // The limit keeps the controls visible on small monitors. A casing 70.6 units wide would give
    // 0.85, so 0.9 is used.
    const qreal led = std::max<qreal>(0.9, body.width() * 0.012);
    QRadialGradient lamp(QPointF(body.right() - mx * 0.9, chinY), led * 3);
    lamp.setColorAt(0.0, QColor(200, 255, 200));
    lamp.setColorAt(0.35, QColor(0, 255, 40));
    lamp.setColorAt(1.0, QColor(0, 255, 40, 0));
    p.setBrush(lamp);
    p.drawEllipse(QPointF(body.right() - mx * 0.9, chinY), led * 3, led * 3);
    p.setBrush(QColor(20, 22, 21));
    p.setPen(QPen(QColor(120, 128, 124), 0.5));
    for (int k = 0; k < 2; ++k)
        p.drawEllipse(QPointF(body.right() - mx * (1.7 + 0.7 * k), chinY), led * 1.3, led * 1.3);
    // Badge on the left of the chin.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 154));
    p.drawRect(QRectF(body.left() + mx * 0.9, chinY - led * 0.7, body.width() * 0.12, led * 1.4));
}

void crtGlass(QPainter& p, const QRectF& screen)
{
    QPainterPath glass;
    // The corner radii match those of the glass in crtMonitor(); if they differ, the shading no
    // longer fits the screen's outline.
    glass.addRoundedRect(screen, screen.width() * 0.06, screen.height() * 0.08);
    p.save();
    p.setClipPath(glass);
    // Curvature: darker corners.
    QRadialGradient vignette(screen.center(), std::max(screen.width(), screen.height()) * 0.75);
    // On a 56 by 40 screen the radius is 42 units. The corners lie 34.4 from the centre, at 0.82
    // of the way, and are darkened with an alpha of about 76.
    vignette.setColorAt(0.0, QColor(0, 0, 0, 0));
    vignette.setColorAt(0.75, QColor(0, 0, 0, 40));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(screen, vignette);
    // Reflection of a window, upper left.
    QPainterPath sheen;
    sheen.moveTo(screen.left(), screen.top());
    sheen.lineTo(screen.left() + screen.width() * 0.62, screen.top());
    sheen.cubicTo(screen.left() + screen.width() * 0.45, screen.top() + screen.height() * 0.25,
                  screen.left() + screen.width() * 0.2, screen.top() + screen.height() * 0.4, screen.left(),
                  screen.top() + screen.height() * 0.46);
    sheen.closeSubpath();
    QLinearGradient shine(screen.topLeft(), screen.topLeft() + QPointF(screen.width() * 0.4, screen.height() * 0.4));
    shine.setColorAt(0.0, QColor(255, 255, 255, 60));
    shine.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(sheen, shine);
    p.restore();
    // The outline comes after restore(), since the clip would cut off the outer half of its
    // stroke.
    p.setPen(QPen(QColor(0, 0, 0, 200), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(glass);
}

void keyboard(QPainter& p, const QRectF& area, qreal perspective)
{
    // Trapezoid: the far edge narrower by `perspective` of the width on each side.
    const qreal inset = area.width() * perspective;
    // Maps a position on the keyboard to the picture, so the casing, lip and keys share one
    // perspective. For an area 48 wide at x = 80 and a perspective of 0.14, the left edge runs
    // from 86.72 at the far side to 80 at the near side.
    auto edge = [&](qreal v, qreal u) {  // v: 0 far .. 1 near, u: 0 left .. 1 right
        const qreal left = area.left() + inset * (1 - v);
        const qreal right = area.right() - inset * (1 - v);
        return QPointF(left + (right - left) * u, area.top() + area.height() * v);
    };
    QPainterPath body;
    body.moveTo(edge(0, 0));
    body.lineTo(edge(0, 1));
    body.lineTo(edge(1, 1));
    body.lineTo(edge(1, 0));
    body.closeSubpath();
    QLinearGradient shell(area.topLeft(), area.bottomLeft());
    shell.setColorAt(0.0, QColor(70, 75, 72));
    shell.setColorAt(1.0, QColor(30, 32, 31));
    p.setPen(QPen(QColor(10, 12, 11), 0.7));
    p.setBrush(shell);
    p.drawPath(body);
    // Front lip.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(18, 20, 19));
    QPainterPath lip;
    lip.moveTo(edge(1, 0));
    lip.lineTo(edge(1, 1));
    // The lip hangs below the given area by 12 percent of its height.
    lip.lineTo(edge(1, 1) + QPointF(0, area.height() * 0.12));
    lip.lineTo(edge(1, 0) + QPointF(0, area.height() * 0.12));
    lip.closeSubpath();
    p.drawPath(lip);

    const int rows = 5;
    const int cols = 15;
    for (int r = 0; r < rows; ++r) {
        // Keys fill 0.82 of their row and 0.8 of their column, and the casing shows through as the
        // gaps.
        const qreal v0 = 0.12 + 0.78 * r / rows;
        const qreal v1 = 0.12 + 0.78 * (r + 0.82) / rows;
        for (int c = 0; c < cols; ++c) {
            qreal u0 = 0.04 + 0.92 * c / cols;
            qreal u1 = 0.04 + 0.92 * (c + 0.8) / cols;
            if (r == rows - 1) {  // the space bar row
                // In the last row, columns 0 to 3 and 11 to 14 stay ordinary keys. Column 4 is
                // stretched to the right edge of column 10, and columns 5 to 10 are skipped
                // because the bar already covers them.
                if (c < 4 || c > 10) {
                } else if (c == 4) {
                    u1 = 0.04 + 0.92 * (10 + 0.8) / cols;
                } else {
                    continue;
                }
            }
            QPainterPath key;
            key.moveTo(edge(v0, u0));
            key.lineTo(edge(v0, u1));
            key.lineTo(edge(v1, u1));
            key.lineTo(edge(v1, u0));
            key.closeSubpath();
            QLinearGradient cap(edge(v0, u0), edge(v1, u0));
            cap.setColorAt(0.0, QColor(150, 158, 152));
            cap.setColorAt(1.0, QColor(92, 98, 94));
            p.setBrush(cap);
            p.setPen(QPen(QColor(20, 22, 21), 0.3));
            p.drawPath(key);
        }
    }
}

void coin(QPainter& p, QPointF centre, qreal rx, qreal ry, qreal thickness, bool dollar)
{
    // The edge: the face's lower half pushed down by the thickness.
    QPainterPath side;
    // The outline follows the lowered arc from left to right through the bottom and returns along
    // the face's own arc with a negative sweep, enclosing just the visible band of the edge.
    side.moveTo(centre.x() - rx, centre.y());
    side.arcTo(QRectF(centre.x() - rx, centre.y() - ry + thickness, 2 * rx, 2 * ry), 180, 180);
    side.lineTo(centre.x() + rx, centre.y());
    side.arcTo(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 0, -180);
    side.closeSubpath();
    QLinearGradient edgeFill(centre.x() - rx, 0, centre.x() + rx, 0);
    edgeFill.setColorAt(0.0, QColor(120, 80, 10));
    edgeFill.setColorAt(0.35, QColor(230, 180, 60));
    edgeFill.setColorAt(1.0, QColor(100, 64, 6));
    p.setPen(QPen(QColor(70, 44, 0), 0.5));
    p.setBrush(edgeFill);
    p.drawPath(side);
    // Milled edge.
    p.setPen(QPen(QColor(90, 58, 4, 160), 0.35));
    for (int k = 1; k < 24; ++k) {
        // Equal angles make the marks crowd together towards the sides, as on a round rim seen at
        // a slant. At k = 12 the mark sits at the very front, directly below the centre.
        const qreal a = M_PI * k / 24.0;
        const qreal x = centre.x() - rx * std::cos(a);
        const qreal y = centre.y() + ry * std::sin(a);
        p.drawLine(QPointF(x, y), QPointF(x, y + thickness));
    }

    const QRectF face(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    QRadialGradient gold(centre - QPointF(rx * 0.35, ry * 0.45), rx * 1.3);
    gold.setColorAt(0.0, QColor(255, 246, 190));
    gold.setColorAt(0.45, QColor(242, 196, 64));
    gold.setColorAt(1.0, QColor(160, 104, 12));
    p.setPen(QPen(QColor(110, 70, 0), 0.5));
    p.setBrush(gold);
    p.drawEllipse(face);
    p.setPen(QPen(QColor(255, 236, 150, 200), std::max<qreal>(0.4, rx * 0.06)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(face.adjusted(rx * 0.14, ry * 0.14, -rx * 0.14, -ry * 0.14));
    if (dollar) {
        QFont f = sans(rx * 1.3, true);
        QPainterPath sign;
        sign.addText(0, 0, f, QStringLiteral("$"));
        const QRectF b = sign.boundingRect();
        // The steps act on the glyph in reverse order: its centre goes to the origin, its height
        // is scaled by ry / rx to match the tilt of the face, and then it moves to the coin's
        // centre. With rx 10 and ry 4 the sign keeps 0.4 of its height. rx must not be zero.
        QTransform squash;
        squash.translate(centre.x(), centre.y());
        squash.scale(1.0, ry / rx);
        squash.translate(-b.center().x(), -b.center().y());
        sign = squash.map(sign);
        p.fillPath(sign.translated(0.35, 0.35), QColor(120, 76, 0));
        p.fillPath(sign, QColor(255, 232, 140));
    }
}

}  // namespace pictures
