// The game clock's rules, one game hour per Timer1Timer, on a fresh game with
// the window stood in for by ClockHostDouble and the draws scripted (the order
// of one tick's draws is documented in clock_host_double.h).
#include "clock_fixture.h"

namespace bp {
namespace {

// --- Calendar ---------------------------------------------------------------

TEST_F(GameClock, FirstTickShowsOneOClockOnTheFirstDay)
{
    tick();
    EXPECT_EQ(s.Hour, 1);
    EXPECT_EQ(s.HoursPlayed, 1);
    EXPECT_EQ(s.EmocTimer, 1);
    EXPECT_EQ(host.Panel7, QStringLiteral("1:00"));
    EXPECT_EQ(host.Label8, QStringLiteral("1.1.1998"));
    EXPECT_EQ(host.Lab_Bonus, QStringLiteral("0"));
}

TEST_F(GameClock, AfterADayTheDateMovesAndAWorkerIsPaidOnce)
{
    // The wage comes with the tick that turns 23:00 into 0:00, the 24th from a fresh start: 250 +
    // 70 = 320. The money label is written only then, so one entry in the log means one payment.
    s.Work = job::Programmer;
    tick(23);
    EXPECT_EQ(s.Money, 250);
    EXPECT_EQ(host.count(QStringLiteral("Lab_Money=")), 0);
    tick();
    EXPECT_EQ(host.Panel7, QStringLiteral("0:00"));
    EXPECT_EQ(host.Label8, QStringLiteral("2.1.1998"));
    EXPECT_EQ(s.Money, 320);
    EXPECT_EQ(host.entries(QStringLiteral("Lab_Money=")), QStringList{QStringLiteral("Lab_Money=320$")});
}

TEST_F(GameClock, CalendarRollsOverDaysMonthsAndYears)
{
    // Every month has 30 days, whatever the real calendar says: the hour after 23:00 on 30.5 is
    // 0:00 on 1.6. A year ends the same way after 30.12. The rows set the whole date themselves,
    // so they don't depend on one another.
    struct Case {
        Integer day, month, year, hour;
        const char* shownDate;
        const char* shownTime;
    };
    for (const Case& c : {Case{29, 5, 1998, 23, "30.5.1998", "0:00"}, Case{30, 5, 1998, 22, "30.5.1998", "23:00"},
                          Case{30, 5, 1998, 23, "1.6.1998", "0:00"}, Case{30, 12, 1998, 23, "1.1.1999", "0:00"},
                          Case{30, 12, 2003, 12, "30.12.2003", "13:00"}}) {
        s.Day = c.day;
        s.Month = c.month;
        s.Year = c.year;
        s.Hour = c.hour;
        tick();
        EXPECT_EQ(host.Label8, QString::fromUtf8(c.shownDate)) << c.day << '.' << c.month << '.' << c.year;
        EXPECT_EQ(host.Panel7, QString::fromUtf8(c.shownTime)) << c.day << '.' << c.month << '.' << c.year;
    }
}

TEST_F(GameClock, FirstMonthEndComesAtThe720thTick)
{
    // 30 days of 24 hours make 720 ticks. February is as long as January here, so the second month
    // end comes exactly 720 ticks after the first.
    tick(719);
    EXPECT_EQ(host.count(QStringLiteral("dialog:budget")), 0);
    EXPECT_EQ(host.count(QStringLiteral("sound:")), 0);
    tick();
    EXPECT_EQ(host.Label8, QStringLiteral("1.2.1998"));
    EXPECT_EQ(host.count(QStringLiteral("dialog:budget")), 1);
    EXPECT_LT(host.indexOf(QStringLiteral("sound:click.wav")), host.indexOf(QStringLiteral("dialog:budget")));
    tick(719);
    EXPECT_EQ(host.count(QStringLiteral("dialog:budget")), 1);
    tick();
    EXPECT_EQ(host.count(QStringLiteral("dialog:budget")), 2);
}

// --- Daily pay --------------------------------------------------------------

TEST_F(GameClock, DailyPayDependsOnJobAndMood)
{
    // The last two moods cost a worker part of the day's pay: 5 for the operator, the designer and
    // the programmer, 10 for the administrator, nothing for the agent. The operator's 5 then comes
    // to 0, yet his money label is still rewritten. Without a recognised job there is neither pay
    // nor a write, which is what moneyShown tells apart.
    struct Case {
        const char* work;
        const char* emoc;
        Integer earned;
        bool moneyShown;
    };
    const Case cases[] = {
        {"Безработный", "Нормальное", 0, false},  {"Оператор", "Отличное", 5, true},
        {"Оператор", "Плохое", 0, true},          {"Оператор", "Скверное", 0, true},
        {"СисАдмин", "Хорошее", 20, true},        {"СисАдмин", "Плохое", 10, true},
        {"Web-Дизайнер", "Нормальное", 50, true}, {"Web-Дизайнер", "Скверное", 45, true},
        {"Программист", "Нормальное", 70, true},  {"Программист", "Плохое", 65, true},
        {"Агент ФБР", "Отличное", 200, true},     {"Агент ФБР", "Скверное", 200, true},
        {"Сисадмин", "Нормальное", 0, false},  // the status's spelling is not a job
        {"программист", "Нормальное", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.work);
        SCOPED_TRACE(c.emoc);
        s.Work = QString::fromUtf8(c.work);
        s.Emoc = QString::fromUtf8(c.emoc);
        s.Money = 1000;
        // A day in mid-month keeps the settlement out, so the change in cash is the pay alone.
        s.Day = 5;
        s.Hour = 23;
        host.log.clear();
        tick();
        EXPECT_EQ(s.Money, 1000 + c.earned);
        EXPECT_EQ(host.count(QStringLiteral("Lab_Money=")), c.moneyShown ? 1 : 0);
    }
}

// --- Promotions -------------------------------------------------------------

TEST_F(GameClock, PromotionBandsAndTheirOrder)
{
    // The lower ranks are won inside closed bands: 30 to 58 points make a beginner a user, 60 to
    // 88 make either of them a programmer. The gaps at 59 and from 89 promote nobody. The hacker's
    // rank needs OS/2 Warp and either more than 120 points or a HackBonus of at least 200. One
    // tick can pass two of these checks, so 75 points with a HackBonus of 200 open two dialogs.
    struct Case {
        Integer bonus;
        Integer hackBonus;
        const char* status;
        bool os2;
        QStringList dialogs;  // the status each promotion dialog opened on
        const char* finalStatus;
        Integer virusOdds;
    };
    const QString user = status::User, programmer = status::Programmer, hacker = status::Hacker;
    const Case cases[] = {
        {29, 0, "Чайник", false, {}, "Чайник", 120},
        {30, 0, "Чайник", false, {user}, "Юзер", 180},
        {58, 0, "Чайник", false, {user}, "Юзер", 180},
        {59, 0, "Чайник", false, {}, "Чайник", 120},
        {60, 0, "Чайник", false, {programmer}, "Программист", 220},
        {88, 0, "Юзер", false, {programmer}, "Программист", 220},
        {89, 0, "Юзер", false, {}, "Юзер", 120},
        {120, 0, "Юзер", true, {}, "Юзер", 120},
        {121, 0, "Юзер", true, {hacker}, "Хакер", 500},
        {121, 0, "Юзер", false, {}, "Юзер", 120},
        {130, 0, "Программист", false, {}, "Программист", 120},
        {40, 0, "Программист", false, {}, "Программист", 120},  // falling points never demote
        {70, 0, "Сисадмин", false, {}, "Сисадмин", 120},
        {35, 0, "Сисадмин", false, {}, "Сисадмин", 120},
        {5, 200, "Юзер", true, {hacker}, "Хакер", 500},
        {5, 199, "Юзер", true, {}, "Юзер", 120},
        {5, 200, "Сисадмин", true, {hacker}, "Хакер", 500},
        {75, 200, "Чайник", true, {programmer, hacker}, "Хакер", 500},
        {40, 200, "Чайник", true, {user, hacker}, "Хакер", 500},
        // A "Хакер" with 200 points sees one dialog, its final face.
        {250, 0, "Программист", true, {hacker}, "Агент ФБР", 500},
        {200, 0, "Хакер", true, {hacker}, "Агент ФБР", 120},
        {199, 0, "Хакер", true, {}, "Хакер", 120},
        {300, 500, "Агент ФБР", true, {}, "Агент ФБР", 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bonus);
        SCOPED_TRACE(c.status);
        initGameValues(s);
        // Each promotion to a new rank sets its own odds: 180, 220 or 500. Starting from 120 shows
        // which rows touched them; the final face alone leaves them as they were.
        s.VirusOdds = 120;
        s.Bonus = c.bonus;
        s.HackBonus = c.hackBonus;
        s.Status = QString::fromUtf8(c.status);
        s.Systema = c.os2 ? kOs2Warp : QStringLiteral("Windows 95");
        host.promotionDialogLikeTheGame();
        // The final face of an earlier row leaves its own text here, and the clock reads this line
        // when it decides on the final screen.
        host.secondLine = QStringLiteral("Вас повысили в статусе");
        host.promotionsShown.clear();
        host.log.clear();
        tick();
        EXPECT_EQ(host.promotionsShown, c.dialogs);
        EXPECT_EQ(s.Status, QString::fromUtf8(c.finalStatus));
        EXPECT_EQ(s.VirusOdds, c.virusOdds);
        EXPECT_EQ(host.count(QStringLiteral("caption=")), c.dialogs.size());
        if (!c.dialogs.isEmpty()) {
            // The status label is written only on a promotion. In the rows without a dialog it may
            // still hold an earlier row's text, so it is not compared there.
            EXPECT_EQ(host.Lab_Status, s.Status);
            EXPECT_EQ(host.caption, s.Status + QStringLiteral(" Вася"));
        }
    }
}

TEST_F(GameClock, EachPromotionShowsItsStatusThenTheDialogThenTheCaption)
{
    // 75 points lie in the programmer's band and the HackBonus meets the hacker's condition, so
    // both promotions fall in one tick.
    s.Bonus = 75;
    s.HackBonus = 200;
    s.Systema = kOs2Warp;
    QList<Integer> oddsAtDialog;
    // The odds are read while the dialog is open, which proves that they are set before it and not
    // after it returns.
    host.onPromotion = [&] { oddsAtDialog << s.VirusOdds; };
    tick();
    EXPECT_EQ(oddsAtDialog, (QList<Integer>{220, 500}));
    EXPECT_EQ(host.entries(QStringLiteral("caption=")),
              (QStringList{QStringLiteral("caption=Программист Вася"), QStringLiteral("caption=Хакер Вася")}));
    const QStringList expected = {QStringLiteral("Lab_Status=Программист"),   QStringLiteral("dialog:promotion"),
                                  QStringLiteral("caption=Программист Вася"), QStringLiteral("Lab_Status=Хакер"),
                                  QStringLiteral("dialog:promotion"),         QStringLiteral("caption=Хакер Вася")};
    // The tick logs its other labels between these entries, so only the three kinds under test are
    // kept before their order is compared.
    QStringList promotionEntries;
    for (const QString& e : host.log)
        if (e.startsWith(QStringLiteral("Lab_Status=")) || e.startsWith(QStringLiteral("dialog:promotion")) ||
            e.startsWith(QStringLiteral("caption=")))
            promotionEntries << e;
    EXPECT_EQ(promotionEntries, expected);
}

TEST_F(GameClock, FinalPromotionTakesTheStatusTheDialogSet)
{
    s.Status = status::Hacker;
    s.Bonus = 205;
    // The dialog changes the status while the clock waits. The caption has to be built from the
    // value found afterwards; a copy taken before the call would still name the hacker. The new
    // status also keeps the next tick from opening the final screen again.
    host.onPromotion = [&] { s.Status = status::FbiAgent; };
    tick();
    EXPECT_EQ(host.count(QStringLiteral("dialog:promotion")), 1);
    EXPECT_EQ(host.caption, QStringLiteral("Агент ФБР Вася"));
    tick();  // no second final screen
    EXPECT_EQ(host.count(QStringLiteral("dialog:promotion")), 1);
}

TEST_F(GameClock, SavedVictoryFaceShowsNoFinalScreen)
{
    s.Status = status::Hacker;
    s.Bonus = 205;
    // With this second line the promotion screen already shows another face, and the clock must
    // not open the final one although 205 points would otherwise be enough. The status then stays
    // as it is through all three ticks.
    host.secondLine = QStringLiteral("Вы достигли секретного");
    tick(3);
    EXPECT_EQ(host.count(QStringLiteral("dialog:promotion")), 0);
    EXPECT_EQ(host.count(QStringLiteral("caption=")), 0);
    EXPECT_EQ(s.Status, status::Hacker);
}

// --- Message panel ----------------------------------------------------------

TEST_F(GameClock, StartUpHintsAtTheirHours)
{
    // A hint is written in the one tick that reaches its hour and then simply stays. Hour 97
    // writes two empty lines, which blanks the panel until the last hint at 100.
    struct Case {
        Integer hour;
        const char* line1;
        const char* line2;
    };
    const Case hints[] = {
        {4, "Для начала вам следует", "купить простой компьютер"},
        {13, "Затем установите опера-", "ционную систему на комп"},
        {25, "Не забудьте устроиться", "на какую-нибудь работу"},
        {40, "Также следует установить", "среду программирования"},
        {60, "Иногда можно и хорошо", "развлечься X:)"},
        {70, "Дополнительные очки при-", "носит создание своей BBS"},
        {80, "Всегда имейте свежий", "антивирус - пригодится"},
        {90, "Антивирус можно беспла-", "тно скачать с KervBBS"},
        {97, "", ""},
        {100, "А вообще, думайте дальше", "сами - вперед и с песней :)"},
    };
    tick(3);
    EXPECT_EQ(host.count(QStringLiteral("mes=")), 0);  // the initial lines stay until hour 4
    for (const Case& c : hints) {
        SCOPED_TRACE(c.hour);
        // The tick adds the hour before it looks for a hint, so starting one below lands exactly
        // on it.
        s.HoursPlayed = c.hour - 1;
        host.log.clear();
        tick();
        EXPECT_EQ(host.Lab_Mes1, QString::fromUtf8(c.line1));
        EXPECT_EQ(host.Lab_Mes2, QString::fromUtf8(c.line2));
        EXPECT_EQ(
            host.entries(QStringLiteral("mes=")),
            QStringList{
                QStringLiteral("mes=%1|%2|unchanged").arg(QString::fromUtf8(c.line1), QString::fromUtf8(c.line2))});
        host.log.clear();
        tick();  // the hour after keeps the hint
        EXPECT_EQ(host.count(QStringLiteral("mes=")), 0);
    }
    // No further hint or clearing follows hour 100, so the last text outlives 200 more ticks.
    // Hints leave MessageShown at 0, unlike notices, and so have no ten-hour limit.
    s.HoursPlayed = 100;
    tick(200);
    EXPECT_EQ(host.Lab_Mes1, QStringLiteral("А вообще, думайте дальше"));
    EXPECT_EQ(s.MessageShown, 0);
}

TEST_F(GameClock, NoticeClearsTenHoursLaterAndEndsTheHintsForGood)
{
    tick(2);
    // Posted at hour 2, the notice is due to go at hour 12. MessageShown suppresses the hints from
    // the moment it is set, so hour 4 passes without one.
    showNotice(s, host, QStringLiteral("Вы должны иметь статус"), QStringLiteral("не ниже Юзера"));
    EXPECT_EQ(s.MessageShown, 1);
    EXPECT_EQ(s.MessageTime, 2);
    EXPECT_EQ(host.mesColour, MessageColour::Lime);
    tick(9);
    EXPECT_EQ(host.Lab_Mes1, QStringLiteral("Вы должны иметь статус"));  // hour 4's hint did not come
    tick();
    EXPECT_EQ(s.HoursPlayed, 12);
    EXPECT_EQ(host.Lab_Mes1, QString());
    EXPECT_EQ(host.Lab_Mes2, QString());
    EXPECT_EQ(s.MessageTime, 0);
    // The flag outlasts the text. It stays at 1 after the clearing, and that is what silences the
    // remaining hints up to hour 100.
    EXPECT_EQ(s.MessageShown, 1);
    EXPECT_EQ(host.mesColour, MessageColour::Lime);  // clearing keeps the colour
    tick(150);                                       // past every hint hour
    EXPECT_EQ(host.entries(QStringLiteral("mes=")),
              (QStringList{QStringLiteral("mes=Вы должны иметь статус|не ниже Юзера|lime"),
                           QStringLiteral("mes=||unchanged")}));
}

// --- Loss of the antivirus ----------------------------------------------------

TEST_F(GameClock, VirusesDestroyTheAntivirus)
{
    // A dated antivirus falls to a draw of 4 alone; the hacker's one needs a second draw of 1 out
    // of 5. The first draw is made even where the loss is ruled out, for a hacker or with the
    // software screen open, but the second is then skipped. `asked` lists the bounds in order, so
    // a row also fails when a draw is added, dropped or moved.
    struct Case {
        const char* name;
        QString antivirus;
        QString status;
        bool softwareOpen;
        Integer virusOdds;
        Draws draws;
        bool lost;
        // Only the loss of the hacker's antivirus moves the label, from 152 to 128.
        int labelX;
        Draws asked;
    };
    const Case cases[] = {
        {"dated, 4", kDateAntivirus, status::User, false, 120, {4}, true, 152, {120, 150}},
        {"dated, 3", kDateAntivirus, status::User, false, 120, {3}, false, 152, {120, 150}},
        {"dated, odds follow VirusOdds", kDateAntivirus, status::User, false, 500, {4}, true, 152, {500, 150}},
        {"none installed", kNone, status::User, false, 120, {}, false, 152, {150}},
        {"hacker's, 4 then 1", kHackerAntivirus, status::User, false, 120, {4, 1}, true, 128, {120, 5, 150}},
        {"hacker's, 4 then 0", kHackerAntivirus, status::User, false, 120, {4, 0}, false, 152, {120, 5, 150}},
        {"hacker's, 3", kHackerAntivirus, status::User, false, 120, {3}, false, 152, {120, 150}},
        {"a Хакер keeps it", kDateAntivirus, status::Hacker, false, 120, {4}, false, 152, {120, 150, 3}},
        {"a Хакер keeps the hacker's", kHackerAntivirus, status::Hacker, false, 120, {4}, false, 152, {120, 150, 3}},
        {"not while installing", kDateAntivirus, status::User, true, 120, {4}, false, 152, {120, 150}},
        {"an agent loses it", kDateAntivirus, status::FbiAgent, false, 120, {4}, true, 152, {120, 150, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A lost antivirus leaves MessageShown at 1, while the rows without a loss expect 0, so
        // each row starts from fresh options and values.
        initOptionsAndCounters(s);
        initGameValues(s);
        s.Anti_Virus = c.antivirus;
        s.Status = c.status;
        s.VirusOdds = c.virusOdds;
        s.Emoc = mood::Excellent;
        // The tick reaches hour 31, which has no hint. The text "before" can therefore be replaced
        // only by the notice, and MessageTime must be 31.
        s.HoursPlayed = 30;
        host.softwareOpen = c.softwareOpen;
        host.antiVirusX = 152;
        host.Lab_Mes1 = QStringLiteral("before");
        host.log.clear();
        rng.asked.clear();
        queue(c.draws);
        tick();
        // An empty queue shows that every scripted draw was used; a leftover would slip into the
        // next row and shift its answers.
        EXPECT_TRUE(rng.empty());
        EXPECT_EQ(rng.asked, c.asked);
        EXPECT_EQ(host.antiVirusX, c.labelX);
        if (c.lost) {
            EXPECT_EQ(s.Anti_Virus, kNone);
            EXPECT_EQ(host.Lab_Anti_Virus, kNone);
            EXPECT_EQ(s.MessageShown, 1);
            EXPECT_EQ(s.MessageTime, 31);
            EXPECT_EQ(host.Lab_Mes1, QStringLiteral("Внимание! Злобные вирусы"));
            EXPECT_EQ(host.Lab_Mes2, QStringLiteral("грохнули ваш антивирус !"));
            EXPECT_EQ(host.mesColour, MessageColour::Lime);
            EXPECT_EQ(s.Emoc, mood::Good);
            EXPECT_EQ(host.Lab_Emoc, mood::Good);  // shown by the same tick
        } else {
            EXPECT_EQ(s.Anti_Virus, c.antivirus);
            EXPECT_EQ(s.MessageShown, 0);
            EXPECT_EQ(host.Lab_Mes1, QStringLiteral("before"));
            EXPECT_EQ(s.Emoc, mood::Excellent);
        }
    }
}

TEST_F(GameClock, LosingTheAntivirusLowersOnlyAnExcellentMood)
{
    // The loss costs one step from the top mood and nothing from the others, so a lower mood is
    // not pulled up to good either.
    struct Case {
        QString before, after;
    };
    for (const Case& c : {Case{mood::Excellent, mood::Good}, Case{mood::Good, mood::Good},
                          Case{mood::Normal, mood::Normal}, Case{mood::Awful, mood::Awful}}) {
        s.Anti_Virus = kDateAntivirus;
        s.Emoc = c.before;
        queue({4});
        tick();
        EXPECT_EQ(s.Anti_Virus, kNone);
        EXPECT_EQ(s.Emoc, c.after) << c.before.toStdString();
    }
}

// --- Mood ---------------------------------------------------------------------

TEST_F(GameClock, MoodDecaysAtItsSteps)
{
    // Ordered from best to worst, since the columns of `after` follow this order.
    const QString moods[] = {mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful};
    // Each step is a ceiling applied in a single tick: 100 lowers the mood to good at most, 150 to
    // normal, 200 to bad, 270 and 400 to awful. A mood already below the ceiling is left alone, so
    // bad stays bad at 150. The rows for 99, 101, 399 and 401 show that the exact value counts,
    // not having passed it.
    struct Case {
        Integer emocTimer;  // the value this tick reaches
        QString after[5];   // for each mood of `moods`
        bool depression;
    };
    const Case cases[] = {
        {99, {mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful}, false},
        {100, {mood::Good, mood::Good, mood::Normal, mood::Bad, mood::Awful}, false},
        {101, {mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful}, false},
        {150, {mood::Normal, mood::Normal, mood::Normal, mood::Bad, mood::Awful}, false},
        {200, {mood::Bad, mood::Bad, mood::Bad, mood::Bad, mood::Awful}, false},
        {270, {mood::Awful, mood::Awful, mood::Awful, mood::Awful, mood::Awful}, false},
        {399, {mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful}, false},
        {400, {mood::Awful, mood::Awful, mood::Awful, mood::Awful, mood::Awful}, true},
        {401, {mood::Excellent, mood::Good, mood::Normal, mood::Bad, mood::Awful}, false},
    };
    for (const Case& c : cases) {
        for (int m = 0; m < 5; ++m) {
            SCOPED_TRACE(c.emocTimer);
            SCOPED_TRACE(moods[m].toStdString());
            // The tick increments the timer before it compares, so it starts one below the value
            // in the row.
            s.EmocTimer = c.emocTimer - 1;
            s.Emoc = moods[m];
            host.log.clear();
            tick();
            EXPECT_EQ(s.Emoc, c.after[m]);
            EXPECT_EQ(host.entries(QStringLiteral("Lab_Emoc=")), QStringList{QStringLiteral("Lab_Emoc=") + c.after[m]});
            // Game over by depression comes after the mood has sunk, before it is shown.
            EXPECT_EQ(host.entries(QStringLiteral("TestEmoc")),
                      c.depression ? QStringList{QStringLiteral("TestEmoc emoc=Скверное")} : QStringList{});
            if (c.depression) {
                EXPECT_LT(host.indexOf(QStringLiteral("TestEmoc emoc=Скверное")),
                          host.indexOf(QStringLiteral("Lab_Emoc=Скверное")));
            }
        }
    }
}

TEST_F(GameClock, WithoutLiveModeTheMoodNeverDecays)
{
    // The option stops the timer and also switches off its steps. Otherwise a timer frozen on 150,
    // 270 or 400 would lower the mood in each of the 30 ticks.
    s.LiveMode = 0;
    for (Integer frozenAt : {0, 99, 150, 270, 399, 400}) {
        s.EmocTimer = frozenAt;
        s.Emoc = mood::Excellent;
        host.log.clear();
        tick(30);
        EXPECT_EQ(s.EmocTimer, frozenAt);
        EXPECT_EQ(s.Emoc, mood::Excellent) << frozenAt;
        EXPECT_EQ(host.count(QStringLiteral("TestEmoc")), 0) << frozenAt;
    }
}

TEST_F(GameClock, NoCashMakesTheMoodBad)
{
    // Only a cash of exactly 0 counts: a debt of 1 leaves a good mood alone. The mood drops
    // straight to bad from anything better, while an awful one is not raised to it.
    struct Case {
        Integer money;
        QString before, after;
    };
    for (const Case& c : {Case{0, mood::Excellent, mood::Bad}, Case{0, mood::Normal, mood::Bad},
                          Case{0, mood::Bad, mood::Bad}, Case{0, mood::Awful, mood::Awful},
                          Case{1, mood::Excellent, mood::Excellent}, Case{-1, mood::Good, mood::Good}}) {
        s.Money = c.money;
        s.Emoc = c.before;
        host.log.clear();
        tick();
        EXPECT_EQ(s.Emoc, c.after) << c.money << ' ' << c.before.toStdString();
        EXPECT_EQ(host.Lab_Emoc, c.after);
    }
}

// --- Bankruptcy ----------------------------------------------------------------

TEST_F(GameClock, BankruptBelowMinusHundred)
{
    // The limit itself is still allowed: -100 passes and -101 is the first bankrupt value.
    struct Case {
        Integer money;
        bool bankrupt;
    };
    for (const Case& c : {Case{-100, false}, Case{-101, true}, Case{kMin, true}, Case{0, false}}) {
        s.Money = c.money;
        host.log.clear();
        tick();
        EXPECT_EQ(host.count(QStringLiteral("TestBM")), c.bankrupt ? 1 : 0) << c.money;
    }
}

TEST_F(GameClock, TheTickGoesOnAfterBankruptcy)
{
    // The bankruptcy test, the mood, the software label and the settlement all fall in this one
    // tick. The double only logs TestBM, so the tick runs on to its end.
    lastHourOfMonth();
    s.AutoBudget = 1;
    s.Money = -101;
    tick();
    const auto bm = host.indexOf(QStringLiteral("TestBM money=-101"));
    // A missing entry would give -1, and the two order checks after it would then pass for any
    // position.
    ASSERT_GE(bm, 0);
    EXPECT_GT(host.indexOf(QStringLiteral("Lab_Emoc=Нормальное")), bm);
    EXPECT_GT(host.indexOf(QStringLiteral("Lab_Soft=Пока нет")), bm);
    EXPECT_EQ(s.BudgetMoney, -101);
    EXPECT_EQ(s.Money, -96);  // -101 - round(-5.05)
}

// --- Virus attack ----------------------------------------------------------------

TEST_F(GameClock, VirusAttackConditions)
{
    // The first row meets every condition, and each refusing row breaks just one of them, so a
    // failure points at the condition that was lost.
    struct Case {
        const char* name;
        std::int32_t draw;
        Flag virusActive;
        QString status;
        bool scanShowing;
        // Points into the fixture's own state. The part is removed after buyComputer has filled
        // all three, and the next row's purchase puts it back.
        QString* missingPart;  // a part of the computer not bought yet
        bool attack;
        bool canShow = true;  // the attack screen is not open already
    };
    const Case cases[] = {
        {"all met", 50, 0, status::User, false, nullptr, true},
        {"an agent too", 50, 0, status::FbiAgent, false, nullptr, true},
        {"draw 49", 49, 0, status::User, false, nullptr, false},
        {"draw 51", 51, 0, status::User, false, nullptr, false},
        {"one already open", 50, 1, status::User, false, nullptr, false},
        {"a Хакер", 50, 0, status::Hacker, false, nullptr, false},
        {"scan panel showing", 50, 0, status::User, true, nullptr, false},
        {"no processor", 50, 0, status::User, false, &s.Computer, false},
        {"no memory", 50, 0, status::User, false, &s.Memory, false},
        {"no disk", 50, 0, status::User, false, &s.HDD, false},
        // Its earlier showing has not ended yet: no flag for an attack nobody sees.
        {"the screen still open", 50, 0, status::User, false, nullptr, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buyComputer();
        if (c.missingPart) *c.missingPart = kNone;
        s.VirusActive = c.virusActive;
        s.Status = c.status;
        // No points means no promotion, which could otherwise change the status the row has set.
        s.Bonus = 0;
        host.scanShowing = c.scanShowing;
        host.attackCanShow = c.canShow;
        Flag activeInDialog = 0;
        // Records the flag while the dialog is open: it has to be set before the call, because
        // ticks inside the dialog rely on it to avoid a second attack. The callback does not clear
        // it, so it is still 1 after the tick.
        host.onVirusAttack = [&] { activeInDialog = s.VirusActive; };
        host.log.clear();
        rng.asked.clear();
        queue({c.draw});
        tick();
        // Guards the front() below, which is undefined on an empty vector.
        ASSERT_FALSE(rng.asked.empty());
        EXPECT_EQ(rng.asked.front(), 150);  // drawn whatever the conditions
        EXPECT_EQ(host.count(QStringLiteral("dialog:virus")), c.attack ? 1 : 0);
        if (c.attack) {
            EXPECT_EQ(activeInDialog, 1);
        }
        EXPECT_EQ(s.VirusActive, c.attack ? 1 : c.virusActive);
    }
}

// --- Software collection and hacker points ---------------------------------------

TEST_F(GameClock, SoftwareCollectionGrows)
{
    // A draw of 1 out of 25 opens the search, then one draw out of 3, or two with a CD-ROM, gives
    // the megabytes to add: 10 + 2 + 1 = 13. Without a computer even the first draw is left out. A
    // collection of 0 is shown as words, not as "0Mb".
    struct Case {
        const char* name;
        bool computer;
        bool cdRom;
        Integer softBefore;
        Draws draws;  // after the virus draw
        Draws asked;
        Integer softAfter;
        const char* shown;
    };
    const Case cases[] = {
        {"no computer", false, true, 0, {}, {150}, 0, "Пока нет"},
        {"no luck", true, false, 0, {0}, {150, 25}, 0, "Пока нет"},
        {"one draw without CD-ROM", true, false, 0, {1, 2}, {150, 25, 3}, 2, "2Mb"},
        {"two draws with CD-ROM", true, true, 10, {1, 2, 1}, {150, 25, 3, 3}, 13, "13Mb"},
        {"lucky but nothing found", true, true, 0, {1, 0, 0}, {150, 25, 3, 3}, 0, "Пока нет"},
        {"kept when no luck", true, true, 7, {24}, {150, 25}, 7, "7Mb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        initGameValues(s);
        if (c.computer) buyComputer();
        if (c.cdRom) s.CD_ROM = QStringLiteral("8xSpeed");
        s.Soft = c.softBefore;
        rng.asked.clear();
        // Any value but 50 avoids the attack; this one uses up the virus draw so that the row's
        // own draws start at the right place.
        queue({149});
        queue(c.draws);
        tick();
        EXPECT_TRUE(rng.empty());
        EXPECT_EQ(rng.asked, c.asked);
        EXPECT_EQ(s.Soft, c.softAfter);
        EXPECT_EQ(host.Lab_Soft, QString::fromUtf8(c.shown));
    }
}

TEST_F(GameClock, HackersEarnPointsByThemselves)
{
    // A 0 out of 3 lets the second draw give 0 to 3 points; any other answer ends it there. Agents
    // earn like hackers, and other ranks make no such draw.
    struct Case {
        QString status;
        Draws draws;  // after the virus draw
        Draws asked;
        Integer gained;
    };
    for (const Case& c : {Case{status::Hacker, {0, 3}, {150, 3, 4}, 3}, Case{status::Hacker, {1}, {150, 3}, 0},
                          Case{status::FbiAgent, {0, 2}, {150, 3, 4}, 2}, Case{status::Programmer, {}, {150}, 0}}) {
        SCOPED_TRACE(c.status.toStdString());
        s.Status = c.status;
        // 100 points lie outside the programmer's band, below the hacker's 121 and below the 200
        // of the final face, so no promotion interferes.
        s.Bonus = 100;
        rng.asked.clear();
        queue({149});
        queue(c.draws);
        tick();
        EXPECT_EQ(rng.asked, c.asked);
        EXPECT_EQ(s.Bonus, 100 + c.gained);
        EXPECT_EQ(host.Lab_Bonus, QStringLiteral("100"));  // shown at the next tick
        // The label is written before the points are drawn, so a gain becomes visible one tick
        // late. This second tick is unscripted: its draw out of 3 answers 2 and adds nothing.
        tick();
        EXPECT_EQ(host.Lab_Bonus, QString::number(100 + c.gained));
    }
}

}  // namespace
}  // namespace bp
