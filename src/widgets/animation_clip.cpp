/*
 * Draws two looping search animations with vector shapes instead of playing video files. A frame
 * is just a number from 1 up: paintFrame turns it into a position of the magnifying glass over a
 * fixed scene, so any frame can be painted without the ones before it. The widget keeps a current
 * frame and a start and stop frame; while active, its timer steps the current one through that
 * range and asks for a repaint. Frame 0 stands for a clip without frames, and nothing is painted
 * then.
 */
#include "widgets/animation_clip.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <algorithm>

namespace bp {

namespace {

// The clips are drawn in their own design space and scaled to the widget.
QSizeF designSize(CommonAvi clip)
{
    switch (clip) {
    case CommonAvi::FindFile: return {48.0, 50.0};
    case CommonAvi::FindComputer: return {48.0, 45.0};
    case CommonAvi::None: break;
    }
    // Not zero, so dividing by a design size stays defined even for no clip.
    return {1.0, 1.0};
}

void sheet(QPainter& p, const QPointF& topLeft, qreal angle, qreal w, qreal h)
{
    p.save();
    // Moving before rotating turns the sheet about its own top left corner; everything below is
    // then drawn in the sheet's coordinates.
    p.translate(topLeft);
    p.rotate(angle);
    QLinearGradient paper(0, 0, w, h);
    paper.setColorAt(0.0, QColor(255, 255, 255));
    paper.setColorAt(1.0, QColor(214, 214, 206));
    p.setPen(QPen(QColor(120, 120, 120), 0.6));
    p.setBrush(paper);
    p.drawRect(QRectF(0, 0, w, h));
    // Lines of text, the first one a heading.
    p.setPen(QPen(QColor(40, 40, 160), 1.1, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(2.5, 3.0), QPointF(w * 0.6, 3.0));
    p.setPen(QPen(QColor(110, 110, 110), 0.8, Qt::SolidLine, Qt::FlatCap));
    // Some lines are cut short to look like ragged text: y = 6.0 gives 6 % 3 = 0 and ends 5 units
    // from the right edge, while y = 8.6 gives 8 % 3 = 2 and ends 2.5 from it.
    for (qreal y = 6.0; y < h - 2.0; y += 2.6)
        p.drawLine(QPointF(2.5, y), QPointF(w - (static_cast<int>(y) % 3 == 0 ? 5.0 : 2.5), y));
    p.restore();
}

void folderScene(QPainter& p)
{
    // Back of the folder with its tab.
    QPainterPath back;
    back.moveTo(4, 44);
    back.lineTo(4, 15);
    back.lineTo(6, 12.5);
    back.lineTo(15, 12.5);
    back.lineTo(17, 15);
    back.lineTo(36, 15);
    back.lineTo(36, 44);
    back.closeSubpath();
    QLinearGradient backFill(0, 12, 0, 44);
    backFill.setColorAt(0.0, QColor(224, 176, 56));
    backFill.setColorAt(1.0, QColor(150, 104, 16));
    p.setPen(QPen(QColor(96, 64, 0), 0.8));
    p.setBrush(backFill);
    p.drawPath(back);

    // The sheets must come between back and flap: they cover the back, and the flap, whose top is
    // at y 26, then hides their lower ends.
    sheet(p, QPointF(8.5, 9.0), -7.0, 17.0, 24.0);
    sheet(p, QPointF(15.0, 6.5), 4.0, 18.0, 25.0);

    // The open front flap, leaning forward.
    QPainterPath front;
    // The top edge (6 to 41) is the bottom edge (2 to 37) shifted right by 4, which gives the
    // lean.
    front.moveTo(2, 46);
    front.lineTo(6, 26);
    front.lineTo(41, 26);
    front.lineTo(37, 46);
    front.closeSubpath();
    QLinearGradient frontFill(0, 26, 0, 46);
    frontFill.setColorAt(0.0, QColor(255, 228, 120));
    frontFill.setColorAt(0.5, QColor(240, 196, 72));
    frontFill.setColorAt(1.0, QColor(196, 144, 28));
    p.setPen(QPen(QColor(110, 74, 0), 0.8));
    p.setBrush(frontFill);
    p.drawPath(front);
    p.setPen(QPen(QColor(255, 246, 190), 0.8));
    p.drawLine(QPointF(6.6, 27.0), QPointF(40.0, 27.0));
}

void computer(QPainter& p, const QRectF& screenBox, qreal caseHeight)
{
    // All other parts are measured from the screen. For the box (5, 6, 20, 15) with a case height
    // of 6, the bezel ends at y 23.2, the neck fills 1.6 and the case runs from 24.8 to 30.8.
    const QRectF bezel = screenBox.adjusted(-2.2, -2.2, 2.2, 2.2);
    QLinearGradient plastic(bezel.topLeft(), bezel.bottomRight());
    plastic.setColorAt(0.0, QColor(236, 230, 212));
    plastic.setColorAt(1.0, QColor(150, 142, 122));
    p.setPen(QPen(QColor(90, 84, 70), 0.7));
    p.setBrush(plastic);
    p.drawRoundedRect(bezel, 1.5, 1.5);

    QLinearGradient glass(screenBox.topLeft(), screenBox.bottomRight());
    glass.setColorAt(0.0, QColor(40, 170, 170));
    glass.setColorAt(1.0, QColor(0, 82, 96));
    p.setPen(QPen(QColor(30, 40, 40), 0.6));
    p.setBrush(glass);
    p.drawRoundedRect(screenBox, 1.0, 1.0);
    // A window on the desktop, so the screen reads as a screen.
    const QRectF win(screenBox.left() + screenBox.width() * 0.18, screenBox.top() + screenBox.height() * 0.2,
                     screenBox.width() * 0.55, screenBox.height() * 0.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 220, 220));
    p.drawRect(win);
    p.setBrush(QColor(0, 0, 150));
    // The minimum keeps the title bar visible on the small machine: a 9-unit screen gives a
    // 4.5-unit window and 4.5 * 0.22 = 0.99, so 1.2 is used.
    p.drawRect(QRectF(win.left(), win.top(), win.width(), qMax<qreal>(1.2, win.height() * 0.22)));

    // Neck and the desktop case under it.
    const qreal cx = bezel.center().x();
    p.setBrush(QColor(160, 152, 132));
    p.drawRect(QRectF(cx - bezel.width() * 0.15, bezel.bottom(), bezel.width() * 0.3, 1.6));
    const QRectF box(bezel.left() - 1.5, bezel.bottom() + 1.6, bezel.width() + 3.0, caseHeight);
    QLinearGradient caseFill(box.topLeft(), box.bottomLeft());
    caseFill.setColorAt(0.0, QColor(232, 226, 206));
    caseFill.setColorAt(1.0, QColor(160, 152, 130));
    p.setPen(QPen(QColor(90, 84, 70), 0.7));
    p.setBrush(caseFill);
    p.drawRect(box);
    p.setPen(QPen(QColor(70, 70, 70), 0.8));
    p.drawLine(QPointF(box.left() + box.width() * 0.55, box.center().y()),
               QPointF(box.right() - 2.0, box.center().y()));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 230, 0));
    p.drawEllipse(QPointF(box.left() + 2.4, box.center().y()), 0.8, 0.8);
}

void networkScene(QPainter& p)
{
    // A desktop machine and a smaller one behind it, joined by the network cable.
    p.save();
    p.translate(0, 3);
    p.setPen(QPen(QColor(40, 40, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(16, 30.5);
    cable.cubicTo(18, 37, 33, 37, 37, 31);
    // Stroked twice, wide and dark, then narrow and light, which leaves a dark outline along the
    // cable. It goes before the computers so that their cases overlap its ends.
    p.drawPath(cable);
    p.setPen(QPen(QColor(120, 170, 220), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cable);
    // The farther machine first: the two cases overlap between x 27.3 and 28.7, and the nearer one
    // has to end up on top.
    computer(p, QRectF(31.0, 13.0, 12.0, 9.0), 4.5);
    computer(p, QRectF(5.0, 6.0, 20.0, 15.0), 6.0);
    p.restore();
}

void magnifier(QPainter& p, CommonAvi clip, const QPointF& centre, qreal radius)
{
    // The glass shows the scene under it, enlarged.
    QPainterPath lens;
    lens.addEllipse(centre, radius, radius);
    p.save();
    // Set before the scaling, so the clip keeps the lens's real size while the scene inside it
    // grows.
    p.setClipPath(lens, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0));
    // Blots out the scene already painted at normal size, which would otherwise show wherever the
    // enlarged one leaves gaps.
    p.drawPath(lens);
    // Scaling between the two moves keeps the lens's centre fixed: a point 2 units to its right
    // lands 3.2 to its right.
    p.translate(centre);
    p.scale(1.6, 1.6);
    p.translate(-centre);
    if (clip == CommonAvi::FindFile)
        folderScene(p);
    else
        networkScene(p);
    // Drops the clip along with the zoom; the handle lies outside the lens and would be cut away.
    p.restore();

    QRadialGradient tint(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    tint.setColorAt(0.0, QColor(255, 255, 255, 70));
    tint.setColorAt(0.6, QColor(150, 200, 255, 30));
    tint.setColorAt(1.0, QColor(40, 90, 160, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawPath(lens);
    p.setPen(QPen(QColor(255, 255, 255, 200), radius * 0.14, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: from 100
    // to 160 degrees the highlight sits at the upper left.
    p.drawArc(QRectF(centre.x() - radius * 0.7, centre.y() - radius * 0.7, radius * 1.4, radius * 1.4), 100 * 16,
              60 * 16);

    // Handle towards the lower right, then the rim over its end.
    const QPointF dir(M_SQRT1_2, M_SQRT1_2);
    const QPointF from = centre + dir * (radius + 0.5);
    const QPointF to = centre + dir * (radius + 10.0);
    p.setPen(QPen(QColor(70, 24, 8), 4.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(170, 70, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(QColor(230, 140, 90), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from + QPointF(0.5, -0.5), to + QPointF(0.5, -0.5));

    QLinearGradient rim(centre - QPointF(radius, radius), centre + QPointF(radius, radius));
    rim.setColorAt(0.0, QColor(240, 240, 240));
    rim.setColorAt(0.5, QColor(150, 150, 150));
    rim.setColorAt(1.0, QColor(70, 70, 70));
    p.setPen(QPen(QBrush(rim), radius * 0.24));
    // The brush is still empty from the highlight, so only the ring is drawn and the enlarged
    // scene stays visible.
    p.drawEllipse(centre, radius, radius);
}

}  // namespace

int AnimationClip::frameCount(CommonAvi clip)
{
    switch (clip) {
    case CommonAvi::FindFile: return 23;
    case CommonAvi::FindComputer: return 8;
    case CommonAvi::None: break;
    }
    return 0;
}

void AnimationClip::paintFrame(QPainter& painter, CommonAvi clip, int frame, const QRectF& target)
{
    const int count = frameCount(clip);
    if (count == 0 || target.isEmpty()) return;
    // Out-of-range frames show the nearest one, 0 becoming 1.
    frame = std::clamp(frame, 1, count);
    const QSizeF design = designSize(clip);
    // The smaller ratio keeps the proportions and fits the whole scene. A 48 by 50 design in a 96
    // by 150 target gets min(2, 3) = 2, and centring leaves 25 free above and below.
    const qreal scale = std::min(target.width() / design.width(), target.height() / design.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setClipRect(target, Qt::IntersectClip);
    painter.translate(target.center());
    painter.scale(scale, scale);
    painter.translate(-design.width() / 2, -design.height() / 2);

    // One sweep of the glass per loop, round an ellipse over the scene.
    const qreal angle = 2.0 * M_PI * (frame - 1) / count - M_PI / 2;
    if (clip == CommonAvi::FindFile) {
        folderScene(painter);
        magnifier(painter, clip, QPointF(21.0 + 7.0 * std::cos(angle), 22.0 + 6.0 * std::sin(angle)), 8.5);
    } else {
        networkScene(painter);
        // The angle starts at -90 degrees, the top, and y grows downwards, so the glass moves
        // clockwise. With 8 frames the centre is (23, 15) at frame 1, (35, 20) at frame 3 and (23,
        // 25) at frame 5. Frame 9 would equal frame 1, so the loop closes without a doubled
        // picture.
        magnifier(painter, clip, QPointF(23.0 + 12.0 * std::cos(angle), 20.0 + 5.0 * std::sin(angle)), 7.5);
    }
    painter.restore();
}

AnimationClip::AnimationClip(QWidget* parent, const QString& name, int x, int y, int w, int h, CommonAvi clip)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(x, y, w, h);
    setAutoFillBackground(false);  // the parent's background shows through
    connect(&timer_, &QTimer::timeout, this, &AnimationClip::advanceFrame);
    setCommonAVI(clip);
}

// The range is reset to the whole new clip, dropping any start or stop set before, as frame 20
// exists in FindFile but not in FindComputer.
void AnimationClip::setCommonAVI(CommonAvi clip)
{
    clip_ = clip;
    const int count = FrameCount();
    start_ = count > 0 ? 1 : 0;
    stop_ = count;
    current_ = start_;
    if (count == 0) {
        active_ = false;
        timer_.stop();
    } else if (active_) {
        // Restarted even though already running, because the interval depends on the clip and
        // setActive returns early when nothing changes.
        timer_.start(FrameInterval());
    }
    update();
}

int AnimationClip::FrameCount() const
{
    return frameCount(clip_);
}

int AnimationClip::FrameInterval() const
{
    // One loop takes 8 * 125 = 1000 ms for FindComputer and 23 * 70 = 1610 ms for FindFile.
    return clip_ == CommonAvi::FindComputer ? 125 : 70;
}

int AnimationClip::clampFrame(int frame) const
{
    const int count = FrameCount();
    return count == 0 ? 0 : std::clamp(frame, 1, count);
}

void AnimationClip::setActive(bool active)
{
    if (FrameCount() == 0) active = false;  // nothing to play
    // Activating a clip that is already playing therefore doesn't throw it back to its start
    // frame. Stopping leaves the current frame on show.
    if (active == active_) return;
    active_ = active;
    if (active_) {
        current_ = start_;
        timer_.start(FrameInterval());
        update();
    } else {
        timer_.stop();
    }
}

void AnimationClip::setStartFrame(int frame)
{
    start_ = clampFrame(frame);
    // A playing clip isn't moved at once; if its frame now lies before the new start, the next
    // tick jumps there.
    if (!active_) Seek(start_);
}

void AnimationClip::setStopFrame(int frame)
{
    stop_ = clampFrame(frame);
}

void AnimationClip::Seek(int frame)
{
    current_ = clampFrame(frame);
    update();
}

// Both ends are shown: start 5 and stop 8 give 5, 6, 7, 8, 5. A frame outside the range, as after
// a Seek, also returns to the start.
void AnimationClip::advanceFrame()
{
    if (!active_) return;
    // A range given backwards holds its start frame.
    current_ = current_ >= start_ && current_ < stop_ ? current_ + 1 : start_;
    update();
}

void AnimationClip::paintEvent(QPaintEvent*)
{
    if (current_ == 0) return;
    QPainter p(this);
    paintFrame(p, clip_, current_, QRectF(rect()));
}

}  // namespace bp
