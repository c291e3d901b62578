// The two title pictures: the main window's logo and the name entry's picture.
#include "pictures/pictures.h"

namespace pictures {

namespace {

// Both pictures take their lettering from these two strings, each at its own font size, so check
// both after changing either.
const QString kName = QStringLiteral("Битоплав");
const QString kTitle = QStringLiteral("Nerovox: The Computer Game!");

// Lines of a terminal on a screen, as one path (for the text and its glow).
QPainterPath terminalText(const QRectF& screen, const QStringList& lines, qreal size, qreal leading)
{
    // The path is in canvas coordinates, so it can be built before the monitor and used again
    // after it.
    QPainterPath text;
    const QFont f = mono(size, true);
    // addText wants a baseline, hence the extra size below the 10% margin. For the logo that is 22
    // + 6.8 + 8 = 36.8, and with steps of 8 * 1.22 = 9.76 the fifth line stands at 75.84.
    qreal y = screen.top() + screen.height() * 0.1 + size;
    for (const QString& line : lines) {
        text.addText(QPointF(screen.left() + screen.width() * 0.08, y), f, line);
        y += size * leading;
    }
    return text;
}

void subtitle(Canvas& c, const QString& text, const QFont& font, qreal centreX, qreal baseline)
{
    const QPainterPath path = textPathCentred(text, font, centreX, baseline);
    // Back to front: glow, dark copy shifted by 0.7, then the pale face. The glow comes before the
    // painter is opened on the same image.
    glow(c, path, QColor(0, 160, 30), 2.5, 1.0);
    QPainter p;
    Canvas::begin(p, c.image());
    p.fillPath(path.translated(0.7, 0.7), QColor(0, 40, 8));
    p.fillPath(path, kPaleLime);
}

// A dark halo behind the lettering so the rain never fights with it.
void shade(Canvas& c, const QRectF& area)
{
    QPainter p;
    Canvas::begin(p, c.image());
    QRadialGradient g(area.center(), area.width() / 2);
    g.setColorAt(0.0, QColor(0, 0, 0, 200));
    g.setColorAt(0.7, QColor(0, 0, 0, 140));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.save();
    p.translate(area.center());
    p.scale(1.0, area.height() / area.width());
    p.drawEllipse(QPointF(0, 0), area.width() / 2, area.width() / 2);
    p.restore();
}

}  // namespace

Canvas logo()
{
    Canvas c(550, 150);
    std::mt19937 rng(1998);
    darkGround(c, {350, 60}, 330);
    // The circuit and the rain both end at 118, the height also passed to gridFloor, so these
    // three move together. The 350 is the centre line that the name and subtitle use as well.
    circuit(c, rng, QRectF(0, 0, 550, 118), 70, 0.45);
    codeRain(c, rng, QRectF(0, 0, 550, 118), 8.5, 0.55);
    gridFloor(c, 118, 350, 0.7);
    shade(c, QRectF(160, 8, 380, 120));

    // The computer: a monitor on the left with a session on its screen.
    const QRectF screen(38, 22, 100, 68);
    const QPainterPath session =
        terminalText(screen,
                     {QStringLiteral("C:\\>BITOPLAV"), QStringLiteral("Nerovox 2.0"), QStringLiteral("ATDT 555-1998"),
                      QStringLiteral("CONNECT 33600"), QStringLiteral("login: _")},
                     8.0, 1.22);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        // Soft light the screen throws on the floor.
        QRadialGradient spill(QPointF(88, 130), 70);
        spill.setColorAt(0.0, QColor(0, 255, 60, 70));
        spill.setColorAt(1.0, QColor(0, 255, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(spill);
        p.drawEllipse(QPointF(88, 130), 80, 20);
        crtMonitor(p, screen, [&](QPainter& q, const QRectF& s) {
            // A progress bar under the text and the text itself.
            q.fillPath(session, kLime);
            const QRectF bar(s.left() + s.width() * 0.08, s.bottom() - 10, s.width() * 0.84, 5);
            q.setPen(QPen(kGreen, 0.6));
            q.setBrush(Qt::NoBrush);
            q.drawRect(bar);
            // The fill is inset by 1 to keep the outline visible. With s 100 wide the bar is 84,
            // its inside 82 and the filled part 57.4.
            q.fillRect(QRectF(bar.left() + 1, bar.top() + 1, (bar.width() - 2) * 0.7, bar.height() - 2), kLime);
        });
        // The dark ellipse is drawn before the keyboard and is 6 units wider on both sides, so it
        // remains visible as a shadow around it.
        p.setBrush(QColor(0, 0, 0, 190));
        p.drawEllipse(QRectF(24, 137, 128, 13));
        keyboard(p, QRectF(30, 133, 116, 12), 0.1);
    }
    // The painter's block has ended, and the text is already on the glass. The scanlines follow
    // the glow so that they cross the lit letters as well.
    glow(c, session, kLime, 2.0, 0.6);
    scanlines(c, screen, 0.22);

    // The name, and the title under it.
    const QPainterPath name = textPathCentred(kName, sans(70, true, true), 350, 84);
    titleLettering(c, name, 5.0, 7.0);
    subtitle(c, kTitle, mono(17, true), 350, 110);
    // Both sparkles are placed from the name's bounds, so they follow it when the text or font
    // size changes.
    sparkle(c, QPointF(name.boundingRect().left() + 18, name.boundingRect().top() + 8), 5.0, kLime);
    sparkle(c, QPointF(name.boundingRect().right() - 14, name.boundingRect().bottom() - 6), 3.5, kLime);
    return c;
}

Canvas title()
{
    Canvas c(287, 200);
    std::mt19937 rng(1999);
    darkGround(c, {143, 100}, 190);
    circuit(c, rng, QRectF(0, 0, 287, 156), 40, 0.4);
    codeRain(c, rng, QRectF(0, 0, 287, 156), 8.0, 0.5);
    // As in the logo, 156 is where the rain and circuit stop, and 143 is the centre line of the
    // lettering, half of the 287 width.
    gridFloor(c, 156, 143, 0.7);
    shade(c, QRectF(10, 2, 267, 72));

    const QPainterPath name = textPathCentred(kName, sans(48, true, true), 143, 46);
    titleLettering(c, name, 3.5, 5.0);
    subtitle(c, kTitle, mono(11.5, true), 143, 64);

    // The monitor asks for a name, as the box under the picture does.
    const QRectF screen(98, 82, 92, 58);
    // The first baseline is 82 + 5.8 + 8.5 = 96.3 and the step 11.475, so the fourth line stands
    // at about 130.7, above the screen's bottom at 140.
    const QPainterPath prompt = terminalText(screen,
                                             {QStringLiteral("BITOPLAV 2.0"), QStringLiteral("------------"),
                                              QStringLiteral("Ваше имя:"), QStringLiteral("> _")},
                                             8.5, 1.35);
    {
        QPainter p;
        Canvas::begin(p, c.image());
        QRadialGradient spill(QPointF(144, 175), 80);
        spill.setColorAt(0.0, QColor(0, 255, 60, 70));
        spill.setColorAt(1.0, QColor(0, 255, 60, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(spill);
        p.drawEllipse(QPointF(144, 176), 90, 22);
        // The rectangle goes unnamed because the prompt already carries its canvas position;
        // moving the screen means changing the rectangle from which the prompt was built.
        crtMonitor(p, screen, [&](QPainter& q, const QRectF&) { q.fillPath(prompt, kLime); });
        p.setBrush(QColor(0, 0, 0, 190));
        p.drawEllipse(QRectF(78, 182, 132, 16));
        keyboard(p, QRectF(84, 176, 120, 16), 0.1);
    }
    glow(c, prompt, kLime, 2.0, 0.6);
    scanlines(c, screen, 0.22);
    sparkle(c, QPointF(name.boundingRect().left() + 12, name.boundingRect().top() + 6), 4.0, kLime);
    return c;
}

}  // namespace pictures
