// The save file's codec: the code page, the written bytes of a known game
// (against a committed file), the reading rules, and a table of damaged
// files that must each be refused with the line and the reason.
#include "persistence/save_codec.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "persistence/cp1251.h"
#include "testkit/save_fixture.h"

#include <QList>
#include <QStringDecoder>
#include <functional>
#include <gtest/gtest.h>

namespace bp {
namespace {

using Outcome = SaveDecoding::Outcome;

// A game in its second month with a little of everything: debt, Cyrillic
// texts with the code page's rarer letters (ё, №), both flag values.
SaveRecord knownRecord()
{
    SaveRecord r;
    r.Money = -150;
    r.PlayerName = QStringLiteral("Алёна");
    r.MusicOn = 1;
    r.MusicTrack = 1;
    r.SoundOn = 0;
    r.EmocTimer = 7;
    r.LiveMode = 1;
    r.AutoBudget = 0;
    r.BudgetMoney = 310;
    r.BudgetWage = 5;
    r.SearchTarget = 0;
    r.MusicTicked = 1;
    r.SoundTicked = 0;
    r.AutoBudgetTicked = 0;
    r.TuneCaption = QStringLiteral("Музон №2");
    r.VirusOdds = 135;
    r.MessageShown = 1;
    r.MessageTime = 801;
    r.Day = 4;
    r.Month = 2;
    r.Year = 1998;
    r.Hour = 9;
    r.HoursPlayed = 801;
    r.Emoc = mood::Bad;
    r.Status = status::User;
    r.Bonus = 57;
    r.Work = job::Operator;
    r.WorkPay = 5;
    r.HackBonus = 12;
    r.HackStatus = hacker::Average;
    r.Computer = QStringLiteral("Pentium 166");
    r.Memory = QStringLiteral("16Mb");
    r.HDD = QStringLiteral("2.1Gb");
    r.Modem = QStringLiteral("36600bps");
    r.CD_ROM = kNone;
    r.SB = kNone;
    r.Systema = os::Win95;
    r.Anti_Virus = QStringLiteral("3.2.1998");
    r.Language = tool::Pascal;
    r.BBS = QStringLiteral("My_BBS");
    r.Downloaded = 14;
    r.Uploaded = 3;
    r.BBSStatus = board::Low;
    r.Soft = 22;
    r.SearchTicks = 4;
    r.SearchDuration = 5;
    r.BBSMidBonusDue = 1;
    r.BBSHighBonusDue = 1;
    r.BBSMessagesRead = 9;
    r.BBSTransferInterval = 100;
    r.BudgetRemainder = 297;
    r.SplashPhase = 3;
    r.SplashStep = 2;
    r.ProgCracker = 1;
    r.ProgAccess = 1;
    r.Task1 = 2;
    r.Task2 = 1;
    return r;
}

QByteArray encoded(const SaveRecord& r)
{
    const SaveEncoding e = encodeSave(r);
    EXPECT_TRUE(e.ok) << e.reason.toStdString();
    return e.bytes;
}

QList<QByteArray> fileLines(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.pop_back();  // after the last line end
    for (QByteArray& l : lines) l.chop(1);
    return lines;
}

QByteArray joined(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines) out += l + "\r\n";
    return out;
}

// The known game's file with line `n` (1-based) replaced.
QByteArray withLine(int n, const QByteArray& value)
{
    QList<QByteArray> lines = fileLines(encoded(knownRecord()));
    lines[n - 1] = value;
    return joined(lines);
}

// The numbers a game bounds: hour, day and month of the calendar, the search
// target, the task and program states of the hacker career.
struct Bound {
    Integer SaveRecord::*field;
    int line;
    Integer low;
    Integer high;
};
const Bound kBounds[] = {
    {&SaveRecord::SearchTarget, 12, 0, 2},    {&SaveRecord::Day, 21, 1, 30},
    {&SaveRecord::Month, 22, 1, 12},          {&SaveRecord::Hour, 24, 0, 23},
    {&SaveRecord::BBSTransferMode, 55, 0, 2}, {&SaveRecord::SearchDuration, 99, 3, 6},
    {&SaveRecord::ExchangeOffer, 64, 0, 6},   {&SaveRecord::HackSpare1, 65, 0, 0},
    {&SaveRecord::ProOffer, 73, 0, 5},        {&SaveRecord::HackSpare2, 74, 0, 0},
    {&SaveRecord::Task1, 75, 0, 2},           {&SaveRecord::Task2, 76, 0, 2},
    {&SaveRecord::Task3, 77, 0, 2},           {&SaveRecord::Task4, 78, 0, 2},
    {&SaveRecord::ProTask1, 79, 0, 2},        {&SaveRecord::ProTask2, 80, 0, 2},
    {&SaveRecord::ProTask3, 81, 0, 2},        {&SaveRecord::ProTask4, 82, 0, 2},
    {&SaveRecord::ProTask5, 83, 0, 2},        {&SaveRecord::SplashPhase, 84, 0, 3},
    {&SaveRecord::ProDone1, 85, 0, 1},        {&SaveRecord::ProDone2, 86, 0, 1},
    {&SaveRecord::ProDone3, 87, 0, 1},        {&SaveRecord::ProDone4, 88, 0, 1},
    {&SaveRecord::ProDone5, 89, 0, 1},        {&SaveRecord::ProgCount, 92, 0, 7},
    {&SaveRecord::ProgIndex, 93, 0, 7},       {&SaveRecord::HackStep, 95, 0, 5},
};

TEST(CodePage, MatchesTheSystemsTableWhereverItHasALetter)
{
    QStringDecoder reference("windows-1251");
    ASSERT_TRUE(reference.isValid());
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char byte = static_cast<char>(b);
        const std::optional<char16_t> ours = cp1251::charFor(static_cast<unsigned char>(b));
        if (b < 0x20 || b == 0x7F || b == 0x98) {
            EXPECT_FALSE(ours) << "a control byte or the empty place is no letter";
            continue;
        }
        const QString theirs = reference.decode(QByteArrayView(&byte, 1));
        ASSERT_TRUE(ours);
        EXPECT_EQ(QString(QChar(*ours)), theirs);
        EXPECT_EQ(cp1251::byteFor(*ours), byte) << "each letter goes back to its byte";
    }
}

TEST(CodePage, RefusesWhatItCannotHold)
{
    for (const QString& text : {QStringLiteral("日本"), QStringLiteral("😀"), QStringLiteral("a\nb"),
                                QStringLiteral("tab\there"), QString(QChar(0x0098))}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(cp1251::encode(text));
        EXPECT_GE(cp1251::firstUnstorable(text), 0);
    }
    EXPECT_EQ(cp1251::encode(QStringLiteral("Ёж №1 «да» — €")), QByteArray("\xA8\xE6 \xB9"
                                                                           "1 \xAB\xE4\xE0\xBB \x97 \x88"));
}

TEST(SaveFixture, AKnownGameIsWrittenByteForByte)
{
    const QByteArray bytes = encoded(knownRecord());
    const QString difference = compareWithFixture(QStringLiteral("known_game.sav"), bytes);
    EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();

    // What the file must look like whatever the fixture says.
    EXPECT_EQ(bytes.count("\r\n"), kSaveLineCount);
    EXPECT_EQ(bytes.count('\n'), kSaveLineCount) << "no bare line feeds";
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = fileLines(bytes);
    EXPECT_EQ(lines[0], "Bitoplav Ver1.3");
    EXPECT_EQ(lines[1], "-150");
    EXPECT_EQ(lines[27], "-150");
    EXPECT_EQ(lines[2], "\xC0\xEB\xB8\xED\xE0") << "Алёна in Windows-1251";
    EXPECT_EQ(lines[3], "TRUE");
    EXPECT_EQ(lines[5], "FALSE");
    EXPECT_EQ(lines[15],
              "\xCC\xF3\xE7\xEE\xED \xB9"
              "2");
    for (int n : {51, 58, 91, 100}) EXPECT_EQ(lines[n - 1], "4") << n;
    EXPECT_EQ(lines[60], "2");
    EXPECT_EQ(lines[89], "2");
    EXPECT_EQ(lines[48], QByteArray::number(saveCheck1(-150, 57)));
    EXPECT_EQ(lines[100], QByteArray::number(saveCheck2(-150, 57)));
}

TEST(SaveCodec, ReadsBackWhatItWrote)
{
    const SaveRecord r = knownRecord();
    const SaveDecoding d = decodeSave(encoded(r));
    ASSERT_EQ(d.outcome, Outcome::Loaded) << d.reason.toStdString();
    EXPECT_EQ(d.record, sealed(r));
    EXPECT_TRUE(checksMatch(d.record));

    // The extremes of a 32-bit number, and every field at once with values of
    // its own: the fields a game bounds at the top of their ranges, the others
    // anywhere, names of any letters.
    SaveRecord extremes = r;
    extremes.Money = std::numeric_limits<Integer>::min();
    extremes.Bonus = std::numeric_limits<Integer>::max();
    int n = 0;
    for (const SaveLine& l : saveLines()) {
        ++n;
        if (l.integer && l.integer != &SaveRecord::Money && l.integer != &SaveRecord::Bonus)
            extremes.*l.integer = n * 1000 - 77777;
        if (l.flag) extremes.*l.flag = static_cast<Flag>(n % 2);
    }
    for (const Bound& b : kBounds) extremes.*b.field = b.high;
    extremes.PlayerName = QStringLiteral("Ёжик №1 «да»");
    extremes.BBS = QStringLiteral("€ BBS");
    extremes.TuneCaption = QStringLiteral("Музон №1");
    const SaveDecoding e = decodeSave(encoded(extremes));
    ASSERT_EQ(e.outcome, Outcome::Loaded) << e.reason.toStdString();
    EXPECT_EQ(e.record, sealed(extremes));
}

// Every value a game can hold loads, at both ends of each range and on every
// rung of each ladder; one step beyond is refused, naming the line.
TEST(SaveCodec, ValuesAGameCanHoldLoadAndNoOthers)
{
    for (const Bound& b : kBounds) {
        for (Integer v : {b.low, b.high}) {
            SaveRecord r = knownRecord();
            r.*b.field = v;
            const SaveDecoding d = decodeSave(encoded(r));
            EXPECT_EQ(d.outcome, Outcome::Loaded) << "line " << b.line << " = " << v << ": " << d.reason.toStdString();
        }
        for (Integer v : {b.low - 1, b.high + 1}) {
            const SaveDecoding d = decodeSave(withLine(b.line, QByteArray::number(v)));
            EXPECT_EQ(d.outcome, Outcome::Damaged) << "line " << b.line << " = " << v;
            EXPECT_EQ(d.line, b.line);
            EXPECT_TRUE(d.reason.contains(QString::number(v))) << d.reason.toStdString();
        }
    }

    struct Ladder {
        QString SaveRecord::*field;
        QStringList values;
    };
    const auto hardware = [](HardwarePart part) {
        QStringList values{kNone};
        for (const HardwareRung& rung : hardwareLadder(part).rungs) values << rung.to;
        return values;
    };
    const Ladder ladders[] = {
        {&SaveRecord::Emoc, {mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful}},
        {&SaveRecord::Status,
         {status::Newbie, status::User, status::Programmer, status::Sysadmin, status::Hacker, status::FbiAgent}},
        {&SaveRecord::Work,
         {job::Unemployed, job::Operator, job::SysAdmin, job::WebDesigner, job::Programmer, job::FbiAgent}},
        {&SaveRecord::HackStatus,
         {hacker::Harmless, hacker::Average, hacker::High, hacker::Cool, hacker::Awesome, hacker::Pro, hacker::Guru}},
        {&SaveRecord::Computer, hardware(HardwarePart::Computer)},
        {&SaveRecord::Memory, hardware(HardwarePart::Memory)},
        {&SaveRecord::HDD, hardware(HardwarePart::HDD)},
        {&SaveRecord::Modem, hardware(HardwarePart::Modem)},
        {&SaveRecord::CD_ROM, hardware(HardwarePart::CD_ROM)},
        {&SaveRecord::SB, hardware(HardwarePart::SB)},
        {&SaveRecord::Systema, {kNone, os::Win95, os::Win98, os::WinNT, os::Os2Warp}},
        {&SaveRecord::Language, {kNone, tool::Pascal, tool::Assembler, tool::VisualBasic, tool::Delphi}},
        {&SaveRecord::BBSStatus, {board::Low, board::Average, board::High}},
        {&SaveRecord::Anti_Virus,
         {kNone, kHackerAntivirus, QStringLiteral("1.1.1998"), QStringLiteral("30.12.2001"), QStringLiteral("15.7.0")}},
    };
    for (const Ladder& ladder : ladders) {
        for (const QString& value : ladder.values) {
            SaveRecord r = knownRecord();
            r.*ladder.field = value;
            const SaveDecoding d = decodeSave(encoded(r));
            EXPECT_EQ(d.outcome, Outcome::Loaded) << value.toStdString() << ": " << d.reason.toStdString();
            EXPECT_EQ(d.record.*ladder.field, value);
        }
    }
    EXPECT_EQ(ladders[4].values.front(), kNone);
    EXPECT_EQ(ladders[4].values.back(), hardwareLadder(HardwarePart::Computer).top()) << "every processor to the top";
}

// The screens' own variables as a game holds them: the shop's spare value is
// whatever the last load read; no search has lasted 1 or 2 seconds (0 is a
// save from before the first search was drawn); the virus is left to count
// only while its attack is on.
TEST(SaveCodec, ScreenVariablesAGameCanHold)
{
    struct Case {
        const char* name;
        std::vector<std::pair<int, QByteArray>> lines;
        int refusedLine;  // 0: loads
    };
    const Case cases[] = {
        {"a spare value of 7", {{50, "7"}}, 0},
        {"a negative spare value", {{50, "-5"}}, 0},
        {"no search drawn yet", {{99, "0"}}, 0},
        {"a search of 1 second", {{99, "1"}}, 99},
        {"a virus left during its attack", {{17, "TRUE"}, {59, "TRUE"}}, 0},
        {"a virus left with no attack", {{17, "FALSE"}, {59, "TRUE"}}, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QList<QByteArray> lines = fileLines(encoded(knownRecord()));
        for (const auto& [line, text] : c.lines) lines[line - 1] = text;
        const SaveDecoding d = decodeSave(joined(lines));
        if (c.refusedLine == 0) {
            ASSERT_EQ(d.outcome, Outcome::Loaded) << d.reason.toStdString();
            if (c.lines.front().first == 50) {
                EXPECT_EQ(QByteArray::number(d.record.ShopSpare), c.lines.front().second);
            }
        } else {
            EXPECT_EQ(d.outcome, Outcome::Damaged);
            EXPECT_EQ(d.line, c.refusedLine) << d.reason.toStdString();
        }
    }
}

TEST(SaveCodec, CheckValuesGuardMoneyAndPoints)
{
    // Both lines of the money edited alike, or the points: the checks no longer fit.
    for (int line : {28, 30}) {
        QList<QByteArray> lines = fileLines(encoded(knownRecord()));
        lines[1] = lines[line - 1] = "99999";
        const SaveDecoding d = decodeSave(joined(lines));
        ASSERT_EQ(d.outcome, Outcome::Loaded);
        EXPECT_FALSE(checksMatch(d.record)) << line;
    }
    // A check value edited alone is caught too; the two formulas differ.
    const SaveDecoding edited = decodeSave(withLine(101, QByteArray::number(saveCheck2(-150, 57) + 1)));
    ASSERT_EQ(edited.outcome, Outcome::Loaded);
    EXPECT_FALSE(checksMatch(edited.record));
    EXPECT_NE(saveCheck1(100, 0), saveCheck2(100, 0));
}

TEST(SaveCodec, ReadingRules)
{
    // Line 2 is read, then line 28 overrides it.
    {
        const SaveDecoding d = decodeSave(withLine(2, "12345"));
        ASSERT_EQ(d.outcome, Outcome::Loaded);
        EXPECT_EQ(d.record.Money, -150);
        EXPECT_TRUE(checksMatch(d.record));
    }
    // Of the four copies of the search counter, the last counts.
    {
        QList<QByteArray> lines = fileLines(encoded(knownRecord()));
        lines[50] = "1";
        lines[57] = "2";
        lines[90] = "3";
        lines[99] = "6";
        lines[60] = "8";  // SplashStep's first copy; line 90 still says 2
        const SaveDecoding d = decodeSave(joined(lines));
        ASSERT_EQ(d.outcome, Outcome::Loaded);
        EXPECT_EQ(d.record.SearchTicks, 6);
        EXPECT_EQ(d.record.SplashStep, 2);
    }
    // A flag is set only by "TRUE" exactly.
    struct FlagCase {
        QByteArray text;
        Flag value;
    };
    for (const FlagCase& c : {FlagCase{"TRUE", 1}, FlagCase{"true", 0}, FlagCase{"True", 0}, FlagCase{"FALSE", 0},
                              FlagCase{"1", 0}, FlagCase{"", 0}, FlagCase{"TRUE ", 0}}) {
        const SaveDecoding d = decodeSave(withLine(4, c.text));
        ASSERT_EQ(d.outcome, Outcome::Loaded) << c.text.toStdString();
        EXPECT_EQ(d.record.MusicOn, c.value) << c.text.toStdString();
    }
    // The tune item's caption is taken whatever it says; a text line may be empty.
    EXPECT_EQ(decodeSave(withLine(16, "Tune X")).record.TuneCaption, QStringLiteral("Tune X"));
    EXPECT_EQ(decodeSave(withLine(27, "")).record.Emoc, QString());
    // Numbers as a player editing the file may write them.
    EXPECT_EQ(decodeSave(withLine(18, "+0099")).record.VirusOdds, 99);
    EXPECT_EQ(decodeSave(withLine(18, "-2147483648")).record.VirusOdds, std::numeric_limits<Integer>::min());
    EXPECT_EQ(decodeSave(withLine(18, "2147483647")).record.VirusOdds, std::numeric_limits<Integer>::max());
    // Line ends from an editor that writes bare line feeds, and no end after the last line.
    QByteArray lf = encoded(knownRecord());
    lf.replace("\r\n", "\n");
    EXPECT_EQ(decodeSave(lf).outcome, Outcome::Loaded);
    QByteArray unended = encoded(knownRecord());
    unended.chop(2);
    EXPECT_EQ(decodeSave(unended).outcome, Outcome::Loaded);
}

TEST(SaveCodec, HeadersOfOtherFiles)
{
    EXPECT_EQ(decodeSave(withLine(1, "Bitoplav Ver1.0")).outcome, Outcome::OldVersion);
    for (const QByteArray& header :
         {QByteArray("Bitoplav Ver1.2"), QByteArray("bitoplav ver1.3"), QByteArray("Bitoplav Ver1.3 "), QByteArray("")})
        EXPECT_EQ(decodeSave(withLine(1, header)).outcome, Outcome::WrongHeader) << header.toStdString();
}

// Files no game wrote: each is refused, naming the line and why.
TEST(SaveCodec, DamagedFilesAreRefusedWithTheLineAndTheReason)
{
    const QByteArray good = encoded(knownRecord());
    const auto truncatedAfter = [&](int lines) {
        qsizetype at = 0;
        for (int i = 0; i < lines; ++i) at = good.indexOf("\r\n", at) + 2;
        return good.left(at);
    };
    QByteArray binary;
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919 + 13) % 256);
    // A text editor's "save as UTF-8": every Cyrillic letter becomes two other ones.
    QStringDecoder fromCp1251("windows-1251");
    const QByteArray reencodedToUtf8 = QString(fromCp1251.decode(good)).toUtf8();
    const QByteArray reencodedAndEdited = QString(fromCp1251.decode(withLine(24, "99"))).toUtf8();
    QByteArray hugeLine = good;
    hugeLine.insert(hugeLine.indexOf("\r\n") + 2 + 3, QByteArray(10 * 1024 * 1024, 'x'));

    struct Case {
        const char* what;
        QByteArray bytes;
        Outcome outcome;
        int line;
        const char* reason;  // a part of the reason
    };
    const Case cases[] = {
        {"empty", QByteArray(), Outcome::WrongHeader, 0, ""},
        {"binary", binary, Outcome::WrongHeader, 0, ""},
        {"only the header", truncatedAfter(1), Outcome::Damaged, 2, "обрывается"},
        {"cut before a text line", truncatedAfter(2), Outcome::Damaged, 3, "обрывается"},
        {"cut before a flag line", truncatedAfter(51), Outcome::Damaged, 52, "обрывается"},
        {"cut before the money", truncatedAfter(27), Outcome::Damaged, 28, "обрывается"},
        {"cut before the last check", truncatedAfter(100), Outcome::Damaged, 101, "обрывается"},
        {"cut inside a line", good.left(good.indexOf("My_BBS") + 3), Outcome::Damaged, 45, "обрывается"},
        {"a 10 MB line", hugeLine, Outcome::Damaged, 0, "больше 1 Мб"},
        {"a word for a number", withLine(30, "много"), Outcome::Damaged, 30, "не число"},
        {"an empty number", withLine(21, ""), Outcome::Damaged, 21, "пустая строка"},
        {"a blank before a number", withLine(21, " 4"), Outcome::Damaged, 21, "не число"},
        {"a sign alone", withLine(21, "-"), Outcome::Damaged, 21, "не число"},
        {"a fraction", withLine(28, "1.5"), Outcome::Damaged, 28, "не число"},
        {"hexadecimal", withLine(28, "$FF"), Outcome::Damaged, 28, "не число"},
        {"just above 32 bits", withLine(28, "2147483648"), Outcome::Damaged, 28, "32 бита"},
        {"just below 32 bits", withLine(28, "-2147483649"), Outcome::Damaged, 28, "32 бита"},
        {"far beyond 32 bits", withLine(25, QByteArray(40, '9')), Outcome::Damaged, 25, "32 бита"},
        {"the empty place of the code page", withLine(3, "\x98"), Outcome::Damaged, 3, "0x98"},
        {"a zero byte in a name", withLine(44, QByteArray("My\0BBS", 6)), Outcome::Damaged, 44, "0x00"},
        {"a lone carriage return", withLine(31, "a\rb"), Outcome::Damaged, 31, "0x0D"},
        {"an escape in a flag line", withLine(66, "\x1bTRUE"), Outcome::Damaged, 66, "0x1B"},
        // Values no game holds: a calendar that would never turn, texts off their ladders.
        {"hour 24", withLine(24, "24"), Outcome::Damaged, 24, "значение 24 вне пределов 0..23"},
        {"hour 99", withLine(24, "99"), Outcome::Damaged, 24, "вне пределов"},
        {"month 14", withLine(22, "14"), Outcome::Damaged, 22, "значение 14 вне пределов 1..12"},
        {"month -3", withLine(22, "-3"), Outcome::Damaged, 22, "значение -3"},
        {"day 31", withLine(21, "31"), Outcome::Damaged, 21, "1..30"},
        {"a spare that is never set", withLine(65, "5"), Outcome::Damaged, 65, "значение 5, а бывает только 0"},
        // Re-encoded by an editor, the file is still refused, but as what it is; a
        // file that would not load even converted back, or a line typed in UTF-8
        // into a file of the code page, names its line.
        {"re-encoded to UTF-8", reencodedToUtf8, Outcome::Damaged, 0,
         "похоже, файл перекодирован из Windows-1251 в UTF-8"},
        {"re-encoded, with an hour of 99", reencodedAndEdited, Outcome::Damaged, 24, "значение 99 вне пределов"},
        {"one line in UTF-8", withLine(27, QStringLiteral("Плохое").toUtf8()), Outcome::Damaged, 27,
         "такого значения в игре нет: «"},
        {"a status with a blank", withLine(29, "\xD7\xE0\xE9\xED\xE8\xEA "), Outcome::Damaged, 29, "«Чайник »"},
        {"the status for the job", withLine(31, "\xD1\xE8\xF1\xE0\xE4\xEC\xE8\xED"), Outcome::Damaged, 31,
         "«Сисадмин»"},
        {"a mood in lower case", withLine(27, "\xEF\xEB\xEE\xF5\xEE\xE5"), Outcome::Damaged, 27, "«плохое»"},
        {"a hacker rank off the ladder", withLine(34, "Elite"), Outcome::Damaged, 34, "«Elite»"},
        {"a disk the shop never sold", withLine(37, "1.2Gb"), Outcome::Damaged, 37, "«1.2Gb»"},
        {"a model of another part", withLine(36, "SB 16"), Outcome::Damaged, 36, "«SB 16»"},
        {"an empty modem", withLine(38, ""), Outcome::Damaged, 38, "«»"},
        {"a system never installed", withLine(41, "Windows 2000"), Outcome::Damaged, 41, "«Windows 2000»"},
        {"a tool never installed", withLine(43, "Delphi"), Outcome::Damaged, 43, "«Delphi»"},
        {"a board status off the ladder", withLine(47, "High"), Outcome::Damaged, 47, "«High»"},
        {"an antivirus of day 31", withLine(42, "31.1.1998"), Outcome::Damaged, 42, "«31.1.1998»"},
        {"an antivirus of month 13", withLine(42, "3.13.1998"), Outcome::Damaged, 42, "«3.13.1998»"},
        {"an antivirus of no date", withLine(42, "Dr.Web"), Outcome::Damaged, 42, "«Dr.Web»"},
        {"an antivirus of a year beyond 32 bits", withLine(42, "3.2.19111111111111"), Outcome::Damaged, 42,
         "«3.2.19111111111111»"},
        {"an antivirus of year -0", withLine(42, "3.2.-0"), Outcome::Damaged, 42, "«3.2.-0»"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SaveDecoding d = decodeSave(c.bytes);
        EXPECT_EQ(d.outcome, c.outcome);
        if (c.outcome != Outcome::Damaged) continue;
        EXPECT_EQ(d.line, c.line);
        EXPECT_TRUE(d.reason.contains(QString::fromUtf8(c.reason))) << d.reason.toStdString();
        EXPECT_EQ(d.record, SaveRecord{}) << "a refused file gives nothing";
    }
    EXPECT_EQ(describeSaveLine(28), QStringLiteral("строка 28 (деньги)"));
}

TEST(SaveCodec, RefusesToWriteWhatItCouldNotReadBack)
{
    struct Case {
        QString SaveRecord::*field;
        QString value;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {&SaveRecord::PlayerName, QStringLiteral("Вася😀"), 3, "знака «😀» нет в кодировке Windows-1251"},
        {&SaveRecord::PlayerName, QStringLiteral("Ли 李"), 3, "знака «李» нет"},
        {&SaveRecord::BBS, QStringLiteral("две\nстроки"), 44, "служебный знак U+000a"},
    };
    for (const Case& c : cases) {
        SaveRecord r = knownRecord();
        r.*c.field = c.value;
        const SaveEncoding e = encodeSave(r);
        EXPECT_FALSE(e.ok);
        EXPECT_EQ(e.line, c.line);
        EXPECT_TRUE(e.reason.contains(QString::fromUtf8(c.reason))) << e.reason.toStdString();
        EXPECT_TRUE(e.bytes.isEmpty());
    }
    // A name that would make the file too large for the reader.
    SaveRecord big = knownRecord();
    big.PlayerName = QString(kMaxSaveBytes / 2, QLatin1Char('a'));
    const SaveEncoding e = encodeSave(big);
    EXPECT_FALSE(e.ok);
    EXPECT_EQ(e.line, 0);
}

}  // namespace
}  // namespace bp
