// The dialogs under a real window manager (openbox on Xvfb, started by
// run_under_openbox.sh): closes, minimises and maximises come from the window
// system, as a player's do, through xdotool and wmctrl.
#include "media/media.h"
#include "platform/qt_platform.h"
#include "platform/qt_translations.h"
#include "screens/budget.h"
#include "screens/game.h"
#include "screens/game_info.h"
#include "screens/hacker_hub.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "screens/software.h"
#include "screens/terminal.h"
#include "screens/virus.h"
#include "testkit/qstring_printer.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace bp {
namespace {

std::string str(const QString& s)
{
    return s.toStdString();
}

// Lets the event loop run for `ms` (inside a modal run too).
void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs a desktop tool and waits for it; the game's event loop is not needed meanwhile.
void run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    ASSERT_TRUE(p.waitForFinished(10'000)) << str(program);
    ASSERT_EQ(p.exitCode(), 0) << str(program) << " " << str(args.join(QLatin1Char(' '))) << ": "
                               << p.readAllStandardError().toStdString();
}

QString windowId(QWidget& w)
{
    return QString::number(w.winId());
}

// Lets the event loop run until `done` holds or `ms` have passed; whether it holds.
// (The window manager answers in its own time, slower on a busy machine.)
bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    for (int waited = 0; !done() && waited < ms; waited += 20) pump(20);
    return done();
}

// Makes `w` the active window, as a click on it would.
void activate(QWidget& w)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), windowId(w)});
    EXPECT_TRUE(waitFor([&w] { return QApplication::activeWindow() == &w; })) << str(w.objectName()) << " not active";
}

// Presses Alt+F4 on `w`: openbox's own binding asks the active window to
// close. Waits until the window has gone or long enough to tell it stays.
void altF4(QWidget& w)
{
    activate(w);
    run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
    waitFor([&w] { return !w.isVisible(); }, 800);
}

// The functions a window offers the window manager (_MOTIF_WM_HINTS), as xprop reads them.
unsigned motifFunctions(QWidget& w)
{
    QProcess p;
    p.start(QStringLiteral("xprop"), {QStringLiteral("-id"), windowId(w), QStringLiteral("_MOTIF_WM_HINTS")});
    p.waitForFinished(10'000);
    // "_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x1, 0x6, 0x0, 0x0, 0x0": flags, functions, decorations, ...
    const QStringList fields = QString::fromLatin1(p.readAllStandardOutput()).section(QLatin1Char('='), 1).split(QLatin1Char(','));
    bool ok = false;
    const unsigned functions = fields.value(1).trimmed().toUInt(&ok, 16);
    EXPECT_TRUE(ok) << "no motif hints on " << str(w.objectName());
    return functions;
}
constexpr unsigned kMwmMinimize = 0x08, kMwmMaximize = 0x10, kMwmClose = 0x20;

class Desktop : public ::testing::Test {
protected:
    Game game{std::make_unique<QtPlatform>(), std::make_unique<SilentMedia>()};

    Desktop()
    {
        game.form1->show();
        waitFor([this] { return game.form1->windowHandle() && game.form1->windowHandle()->isExposed(); });
    }
    ~Desktop() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }

    // Shows `dialog` modally and runs `inside` once it is on the screen.
    void runModal(QDialog& dialog, const std::function<void()>& inside)
    {
        QTimer::singleShot(0, &dialog, [&dialog, inside] {
            // Mapped and decorated by the window manager.
            EXPECT_TRUE(waitFor([&dialog] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
            pump(100);
            inside();
            if (dialog.isVisible()) ADD_FAILURE() << "the test left " << str(dialog.objectName()) << " open";
            dialog.hide();
        });
        game.platform.runModal(dialog);
    }
};

TEST_F(Desktop, AltF4LeavesADialogWithoutACloseBoxOpen)
{
    // The promotion stops the clock; closing it behind its button's back would freeze the game.
    runModal(*game.form17, [&] {
        // It asks for a bare title bar: nothing to close, minimise or maximise
        // (openbox draws its buttons anyway).
        EXPECT_EQ(motifFunctions(*game.form17) & (kMwmMinimize | kMwmMaximize | kMwmClose), 0u);
        EXPECT_FALSE(game.form1->Timer1->Enabled());
        altF4(*game.form17);
        EXPECT_TRUE(game.form17->isVisible());
        game.form17->Button1->click();  // "Продолжить"
    });
    EXPECT_TRUE(game.form1->Timer1->Enabled());

    // The information card is left only by a click.
    QDialog& card = *game.screen(14);
    runModal(card, [&] {
        altF4(card);
        EXPECT_TRUE(card.isVisible());
        static_cast<TForm14&>(card).FormClick();
    });
}

TEST_F(Desktop, TheHackerHubIsLeftOnlyThroughVernutsya)
{
    TForm10& hub = *game.form10;
    runModal(hub, [&] {
        EXPECT_EQ(motifFunctions(hub) & (kMwmMinimize | kMwmMaximize | kMwmClose), 0u);
        hub.Button3->click();  // the exchange: "Назад" takes the place of "Вернуться"
        altF4(hub);
        EXPECT_TRUE(hub.isVisible());
        EXPECT_FALSE(hub.Panel4->isHidden());
        hub.Button1->click();
        EXPECT_TRUE(hub.isVisible());
        altF4(hub);
        EXPECT_TRUE(hub.isVisible());
        hub.Button1->click();  // "Вернуться"
        EXPECT_FALSE(hub.isVisible());
    });
}

TEST_F(Desktop, AltF4ClosesADialogWithACloseBoxAndPaysTheBudget)
{
    QDialog& about = *game.screen(2);
    runModal(about, [&] {
        altF4(about);
        EXPECT_FALSE(about.isVisible());
    });

    // The budget has no close box, but closing it is paying, whichever way it closes.
    game.state.Money = 250;
    runModal(*game.form8, [&] {
        altF4(*game.form8);
        EXPECT_FALSE(game.form8->isVisible());
    });
    EXPECT_EQ(game.state.Money, 238);
}

TEST_F(Desktop, AltF4WaitsForAnInstallationAndLeavesAScanRunning)
{
    GameState& s = game.state;
    s.Computer = QStringLiteral("Pentium 100");
    s.Memory = QStringLiteral("8Mb");
    s.HDD = QStringLiteral("2.1Gb");
    s.Anti_Virus = QStringLiteral("1.1.1998");
    TForm4& software = *game.form4;
    runModal(software, [&] {
        software.Button1->click();  // "Windows 95": the progress holds the dialog
        altF4(software);
        EXPECT_TRUE(software.isVisible());
        for (int wait = 0; wait < 100 && software.Timer1->Enabled(); ++wait) pump(100);
        ASSERT_FALSE(software.Timer1->Enabled());
        s.HDD = kNone;               // a disk the scan does not know: it runs until "Выйти"
        software.Button11->click();  // "Антивирус"
        altF4(software);
        EXPECT_FALSE(software.isVisible());
    });
    EXPECT_EQ(s.Systema, QStringLiteral("Windows 95"));
    EXPECT_FALSE(software.Panel1->isHidden());
    EXPECT_TRUE(software.Timer2->Enabled());
    EXPECT_TRUE(game.form1->antivirusScanShowing());
}

TEST_F(Desktop, AltF4OnTheVirusAttackIsTheCheat)
{
    GameState& s = game.state;
    s.Soft = 6;
    s.VirusActive = 1;
    TForm9& virus = *game.form9;
    runModal(virus, [&] {
        EXPECT_EQ(motifFunctions(virus) & (kMwmMinimize | kMwmMaximize | kMwmClose), 0u);
        altF4(virus);
        EXPECT_FALSE(virus.isVisible());
    });
    EXPECT_EQ(s.Soft, 0);
    EXPECT_EQ(game.form1->Lab_Soft->Caption(), kNone);
    EXPECT_EQ(game.form1->Lab_Mes1->Caption(), QStringLiteral("Так! Схитрить пытался ? :)"));
    EXPECT_EQ(game.form1->Lab_Mes2->Caption(), QStringLiteral("Вирус пожрал 6Mb софта"));
    EXPECT_EQ(s.VirusActive, 1);  // closed before a choice: the attack never ends
}

TEST_F(Desktop, AltF4LeavesTheTerminalOpenAndItsTimersRunningUntilSmytsya)
{
    // A break-in is left only by "Смыться", which also settles the professional tasks.
    game.hacker.ProTask2 = 1;
    TForm11& terminal = *game.form11;
    runModal(terminal, [&] {
        EXPECT_EQ(motifFunctions(terminal) & (kMwmMinimize | kMwmMaximize | kMwmClose), 0u);
        altF4(terminal);
        EXPECT_TRUE(terminal.isVisible());
        EXPECT_TRUE(terminal.Timer2->Enabled());
        terminal.Button1->click();  // "Смыться"
    });
    EXPECT_FALSE(terminal.Timer1->Enabled());
    EXPECT_FALSE(terminal.Timer2->Enabled());
    EXPECT_EQ(game.hacker.ProTask2, 0);
}

TEST_F(Desktop, MinimisingADialogKeepsItsModalRun)
{
    // The check runs from a timer of its own: had minimising ended the modal
    // run, runModal would have returned before it.
    game.state.Money = 250;
    bool checked = false;
    QDialog& budget = *game.form8;
    QTimer::singleShot(0, &budget, [&] {
        waitFor([&budget] { return budget.windowHandle() && budget.windowHandle()->isExposed(); });
        run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), windowId(budget)});
        waitFor([&budget] { return budget.isMinimized(); });
        QTimer::singleShot(500, &budget, [&] {
            checked = true;
            EXPECT_TRUE(budget.isMinimized());
            EXPECT_EQ(game.state.Money, 250) << "nothing paid yet";
            EXPECT_FALSE(game.form1->Timer1->Enabled());
            activate(budget);  // back from the task bar
            EXPECT_TRUE(budget.isVisible());
            EXPECT_FALSE(budget.isMinimized());
            game.form8->Button1->click();  // "Заплатить"
        });
    });
    game.platform.runModal(budget);
    EXPECT_TRUE(checked) << "minimising ended the budget's modal run";
    waitFor([&] { return checked; });  // let a check that came too late run out
    budget.hide();
    EXPECT_EQ(game.state.Money, 238);
}

TEST_F(Desktop, TheFixedWindowsCannotBeMaximised)
{
    // The main window offers its system menu's close and minimise, no maximise.
    EXPECT_EQ(motifFunctions(*game.form1) & (kMwmMinimize | kMwmMaximize | kMwmClose), kMwmMinimize | kMwmClose);
    const QSize before = game.form1->size();
    run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), windowId(*game.form1),
                                   QStringLiteral("-b"), QStringLiteral("add,maximized_vert,maximized_horz")});
    pump(400);
    EXPECT_EQ(game.form1->size(), before);
    EXPECT_FALSE(game.form1->isMaximized());

    runModal(*game.form8, [&] {
        const QSize dialogBefore = game.form8->size();
        run(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-r"), windowId(*game.form8),
                                       QStringLiteral("-b"), QStringLiteral("add,maximized_vert,maximized_horz")});
        pump(400);
        EXPECT_EQ(game.form8->size(), dialogBefore);
        game.form8->Button1->click();
    });
}

}  // namespace
}  // namespace bp

namespace bp {
namespace {
// A settings folder of this run's own, empty at the start: whatever the
// toolkit would keep about the user (a file dialog's history) lands here.
QString configHome()
{
    static QTemporaryDir home;
    return home.path();
}
}  // namespace
}  // namespace bp

int main(int argc, char** argv)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(bp::configHome()));
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bp::installFontSubstitutions();
    bp::installQtTranslations(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

namespace bp {
namespace {

// The real file dialogs: each opens in the folder it is given with the name it
// proposes, a save goes over an existing file without asking, and the open
// dialog takes a name that does not exist (the load then reports it).
TEST_F(Desktop, TheFileDialogsStartWhereAskedAndNeitherAsksNorInsists)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString existing = dir.filePath(QStringLiteral("game.sav"));
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    QString startedIn, proposed, typeBox;
    bool asked = false;
    // Picks `file` in the dialog that is up, as a player's typing and Enter would.
    const auto choose = [&](const QString& file) {
        QTimer::singleShot(0, [&, file] {
            ASSERT_TRUE(waitFor([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }));
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            startedIn = d->directory().absolutePath();
            proposed = d->selectedFiles().value(0);
            const auto* types = d->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            typeBox = types ? types->currentText() : QStringLiteral("(no type box)");
            // A question about overwriting would stop accept() until answered: answer it, and note it.
            QTimer::singleShot(500, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    asked = true;
                    box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->accept();
                }
            });
            d->selectFile(file);
            static_cast<QDialog*>(d)->accept();  // as Enter does
        });
    };
    const QString filter = QStringLiteral("Файл игры Битоплав (*.sav)");

    choose(existing);
    const QString saved = game.platform.saveFileName(game.form1, {QStringLiteral("Сохранить игру"), filter,
                                                                  QStringLiteral("bitoplav"), dir.path()});
    EXPECT_EQ(saved, existing);
    EXPECT_FALSE(asked) << "the save dialog asked before overwriting";
    EXPECT_EQ(startedIn, QDir(dir.path()).absolutePath());
    EXPECT_EQ(proposed, QDir(dir.path()).absoluteFilePath(QStringLiteral("bitoplav")));

    const QString missing = dir.filePath(QStringLiteral("missing.sav"));
    choose(missing);
    const QString opened =
        game.platform.openFileName(game.form1, {QStringLiteral("Загрузить игру"), filter, QString(), dir.path()});
    EXPECT_EQ(opened, missing);
    EXPECT_EQ(startedIn, QDir(dir.path()).absolutePath());
    EXPECT_EQ(typeBox, QStringLiteral("Файл игры Битоплав")) << "the type box shows the description alone";

    // The dialogs leave no history behind: the game writes nothing but its saves.
    const QStringList left = QDir(configHome()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_TRUE(left.isEmpty()) << str(left.join(QLatin1Char(' ')));
}

}  // namespace
}  // namespace bp
