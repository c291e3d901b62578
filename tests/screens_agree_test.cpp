// What the game holds follows what is on the screen: the virus attack's flag
// is up exactly while an attack is there to answer (so the next one can
// come), and a search nobody sees opens no screen, whatever a load gave it.
#include "core/ladders.h"
#include "persistence/save_codec.h"
#include "screens/main_window.h"
#include "screens/offer_search.h"
#include "screens/save_load.h"
#include "screens/virus.h"
#include "testkit/test_game.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace bp {
namespace {

// A game under way with a computer; the clock's attack draw strikes when
// told, at the first draw with no attack on the screen.
struct World {
    TestGame t;
    GameState& s = t.state;
    TForm9& attack = *t.game.form9;
    QTemporaryDir dir;
    bool attackDue = false;
    std::map<std::int32_t, std::int32_t> answers;  // draws by their size; others answer n-1
    std::vector<Flag> flagWhileShown;              // VirusActive as each attack showed

    World()
    {
        t.advance(6000);  // the unseen search of start-up is over
        t.enterName();
        s.Computer = cpu::Pentium100;
        s.Memory = ram::Mb8;
        s.HDD = hdd::Gb2_1;
        s.Soft = 20;
        t.random.fallback = [this](std::int32_t n) {
            if (n == 150 && attackDue && !attack.isVisible()) {
                attackDue = false;
                return std::int32_t{50};
            }
            const auto answer = answers.find(n);
            return answer != answers.end() ? answer->second : n - 1;
        };
        // Unless a path says otherwise: "Оставить его", then the pause runs out.
        t.platform.onEveryModal(QStringLiteral("Form9"), [this](QDialog&) {
            flagWhileShown.push_back(s.VirusActive);
            attack.Button1->click();
            waitUntil([this] { return !attack.isVisible(); });
        });
    }

    bool waitUntil(const std::function<bool()>& done)
    {
        for (int step = 0; step < 600 && !done(); ++step) t.advance(100);
        return done();
    }
    long long attacksShown() const { return t.platform.modalsShown.count(QStringLiteral("Form9")); }

    // The game as it stands written to a file, with `edit` applied to the record.
    QString saveFile(const std::function<void(SaveRecord&)>& edit)
    {
        SaveRecord r = t.game.form16->gather();
        edit(r);
        const QString path = dir.filePath(QStringLiteral("game.sav"));
        QFile file(path);
        const QByteArray bytes = encodeSave(r).bytes;
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        return path;
    }
    void load(const QString& path)
    {
        t.platform.answerFileDialog(path);
        t.form1.N3->trigger();
    }
};

TEST(ScreensAgree, AnAttackIsFlaggedWhileItIsOnTheScreenAndTheNextOneComes)
{
    struct Path {
        const char* name;
        std::function<void(World&)> run;  // ends with no attack on the screen
    };
    const Path paths[] = {
        {"answered over the offer search, which then opens the shop over it",
         [](World& w) {
             w.answers[7] = 3;  // a search of three seconds: it ends while the attack counts down
             w.t.expectModal(QStringLiteral("Form3"), [&w](QDialog& shop) {
                 EXPECT_TRUE(w.attack.isVisible()) << "the shop opened over the attack";
                 EXPECT_TRUE(w.waitUntil([&w] { return !w.attack.isVisible(); })) << "the attack ends under the shop";
                 // The next attack, while the shop is still open.
                 w.attackDue = true;
                 const long long shown = w.attacksShown();
                 EXPECT_TRUE(w.waitUntil([&] { return w.attacksShown() > shown && !w.attack.isVisible(); }));
                 closeDialog(shop);
             });
             w.t.expectModal(QStringLiteral("Form15"), [&w](QDialog& search) {
                 w.attackDue = true;
                 w.waitUntil([&search] { return !search.isVisible(); });
             });
             w.t.form1.Panel9Click();
         }},
        {"the next draw comes the instant it has ended",
         [](World& w) {
             w.t.expectModal(QStringLiteral("Form9"), [&w](QDialog&) {
                 w.flagWhileShown.push_back(w.s.VirusActive);
                 w.attack.Button1->click();
                 // One stretch of time: the attack ends inside it, and the
                 // clock's next draw comes before its showing has returned.
                 w.attackDue = true;
                 w.t.advance(5000);
             });
             w.attackDue = true;
             w.t.advanceHours(2);
             EXPECT_EQ(w.attacksShown(), 2);
         }},
        {"a save written while an attack was on, loaded",
         [](World& w) { w.load(w.saveFile([](SaveRecord& r) { r.VirusActive = 1; })); }},
        {"a save written while an attack ended unseen, loaded",
         [](World& w) {
             w.load(w.saveFile([](SaveRecord& r) {
                 r.VirusActive = 1;
                 r.VirusLeft = 1;
             }));
         }},
        {"closed before an answer: none comes until a game is loaded",
         [](World& w) {
             w.t.expectModal(QStringLiteral("Form9"), [](QDialog& d) {
                 QCloseEvent close;  // Alt+F4
                 QApplication::sendEvent(&d, &close);
             });
             w.attackDue = true;
             w.t.advanceHours(2);
             w.attackDue = true;
             w.t.advanceHours(20);
             EXPECT_EQ(w.attacksShown(), 1);
             EXPECT_EQ(w.s.VirusActive, 1);
             w.load(w.saveFile([](SaveRecord&) {}));
         }},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.name);
        World w;
        p.run(w);
        EXPECT_FALSE(w.attack.isVisible());
        EXPECT_EQ(w.s.VirusActive, 0);
        const long long shown = w.attacksShown();
        w.attackDue = true;
        w.t.advanceHours(3);
        EXPECT_EQ(w.attacksShown(), shown + 1) << "the next attack comes";
        EXPECT_EQ(w.s.VirusActive, 0);
        for (const Flag flag : w.flagWhileShown) EXPECT_EQ(flag, 1);
    }
}

// The search the creation runs unseen goes on when it finds nothing; a load
// gives it the counters of a search the player cancelled. A few seconds on
// it comes to its end: it opens neither the shop nor the jobs.
TEST(ScreensAgree, ASearchNobodySeesOpensNothing)
{
    for (const Integer target : {1, 2}) {
        SCOPED_TRACE(target);
        TestGame t;
        int outcomes = 0;
        // The start-up search finds nothing; every later search finds something.
        t.random.fallback = [&](std::int32_t n) { return n == 4 ? (outcomes++ == 0 ? 1 : 0) : n - 1; };
        t.advance(6000);
        ASSERT_TRUE(t.game.form15->Timer1->Enabled());
        t.enterName();
        SaveRecord r = t.game.form16->gather();
        r.SearchTarget = target;
        r.SearchTicks = 1;
        r.SearchDuration = 4;
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cancelled.sav"));
        QFile file(path);
        const QByteArray bytes = encodeSave(r).bytes;
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        file.close();
        t.platform.answerFileDialog(path);
        t.form1.N3->trigger();
        ASSERT_EQ(t.game.form15->SearchDuration, 4);
        t.advance(10'000);
        EXPECT_EQ(outcomes, 2) << "the unseen search came to its end";
        EXPECT_FALSE(t.platform.modalsShown.contains(QStringLiteral("Form3")));
        EXPECT_FALSE(t.platform.modalsShown.contains(QStringLiteral("Form6")));
        EXPECT_EQ(t.state.SearchTarget, target) << "nothing of the game changes unseen";
    }
}

}  // namespace
}  // namespace bp
