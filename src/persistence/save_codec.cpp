/*
 * Turns a SaveRecord into the bytes of a save file and back, both ways driven by one table,
 * kLines, whose entry n-1 says which field line n holds and in what form. Writing seals a copy of
 * the record, appends the lines in table order and gives up at the first text the code page lacks.
 * Reading walks the same table: each line is split off, decoded, parsed by its type, stored
 * through the entry's member pointer and only then held against the ranges and ladders. A refused
 * reading gets one more try as UTF-8, just to give a better reason. Comparing the check values is
 * a separate call, checksMatch, which reading does not make.
 */
#include "persistence/save_codec.h"

#include "core/arith.h"
#include "core/hacker.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "persistence/cp1251.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>
#include <limits>

namespace bp {

namespace {

using R = SaveRecord;
using T = SaveLineType;

// A header entry carries no member pointer: its text is a constant, so there is no field to read
// or to store into.
constexpr SaveLine header(const char16_t* what)
{
    return {T::Header, "header", what};
}
// These builders fill SaveLine by position, so the order integer, flag, text must follow the
// struct. Exactly one of the three pointers is set, the one that fits the type; the switches on
// the type dereference it unchecked, and outOfRange tells the kinds apart by which one is not
// null.
constexpr SaveLine integer(const char* field, const char16_t* what, Integer R::*m)
{
    return {T::IntegerLine, field, what, m, nullptr, nullptr};
}
constexpr SaveLine flag(const char* field, const char16_t* what, Flag R::*m)
{
    return {T::FlagLine, field, what, nullptr, m, nullptr};
}
constexpr SaveLine text(const char* field, const char16_t* what, QString R::*m)
{
    return {T::TextLine, field, what, nullptr, nullptr, m};
}

// The field's name and its member pointer come from the same token, so they cannot drift apart.
// Pasting `u` onto the literal makes it the char16_t text that SaveLine wants.
#define BP_INT(name, what) integer(#name, u##what, &R::name)
#define BP_FLAG(name, what) flag(#name, u##what, &R::name)
#define BP_TEXT(name, what) text(#name, u##what, &R::name)

// The order of the entries is the file format: an entry added or moved in the middle shifts every
// later line, and saves already written would be read into the wrong fields. An entry too many
// does not compile, but one too few does: the array's tail would then be zeroed entries, which
// count as Header lines with null pointers. A field listed more than once is written at each place
// and overwritten at each reading.
const std::array<SaveLine, kSaveLineCount> kLines = {{
    header(u"заголовок"),                                           // 1
    BP_INT(Money, "деньги"),                                        // 2
    BP_TEXT(PlayerName, "имя игрока"),                              // 3
    BP_FLAG(MusicOn, "музыка включена"),                            // 4
    BP_FLAG(MusicTrack, "повтор первой мелодии"),                   // 5
    BP_FLAG(SoundOn, "звуки включены"),                             // 6
    BP_INT(EmocTimer, "часы без дела"),                             // 7
    BP_FLAG(LiveMode, "Live mode"),                                 // 8
    BP_FLAG(AutoBudget, "автобюджет"),                              // 9
    BP_INT(BudgetMoney, "деньги последнего автобюджета"),           // 10
    BP_INT(BudgetWage, "зарплата последнего автобюджета"),          // 11
    BP_INT(SearchTarget, "цель поиска предложений"),                // 12
    BP_FLAG(MusicTicked, "галочка \"Музыка\""),                     // 13
    BP_FLAG(SoundTicked, "галочка \"Звуки\""),                      // 14
    BP_FLAG(AutoBudgetTicked, "галочка \"Автобюджет\""),            // 15
    BP_TEXT(TuneCaption, "пункт выбора мелодии"),                   // 16
    BP_FLAG(VirusActive, "идёт атака вируса"),                      // 17
    BP_INT(VirusOdds, "шанс гибели антивируса"),                    // 18
    BP_FLAG(MessageShown, "сообщения вместо подсказок"),            // 19
    BP_INT(MessageTime, "час сообщения"),                           // 20
    BP_INT(Day, "день"),                                            // 21
    BP_INT(Month, "месяц"),                                         // 22
    BP_INT(Year, "год"),                                            // 23
    BP_INT(Hour, "час"),                                            // 24
    BP_INT(HoursPlayed, "часов в игре"),                            // 25
    BP_TEXT(PlayerName, "имя игрока"),                              // 26
    BP_TEXT(Emoc, "настроение"),                                    // 27
    BP_INT(Money, "деньги"),                                        // 28
    BP_TEXT(Status, "статус"),                                      // 29
    BP_INT(Bonus, "очки"),                                          // 30
    BP_TEXT(Work, "работа"),                                        // 31
    BP_INT(WorkPay, "оплата работы"),                               // 32
    BP_INT(HackBonus, "хакерские очки"),                            // 33
    BP_TEXT(HackStatus, "хакерский статус"),                        // 34
    BP_TEXT(Computer, "компьютер"),                                 // 35
    BP_TEXT(Memory, "память"),                                      // 36
    BP_TEXT(HDD, "винчестер"),                                      // 37
    BP_TEXT(Modem, "модем"),                                        // 38
    BP_TEXT(CD_ROM, "CD-ROM"),                                      // 39
    BP_TEXT(SB, "звуковая карта"),                                  // 40
    BP_TEXT(Systema, "система"),                                    // 41
    BP_TEXT(Anti_Virus, "антивирус"),                               // 42
    BP_TEXT(Language, "программирование"),                          // 43
    BP_TEXT(BBS, "своя BBS"),                                       // 44
    BP_INT(Downloaded, "забрано с BBS"),                            // 45
    BP_INT(Uploaded, "закачано на BBS"),                            // 46
    BP_TEXT(BBSStatus, "статус на BBS"),                            // 47
    BP_INT(Soft, "другой soft"),                                    // 48
    BP_INT(Check1, "первая контрольная сумма"),                     // 49
    BP_INT(ShopSpare, "запас магазина"),                            // 50
    BP_INT(SearchTicks, "секунды поиска"),                          // 51
    BP_FLAG(BBSMidBonusDue, "очки за средний статус BBS"),          // 52
    BP_FLAG(BBSHighBonusDue, "очки за высокий статус BBS"),         // 53
    BP_INT(BBSMessagesRead, "прочитано сообщений BBS"),             // 54
    BP_INT(BBSTransferMode, "передача на BBS"),                     // 55
    BP_INT(BBSTransferInterval, "скорость передачи BBS"),           // 56
    BP_INT(BudgetRemainder, "остаток бюджета"),                     // 57
    BP_INT(SearchTicks, "секунды поиска"),                          // 58
    BP_FLAG(VirusLeft, "вирус оставлен"),                           // 59
    BP_FLAG(VirusAnswered, "ответ вирусу"),                         // 60
    BP_INT(SplashStep, "шаг заставки"),                             // 61
    BP_FLAG(BoardPaid, "доска оплачена"),                           // 62
    BP_FLAG(HackerPro, "задания профи"),                            // 63
    BP_INT(ExchangeOffer, "предложение обмена"),                    // 64
    BP_INT(HackSpare1, "хакерский запас 1"),                        // 65
    BP_FLAG(ProgCracker, "программа \"Крякалка паролей\""),         // 66
    BP_FLAG(ProgAccess, "программа \"Получение доступа\""),         // 67
    BP_FLAG(ProgMask, "программа \"Маскировка хакерских атак\""),   // 68
    BP_FLAG(ProgCoolMask, "программа \"Крутая маскировка атак\""),  // 69
    BP_FLAG(ProgFileBomb, "программа \"Файл-бомба\""),              // 70
    BP_FLAG(ProgNetVirus, "программа \"Сетевой вирус\""),           // 71
    BP_FLAG(ProgNetAntivirus, "программа \"Сетевой антивирус\""),   // 72
    BP_INT(ProOffer, "предложение профи"),                          // 73
    BP_INT(HackSpare2, "хакерский запас 2"),                        // 74
    BP_INT(Task1, "задание 1"),                                     // 75
    BP_INT(Task2, "задание 2"),                                     // 76
    BP_INT(Task3, "задание 3"),                                     // 77
    BP_INT(Task4, "задание 4"),                                     // 78
    BP_INT(ProTask1, "задание профи 1"),                            // 79
    BP_INT(ProTask2, "задание профи 2"),                            // 80
    BP_INT(ProTask3, "задание профи 3"),                            // 81
    BP_INT(ProTask4, "задание профи 4"),                            // 82
    BP_INT(ProTask5, "задание профи 5"),                            // 83
    BP_INT(SplashPhase, "фаза заставки"),                           // 84
    BP_INT(ProDone1, "выполнено профи 1"),                          // 85
    BP_INT(ProDone2, "выполнено профи 2"),                          // 86
    BP_INT(ProDone3, "выполнено профи 3"),                          // 87
    BP_INT(ProDone4, "выполнено профи 4"),                          // 88
    BP_INT(ProDone5, "выполнено профи 5"),                          // 89
    BP_INT(SplashStep, "шаг заставки"),                             // 90
    BP_INT(SearchTicks, "секунды поиска"),                          // 91
    BP_INT(ProgCount, "программ у взломщика"),                      // 92
    BP_INT(ProgIndex, "выбранная программа"),                       // 93
    BP_FLAG(ProgApplied, "программа применена"),                    // 94
    BP_INT(HackStep, "шаг взлома"),                                 // 95
    BP_FLAG(Key1Pressed, "ключ 1"),                                 // 96
    BP_FLAG(Key2Pressed, "ключ 2"),                                 // 97
    BP_FLAG(Key3Pressed, "ключ 3"),                                 // 98
    BP_INT(SearchDuration, "длительность поиска"),                  // 99
    BP_INT(SearchTicks, "секунды поиска"),                          // 100
    BP_INT(Check2, "вторая контрольная сумма"),                     // 101
}};

#undef BP_INT
#undef BP_FLAG
#undef BP_TEXT

// What a running game can hold. A value that no rule of the game produces is
// refused: an hour of 24 would never wrap and stop the calendar for good, a
// status off its ladder would shut every job. Fields whose rules set no bound
// (money and points may go negative, counters and the year only grow) take
// any number, and names take any text; so does the shop's spare value, kept
// as the last load read it. A search lasts 3 to 6 seconds, and saves written
// before the first one was drawn at start-up hold 0. The virus is left to its
// own devices only during an attack.
struct IntegerBound {
    // Both ends are included. A field is found by comparing member pointers, so it needs a single
    // entry even when several lines hold it.
    Integer R::*field;
    Integer low;
    Integer high;
};
// An integer field missing here is accepted with any 32-bit value, except SearchDuration, whose
// allowed values have a gap and which outOfRange handles itself. A new field with a limited range
// needs an entry, or a file could bring in a value the game's rules do not expect.
const IntegerBound kIntegerBounds[] = {
    {&R::SearchTarget, 0, 2},  // none, the shop, the jobs
    {&R::Day, 1, 30},
    {&R::Month, 1, 12},
    {&R::Hour, 0, 23},
    {&R::BBSTransferMode, 0, 2},  // none, upload, download
    {&R::SplashPhase, 0, 3},
    {&R::ExchangeOffer, 0, 6},
    {&R::HackSpare1, 0, 0},
    {&R::ProOffer, 0, 5},
    {&R::HackSpare2, 0, 0},
    {&R::Task1, 0, 2},  // never offered, offered, done
    {&R::Task2, 0, 2},
    {&R::Task3, 0, 2},
    {&R::Task4, 0, 2},
    {&R::ProTask1, 0, 2},  // not taken, taken, succeeded
    {&R::ProTask2, 0, 2},
    {&R::ProTask3, 0, 2},
    {&R::ProTask4, 0, 2},
    {&R::ProTask5, 0, 2},
    {&R::ProDone1, 0, 1},
    {&R::ProDone2, 0, 1},
    {&R::ProDone3, 0, 1},
    {&R::ProDone4, 0, 1},
    {&R::ProDone5, 0, 1},
    {&R::ProgCount, 0, kProgramCount},
    {&R::ProgIndex, 0, kProgramCount},  // 0: "Нет программ"
    {&R::HackStep, 0, 5},
};

// The complete list of texts a field may hold. They are compared whole and with letter case, so a
// changed wording in the game makes saves with the old wording unreadable.
struct TextLadder {
    QString R::*field;
    QStringList values;
};

// The list is taken by value, so the prepending touches only this function's own copy.
QStringList withNone(QStringList values)
{
    values.prepend(kNone);
    return values;
}

// Both ends of each rung are collected, since the first `from` and the last `to` may appear
// nowhere else. A text shared by two rungs is added once.
QStringList hardwareTexts(HardwarePart part)
{
    QStringList texts{kNone};
    for (const HardwareRung& rung : hardwareLadder(part).rungs)
        for (const QString& t : {rung.from, rung.to})
            if (!texts.contains(t)) texts << t;
    return texts;
}

// Built on first use: the ladders' texts are constants of other units.
const std::vector<TextLadder>& textLadders()
{
    // A table at namespace scope could be built before the strings it copies; a local static is
    // built at the first call, once, even with several threads. PlayerName, TuneCaption and BBS
    // have no ladder here and so take any text the code page can hold, while Anti_Virus is checked
    // by isAntivirus.
    static const std::vector<TextLadder> ladders = {
        {&R::Emoc, {mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful}},
        {&R::Status,
         {status::Newbie, status::User, status::Programmer, status::Sysadmin, status::Hacker, status::FbiAgent}},
        {&R::Work, {job::Unemployed, job::Operator, job::SysAdmin, job::WebDesigner, job::Programmer, job::FbiAgent}},
        {&R::HackStatus,
         {hacker::Harmless, hacker::Average, hacker::High, hacker::Cool, hacker::Awesome, hacker::Pro, hacker::Guru}},
        {&R::Computer, hardwareTexts(HardwarePart::Computer)},
        {&R::Memory, hardwareTexts(HardwarePart::Memory)},
        {&R::HDD, hardwareTexts(HardwarePart::HDD)},
        {&R::Modem, hardwareTexts(HardwarePart::Modem)},
        {&R::CD_ROM, hardwareTexts(HardwarePart::CD_ROM)},
        {&R::SB, hardwareTexts(HardwarePart::SB)},
        {&R::Systema, withNone({os::Win95, os::Win98, os::WinNT, os::Os2Warp})},
        {&R::Language, withNone({tool::Pascal, tool::Assembler, tool::VisualBasic, tool::Delphi})},
        {&R::BBSStatus, {board::Low, board::Average, board::High}},
    };
    return ladders;
}

// The antivirus: none, the hackers' one, or the day it was fetched from the
// board, as the calendar can show it ("3.2.1998").
bool isAntivirus(const QString& value)
{
    if (value == kNone || value == kHackerAntivirus) return true;
    // Only the spelling without leading zeros passes: "3.2.1998" does, "03.2.1998" does not. Every
    // month runs to day 30, as in the bounds of Day, so "30.2.1998" is a valid date here and
    // "31.1.1998" is not.
    static const QRegularExpression date(QStringLiteral("^([1-9]|[12][0-9]|30)\\.([1-9]|1[0-2])\\.(0|-?[1-9][0-9]*)$"));
    const QRegularExpressionMatch m = date.match(value);
    // The pattern sets no limit on the year's digits, so toInt has the last word: it sets this to
    // false for a year beyond the range of int, such as 99999999999. Without a match it stays
    // false.
    bool year = false;
    if (m.hasMatch()) m.captured(3).toInt(&year);
    return year;
}

// The same bytes serve writing and reading, so a flag that was written as true is recognised
// again.
const QByteArray kTrue = QByteArrayLiteral("TRUE");
const QByteArray kFalse = QByteArrayLiteral("FALSE");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// A piece of the file shown inside a refusal: short, and only letters.
QString quoted(QByteArrayView bytes)
{
    // Counted in bytes, which in this code page are also letters, so the cut cannot split one. A
    // line of 30 bytes shows its first 24 and an ellipsis.
    constexpr qsizetype kShown = 24;
    QString shown;
    qsizetype bad = 0;
    // The result is not looked at: both callers pass a line that decodeAsWritten has already
    // decoded in full, so a part of it decodes as well.
    cp1251::decode(bytes.first(std::min(bytes.size(), kShown)), shown, bad);
    if (bytes.size() > kShown) shown += QStringLiteral("…");
    return QStringLiteral("«%1»").arg(shown);
}

// A decimal number as the writer writes it, and as a player editing the file
// might: an optional sign, then digits; nothing else, not even a blank.
bool parseInteger(QByteArrayView line, Integer& value, QString& reason)
{
    // On each failure `reason` is set and `value` is left as it was. Leading zeros are allowed, so
    // "007" is 7 and "-0" is 0.
    if (line.isEmpty()) {
        reason = QStringLiteral("пустая строка вместо числа");
        return false;
    }
    qsizetype i = 0;
    const bool negative = line[0] == '-';
    if (line[0] == '-' || line[0] == '+') ++i;
    // A sign alone has no digits, and the loop below would let it through as 0.
    if (i == line.size()) {
        reason = QStringLiteral("не число: %1").arg(quoted(line));
        return false;
    }
    std::int64_t v = 0;
    // One more than the largest Integer, 2147483648, because the negative side reaches one
    // further. The digits are gathered without their sign in 64 bits, where this value still fits.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<Integer>::max()} + 1;
    bool tooLarge = false;
    for (; i < line.size(); ++i) {
        const char c = line[i];
        if (c < '0' || c > '9') {
            reason = QStringLiteral("не число: %1").arg(quoted(line));
            return false;
        }
        // Once the number is too large the adding stops, so `v` never exceeds ten times the limit
        // plus 9 and a line of any length cannot overflow it. The loop still goes on to check the
        // remaining characters: "99999999999x" is refused as no number, not as too large.
        if (!tooLarge) {
            v = v * 10 + (c - '0');
            if (v > kLimit) tooLarge = true;
        }
    }
    // A value exactly at the limit is fine only with a minus: "-2147483648" is read, "2147483648"
    // is refused.
    if (tooLarge || (!negative && v == kLimit)) {
        reason = QStringLiteral("число не помещается в 32 бита: %1").arg(quoted(line));
        return false;
    }
    // The sign is applied while still in 64 bits; 2147483648 narrowed first would not fit.
    value = static_cast<Integer>(negative ? -v : v);
    return true;
}

// Why the value read into `line` cannot be a running game's; empty when it can.
QString outOfRange(const SaveLine& line, const SaveRecord& r, QByteArrayView raw)
{
    // Must run before the table search below, which would find no bounds for this field and accept
    // any value.
    if (line.integer == &R::SearchDuration) {
        const Integer v = r.SearchDuration;
        if (v == 0 || (v >= kShortestSearch && v <= kLongestSearch)) return QString();
        return QStringLiteral("значение %1, а бывает 0 или %2..%3").arg(v).arg(kShortestSearch).arg(kLongestSearch);
    }
    if (line.flag == &R::VirusLeft && r.VirusLeft == 1 && r.VirusActive == 0)
        return QStringLiteral("вирус оставлен, а атаки нет (строка 17)");
    if (line.integer) {
        for (const IntegerBound& b : kIntegerBounds) {
            if (b.field != line.integer) continue;
            const Integer v = r.*line.integer;
            if (v >= b.low && v <= b.high) return QString();
            // For a field with one allowed value a range such as "0..0" would read oddly, so the
            // message names the value itself.
            if (b.low == b.high) return QStringLiteral("значение %1, а бывает только %2").arg(v).arg(b.low);
            return QStringLiteral("значение %1 вне пределов %2..%3").arg(v).arg(b.low).arg(b.high);
        }
        return QString();
    }
    // Flags and the header end here: the reader makes every flag 0 or 1, so there is nothing more
    // to check.
    if (!line.text) return QString();
    const QString& value = r.*line.text;
    // The message quotes the line's bytes as they stand in the file. It is built only when called,
    // so an accepted value costs nothing.
    const auto unknown = [raw] { return QStringLiteral("такого значения в игре нет: %1").arg(quoted(raw)); };
    if (line.text == &R::Anti_Virus) return isAntivirus(value) ? QString() : unknown();
    for (const TextLadder& ladder : textLadders())
        if (ladder.field == line.text) return ladder.values.contains(value) ? QString() : unknown();
    return QString();
}

}  // namespace

const std::array<SaveLine, kSaveLineCount>& saveLines()
{
    return kLines;
}

// With money 100 and points 5 the result is 105 * 7919 + 1998 = 833493. The factor and the addend
// are part of the file format: with others, the values in existing saves would no longer match.
Integer saveCheck1(Integer money, Integer bonus)
{
    return add32(mul32(add32(money, bonus), 7919), 1998);
}

// With money 100 and points 5 the result is 105 * -104729 - 1313 = -10997858. Overflow wraps as in
// saveCheck1, so a large or negative sum still gives one definite value.
Integer saveCheck2(Integer money, Integer bonus)
{
    return sub32(mul32(add32(money, bonus), -104729), 1313);
}

// decodeSave does not call this, so a record can come back as Loaded and still fail here. A
// default record fails too: its check values are 0, while a sum of 0 gives 1998 and -1313.
bool checksMatch(const SaveRecord& r)
{
    return r.Check1 == saveCheck1(r.Money, r.Bonus) && r.Check2 == saveCheck2(r.Money, r.Bonus);
}

// Works on its own copy; the caller's record keeps the check values it had.
SaveRecord sealed(SaveRecord record)
{
    record.Check1 = saveCheck1(record.Money, record.Bonus);
    record.Check2 = saveCheck2(record.Money, record.Bonus);
    return record;
}

// Lines count from 1, the table from 0. Any number outside 1..101 gives the words for the whole
// file, which covers the 0 used for refusals that belong to no line.
QString describeSaveLine(int line)
{
    if (line < 1 || line > kSaveLineCount) return QStringLiteral("файл");
    return QStringLiteral("строка %1 (%2)")
        .arg(line)
        .arg(QString::fromUtf16(kLines[static_cast<std::size_t>(line - 1)].what));
}

SaveEncoding encodeSave(const SaveRecord& input)
{
    // Check values in the input are ignored, so a record changed since it was loaded needs no
    // sealing by the caller.
    const SaveRecord r = sealed(input);
    // `ok` starts as false and `bytes` is filled only at the very end, so each early return is a
    // refusal with no part of a file in it.
    SaveEncoding out;
    QByteArray bytes;
    for (int n = 1; n <= kSaveLineCount; ++n) {
        const SaveLine& l = kLines[static_cast<std::size_t>(n - 1)];
        switch (l.type) {
        case T::Header: bytes += kSaveHeader.toLatin1(); break;
        case T::IntegerLine: bytes += QByteArray::number(r.*l.integer); break;
        // Only 1 counts as true; any other value is written as FALSE. The reader stores just 0 or
        // 1, so what it loaded is written back the same.
        case T::FlagLine: bytes += r.*l.flag == 1 ? kTrue : kFalse; break;
        case T::TextLine: {
            const QString& value = r.*l.text;
            const std::optional<QByteArray> encoded = cp1251::encode(value);
            if (!encoded) {
                // encode says only that it failed; this second look finds the character to show
                // the player.
                const qsizetype at = cp1251::firstUnstorable(value);
                out.line = n;
                // A surrogate pair is one character to the player.
                const qsizetype length = at + 1 < value.size() && value[at].isHighSurrogate() ? 2 : 1;
                const QString c = value.mid(at, length);
                // A control character would be invisible in the message, so it is named by its
                // code: a line feed gives "U+000a". A surrogate pair is let through by its length,
                // since its first half alone does not count as printable.
                out.reason = c[0].isPrint() || length == 2
                                 ? QStringLiteral("знака «%1» нет в кодировке Windows-1251").arg(c)
                                 : QStringLiteral("служебный знак U+%1 не пишется в файл")
                                       .arg(c[0].unicode(), 4, 16, QLatin1Char('0'));
                return out;
            }
            bytes += *encoded;
            break;
        }
        }
        // The last line gets an end as well; the reader does not take it for the start of another
        // line.
        bytes += kLineEnd;
    }
    // Checked here so that a file the reader would refuse is never handed out. `line` stays 0, as
    // no single line is to blame, and the shift by 20 turns bytes into megabytes: 1048576 gives 1.
    if (bytes.size() > kMaxSaveBytes) {
        out.reason =
            QStringLiteral("файл вышел бы больше %1 Мб, и игра не смогла бы его прочесть").arg(kMaxSaveBytes >> 20);
        return out;
    }
    out.ok = true;
    out.bytes = std::move(bytes);
    return out;
}

namespace {

// The file as the writer writes it, in Windows-1251.
SaveDecoding decodeAsWritten(QByteArrayView bytes)
{
    SaveDecoding out;
    // Starts again from an empty result, so the fields stored before the failing line do not reach
    // the caller. `line` 0 stands for the whole file.
    const auto damaged = [&out](int line, const QString& reason) {
        out = SaveDecoding{};
        out.outcome = SaveDecoding::Outcome::Damaged;
        out.line = line;
        out.reason = reason;
        return out;
    };
    if (bytes.size() > kMaxSaveBytes)
        return damaged(0, QStringLiteral("файл больше %1 Мб, это не запись игры").arg(kMaxSaveBytes >> 20));

    qsizetype pos = 0;
    // The next line without its end (CR LF as written; a lone LF from an editor is fine too).
    const auto nextLine = [&](QByteArrayView& line) {
        // A file that ends with a line feed yields no extra empty line, while an empty line in the
        // middle is returned as one. The result is a view into `bytes`, not a copy.
        if (pos >= bytes.size()) return false;
        qsizetype end = bytes.indexOf('\n', pos);
        // The last line may lack its end: it runs to the end of the file, and `pos` then lies past
        // it, so the next call returns false.
        if (end < 0) end = bytes.size();
        line = bytes.sliced(pos, end - pos);
        if (line.endsWith('\r')) line.chop(1);
        pos = end + 1;
        return true;
    };

    QByteArrayView line;
    // An empty file gives no line at all and ends as WrongHeader too. The comparison is exact, so
    // a header with a trailing blank or other letter case is refused.
    if (!nextLine(line) || line != QByteArrayView(kSaveHeader.toLatin1())) {
        out.outcome = line == QByteArrayView(kOldSaveHeader.toLatin1()) ? SaveDecoding::Outcome::OldVersion
                                                                        : SaveDecoding::Outcome::WrongHeader;
        return out;
    }

    SaveRecord& r = out.record;
    for (int n = 2; n <= kSaveLineCount; ++n) {
        if (!nextLine(line))
            return damaged(n, QStringLiteral("файл обрывается, а строк должно быть %1").arg(kSaveLineCount));
        QString value;
        qsizetype bad = 0;
        // Numbers and flags are decoded as well, so a byte that is no letter is reported by its
        // value and place before the line is parsed. `bad` counts from 0 and the message from 1:
        // 0x98 as the third byte is shown as "байт 0x98 (знак 3 строки)". The cast to unsigned
        // char keeps bytes above 0x7F from turning negative.
        if (!cp1251::decode(line, value, bad))
            return damaged(n, QStringLiteral("байт 0x%1 (знак %2 строки) не может стоять в тексте")
                                  .arg(QString::number(static_cast<unsigned char>(line[bad]), 16)
                                           .toUpper()
                                           .rightJustified(2, QLatin1Char('0')))
                                  .arg(bad + 1));
        const SaveLine& l = kLines[static_cast<std::size_t>(n - 1)];
        switch (l.type) {
        case T::Header: break;
        case T::IntegerLine: {
            QString reason;
            Integer v = 0;
            if (!parseInteger(line, v, reason)) return damaged(n, reason);
            r.*l.integer = v;
            break;
        }
        case T::FlagLine:
            // Exactly "TRUE"; any other text, "true" too, is 0.
            r.*l.flag = line == QByteArrayView(kTrue) ? 1 : 0;
            break;
        case T::TextLine: r.*l.text = value; break;
        }
        // Runs after the value is stored, because outOfRange takes it from the record. It runs for
        // each line, so every copy of a repeated field is checked and the first bad line is the
        // one named.
        if (const QString reason = outOfRange(l, r, line); !reason.isEmpty()) return damaged(n, reason);
    }
    out.outcome = SaveDecoding::Outcome::Loaded;
    return out;
}

// A text editor that "saves as UTF-8" turns each Cyrillic letter of a save
// into two bytes, which read as two other letters: the file is refused at its
// first line of Cyrillic with a garbled word, and the player cannot tell why.
// Such a file is valid UTF-8 holding Cyrillic, and converted back to the code
// page it is a save the game loads.
bool looksReencodedToUtf8(QByteArrayView bytes)
{
    // Stateless makes a sequence cut off at the end of the input an error; otherwise the decoder
    // would keep it and wait for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The conversion happens when the result becomes a QString, so hasError means something only
    // after this line.
    const QString text = utf8.decode(bytes);
    if (utf8.hasError()) return false;
    bool cyrillic = false;
    QByteArray back;
    back.reserve(text.size());
    for (const QChar c : text) {
        // byteFor refuses control characters, so line ends must be carried over by hand, or every
        // file would fail here.
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            back += static_cast<char>(c.unicode());
            continue;
        }
        const std::optional<char> b = cp1251::byteFor(c.unicode());
        // A character outside the code page cannot have come from a save in it, so this was no
        // mere change of encoding.
        if (!b) return false;
        cyrillic = cyrillic || c.script() == QChar::Script_Cyrillic;
        back += *b;
    }
    // The converted bytes must load completely: a file that is re-encoded and also damaged keeps
    // its first refusal. As an example, "Я" is 0xDF in a save and becomes 0xD0 0xAF in UTF-8,
    // which the first reading takes for "РЇ"; here it is 0xDF again. Calling decodeAsWritten and
    // not decodeSave avoids an endless recursion.
    return cyrillic && decodeAsWritten(back).outcome == SaveDecoding::Outcome::Loaded;
}

}  // namespace

// A header that is wrong or of the older version is returned as it is; only a file refused at a
// particular line is tried as UTF-8, so a good save is decoded just once.
SaveDecoding decodeSave(QByteArrayView bytes)
{
    SaveDecoding out = decodeAsWritten(bytes);
    // Still refused (the game reads its own code page only), but for what it is.
    if (out.outcome == SaveDecoding::Outcome::Damaged && out.line != 0 && looksReencodedToUtf8(bytes)) {
        // The line found by the first reading is dropped, as it points at a garbled word and not
        // at the cause. The outcome stays Damaged and the record stays empty: the converted save
        // is not loaded.
        out.line = 0;
        out.reason = QStringLiteral(
            "похоже, файл перекодирован из Windows-1251 в UTF-8 (так его мог сохранить текстовый редактор), "
            "а игра читает записи только в Windows-1251");
    }
    return out;
}

}  // namespace bp
