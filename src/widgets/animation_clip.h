#pragma once
// The animation control with the desktop's standard clips, like the classic
// designer's: a clip is chosen by CommonAVI and played in a loop from
// StartFrame to StopFrame while Active. Frames are numbered from 1.
//
// Our clips are painted frame by frame with QPainter (no files), on a
// transparent ground so the parent's background shows through:
//   FindFile      23 frames, a magnifying glass sweeping over an open folder
//                 of documents; its last frame is a good still;
//   FindComputer  8 frames, a magnifying glass sweeping over two networked
//                 computers.
//
// Stopping leaves the current frame shown. Setting StartFrame while stopped
// shows that frame (so a finished search can keep the clip's last frame as a
// still); while playing, the loop goes on within the new range.
//
// The frames advance on a QTimer of the widget's own: the clip is purely
// visual and no game rule depends on its pace. advanceFrame() is the same
// step, for a test to take one frame at a time.

#include <QTimer>
#include <QWidget>

class QPainter;

namespace bp {

enum class CommonAvi { None, FindFile, FindComputer };

class AnimationClip : public QWidget {
    Q_OBJECT
public:
    AnimationClip(QWidget* parent, const QString& name, int x, int y, int w, int h, CommonAvi clip = CommonAvi::None);

    CommonAvi CommonAVI() const { return clip_; }
    // Opens another clip: the frame range becomes the whole clip, frame 1 shows,
    // and a playing clip goes on playing the new one.
    void setCommonAVI(CommonAvi clip);
    int FrameCount() const;
    // Milliseconds per frame of the current clip.
    int FrameInterval() const;

    bool Active() const { return active_; }
    // Starting plays from StartFrame; stopping keeps the frame reached.
    void setActive(bool active);
    void Play() { setActive(true); }
    void Stop() { setActive(false); }

    int StartFrame() const { return start_; }
    int StopFrame() const { return stop_; }
    // Both are kept within 1..FrameCount.
    void setStartFrame(int frame);
    void setStopFrame(int frame);

    // The frame shown now (1-based; 0 when no clip is open).
    int CurrentFrame() const { return current_; }
    // Shows one frame; does not change Active.
    void Seek(int frame);
    // One step of a playing clip: the next frame, back to StartFrame after
    // StopFrame. Does nothing while stopped.
    void advanceFrame();

    // Paints `frame` (1-based) of `clip` into `target`, keeping the clip's
    // proportions, centred. Used by the widget; handy for pictures of it.
    static void paintFrame(QPainter& painter, CommonAvi clip, int frame, const QRectF& target);
    static int frameCount(CommonAvi clip);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int clampFrame(int frame) const;

    CommonAvi clip_ = CommonAvi::None;
    bool active_ = false;
    int start_ = 0;
    int stop_ = 0;
    int current_ = 0;
    QTimer timer_;
};

}  // namespace bp
