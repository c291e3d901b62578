// Game hours simulated per second by the clock's rules alone: virtual time, a
// window that shows nothing, and the game's own generator.
#include "core/clock.h"
#include "core/game_state.h"
#include "core/ladders.h"
#include "core/random.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bp;

// A window that shows nothing. The virus-attack dialog ends at once, as the
// real one does after a few seconds, so attacks keep coming. It counts what
// happened, to show that the benchmark runs the rules a real game runs.
class SilentWindow final : public ClockHost {
public:
    explicit SilentWindow(GameState& state) : s(state) {}
    void showMoney() override {}
    void showBonus() override {}
    void showStatus() override {}
    void showEmoc() override {}
    void showSoft() override {}
    void showTime() override {}
    void showDate() override {}
    void showAntiVirus() override { ++antivirusLost; }
    void moveAntiVirusLabel(int) override {}
    void showCaptionFromStatus() override {}
    void setMessageLines(const QString&, const QString&, MessageColour) override {}
    void runPromotionDialog() override {}
    QString promotionSecondLine() const override { return {}; }
    void runVirusAttackDialog() override
    {
        ++attacks;
        s.VirusActive = 0;
    }
    void runBudgetDialog() override {}
    void TestBM() override {}
    void TestEmoc() override { ++depressions; }
    void playSound(const QString&) override { ++monthEnds; }
    bool antivirusScanShowing() const override { return false; }
    bool softwareScreenOpen() const override { return false; }
    bool virusAttackCanShow() const override { return true; }

    long attacks = 0, antivirusLost = 0, depressions = 0, monthEnds = 0;

private:
    GameState& s;
};

// A working player with a computer and an antivirus, who does something once a
// month (so the mood decays through its steps) and fetches a fresh antivirus
// when viruses have eaten it.
void startGame(GameState& s)
{
    initOptionsAndCounters(s);
    initGameValues(s);
    s.PlayerName = QStringLiteral("Bench");
    s.Computer = QStringLiteral("Pentium 100");
    s.Memory = QStringLiteral("8Mb");
    s.HDD = QStringLiteral("2.1Gb");
    s.CD_ROM = QStringLiteral("8xSpeed");
    s.Systema = QStringLiteral("Windows 95");
    s.Anti_Virus = QStringLiteral("1.1.1998");
    s.Work = job::Programmer;
    s.AutoBudget = 1;
}

void playerActs(GameState& s)
{
    if (s.Hour == 12 && s.Day == 15) {
        s.EmocTimer = 0;
        s.Emoc = mood::Good;
        if (s.Anti_Virus == kNone) s.Anti_Virus = QStringLiteral("15.1.1998");
    }
}

void BM_GameHours(benchmark::State& state)
{
    LcgRandom generator(20240601u);
    setRandomSource(&generator);
    GameState s;
    startGame(s);
    generator.setSeed(20240601u);  // start-up reseeded it from the clock
    SilentWindow window(s);
    for (auto _ : state) {
        Timer1Timer(s, window);
        playerActs(s);
    }
    benchmark::DoNotOptimize(s.Money);
    setRandomSource(nullptr);
    state.SetItemsProcessed(state.iterations());
    state.counters["game hours/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Events per game year (8640 hours), as a check on what ran.
    const double years = static_cast<double>(state.iterations()) / 8640.0;
    state.counters["attacks/y"] = static_cast<double>(window.attacks) / years;
    state.counters["av lost/y"] = static_cast<double>(window.antivirusLost) / years;
    state.counters["depressions/y"] = static_cast<double>(window.depressions) / years;
    state.counters["month ends/y"] = static_cast<double>(window.monthEnds) / years;
    state.counters["soft Mb"] = static_cast<double>(s.Soft);
    state.counters["money $"] = static_cast<double>(s.Money);
}
BENCHMARK(BM_GameHours);

}  // namespace

BENCHMARK_MAIN();
