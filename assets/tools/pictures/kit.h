#pragma once
// Drawing kit shared by the game's pictures: a canvas drawn in display pixels
// but stored at twice the size, glows, the green code rain, circuit traces,
// the perspective grid floor and a few objects (CRT monitor, keyboard, coins).
// Everything is deterministic: a fixed seed per picture, so a re-run of the
// tool gives the same files.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <functional>
#include <random>

namespace pictures {

inline constexpr int kScale = 2;  // stored size / display size

// The palette: black, lime and greens, a little gold and steel where objects need it.
inline const QColor kBlack{0, 0, 0};
inline const QColor kLime{0, 255, 0};
inline const QColor kLimeSoft{120, 255, 120};
inline const QColor kGreen{0, 190, 40};
inline const QColor kDarkGreen{0, 70, 16};
inline const QColor kDeepGreen{0, 28, 8};
inline const QColor kPaleLime{210, 255, 200};

// A picture of `w` x `h` display pixels.
class Canvas {
public:
    Canvas(int w, int h);
    int width() const { return w_; }
    int height() const { return h_; }
    QImage& image() { return image_; }
    // A transparent layer of the same size, for glows and effects.
    QImage layer() const;
    // Painter over `target` (canvas or layer) in display pixels, antialiased.
    static void begin(QPainter& p, QImage& target);
    // Composites a layer over the canvas.
    void put(const QImage& layer, qreal opacity = 1.0,
             QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver);
    bool save(const QString& path) const;

private:
    int w_;
    int h_;
    QImage image_;
};

// Gaussian-like blur (three box passes) of an ARGB32 premultiplied image;
// `radius` in display pixels.
void blur(QImage& image, qreal radius);

// Glow: `shape` filled in `colour` on a layer, blurred by `radius`, laid
// over the canvas `strength` times (additively).
void glow(Canvas& canvas, const QPainterPath& shape, const QColor& colour, qreal radius, qreal strength = 1.0);

// A text outline as a path, its left end of the baseline at `origin`.
QPainterPath textPath(const QString& text, const QFont& font, QPointF origin);
// Same, centred on `centreX`.
QPainterPath textPathCentred(const QString& text, const QFont& font, qreal centreX, qreal baseline);

QFont mono(qreal pixelSize, bool bold = false);
QFont sans(qreal pixelSize, bool bold = false, bool italic = false);

// The big title lettering: a 3-D extrusion in dark green, a metallic lime
// face, a bright rim and a soft glow.
void titleLettering(Canvas& canvas, const QPainterPath& text, qreal depth, qreal glowRadius);

// Backgrounds.
void darkGround(Canvas& canvas, QPointF centre, qreal radius);
void codeRain(Canvas& canvas, std::mt19937& rng, const QRectF& area, qreal cell, qreal opacity);
void circuit(Canvas& canvas, std::mt19937& rng, const QRectF& area, int traces, qreal opacity);
void gridFloor(Canvas& canvas, qreal horizon, qreal vanishX, qreal opacity);
void scanlines(Canvas& canvas, const QRectF& area, qreal opacity);
// A few bright stars or sparks.
void sparkle(Canvas& canvas, QPointF at, qreal size, const QColor& colour);

// Objects. `screen` is the glass of the monitor; the casing is drawn around it.
// `content` draws what the screen shows, in display pixels, clipped to the glass.
void crtMonitor(QPainter& p, const QRectF& screen, const std::function<void(QPainter&, const QRectF&)>& content);
// Glass reflection and curvature shading over a screen, drawn last.
void crtGlass(QPainter& p, const QRectF& screen);
// A keyboard seen from the front and above, filling `area`'s trapezoid.
void keyboard(QPainter& p, const QRectF& area, qreal perspective);
// One gold coin seen slightly from above: `rx`, `ry` the face's radii, `thickness`.
void coin(QPainter& p, QPointF centre, qreal rx, qreal ry, qreal thickness, bool dollar);

}  // namespace pictures
