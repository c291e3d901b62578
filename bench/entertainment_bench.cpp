// The bat-and-ball game's cost per 50 ms frame: one tick of its rules on the
// real entertainment screen, and one repaint of the playing field. The game
// runs on the virtual platform with a player who keeps the paddle under the
// ball; a game that ends (won after 713 ticks, now and then lost) is started
// again, so the loop always measures a game in play.
#include "bench_app.h"
#include "core/random.h"
#include "media/media.h"
#include "platform/timer.h"
#include "platform/virtual_platform.h"
#include "screens/entertainment.h"
#include "screens/game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using namespace bp;

// The whole program on the virtual platform, the entertainment screen shown
// with a game under way.
class Arcade {
public:
    Arcade() : generator_(20240601u)
    {
        ensureBenchApplication();
        auto platform = std::make_unique<VirtualPlatform>();
        platform_ = platform.get();
        game_ = std::make_unique<Game>(std::move(platform), std::make_unique<SilentMedia>());
        setRandomSource(&generator_);  // after start-up, which reseeds from the clock
        game_->state.SoundOn = 1;
        f().show();
        start();
    }
    ~Arcade()
    {
        f().hide();
        setRandomSource(nullptr);
    }

    TForm5& f() const { return *game_->form5; }

    // One tick as the timer brings it, the cursor first moved so that the
    // paddle meets the ball.
    void tick()
    {
        TForm5& f = *game_->form5;
        const int target = f.Label4->x() + f.BallStepX + 7 - f.PaddleWidth / 2;
        platform_->cursor.setX(f.MouseLast.x() + target - f.Panel2->x());
        f.Timer2Timer();
        if (!f.Timer2->Enabled()) {
            ++games;
            if (f.PaddleWidth >= 2) ++lost;
            start();
        }
    }

    long games = 0;
    long lost = 0;

private:
    void start()
    {
        game_->state.Money = 1000;
        f().Button3Click();
    }

    LcgRandom generator_;
    VirtualPlatform* platform_ = nullptr;
    std::unique_ptr<Game> game_;
};

void BM_GameTick(benchmark::State& state)
{
    Arcade arcade;
    for (auto _ : state) arcade.tick();
    benchmark::DoNotOptimize(arcade.f().Label4->pos());
    state.counters["games"] = static_cast<double>(arcade.games);
    state.counters["lost"] = static_cast<double>(arcade.lost);
}
BENCHMARK(BM_GameTick);

// The field painted into a picture kept from one frame to the next, as the
// window system's back buffer is.
void BM_PlayAreaRepaint(benchmark::State& state)
{
    Arcade arcade;
    Panel& field = *arcade.f().Panel1;
    QImage frame(field.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) field.render(&frame);
    benchmark::DoNotOptimize(frame.constBits());
}
BENCHMARK(BM_PlayAreaRepaint);

// A whole frame: the tick, then the event loop delivers the repaint of what
// moved to the window's back buffer, as it does in the game.
void BM_Frame(benchmark::State& state)
{
    Arcade arcade;
    for (auto _ : state) {
        arcade.tick();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_Frame);

}  // namespace
