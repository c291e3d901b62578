#include "platform/qt_platform.h"
#include "platform/virtual_platform.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace bp {
namespace {

TEST(VirtualTime, TimersFireAtTheirIntervalsInTimeOrder)
{
    VirtualPlatform p;
    std::vector<std::pair<char, long long>> fired;
    Timer a(p, 1000, true);
    a.OnTimer = [&] { fired.push_back({'a', p.now()}); };
    Timer b(p, 400, true);
    b.OnTimer = [&] { fired.push_back({'b', p.now()}); };
    p.advance(1200);
    const std::vector<std::pair<char, long long>> expected{{'b', 400}, {'b', 800}, {'a', 1000}, {'b', 1200}};
    EXPECT_EQ(fired, expected);
}

TEST(VirtualTime, IntervalAndEnabledRestartTheCountOnlyWhenTheyChange)
{
    VirtualPlatform p;
    int ticks = 0;
    Timer t(p, 1000, true);
    t.OnTimer = [&] {
        t.setInterval(1000);  // the same interval: no restart
        ++ticks;
    };
    p.advance(900);
    t.setEnabled(true);  // already enabled: no restart
    t.setInterval(1000);
    p.advance(100);
    EXPECT_EQ(ticks, 1);
    t.setInterval(60);  // a new interval counts from now
    p.advance(59);
    EXPECT_EQ(ticks, 1);
    p.advance(1);
    EXPECT_EQ(ticks, 2);
    t.setEnabled(false);
    p.advance(10'000);
    EXPECT_EQ(ticks, 2);
}

TEST(VirtualTime, AHandlerMayLetTimePassInsideIt)
{
    VirtualPlatform p;
    int depth = 0, maxDepth = 0, ticks = 0;
    Timer t(p, 1000, true);
    t.OnTimer = [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        if (ticks == 1) p.advance(3000);  // a modal dialog open for three seconds
        --depth;
    };
    p.advance(2000);
    EXPECT_EQ(maxDepth, 2);
    EXPECT_EQ(p.now(), 4000);  // the inner wait went past the outer target
    EXPECT_EQ(ticks, 4);
}

class HookedDialog : public QDialog, public ModalHooks {
public:
    HookedDialog(const QString& name, std::vector<QString>& log) : log_(log) { setObjectName(name); }
    void modalShown() override { log_.push_back(objectName() + QStringLiteral(" shown")); }
    void modalReactivated() override { log_.push_back(objectName() + QStringLiteral(" reactivated")); }

private:
    std::vector<QString>& log_;
};

TEST(Modal, HooksRunOnShowingAndOnTheDialogUncovered)
{
    VirtualPlatform p;
    std::vector<QString> log;
    HookedDialog under(QStringLiteral("Under"), log), over(QStringLiteral("Over"), log);
    p.expectModal(QStringLiteral("Under"), [&](QDialog& d) {
        EXPECT_EQ(p.topModal(), &under);
        p.runModal(over);
        EXPECT_TRUE(p.isModalOpen(under));
        d.hide();
    });
    p.expectModal(QStringLiteral("Over"), [](QDialog& d) { d.hide(); });
    p.runModal(under);
    const std::vector<QString> expected{"Under shown", "Over shown", "Under reactivated"};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(p.topModal(), nullptr);
    EXPECT_EQ(p.runModal(under), QDialog::Rejected);  // no script: reported, not hung
}

TEST(Modal, ADialogThatHidItselfIsNotReactivated)
{
    // The offer search hides under the screen it opens, then closes itself.
    VirtualPlatform p;
    std::vector<QString> log;
    HookedDialog search(QStringLiteral("Search"), log), shop(QStringLiteral("Shop"), log);
    p.expectModal(QStringLiteral("Search"), [&](QDialog& d) {
        d.hide();
        p.runModal(shop);
    });
    p.expectModal(QStringLiteral("Shop"), [](QDialog& d) { d.hide(); });
    p.runModal(search);
    const std::vector<QString> expected{"Search shown", "Shop shown"};
    EXPECT_EQ(log, expected);
}

TEST(Modal, SurprisesAreReportedByName)
{
    VirtualPlatform p;
    QStringList failures;
    p.onFailure = [&](const QString& m) { failures << m; };
    QDialog d;
    d.setObjectName(QStringLiteral("Form99"));
    p.runModal(d);
    p.expectModal(QStringLiteral("Form99"), [](QDialog&) {});
    p.runModal(d);
    p.messageBox(nullptr, QStringLiteral("Вопрос"), QString(), MessageButtons::OkCancel);
    ASSERT_EQ(failures.size(), 3);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("unexpected modal dialog Form99")));
    EXPECT_TRUE(failures[1].contains(QStringLiteral("left open")));
    EXPECT_TRUE(failures[2].contains(QStringLiteral("Вопрос")));
    EXPECT_FALSE(d.isVisible());
}

// The real event loop: a handler that waits in a nested loop (as in a modal
// dialog) is entered again by its own timer meanwhile.
TEST(QtTimers, TheClockKeepsTickingUnderADialogItsTickOpened)
{
    QtPlatform p;
    int ticks = 0, depth = 0, maxDepth = 0;
    Timer t(p, 20, true);
    t.OnTimer = [&] {
        ++ticks;
        maxDepth = std::max(maxDepth, ++depth);
        if (ticks == 1) {
            QEventLoop nested;
            QTimer::singleShot(150, &nested, &QEventLoop::quit);
            nested.exec();
        }
        --depth;
    };
    QElapsedTimer clock;
    clock.start();
    while (ticks < 4 && clock.elapsed() < 10'000) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    t.setEnabled(false);
    EXPECT_GE(ticks, 4);
    EXPECT_EQ(maxDepth, 2);
}

TEST(QtTimers, ATimerStartedJustAfterAnothersBeatSharesIt)
{
    struct Case {
        int interval;
        long long sinceTick;
        bool joinedInThisRun, shares;
    };
    const Case cases[] = {
        {700, 0, false, true},                               // on the beat
        {700, 20, false, true},                              // just after it
        {700, 50, false, true},   {700, 51, false, false},   // too far: a beat of its own
        {700, 690, false, false},                            // just before the next
        {700, 400, true, true},                              // started one after another with a timer put on it
        {1000, 50, false, true},  {1000, 51, false, false},  // at most 50 ms
        {100, 10, false, true},   {100, 11, false, false},   // a tenth of a short interval
        {700, -1, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sharesBeat(c.interval, c.sinceTick, c.joinedInThisRun), c.shares)
            << c.interval << " " << c.sinceTick << " " << c.joinedInThisRun;

    // Two real timers of one interval a few milliseconds apart both go on ticking.
    QtPlatform p;
    int first = 0, second = 0;
    Timer a(p, 200, true);
    a.OnTimer = [&] { ++first; };
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5) QCoreApplication::processEvents();
    Timer b(p, 200, true);
    b.OnTimer = [&] { ++second; };
    while ((first < 3 || second < 3) && clock.elapsed() < 10'000) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    EXPECT_GE(second, 3);
    b.setEnabled(false);
    const int stoppedAt = second;
    const int firstThen = first;
    while (first < firstThen + 2 && clock.elapsed() < 20'000) {
        QEventLoop wait;
        QTimer::singleShot(10, &wait, &QEventLoop::quit);
        wait.exec();
    }
    EXPECT_EQ(second, stoppedAt) << "a stopped timer stays stopped";
}

TEST(QtModal, RunsUntilTheDialogHides)
{
    QtPlatform p;
    std::vector<QString> log;
    HookedDialog d(QStringLiteral("Dialog"), log);
    QTimer::singleShot(20, &d, [&] {
        EXPECT_TRUE(d.isVisible());
        d.hide();
    });
    p.runModal(d);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(log, std::vector<QString>{QStringLiteral("Dialog shown")});
}

TEST(QtModal, AClosedDialogKeepsNoPictureOfItselfAndIsDrawnWholeWhenShownAgain)
{
    QtPlatform p;
    std::vector<QString> log;
    HookedDialog d(QStringLiteral("Dialog"), log);
    d.resize(300, 200);
    auto* label = new QLabel(QStringLiteral("Первый раз"), &d);
    label->move(40, 80);
    QImage onScreen;
    // What the window system was given to show, just before the dialog closes.
    auto closeSoon = [&] {
        QTimer::singleShot(50, &d, [&] {
            onScreen = d.screen()->grabWindow(d.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            d.hide();
        });
    };
    closeSoon();
    p.runModal(d);
    ASSERT_NE(d.backingStore(), nullptr);
    EXPECT_EQ(d.backingStore()->size(), QSize(1, 1));

    label->setText(QStringLiteral("Второй раз"));  // changed while closed
    closeSoon();
    p.runModal(d);
    EXPECT_EQ(onScreen.size(), d.size());
    EXPECT_EQ(onScreen, d.grab().toImage().convertToFormat(QImage::Format_RGB32)) << "not drawn whole and new";
}

// Qt's own file dialog used to open with its detail columns sized for short
// English texts: a save's size, type and date were cut ("561…tes").
TEST(QtFileDialog, EveryColumnShowsItsTextsWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const QString& name : {QStringLiteral("Битоплав первая игра.sav"), QStringLiteral("known_game.sav")}) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(561, 'x'));
    }
    QtPlatform p;
    QStringList cut;
    bool seen = false;
    QObject lookout;  // ends the looking with the test
    QElapsedTimer waited;
    waited.start();
    std::function<void()> look = [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* view = dialog ? dialog->findChild<QTreeView*>() : nullptr;
        const bool read = view && view->isVisible() && view->model()->rowCount(view->rootIndex()) == 2;
        if (!read && waited.elapsed() < 10000) {
            QTimer::singleShot(20, &lookout, look);  // the folder is read in the background
            return;
        }
        if (!read) {
            if (dialog) dialog->reject();
            return;
        }
        seen = true;
        // The columns follow the rows just read; the width a column's texts need is
        // public on the item view.
        QCoreApplication::processEvents();
        const QAbstractItemView* items = view;
        for (int column = 0; column < view->header()->count(); ++column)
            if (view->columnWidth(column) < items->sizeHintForColumn(column))
                cut << QStringLiteral("%1: %2 < %3")
                           .arg(view->model()->headerData(column, Qt::Horizontal).toString())
                           .arg(view->columnWidth(column))
                           .arg(items->sizeHintForColumn(column));
        dialog->reject();
    };
    QTimer::singleShot(0, &lookout, look);
    const QString chosen =
        p.saveFileName(nullptr, {QStringLiteral("Сохранить игру"), QStringLiteral("Битоплав (*.sav)"),
                                 QStringLiteral("bitoplav"), folder.path()});
    EXPECT_TRUE(seen);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
}

TEST(QtTexts, QtsOwnTextsAreRussian)
{
    // Loaded at start-up like the game does (the test program does it too).
    QMessageBox box(QMessageBox::NoIcon, QString(), QStringLiteral("Вы действительно хотите начать новую игру ?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) texts << a->text().section(QLatin1Char('\t'), 0, 0);  // without the shortcut
    EXPECT_TRUE(texts.contains(QStringLiteral("&Отменить действие"))) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(QStringLiteral("&Undo")));
}

}  // namespace
}  // namespace bp
