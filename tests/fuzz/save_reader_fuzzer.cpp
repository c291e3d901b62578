// libFuzzer target for the save-file reader: any bytes at all must give a
// loaded record, one of the two header refusals or a refusal naming its line,
// and never a crash, a hang or a sanitizer report. What the reader accepts is
// a game that can run (its calendar turns, its texts are on their ladders),
// the writer writes it again, and that reads back as the same game.
#include "core/hacker.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "persistence/save_codec.h"

#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>

using namespace bp;

namespace {

bool within(Integer v, Integer low, Integer high)
{
    return v >= low && v <= high;
}

// A model the shop can have put into the part: a rung's start, or the top.
bool onHardwareLadder(HardwarePart part, const QString& model)
{
    return model == kNone || hardwareLadder(part).rungFrom(model) != nullptr || isTopModel(part, model);
}

// What a running game holds, said here in the game's own terms and apart
// from the reader's table, so that a bound the reader forgets shows.
bool holdable(const SaveRecord& r)
{
    if (!within(r.Hour, 0, 23) || !within(r.Day, 1, 30) || !within(r.Month, 1, 12) || !within(r.SearchTarget, 0, 2))
        return false;
    // The screens' own variables: a search lasts 3 to 6 seconds (0 in saves
    // from before the first was drawn); the virus is left only in an attack.
    if ((r.SearchDuration != 0 && !within(r.SearchDuration, 3, 6)) || (r.VirusLeft == 1 && r.VirusActive != 1))
        return false;
    if (r.HackSpare1 != 0 || r.HackSpare2 != 0 || !within(r.BBSTransferMode, 0, 2) || !within(r.SplashPhase, 0, 3) ||
        !within(r.ExchangeOffer, 0, 6) || !within(r.ProOffer, 0, 5))
        return false;
    for (Integer t : {r.Task1, r.Task2, r.Task3, r.Task4, r.ProTask1, r.ProTask2, r.ProTask3, r.ProTask4, r.ProTask5})
        if (!within(t, task::NotOffered, task::Done)) return false;
    for (Integer d : {r.ProDone1, r.ProDone2, r.ProDone3, r.ProDone4, r.ProDone5})
        if (!within(d, 0, 1)) return false;
    if (!within(r.ProgCount, 0, kProgramCount) || !within(r.ProgIndex, 0, kProgramCount) || !within(r.HackStep, 0, 5))
        return false;

    const auto oneOf = [](const QString& v, std::initializer_list<QString> values) {
        return std::find(values.begin(), values.end(), v) != values.end();
    };
    if (!oneOf(r.Emoc, {mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful})) return false;
    if (!oneOf(r.Status,
               {status::Newbie, status::User, status::Programmer, status::Sysadmin, status::Hacker, status::FbiAgent}))
        return false;
    if (r.Work != job::Unemployed && !isPaidJob(r.Work)) return false;
    if (!oneOf(r.HackStatus, {hacker::Harmless, hackStatusFor(0), hackStatusFor(50), hackStatusFor(70),
                              hackStatusFor(101), hackStatusFor(131), hackStatusFor(181)}))
        return false;
    if (!oneOf(r.BBSStatus, {board::Low, board::Average, board::High})) return false;
    const std::pair<HardwarePart, const QString*> parts[] = {
        {HardwarePart::Computer, &r.Computer}, {HardwarePart::Memory, &r.Memory}, {HardwarePart::HDD, &r.HDD},
        {HardwarePart::Modem, &r.Modem},       {HardwarePart::CD_ROM, &r.CD_ROM}, {HardwarePart::SB, &r.SB}};
    for (const auto& [part, model] : parts)
        if (!onHardwareLadder(part, *model)) return false;
    if (!oneOf(r.Systema, {kNone, os::Win95, os::Win98, os::WinNT, os::Os2Warp})) return false;
    if (!oneOf(r.Language, {kNone, tool::Pascal, tool::Assembler, tool::VisualBasic, tool::Delphi})) return false;
    // The antivirus: none, the hackers' one, or a day of the calendar.
    if (r.Anti_Virus == kNone || r.Anti_Virus == kHackerAntivirus) return true;
    const QStringList date = r.Anti_Virus.split(QLatin1Char('.'));
    bool day = false, month = false, year = false;
    if (date.size() != 3) return false;
    const int d = date[0].toInt(&day), m = date[1].toInt(&month);
    const int y = date[2].toInt(&year);
    return day && month && year && within(d, 1, 30) && within(m, 1, 12) && QString::number(d) == date[0] &&
           QString::number(m) == date[1] && QString::number(y) == date[2];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SaveDecoding d = decodeSave(bytes);
    switch (d.outcome) {
    case SaveDecoding::Outcome::Loaded: {
        if (!holdable(d.record)) std::abort();
        const SaveEncoding e = encodeSave(d.record);
        // The only thing the writer may refuse of an accepted file: the last
        // copies of the names repeated into every line may make it too large.
        if (!e.ok) {
            if (e.line != 0) std::abort();
            break;
        }
        const SaveDecoding again = decodeSave(e.bytes);
        if (again.outcome != SaveDecoding::Outcome::Loaded || !(again.record == sealed(d.record))) std::abort();
        if (checksMatch(again.record) != true) std::abort();
        break;
    }
    case SaveDecoding::Outcome::Damaged:
        if (d.line < 0 || d.line > kSaveLineCount || d.reason.isEmpty()) std::abort();
        if (!(d.record == SaveRecord{})) std::abort();
        break;
    case SaveDecoding::Outcome::WrongHeader:
    case SaveDecoding::Outcome::OldVersion:
        if (!(d.record == SaveRecord{})) std::abort();
        break;
    }
    return 0;
}
