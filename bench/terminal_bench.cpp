// The break-in terminal's cost per step tick (every 500 ms): one run of the
// step machine in a timed stage, where every tick rewrites the countdown and
// plays a click, and one repaint of the terminal's screen. The program runs on
// the virtual platform; the countdown is wound back before it runs out, so the
// loop always measures a stage against the clock.
#include "bench_app.h"
#include "core/hacker.h"
#include "media/media.h"
#include "platform/virtual_platform.h"
#include "screens/game.h"
#include "screens/terminal.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>

namespace {

using namespace bp;

// The whole program with the terminal open on "Банк NMN", its password cracked.
class BreakIn {
public:
    BreakIn()
    {
        ensureBenchApplication();
        auto platform = std::make_unique<VirtualPlatform>();
        game_ = std::make_unique<Game>(std::move(platform), std::make_unique<SilentMedia>());
        game_->state.SoundOn = 1;
        HackerState& h = game_->hacker;
        for (int p = 1; p <= 3; ++p) h.owns(p) = 1;
        h.Task2 = task::Taken;
        f().show();
        f().FormCreate();
        for (int k = 0; k < 46; ++k) f().Timer2Timer();
        f().Button2Click();  // the cracker
        f().Timer1Timer();
        f().Button4Click();  // on to the masking program, not pressed
    }
    ~BreakIn() { f().hide(); }

    TForm11& f() const { return *game_->form11; }

    void tick()
    {
        if (f().MaskTicks >= 38) f().MaskTicks = 0;
        f().Timer1Timer();
    }

private:
    std::unique_ptr<Game> game_;
};

void BM_TimedStageTick(benchmark::State& state)
{
    BreakIn b;
    for (auto _ : state) b.tick();
    if (b.f().Label7->isHidden()) state.SkipWithError("the countdown is not on show");
}
BENCHMARK(BM_TimedStageTick);

void BM_TerminalScreenRepaint(benchmark::State& state)
{
    BreakIn b;
    QImage image(b.f().Panel1->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        b.tick();
        b.f().Panel1->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_TerminalScreenRepaint);

}  // namespace
