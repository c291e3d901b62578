// The game as main() starts it, then a game start as a player makes it: music
// left on or turned off in the menu, a name typed a few seconds in, "Ввести"
// pressed, the welcome closed with its button. Meanwhile a 1 ms probe on the
// GUI thread records the longest time the interface did not get to run.
// When the welcome has gone it prints one line, "ready <longest block ms>",
// and goes on running the game (the clock ticking) until it is killed.
#include "app/startup.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "screens/welcome.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

// The gap between two ticks of a precise 1 ms timer, less the 1 ms it asked for.
class BlockProbe {
public:
    BlockProbe()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        longestNs_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    void stop() { timer_.stop(); }
    double longestMs() const { return double(longestNs_) / 1e6; }

private:
    void tick()
    {
        const qint64 now = clock_.nsecsElapsed();
        longestNs_ = std::max(longestNs_, now - last_ - 1'000'000);
        last_ = now;
    }
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longestNs_ = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    bool musicOff = false;
    int typeAfterMs = 4000;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--music-off") == 0)
            musicOff = true;
        else if (std::strcmp(argv[i], "--type-after") == 0 && i + 1 < argc)
            typeAfterMs = std::atoi(argv[++i]);
    }
    bp::preparePlatform();
    QApplication app(argc, argv);
    const std::unique_ptr<bp::Game> game = bp::startProgram(app);
    bp::TForm1& main = *game->form1;

    if (musicOff) QTimer::singleShot(500, &main, [&main] { main.N6->trigger(); });

    BlockProbe probe;
    // The probe runs from a little before the press until the welcome is closed.
    QTimer::singleShot(typeAfterMs - 100, &main, [&probe] { probe.start(); });
    QTimer::singleShot(typeAfterMs, &main, [&main] {
        main.Edit1->setText(QStringLiteral("Бенчмарк"));
        main.Button1->click();  // runs the welcome modally until it is closed
    });
    QTimer::singleShot(typeAfterMs + 1500, &main, [&] {
        probe.stop();
        game->form18->Button1->click();
        std::printf("ready %.2f\n", probe.longestMs());
        std::fflush(stdout);
    });
    return app.exec();
}
