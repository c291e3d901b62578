// The golden run: a committed save is loaded, half a game year is played on a
// seeded generator by a player who follows a fixed daily routine, and the
// game is saved again and compared with a committed result. Any change to a
// rule of the game shows up here as a readable difference, line by line.
//
// A rule changed on purpose: rewrite the result and read what changed,
//     BITOPLAV_REGENERATE_FIXTURES=1 ctest -R GoldenRun    (in the build folder)
//     git diff tests/fixtures/golden_result.sav
// (the file is Windows-1251: `git diff --text` with `iconv -f cp1251` reads it).
#include "core/random.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/entertainment.h"
#include "screens/hardware_shop.h"
#include "screens/jobs.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "screens/software.h"
#include "screens/virus.h"
#include "testkit/save_fixture.h"
#include "testkit/test_game.h"
#include "widgets/panel.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace bp {
namespace {

// The game's own generator with a fixed seed; a reseed "from the clock" takes
// the virtual clock, so the run is the same on every machine and every day.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint32_t seed) : lcg_(seed) {}
    std::int32_t next(std::int32_t n) override { return lcg_.next(n); }
    void reseedFromClock() override
    {
        lcg_.setSeed(static_cast<std::uint32_t>(clock ? clock->now() : 0) * 2654435761u + 1u);
    }
    const VirtualPlatform* clock = nullptr;

private:
    LcgRandom lcg_;
};

constexpr int kHours = 24 * 30 * 6;

TEST(GoldenRun, HalfAYearOfARoutineFromAFixtureSave)
{
    SeededRandom seeded(1998);
    TestGame t;
    seeded.clock = &t.platform;
    setRandomSource(&seeded);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    // The player's routine on every screen.
    for (const char* name : {"Form2", "Form12", "Form13", "Form14", "Form18"})
        t.platform.onEveryModal(QString::fromLatin1(name), [](QDialog& d) { closeDialog(d); });
    t.platform.onEveryModal(QStringLiteral("Form8"), [](QDialog& d) { static_cast<TForm8&>(d).Button1->click(); });
    t.platform.onEveryModal(QStringLiteral("Form17"), [](QDialog& d) { static_cast<TForm17&>(d).Button1->click(); });
    t.platform.onEveryModal(QStringLiteral("Form15"), [&](QDialog& d) {
        for (int second = 0; second < 7 && d.isVisible(); ++second) t.advance(1000);
        if (d.isVisible()) closeDialog(d);
    });
    // In the shop: every part once, the memory first, as far as the money goes.
    t.platform.onEveryModal(QStringLiteral("Form3"), [](QDialog& d) {
        auto& shop = static_cast<TForm3&>(d);
        for (QPushButton* b : {shop.Button3, shop.Button4, shop.Button5, shop.Button6, shop.Button7, shop.Button2})
            b->click();
        shop.Button1->click();
    });
    // The best job open.
    t.platform.onEveryModal(QStringLiteral("Form6"), [](QDialog& d) {
        auto& jobs = static_cast<TForm6&>(d);
        for (QPushButton* b : {jobs.Button6, jobs.Button5, jobs.Button4, jobs.Button3, jobs.Button2})
            if (b->isEnabled()) {
                b->click();
                break;
            }
        jobs.Button1->click();
    });
    // The next system and the next tool, each waited for; a scan when there is an antivirus.
    t.platform.onEveryModal(QStringLiteral("Form4"), [&](QDialog& d) {
        auto& sw = static_cast<TForm4&>(d);
        for (QPushButton* b :
             {sw.Button1, sw.Button2, sw.Button3, sw.Button4, sw.Button5, sw.Button6, sw.Button7, sw.Button8}) {
            if (!b->isEnabled()) continue;
            b->click();
            t.advance(3000);
        }
        sw.Button11->click();
        t.advance(15000);
        sw.Button10->click();
        if (sw.Button9->isEnabled()) sw.Button9->click();
        if (sw.isVisible()) closeDialog(sw);
    });
    // The board: make one once there is a modem, call, take something, upload something, hang up.
    bool answerQueued = false;
    t.platform.onEveryModal(QStringLiteral("Form7"), [&](QDialog& d) {
        auto& bbs = static_cast<TForm7&>(d);
        if (t.state.BBS == kNone) bbs.Button1->click();
        if (!answerQueued) t.platform.answerMessageBox(MessageResult::Ok);
        answerQueued = true;
        const auto boxes = t.platform.messageBoxesShown.size();
        bbs.Button2->click();
        if (t.platform.messageBoxesShown.size() != boxes) answerQueued = false;
        if (!bbs.isVisible()) return;
        if (!bbs.Panel2->isHidden()) {
            t.advance(14000);
            for (QPushButton* b : {bbs.Button5, bbs.Button7, bbs.Button6}) {
                b->click();
                t.advance(8000);
            }
            bbs.Button4->click();
        }
        bbs.Button3->click();
    });
    t.platform.onEveryModal(QStringLiteral("Form9"), [&](QDialog& d) {
        auto& virus = static_cast<TForm9&>(d);
        (t.state.Anti_Virus != kNone ? virus.Button2 : virus.Button1)->click();
        for (int tick = 0; tick < 8 && virus.isVisible(); ++tick) t.advance(700);
    });
    t.platform.onEveryModal(QStringLiteral("Form5"), [&](QDialog& d) {
        auto& fun = static_cast<TForm5&>(d);
        fun.Button1->click();
        fun.Button4->click();
    });

    t.enterName(QStringLiteral("Кто-то"));
    t.platform.answerFileDialog(fixturePath(QStringLiteral("golden_start.sav")));
    t.form1.N3->trigger();
    ASSERT_EQ(t.state.PlayerName, QStringLiteral("Кузя")) << "the start fixture did not load";
    ASSERT_TRUE(t.platform.messageBoxesShown.isEmpty());

    TForm1& f = t.form1;
    // Game hours pass in the screens too (the player waits for a call, an installation).
    const Integer end = t.state.HoursPlayed + kHours;
    while (t.state.HoursPlayed < end && !f.isGameOver()) {
        switch (t.state.Hour) {
        case 9: f.Panel13Click(); break;
        case 11: f.Panel9Click(); break;
        case 14: f.Panel10Click(); break;
        case 17: f.Panel12Click(); break;
        case 20: f.Panel14Click(); break;
        default: break;
        }
        t.advanceHours(1);
        if (::testing::Test::HasFatalFailure()) return;
    }

    const QString result = dir.filePath(QStringLiteral("golden.sav"));
    t.platform.answerFileDialog(result);
    f.N2->trigger();
    QFile file(result);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString difference = compareWithFixture(QStringLiteral("golden_result.sav"), file.readAll());
    EXPECT_TRUE(difference.isEmpty()) << difference.toStdString();
}

}  // namespace
}  // namespace bp
