// The save file's codec: writing and reading a typical game, and refusing
// the largest file the reader takes (the bound that keeps a load quick).
#include "core/ladders.h"
#include "persistence/save_codec.h"

#include <benchmark/benchmark.h>

namespace {

using namespace bp;

SaveRecord typicalGame()
{
    SaveRecord r;
    r.Money = 4321;
    r.PlayerName = QStringLiteral("Алёна");
    r.TuneCaption = QStringLiteral("Музон №1");
    r.Emoc = mood::Good;
    r.Status = status::Programmer;
    r.Work = job::WebDesigner;
    r.HackStatus = hacker::High;
    // Every slot filled, each with a model the shop or the installation stores
    // (a text off its ladder would be refused at once).
    r.Computer = QStringLiteral("Pentium 166");
    r.Memory = QStringLiteral("32Mb");
    r.HDD = QStringLiteral("4.3Gb");
    r.Modem = QStringLiteral("36600bps");
    r.CD_ROM = QStringLiteral("16xSpeed");
    r.SB = QStringLiteral("SB AWE64 Gold");
    r.Systema = QStringLiteral("Windows 98");
    r.Anti_Virus = QStringLiteral("3.2.1998");
    r.Language = QStringLiteral("Visual Basic");
    r.BBS = QStringLiteral("Pentium BBS");
    r.BBSStatus = board::Average;
    r.Day = 17;
    r.Month = 5;
    r.Year = 1998;
    r.HoursPlayed = 3157;
    return r;
}

void BM_WriteATypicalGame(benchmark::State& state)
{
    const SaveRecord r = typicalGame();
    for (auto _ : state) benchmark::DoNotOptimize(encodeSave(r));
}
BENCHMARK(BM_WriteATypicalGame);

void BM_ReadATypicalGame(benchmark::State& state)
{
    const QByteArray bytes = encodeSave(typicalGame()).bytes;
    if (decodeSave(bytes).outcome != SaveDecoding::Outcome::Loaded) state.SkipWithError("the typical game is refused");
    for (auto _ : state) benchmark::DoNotOptimize(decodeSave(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadATypicalGame);

// A file just under the bound whose first name is all of it: the worst the reader decodes.
void BM_ReadTheLargestFileTaken(benchmark::State& state)
{
    QByteArray bytes = encodeSave(typicalGame()).bytes;
    const qsizetype line2 = bytes.indexOf("\r\n") + 2;
    const qsizetype line3 = bytes.indexOf("\r\n", line2) + 2;  // the name
    bytes.insert(line3, QByteArray(kMaxSaveBytes - bytes.size(), '\xE0'));
    for (auto _ : state) benchmark::DoNotOptimize(decodeSave(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadTheLargestFileTaken);

}  // namespace
