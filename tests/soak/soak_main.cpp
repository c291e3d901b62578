// The soak: the random player of the long play for as many steps as asked,
// one copy of the program after another, with every rule checked after every
// step. Not part of the test run; scripts/soak.sh builds and runs it.
//     bitoplav_soak STEPS SEED REPORT_FOLDER
// Prints a progress line while it runs, then what it met: every screen's
// showings and every clock dialog over the screen under it; the last line
// reads "steps N, game hours N, faults N". A fault is reported as the test
// failure it is, with the seed, the copy, the last steps and a save written
// just before the failing step (REPORT_FOLDER/fault-SEED-COPY.sav).

#include "platform/qt_translations.h"
#include "screens/main_window.h"
#include "testkit/invariants.h"
#include "testkit/random_player.h"
#include "testkit/test_game.h"
#include "widgets/look.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace bp {
namespace {

long long gSteps = 0;
std::uint32_t gSeed = 1;
QString gReports;
int gFaults = 0;

// Each copy plays at most this long; then the player starts a new game.
constexpr int kHoursPerCopy = 6000;
// Enough to tell a pattern; the run stops there.
constexpr int kMostFaults = 10;

const char* screenName(int form)
{
    static const char* const names[] = {"",
                                        "main window",
                                        "about",
                                        "hardware shop",
                                        "software",
                                        "entertainment",
                                        "jobs",
                                        "bulletin board",
                                        "monthly budget",
                                        "virus attack",
                                        "hacker hub",
                                        "break-in",
                                        "short note",
                                        "description",
                                        "game information",
                                        "offer search",
                                        "save and load",
                                        "promotion",
                                        "welcome"};
    return names[form];
}

TEST(Soak, AMillionStepsKeepTheRules)
{
    SCOPED_TRACE(QStringLiteral("seed %1").arg(gSeed).toStdString());
    LcgRandom game(gSeed), player(gSeed * 2654435761u);
    long long steps = 0, hours = 0, mainSteps = 0, savesAndLoads = 0, dialogs = 0;
    int copies = 0, gamesLost = 0;
    std::map<QString, long long> shown;
    std::map<std::pair<QString, QString>, long long> over;
    SaveShelf shelf;  // saves outlive the copy that wrote them: later copies load older games
    QElapsedTimer clock, progress;
    clock.start();
    progress.start();
    const auto progressLine = [&](const char* end) {
        std::fprintf(stderr, "\rsteps %lld, game hours %lld, dialogs %lld, faults %d%s", steps, hours, dialogs, gFaults,
                     end);
        std::fflush(stderr);
    };
    while (steps < gSteps && gFaults < kMostFaults) {
        SCOPED_TRACE(QStringLiteral("copy %1 of the program").arg(copies + 1).toStdString());
        const int failuresBefore =
            ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        {
            TestGame t;
            GameWatch watch(t);
            t.random.fallback = [&](std::int32_t n) { return game.next(n); };
            t.enterName(QStringLiteral("Игрок"));
            RandomPlayer monkey(t, player,
                                QDir(gReports).filePath(QStringLiteral("fault-%1-%2.sav").arg(gSeed).arg(copies + 1)),
                                &shelf);
            monkey.play(kHoursPerCopy, gSteps - steps);
            steps += monkey.steps;
            hours += t.state.HoursPlayed;
            dialogs += monkey.dialogs;
            savesAndLoads += monkey.savesAndLoads;
            mainSteps += monkey.mainSteps;
            gamesLost += t.form1.isGameOver() ? 1 : 0;
            for (const auto& [name, count] : watch.shown) shown[name] += count;
            for (const auto& [pair, count] : watch.over) over[pair] += count;
            ++copies;
        }
        if (::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count() > failuresBefore)
            ++gFaults;
        if (progress.elapsed() > 2000) {
            progressLine("");
            progress.restart();
        }
    }
    progressLine("\n");

    std::printf("\n%lld steps, %lld game hours in %d copies of the program (%d games lost), %.0f s\n", steps, hours,
                copies, gamesLost, static_cast<double>(clock.elapsed()) / 1000.0);
    std::printf("\nscreens met:\n");
    for (int form = 1; form <= 18; ++form) {
        const QString name = QStringLiteral("Form%1").arg(form);
        // The main window is met at every step on it; the save-and-load screen
        // has no window: it is met by every save or load command.
        const long long count = form == 1 ? mainSteps : form == 16 ? savesAndLoads : shown[name];
        std::printf("  %-7s %-17s %9lld\n", qPrintable(name), screenName(form), count);
    }
    std::printf("\nclock dialogs over the screen under them:\n");
    for (const char* dialog : {"Form17", "Form9", "Form8"}) {
        QStringList row;
        for (int form = 1; form <= 18; ++form) {
            const auto it = over.find({QString::fromLatin1(dialog), QStringLiteral("Form%1").arg(form)});
            if (it != over.end()) row << QStringLiteral("Form%1 %2").arg(form).arg(it->second);
        }
        std::printf("  %-6s over: %s\n", dialog, qPrintable(row.join(QStringLiteral(", "))));
    }
    std::printf("\nsteps %lld, game hours %lld, faults %d\n", steps, hours, gFaults);
}

}  // namespace
}  // namespace bp

int main(int argc, char** argv)
{
    // The offscreen platform's note on every window sized would bury the progress line.
    static const QtMessageHandler qtDefault = qInstallMessageHandler(nullptr);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains(QLatin1String("propagateSizeHints"))) qtDefault(type, context, message);
    });
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bp::installFontSubstitutions();
    bp::installQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s STEPS SEED [REPORT_FOLDER]\n", argv[0]);
        return 2;
    }
    bp::gSteps = std::atoll(argv[1]);
    bp::gSeed = static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10));
    bp::gReports = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QDir::currentPath();
    QDir().mkpath(bp::gReports);
    const int result = RUN_ALL_TESTS();
    return result != 0 || bp::gFaults != 0 ? 1 : 0;
}
