#pragma once
// Sound effects and music behind one small interface. Effects are WAV files
// played asynchronously, one at a time (a new one cuts off the old); tunes are
// MIDI files, one at a time. When a tune ends by itself, onTuneEnded gets its
// file name on the GUI thread; stopping a tune is not its end.

#include <QDir>
#include <QString>
#include <QStringList>
#include <functional>

namespace bp {

class Media {
public:
    virtual ~Media() = default;
    virtual void playSound(const QString& file) = 0;
    virtual void playTune(const QString& file) = 0;
    virtual void stopTune() = 0;
    // The tune playing now, empty when none.
    virtual QString currentTune() const = 0;

    std::function<void(const QString& file)> onTuneEnded;
};

// Plays nothing (no audio device).
class SilentMedia final : public Media {
public:
    void playSound(const QString&) override {}
    void playTune(const QString& file) override { tune_ = file; }
    void stopTune() override { tune_.clear(); }
    QString currentTune() const override { return tune_; }

private:
    QString tune_;
};

// Remembers what was played, for tests; endTune() acts as if the tune ran out.
class RecordingMedia final : public Media {
public:
    void playSound(const QString& file) override { sounds << file; }
    void playTune(const QString& file) override
    {
        tunesStarted << file;
        tune_ = file;
    }
    void stopTune() override
    {
        if (!tune_.isEmpty()) tunesStopped << tune_;
        tune_.clear();
    }
    QString currentTune() const override { return tune_; }
    void endTune()
    {
        const QString ended = tune_;
        tune_.clear();
        if (!ended.isEmpty() && onTuneEnded) onTuneEnded(ended);
    }
    void clear()
    {
        sounds.clear();
        tunesStarted.clear();
        tunesStopped.clear();
    }

    QStringList sounds;
    QStringList tunesStarted;
    QStringList tunesStopped;

private:
    QString tune_;
};

// Where a sound, tune or other file shipped with the game is: the working
// directory first, then the program's folder, then the data folder of the
// prefix it was installed into (games/../share/bitoplav). Empty when none has it.
QString findMediaFile(const QString& name);
// The same with the two starting points given (tests).
QString findMediaFile(const QString& name, const QDir& workingDir, const QString& programDir);

}  // namespace bp
