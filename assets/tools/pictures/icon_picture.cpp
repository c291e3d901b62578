// The program's icon: a dark terminal tile with the game's lime "Б" and a
// cursor, painted afresh at each size so the small ones stay crisp (no
// scaling down of a big one).
#include "pictures/pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <random>

namespace pictures {

namespace {

// blur() counts its radius in display pixels of a 2x canvas; the icon is drawn 1:1.
void blurPixels(QImage& image, qreal pixels)
{
    blur(image, pixels / kScale);
}

QImage transparent(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage icon(int size)
{
    const qreal s = size;
    const bool small = size < 32;
    QImage out = transparent(size);
    const qreal margin = small ? 0.0 : s * 0.04;
    const QRectF tile(margin, margin, s - 2 * margin, s - 2 * margin);
    const qreal corner = tile.width() * 0.18;
    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, corner, corner);

    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    // The tile: a dark green glass, lighter in the middle.
    QRadialGradient ground(tile.center() - QPointF(0, s * 0.08), tile.width() * 0.75);
    ground.setColorAt(0.0, QColor(0, 52, 14));
    ground.setColorAt(0.6, QColor(0, 22, 6));
    ground.setColorAt(1.0, kBlack);
    p.fillPath(tileShape, ground);

    if (!small) {
        // Faint code rain behind the letter, always the same.
        p.save();
        p.setClipPath(tileShape);
        std::mt19937 rng(1998);
        const qreal cell = std::max<qreal>(3.0, s / 16);
        QFont digits = mono(cell * 1.05, true);
        p.setFont(digits);
        for (qreal x = tile.left() + cell * 0.3; x < tile.right(); x += cell) {
            const int run = static_cast<int>(rng() % 9) + 3;
            const qreal start = tile.top() + static_cast<qreal>(rng() % 8) * cell;
            for (int i = 0; i < run; ++i) {
                const qreal y = start + i * cell;
                const int alpha = 30 + 90 * i / run;
                p.setPen(QColor(0, 200, 40, alpha));
                p.drawText(QPointF(x, y), QString(QChar(rng() % 2 ? u'1' : u'0')));
            }
        }
        // Scan lines of an old monitor.
        p.setPen(QPen(QColor(0, 0, 0, 70), std::max<qreal>(1.0, s / 128)));
        for (qreal y = tile.top(); y < tile.bottom(); y += std::max<qreal>(2.0, s / 64))
            p.drawLine(QPointF(tile.left(), y), QPointF(tile.right(), y));
        p.restore();
    }

    // The letter and the cursor beside it.
    const QFont letterFont = sans(s * (small ? 0.86 : 0.70), true);
    QPainterPath letter =
        textPathCentred(QStringLiteral("Б"), letterFont, s * (small ? 0.5 : 0.45), s * (small ? 0.82 : 0.74));
    QPainterPath cursor;
    if (!small) cursor.addRect(QRectF(s * 0.70, s * 0.66, s * 0.16, s * 0.075));
    const QPainterPath lit = letter.united(cursor);

    if (size >= 32) {
        QImage halo = transparent(size);
        {
            QPainter h(&halo);
            h.setRenderHint(QPainter::Antialiasing);
            h.fillPath(lit, kLime);
            h.strokePath(lit, QPen(kLime, s * 0.04));
        }
        blurPixels(halo, s * 0.06);
        p.save();
        p.setClipPath(tileShape);
        p.setOpacity(0.9);
        p.drawImage(0, 0, halo);
        p.restore();
    }
    QLinearGradient face(0, s * 0.2, 0, s * 0.8);
    face.setColorAt(0.0, kPaleLime);
    face.setColorAt(0.45, kLime);
    face.setColorAt(1.0, QColor(0, 210, 40));
    p.fillPath(lit, face);

    // A thin bright rim and a darker edge, so the tile reads on light and dark panels alike.
    const qreal rim = std::max<qreal>(1.0, s / 48);
    p.setPen(QPen(QColor(0, 150, 30), rim));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(tile.adjusted(rim / 2, rim / 2, -rim / 2, -rim / 2), corner, corner);
    if (!small) {
        p.setPen(QPen(QColor(0, 0, 0, 200), rim));
        p.drawRoundedRect(tile.adjusted(-rim / 2, -rim / 2, rim / 2, rim / 2), corner, corner);
    }
    return out;
}

}  // namespace pictures
