// Saves on disk against other programs: two copies of the game saving to one
// file at once, a copy killed in the middle of a save, a copy whose program
// file has gone. Each with real processes (tests/processes/helper.cpp).
#include "persistence/save_file.h"
#include "testkit/save_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <sys/file.h>

namespace bp {
namespace {

const QString kHelper = QStringLiteral(BITOPLAV_TEST_HELPER);

}  // namespace

void PrintTo(TemporaryFile way, std::ostream* out)
{
    *out << (way == TemporaryFile::Named ? "a named temporary file" : "an unnamed file where possible");
}

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Everything in a folder, hidden files too.
QStringList everything(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Two saves of different lengths (the name line differs): a file holding a
// mix, or another program's size, cannot pass for either.
struct TwoSaves {
    QByteArray first = readFixture(QStringLiteral("known_game.sav"));
    QByteArray second = QByteArray(first).replace("\r\nMy_BBS\r\n", "\r\nMy_BBS_with_a_longer_name\r\n");
};

class SaveFile : public ::testing::TestWithParam<TemporaryFile> {
protected:
    QTemporaryDir dir;
    TwoSaves saves;
    QString target = dir.filePath(QStringLiteral("game.sav"));

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_FALSE(saves.first.isEmpty());
        ASSERT_NE(saves.first.size(), saves.second.size());
    }

    QString source(const QByteArray& bytes, const QString& name)
    {
        const QString path = dir.filePath(QStringLiteral("sources/") + name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    void startSaving(QProcess& p, const QString& from, int count)
    {
        QStringList args{QStringLiteral("save"), target, QString::number(count), from};
        if (GetParam() == TemporaryFile::Named) args << QStringLiteral("named");
        p.start(kHelper, args);
        ASSERT_TRUE(p.waitForStarted(10'000)) << p.errorString().toStdString();
    }

    void saveHere(const QByteArray& bytes)
    {
        QString error;
        ASSERT_TRUE(writeSaveFile(target, bytes, error, GetParam())) << error.toStdString();
    }
};

// Neither copy is told its save failed (each checks what it wrote itself, not
// what the file holds a moment later), and a reader never finds a mix.
TEST_P(SaveFile, TwoProgramsSavingToOneFileEachSucceedAndLeaveAWholeSave)
{
    constexpr int kSaves = 1500;
    saveHere(saves.first);
    const QString fromFirst = source(saves.first, QStringLiteral("first"));
    const QString fromSecond = source(saves.second, QStringLiteral("second"));
    QProcess a, b;
    startSaving(a, fromFirst, kSaves);
    startSaving(b, fromSecond, kSaves);
    int reads = 0, ofFirst = 0, ofSecond = 0;
    QElapsedTimer clock;
    clock.start();
    while ((a.state() != QProcess::NotRunning || b.state() != QProcess::NotRunning) && clock.elapsed() < 120'000) {
        QByteArray seen;
        QString error;
        ASSERT_TRUE(readSaveFile(target, seen, error)) << error.toStdString();
        ++reads;
        ofFirst += seen == saves.first;
        ofSecond += seen == saves.second;
        ASSERT_TRUE(seen == saves.first || seen == saves.second) << "read " << reads << ": " << seen.size() << " bytes";
        a.waitForFinished(0);
        b.waitForFinished(0);
    }
    for (QProcess* p : {&a, &b}) {
        ASSERT_EQ(p->state(), QProcess::NotRunning);
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().left(2000).toStdString();
        EXPECT_TRUE(p->readAllStandardOutput().endsWith("\n0 failed\n"));
    }
    EXPECT_GT(ofFirst, 0);
    EXPECT_GT(ofSecond, 0) << "the two programs saved at the same time";
    const QByteArray last = readAll(target);
    EXPECT_TRUE(last == saves.first || last == saves.second);
    EXPECT_EQ(everything(dir.path()), (QStringList{QStringLiteral("game.sav"), QStringLiteral("sources")}));
    std::printf("%d reads between the saves: %d of the first program's save, %d of the second's\n", reads, ofFirst,
                ofSecond);
}

// Killed at any moment, a saving program leaves the old save or the new one,
// whole, and at most one temporary file, which the next save removes.
TEST_P(SaveFile, AProgramKilledWhileSavingLeavesAWholeSaveAndNothingTheNextSaveKeeps)
{
    constexpr int kKills = 150;
    const QString fromSecond = source(saves.second, QStringLiteral("second"));
    int leftovers = 0, saved = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        saveHere(saves.first);  // the next save: it leaves the folder clean
        ASSERT_EQ(everything(dir.path()), (QStringList{QStringLiteral("game.sav"), QStringLiteral("sources")}));
        QProcess p;
        startSaving(p, fromSecond, 0);
        ASSERT_TRUE(p.waitForReadyRead(10'000));
        // Anywhere within the first few saves.
        QThread::usleep(QRandomGenerator::global()->bounded(20'000));
        p.kill();
        ASSERT_TRUE(p.waitForFinished(10'000));
        ASSERT_EQ(p.exitStatus(), QProcess::CrashExit);
        const QByteArray now = readAll(target);
        ASSERT_TRUE(now == saves.first || now == saves.second) << now.size() << " bytes";
        saved += now == saves.second;
        const QStringList left = everything(dir.path());
        ASSERT_LE(left.size(), 3) << left.join(' ').toStdString();
        leftovers += left.size() == 3;
    }
    saveHere(saves.first);
    EXPECT_EQ(everything(dir.path()), (QStringList{QStringLiteral("game.sav"), QStringLiteral("sources")}));
    EXPECT_GT(saved, 0) << "no kill came after a save";
    EXPECT_LT(saved, kKills) << "no kill came before the first save";
    // A named temporary file is there for most of a save: some kills must find one.
    if (GetParam() == TemporaryFile::Named) {
        EXPECT_GT(leftovers, 0) << "no kill came in the middle of a save";
    }
    std::printf("%d kills: %d after a finished save, %d left a temporary file\n", kKills, saved, leftovers);
}

INSTANTIATE_TEST_SUITE_P(BothWays, SaveFile,
                         ::testing::Values(TemporaryFile::UnnamedWherePossible, TemporaryFile::Named),
                         [](const ::testing::TestParamInfo<TemporaryFile>& way) {
                             return way.param == TemporaryFile::Named ? "Named" : "Unnamed";
                         });

// A save to a folder that a killed program of another file shares: its own
// leftovers go, another file's and files that only look alike stay.
TEST(SaveFileLeftovers, OnlyTheSameFilesUnlockedTemporaryFilesGo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto make = [&](const QString& name) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("part of a save");
    };
    make(QStringLiteral(".game.sav.Ab3dE9xYz012"));   // a killed save's
    make(QStringLiteral(".other.sav.Ab3dE9xYz012"));  // another file's
    make(QStringLiteral(".game.sav.short"));          // not ours
    make(QStringLiteral("game.sav.Ab3dE9"));          // not ours either
    // A live writer's: locked.
    make(QStringLiteral(".game.sav.LiveWriter01"));
    QFile live(dir.filePath(QStringLiteral(".game.sav.LiveWriter01")));
    ASSERT_TRUE(live.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(live.handle(), LOCK_EX), 0);

    QString error;
    ASSERT_TRUE(writeSaveFile(dir.filePath(QStringLiteral("game.sav")), "save", error)) << error.toStdString();
    QStringList expected{QStringLiteral(".game.sav.LiveWriter01"), QStringLiteral(".game.sav.short"),
                         QStringLiteral(".other.sav.Ab3dE9xYz012"), QStringLiteral("game.sav"),
                         QStringLiteral("game.sav.Ab3dE9")};
    EXPECT_EQ(everything(dir.path()), expected);
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("game.sav"))), "save");
}

// The longest name a folder takes still saves: its temporary file's name is shortened to fit.
TEST(SaveFileLeftovers, TheLongestNameSaves)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString longest = dir.filePath(QString(251, QLatin1Char('n')) + QStringLiteral(".sav"));
    for (TemporaryFile way : {TemporaryFile::UnnamedWherePossible, TemporaryFile::Named}) {
        QString error;
        EXPECT_TRUE(writeSaveFile(longest, "save", error, way)) << error.toStdString();
        EXPECT_EQ(readAll(longest), "save");
    }
    EXPECT_EQ(everything(dir.path()).size(), 1);
}

// A game whose program file has gone (updated or removed under it) cannot
// start a fresh copy, and says why in one reason, not a second sentence of failure.
TEST(FreshCopy, AProgramGoneFromTheDiskIsTheReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("bitoplav"));
    ASSERT_TRUE(QFile::copy(kHelper, copy));
    QProcess p;
    p.start(copy, {QStringLiteral("fresh-copy")});
    ASSERT_TRUE(p.waitForFinished(30'000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
              QStringLiteral("файла программы %1 больше нет").arg(copy));
}

}  // namespace
}  // namespace bp
