/*
 * Checks a running game against its rules and reports each breach as a non-fatal gtest failure, so
 * play goes on and later checks still run. The free functions compare the live state with labels,
 * timers and dialogs at a moment the caller picks. GameWatch works from inside the steps instead:
 * it replaces timer handlers and filters window events, keeping in beforeClose_ the last record
 * gathered before a clock dialog may close. When that dialog hides, settleCheck adjusts the record
 * by what the dialog may change and compares it with the game as it stands. The screens must exist
 * before a watch is built.
 */
#include "testkit/invariants.h"

#include "core/arith.h"
#include "core/hacker.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/entertainment.h"
#include "screens/game_info.h"
#include "screens/hacker_hub.h"
#include "screens/jobs.h"
#include "screens/main_window.h"
#include "screens/offer_search.h"
#include "screens/promotion.h"
#include "screens/save_load.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "screens/virus.h"
#include "testkit/save_fixture.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/panel.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QPushButton>
#include <QStringList>
#include <gtest/gtest.h>

namespace bp {

namespace {

// One row of the table of screen timers. The pointers are borrowed from the game's screens, so a
// row is good only while those screens live.
struct ScreenTimer {
    QDialog* screen;
    const char* name;
    Timer* timer;
    bool runsClosed;  // runs for the whole game, or ends by itself unseen
};

// Builds the table afresh on each call, for both the rule check and GameWatch. It dereferences
// every form it lists without a null check, so all of them must have been created. A screen timer
// left out of the table is neither checked after closing nor wrapped by the watch.
std::vector<ScreenTimer> screenTimers(const Game& g)
{
    return {
        {g.form4, "Timer1", g.form4->Timer1.get(), false},   {g.form4, "Timer2", g.form4->Timer2.get(), true},
        {g.form5, "Timer1", g.form5->Timer1.get(), false},   {g.form5, "Timer2", g.form5->Timer2.get(), false},
        {g.form6, "Timer1", g.form6->Timer1.get(), true},    {g.form7, "Timer1", g.form7->Timer1.get(), false},
        {g.form7, "Timer2", g.form7->Timer2.get(), false},   {g.form9, "Timer1", g.form9->Timer1.get(), true},
        {g.form10, "Timer1", g.form10->Timer1.get(), false}, {g.form10, "Timer2", g.form10->Timer2.get(), false},
        {g.form11, "Timer1", g.form11->Timer1.get(), false}, {g.form11, "Timer2", g.form11->Timer2.get(), false},
        {g.form14, "Timer1", g.form14->Timer1.get(), true},  {g.form15, "Timer1", g.form15->Timer1.get(), false},
    };
}

}  // namespace

void expectRuleInvariants(const TestGame& t)
{
    const GameState& s = t.state;
    EXPECT_GE(s.Hour, 0);
    EXPECT_LE(s.Hour, 23);
    // Every month has 30 days in this calendar, so day 31 fails whatever the month.
    EXPECT_GE(s.Day, 1);
    EXPECT_LE(s.Day, 30);
    EXPECT_GE(s.Month, 1);
    EXPECT_LE(s.Month, 12);
    EXPECT_TRUE(QStringList({mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful}).contains(s.Emoc))
        << s.Emoc.toStdString();
    EXPECT_TRUE(QStringList({status::Newbie, status::User, status::Programmer, status::Sysadmin, status::Hacker,
                             status::FbiAgent})
                    .contains(s.Status));
    EXPECT_LE(s.MessageShown, 1);
    EXPECT_LE(s.VirusActive, 1);
    const TForm1& f = t.form1;
    // The label is compared with the output of the formatter rather than with a number, so a stale
    // amount and a wrong format both fail.
    EXPECT_EQ(f.Lab_Money->Caption(), moneyText(s.Money));
    EXPECT_EQ(f.Lab_Soft->Caption(), softText(s.Soft));
    // An installation and a scan never run together.
    EXPECT_FALSE(t.game.form4->Timer1->Enabled() && t.game.form4->Timer2->Enabled());
    if (f.isGameOver()) {
        EXPECT_FALSE(f.Timer1->Enabled());
        EXPECT_FALSE(f.N2->isEnabled());
    }
    // The bulletin board: its button tells whether there is a board, the
    // figures only grow, and nothing of a call goes on once it has been left.
    const TForm7& bbs = *t.game.form7;
    EXPECT_EQ(f.Lab_BBS->Caption(), s.BBS);
    // With no board (BBS equal to kNone) the button must offer to create one; with any other name
    // it must offer to demolish it.
    EXPECT_EQ(bbs.Button1->text(), s.BBS == kNone ? QStringLiteral("Создать свою") : QStringLiteral("Снести BBS"));
    EXPECT_GE(s.Uploaded, 0);
    EXPECT_GE(s.Downloaded, 0);
    EXPECT_TRUE(QStringList({board::Low, board::Average, board::High}).contains(s.BBSStatus));
    // The hacker hub, once left: the rank it last built follows the points.
    if (const TForm10* hub = t.game.form10; hub && !hub->isVisible()) {
        EXPECT_EQ(s.HackStatus, hackStatusFor(s.HackBonus));
    }
    // Nothing a screen was doing goes on once it has been closed (a search
    // hidden under the shop it opened is still open).
    for (const ScreenTimer& st : screenTimers(t.game)) {
        // Visibility alone can't tell a closed screen from one hidden under its successor. A
        // dialog whose modal loop still runs therefore counts as open and is skipped, as is any
        // timer allowed to run closed.
        if (st.runsClosed || !st.timer->Enabled() || st.screen->isVisible() || t.platform.isModalRunning(*st.screen))
            continue;
        // The search the creation runs unseen may go on until the first real one.
        if (st.screen == t.game.form15 && !t.platform.modalsShown.contains(QStringLiteral("Form15"))) continue;
        ADD_FAILURE() << st.screen->objectName().toStdString() << "." << st.name
                      << " still runs after its screen was closed";
    }
}

void expectScreensAgree(const TestGame& t, bool attackAbandoned)
{
    const Game& g = t.game;
    const GameState& s = t.state;
    // Every dialog open is on show, but for a search hidden under the shop or
    // the jobs it opened.
    const std::vector<QDialog*> stack = t.platform.modalStack();
    // Entry i + 1 is the dialog opened over entry i. A search directly below the shop or the jobs
    // may be hidden; a hidden search on top of the stack, or below anything else, fails.
    for (std::size_t i = 0; i < stack.size(); ++i) {
        const bool searchUnderItsTarget =
            stack[i] == g.screen(Form::OfferSearch) && i + 1 < stack.size() &&
            (stack[i + 1] == g.screen(Form::HardwareShop) || stack[i + 1] == g.screen(Form::Jobs));
        EXPECT_TRUE(stack[i]->isVisible() || searchUnderItsTarget)
            << stack[i]->objectName().toStdString() << " is on the modal stack but not on the screen";
    }
    // The opposite direction to the loop above: a dialog that is visible must also be open as a
    // modal. Together they catch a screen forgotten by either side. Forms without a screen give
    // null and are passed over.
    for (int form = 2; form <= 18; ++form) {
        const QDialog* d = g.screen(form);
        if (d && d->isVisible()) {
            EXPECT_TRUE(t.platform.isModalOpen(*d)) << d->objectName().toStdString() << " is on show but not open";
        }
    }

    const TForm9& attack = *g.form9;
    // The two signs that a hidden attack is about to end by itself: its count has come down to 1,
    // or its label already announces the virus destroyed. Until its timer finishes, VirusActive
    // may rightly still be 1.
    const bool endingUnseen =
        attack.VirusLeft == 1 || attack.Label2->Caption() == QStringLiteral("обнаружен и уничтожен !");
    if (attack.isVisible()) {
        EXPECT_EQ(s.VirusActive, 1) << "an attack on the screen is not flagged";
    } else if (s.VirusActive == 1) {
        EXPECT_TRUE(endingUnseen || attackAbandoned) << "VirusActive with no attack on the screen";
    }

    const TForm10& hub = *g.form10;
    if (hub.isVisible() && !hub.Panel4->isHidden()) {
        // A visible Panel4 means an offer is on the table, and the number held must then lie in 1
        // to 6.
        EXPECT_GE(g.hacker.ExchangeOffer, 1) << "the exchange shows an offer it does not hold";
        EXPECT_LE(g.hacker.ExchangeOffer, 6);
    }

    const TForm17& promotion = *g.form17;
    if (promotion.isVisible()) {
        // The dialog has two faces, chosen by the status already reached. Button2 tells them
        // apart: it must be shown on the final screen and hidden on an ordinary promotion, where
        // Label4 names the new status.
        if (s.Status == status::FbiAgent) {
            EXPECT_EQ(promotion.Caption(), QStringLiteral("Вы прошли игру !"));
            EXPECT_FALSE(promotion.Button2->isHidden());
        } else {
            EXPECT_EQ(promotion.Caption(), QStringLiteral("Повышение статуса"));
            EXPECT_EQ(promotion.secondLine(), QStringLiteral("Вас повысили в статусе"));
            EXPECT_FALSE(promotion.Label4->isHidden());
            EXPECT_EQ(promotion.Label4->Caption(), s.Status);
            EXPECT_TRUE(promotion.Button2->isHidden());
        }
    }
}

// Valid only straight after a clock tick. The random player calls it when the clock was running
// both before and after it let a second pass, since otherwise the labels may rightly lag behind
// the state.
void expectClockLabels(const TestGame& t)
{
    const GameState& s = t.state;
    EXPECT_EQ(t.form1.Panel7->Caption(), hourText(s.Hour));
    EXPECT_EQ(t.form1.Label8->Caption(), dateText(s.Day, s.Month, s.Year));
    EXPECT_EQ(t.form1.Lab_Emoc->Caption(), s.Emoc);
}

void expectLabelsMatchState(const TestGame& t)
{
    const GameState& s = t.state;
    const TForm1& f = t.form1;
    EXPECT_EQ(f.Lab_Status->Caption(), s.Status);
    // Fields shown word for word. They are held by pointer so that one loop can compare them all;
    // the system and the language go through a short form and are checked separately below.
    const std::pair<const Label*, const QString*> plain[] = {
        {f.Lab_Computer, &s.Computer}, {f.Lab_Memory, &s.Memory},         {f.Lab_HDD, &s.HDD},
        {f.Lab_Modem, &s.Modem},       {f.Lab_CD_ROM, &s.CD_ROM},         {f.Lab_SB, &s.SB},
        {f.Lab_BBS, &s.BBS},           {f.Lab_Anti_Virus, &s.Anti_Virus},
    };
    for (const auto& [label, value] : plain) EXPECT_EQ(label->Caption(), *value) << label->objectName().toStdString();
    EXPECT_EQ(f.Lab_Systema->Caption(), systemaShort(s.Systema));
    EXPECT_EQ(f.Lab_Language->Caption(), languageShort(s.Language));
    // Only the beginning is compared, because the label may carry more text after the job's name.
    EXPECT_TRUE(f.Lab_Work->Caption().startsWith(s.Work)) << f.Lab_Work->Caption().toStdString();
}

void expectClockRule(const TestGame& t)
{
    const TForm1& f = t.form1;
    // An open virus attack is not among the reasons to stop, so the clock must keep running under
    // it. The comparison below works both ways: a clock that runs when it should stand fails just
    // like one that stands without a reason.
    const bool stopped = f.isGameOver() || (t.game.form17 && t.platform.isModalOpen(*t.game.screen(17))) ||
                         (t.game.form8 && t.platform.isModalOpen(*t.game.screen(8))) || !f.Panel17->isHidden();
    EXPECT_EQ(f.Timer1->Enabled(), !stopped)
        << "game over " << f.isGameOver() << ", exit asked " << !f.Panel17->isHidden();
}

void expectHackerProgramsUnbroken(const TestGame& t)
{
    const HackerState& h = t.game.hacker;
    const int owned = h.ownedCount();
    // With a count of 3, positions 1 to 3 must give 1 and all later ones 0, so a gap in the run
    // shows up as a failure at the missing position.
    for (int position = 1; position <= kProgramCount; ++position)
        EXPECT_EQ(h.owns(position), position <= owned ? 1 : 0) << "program " << position;
}

void expectSaveAndLoadBack(TestGame& t, const QString& path)
{
    TForm1& f = t.form1;
    // The answer has to be set before the menu command is triggered, because the command asks for
    // the file while it runs. The same holds for the load below.
    t.platform.answerFileDialog(path);
    f.N2->trigger();
    // Gathered after the save and before the load, so anything the save command itself changes is
    // already part of the expected record.
    SaveRecord expected = t.game.form16->gather();
    t.platform.answerFileDialog(path);
    f.N3->trigger();
    // What a load sets for itself: the mood timer starts again and the message counts as shown at
    // the current hour. A game saved at hour 250 must come back with MessageTime 250, whatever it
    // was before.
    expected.EmocTimer = 0;
    expected.MessageShown = 1;
    expected.MessageTime = expected.HoursPlayed;
    // A loaded game has no attack on the screen (an attack still ending unseen ends with the load).
    expected.VirusActive = 0;
    expected.VirusLeft = 0;
    EXPECT_EQ(t.game.form16->gather(), expected);
}

namespace {

QString recordDifferences(const SaveRecord& expected, const SaveRecord& actual)
{
    // The comparison works on encoded bytes, so both records must be encodable; if either is not,
    // a plain remark takes the place of the list.
    const SaveEncoding a = encodeSave(expected), b = encodeSave(actual);
    if (!a.ok || !b.ok) return QStringLiteral("  (one of them cannot be written as a save)\n");
    return saveDifferences(a.bytes, b.bytes);
}

// The amount a budget line shows: "... - 250$".
Integer shownAmount(const Label& line)
{
    // "... - 250$" loses its last character and becomes "... - 250"; the part after the last space
    // is "250", which gives 250. Text that is not a number there gives 0.
    QString text = line.Caption();
    text.chop(1);
    return text.section(QLatin1Char(' '), -1).toInt();
}

}  // namespace

// Wraps the timers, then installs the event filters, then listens to the buttons of the three
// clock dialogs. The clock's own timer is wrapped with a null screen, which exempts it from the
// hidden-screen checks but still refreshes beforeClose_.
GameWatch::GameWatch(TestGame& t) : t_(t)
{
    Game& g = t.game;
    for (const ScreenTimer& st : screenTimers(g)) wrap(st.timer, st.screen, st.name);
    // The clock too: a tick may come just before a clock dialog closes.
    wrap(g.form1->Timer1.get(), nullptr, "Timer1");
    g.form1->installEventFilter(this);
    for (int form = 2; form <= 18; ++form)
        if (QDialog* d = g.screen(form)) d->installEventFilter(this);
    // A press that may close a clock dialog: the state just before it.
    for (QDialog* d : std::initializer_list<QDialog*>{g.form8, g.form9, g.form17})
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::pressed, this, [this] { beforeClose_ = t_.game.form16->gather(); });
}

// The wrapped handlers capture this watch, so the originals must go back before it disappears. For
// the same reason the game has to outlive the watch.
GameWatch::~GameWatch()
{
    for (auto& [timer, handler] : originals_) timer->OnTimer = std::move(handler);
}

bool GameWatch::clockDialogOpen() const
{
    const Game& g = t_.game;
    return g.form8->isVisible() || g.form9->isVisible() || g.form17->isVisible();
}

void GameWatch::wrap(Timer* timer, QDialog* screen, const char* name)
{
    // The original handler is copied twice: one copy for the destructor to restore, one for the
    // wrapper to call. The wrapper must hold its own copy, since calling timer->OnTimer from
    // inside would call the wrapper again.
    originals_.emplace_back(timer, timer->OnTimer);
    std::function<void()> inner = timer->OnTimer;
    timer->OnTimer = [this, screen, name, inner] {
        // Taken before the handler runs, because the tick may itself close the dialog, and
        // settleCheck then needs the state from before the tick.
        if (clockDialogOpen()) beforeClose_ = t_.game.form16->gather();
        // Once the main window closes the program is over, whatever virtual
        // time the test lets pass afterwards.
        if (!screen || screen->isVisible() || programClosing_) {
            // A tick can open a dialog and let further ticks run inside it, so the previous value
            // is put back afterwards. The search's visibility is read before its handler runs,
            // because it may hide itself before the shop or the jobs appear.
            const bool outer = searchOnScreenOpens_;
            if (screen == t_.game.form15) searchOnScreenOpens_ = screen->isVisible();
            inner();
            searchOnScreenOpens_ = outer;
            return;
        }
        const qsizetype shownBefore = t_.platform.modalsShown.size();
        // What may change unseen: the virus attack's flag as it ends itself,
        // a scan's finds; the screens' own counts are not the game.
        Game& g = t_.game;
        // Full copies from before the tick. The permitted changes are then carried over into them,
        // and whatever still differs is a fault.
        const GameState state = g.state;
        const HackerState hacker = g.hacker;
        inner();
        if (t_.platform.modalsShown.size() != shownBefore)
            ADD_FAILURE() << screen->objectName().toStdString() << "." << name << " opened "
                          << t_.platform.modalsShown.mid(shownBefore).join(QLatin1Char(' ')).toStdString()
                          << " while its screen was hidden";
        GameState expected = state;
        HackerState expectedHacker = hacker;
        expectedHacker.BoardTicks = g.hacker.BoardTicks;  // counted, never used, not saved
        // Only the clearing of the flag is forgiven; a hidden attack that sets it still fails.
        if (screen == g.form9 && g.state.VirusActive == 0) expected.VirusActive = 0;
        if (screen == g.form4) {
            expected.Bonus = g.state.Bonus;
            expected.VirusOdds = g.state.VirusOdds;
        }
        if (expected == g.state && expectedHacker == g.hacker) return;
        // Once per timer: a fault like this repeats at every tick.
        if (!hiddenFaults_.insert(screen->objectName() + QLatin1Char('.') + QLatin1String(name)).second) return;
        // Both as saves, to name what changed.
        const GameState now = g.state;
        const HackerState hackerNow = g.hacker;
        // gather() reads the live game, so the expected state is put in for a moment to turn it
        // into a record. The real state must be back before the second gather() and before the
        // game goes on.
        g.state = expected;
        g.hacker = expectedHacker;
        const SaveRecord before = g.form16->gather();
        g.state = now;
        g.hacker = hackerNow;
        ADD_FAILURE() << screen->objectName().toStdString() << "." << name
                      << " changed the game while its screen was hidden:\n"
                      << recordDifferences(sealed(before), sealed(g.form16->gather())).toStdString();
    };
}

// Searches from the most recently shown dialog backwards, skipping the given one and any that are
// hidden. With none left, the main window is what lies underneath.
QString GameWatch::screenUnder(const QDialog& dialog) const
{
    for (auto it = shownOrder_.rbegin(); it != shownOrder_.rend(); ++it)
        if (*it != &dialog && (*it)->isVisible()) return (*it)->objectName();
    return QStringLiteral("Form1");
}

// Observes only: it returns false on every path, so each event still reaches its window. Qt calls
// the filter before the window handles the event, which lets the Close case record the state
// before any closing code runs.
bool GameWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The main window takes the dialogs still open with it: no dialog's own close.
    if (watched == t_.game.form1) {
        if (event->type() == QEvent::Close) programClosing_ = true;
        return false;
    }
    auto* d = qobject_cast<QDialog*>(watched);
    if (!d || programClosing_) return false;
    const Game& g = t_.game;
    const bool clockDialog = d == g.form8 || d == g.form9 || d == g.form17;
    switch (event->type()) {
    case QEvent::Show:
        if ((d == g.screen(Form::HardwareShop) || d == g.screen(Form::Jobs)) && !searchOnScreenOpens_)
            ADD_FAILURE() << d->objectName().toStdString() << " opened, but not by a search on the screen";
        ++shown[d->objectName()];
        if (clockDialog) {
            ++over[{d->objectName(), screenUnder(*d)}];
            beforeClose_ = g.form16->gather();
        }
        // Removing the dialog first keeps it in the list once, and moves it to the end if it is
        // shown again.
        std::erase(shownOrder_, d);
        shownOrder_.push_back(d);
        break;
    case QEvent::Close:
        if (clockDialog) beforeClose_ = g.form16->gather();
        break;
    case QEvent::Hide:
        // Hide is where the result is judged, since it comes however the dialog was closed: by a
        // button, by a timer or by the window system.
        std::erase(shownOrder_, d);
        if (clockDialog) settleCheck(*d);
        break;
    default: break;
    }
    return false;
}

// Builds the record expected after the closing from beforeClose_, changing only the fields this
// dialog may settle. A promotion matches neither branch, so there nothing at all may change.
void GameWatch::settleCheck(QDialog& dialog)
{
    const Game& g = t_.game;
    const SaveRecord now = g.form16->gather();
    // The check values follow the money and points; the writer seals them anew.
    SaveRecord expected = beforeClose_;
    QString settles = QStringLiteral("nothing");
    if (&dialog == g.form8) {
        // The payment is the first amount shown less the second. With 250$ and 100$ it is 150, so
        // 1000 in hand must become exactly 850.
        const Integer payment = sub32(shownAmount(*g.form8->Label4), shownAmount(*g.form8->Label5));
        expected.Money = sub32(beforeClose_.Money, payment);
        settles = QStringLiteral("the %1$ it showed").arg(payment);
    } else if (&dialog == g.form9) {
        // The attack's own progress is taken over from the present record, so any value of these
        // three passes.
        expected.VirusActive = now.VirusActive;
        expected.VirusLeft = now.VirusLeft;
        expected.VirusAnswered = now.VirusAnswered;
        // A caption other than "." marks the penalty. Soft must then be exactly 0, while the mood
        // and the notice are copied from the present record and so are not judged here.
        if (g.form9->Label3->Caption() != QStringLiteral(".")) {
            // Closed behind its back: all the software, a step of mood, the notice.
            expected.Soft = 0;
            expected.Emoc = now.Emoc;
            expected.MessageShown = now.MessageShown;
            expected.MessageTime = now.MessageTime;
            settles = QStringLiteral("the cheat's penalty");
        }
    }
    if (!(sealed(expected) == sealed(now)))
        ADD_FAILURE() << "closing " << dialog.objectName().toStdString() << " over "
                      << screenUnder(dialog).toStdString() << " should settle " << settles.toStdString()
                      << " and keep the rest:\n"
                      << recordDifferences(expected, now).toStdString();
}

}  // namespace bp
