/*
 * Builds and drives the program's main window, which begins as a small name entry and becomes the
 * full game screen once a name is accepted. The constructor makes only the name entry, the menus
 * and the timers, while buildGameScreen adds the rest underneath, so pointers to the game screen's
 * controls are null until it has run. Clicks, menu items and keys all end in the same handlers,
 * which change game.state and open dialogs through openScreen. Timer1 is the game clock: it starts
 * after the welcome dialog and is stopped around the exit question and file commands. closeEvent
 * is the one way out, and its closing_ flag tells code still running that the window is finished.
 */
#include "screens/main_window.h"

#include "core/arith.h"
#include "core/ladders.h"
#include "platform/title_bar.h"
#include "screens/game.h"
#include "widgets/code_page_validator.h"
#include "widgets/dialog_base.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "screens/save_load.h"

namespace bp {

namespace {

Label* valueLabel(QWidget* parent, const QString& name, const QString& caption, int x, int y)
{
    return new Label(parent, name, caption, x, y, 15);
}

// The bevel is more than decoration: Panel15Click reads the outer panel's outer bevel to tell
// whether the exit question is open. Raised means closed and lowered means open, and the inner bar
// takes the opposite look.
void setExitPanelBevels(Panel* outer, Panel* bar, bool pressed)
{
    outer->setBevelOuter(pressed ? Bevel::Lowered : Bevel::Raised);
    outer->setBevelInner(pressed ? Bevel::Lowered : Bevel::None);
    bar->setBevelOuter(pressed ? Bevel::Raised : Bevel::Lowered);
}

}  // namespace

// The order matters. FormCreate starts Timer2, switches menu items and measures the menu bar, so
// timers and menus must exist before it runs. The game screen is not built here.
TForm1::TForm1(Game& g) : QMainWindow(nullptr), game(g)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Nerovox: The Computer Game!"));
    setFont(sansSerif(11));
    setColours(this, kBlack, kLimeText);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    setColours(central, kBlack, kLimeText);
    setCentralWidget(central);

    // Both timers are created stopped. FormCreate starts Timer2 for the intro, and Button1Click
    // starts Timer1 only after the welcome dialog has closed.
    Timer1 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer2->OnTimer = [this] { Timer2Timer(); };

    buildNameEntry();
    buildMenus();

    // The media object reports the file that ended, and the file name picks the handler. The
    // callback holds this window's pointer, so the destructor has to clear it.
    game.media.onTuneEnded = [this](const QString& file) {
        if (file == MediaPlayer1)
            MediaPlayer1Notify();
        else if (file == MediaPlayer3)
            MediaPlayer3Notify();
    };
    qApp->installEventFilter(this);  // key preview: the window sees keys before the focused control

    FormCreate();
}

TForm1::~TForm1()
{
    // The application object may already be gone when the window is destroyed, hence the test.
    // Removing the filter and the callback keeps both from reaching a dead window.
    if (qApp) qApp->removeEventFilter(this);
    game.media.onTuneEnded = nullptr;
}

// ---------------------------------------------------------------- building

void TForm1::buildNameEntry()
{
    // Makes just what the first window shows. Everything hangs under Panel1, so hiding that one
    // panel removes the whole name entry, and nameEntryShowing can ask it alone.
    QWidget* client = centralWidget();
    Panel1 = new Panel(client, QStringLiteral("Panel1"), 0, 0, 305, 365);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::None);
    Panel2 = new Panel(Panel1, QStringLiteral("Panel2"), 4, 4, 289, 311);
    Panel2->setColour(kBlack);
    Panel2->setBevelOuter(Bevel::Lowered);
    Image1 = new Image(Panel2, QStringLiteral("Image1"), QStringLiteral("title.jpg"), 1, 1, 287, 200);
    // A double click on the title picture opens the short note. That can come before the dialogs
    // are built, in which case openScreen gets null and does nothing.
    Image1->OnDblClick = [this] { N10Click(); };
    Label24 = new Label(Panel2, QStringLiteral("Label24"), QStringLiteral("Введите своё имя"), 0, 212, 15);
    // Centred only after construction, when the caption's width is known. In the 289-pixel panel a
    // label 141 wide would get its left edge at (289 - 141) / 2 = 74.
    Label24->setLeft((Panel2->width() - Label24->width()) / 2);
    Edit1 = new QLineEdit(Panel2);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(44, 238, 201, 24);
    Edit1->setValidator(new CodePageValidator(Edit1));  // the name goes into the save file
    Edit1->setFont(gameFont(QStringLiteral("Times New Roman"), 16, true));
    {
        QPalette p = Edit1->palette();
        p.setColor(QPalette::Base, kGrey);
        p.setColor(QPalette::Text, kNavyText);
        Edit1->setPalette(p);
    }
    Label24->setBuddy(Edit1);  // a screen reader names the box by the line above it
    Button1 = makeButton(Panel2, QStringLiteral("Button1"), QStringLiteral("Ввести"), 107, 274);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Panel1->raise();
    Edit1->setFocus();
}

void TForm1::buildGameScreen()
{
    // Needs FormCreate to have run, because the start money and status are read from game.state at
    // the end. The captions given while building are placeholders until then.
    QWidget* client = centralWidget();
    Logo = new Image(client, QStringLiteral("Logo"), QStringLiteral("logo.jpg"), 7, 2, 550, 150);

    // Left column: status, computer, software.
    Panel4 = new Panel(client, QStringLiteral("Panel4"), 4, 156, 315, 82);
    Panel4->setColour(kBlack);
    Panel4->setBevelOuter(Bevel::Lowered);
    Label5 = new Label(Panel4, QStringLiteral("Label5"), QStringLiteral("Денег"), 8, 5);
    Label7 = new Label(Panel4, QStringLiteral("Label7"), QStringLiteral("Очки"), 8, 24);
    Label6 = new Label(Panel4, QStringLiteral("Label6"), QStringLiteral("Ваш статус"), 8, 43);
    Lab_Your_Name = new Label(Panel4, QStringLiteral("Lab_Your_Name"), QStringLiteral("Настроение"), 8, 62);
    Lab_Money = valueLabel(Panel4, QStringLiteral("Lab_Money"), QStringLiteral("100$"), 150, 3);
    Lab_Bonus = valueLabel(Panel4, QStringLiteral("Lab_Bonus"), QStringLiteral("0"), 150, 22);
    Lab_Status = valueLabel(Panel4, QStringLiteral("Lab_Status"), QStringLiteral("Чайник"), 150, 41);
    Lab_Emoc = valueLabel(Panel4, QStringLiteral("Lab_Emoc"), QStringLiteral("Нормальное"), 150, 60);

    GroupBox1 = makeGroupBox(client, QStringLiteral("GroupBox1"), QStringLiteral("Ваш компьютер"), 4, 242, 315, 124);
    const QString hwCaptions[] = {QStringLiteral("Компьютер"), QStringLiteral("Память"),
                                  QStringLiteral("Винчестер"), QStringLiteral("Модем"),
                                  QStringLiteral("СD-ROM"),    QStringLiteral("Sound Blaster")};
    // These arrays hold the addresses of the member pointers, so the loop can fill the fields by
    // index. Captions, fields and object names are matched by position only: a new or moved row
    // must change in all of them.
    Label** hwCaptionLabels[] = {&Label9, &Label10, &Label11, &Label12, &Label13, &Label14};
    Label** hwValues[] = {&Lab_Computer, &Lab_Memory, &Lab_HDD, &Lab_Modem, &Lab_CD_ROM, &Lab_SB};
    const char* hwNames[] = {"Lab_Computer", "Lab_Memory", "Lab_HDD", "Lab_Modem", "Lab_CD_ROM", "Lab_SB"};
    for (int i = 0; i < 6; ++i) {
        // Rows are 17 pixels apart, from 20 for the computer to 20 + 5 * 17 = 105 for the sound
        // card. The caption sits one pixel below its value, and the names run from Label9 to
        // Label14.
        const int y = 20 + i * 17;
        *hwCaptionLabels[i] = new Label(GroupBox1, QStringLiteral("Label%1").arg(9 + i), hwCaptions[i], 8, y + 1);
        *hwValues[i] = valueLabel(GroupBox1, QString::fromLatin1(hwNames[i]), kNone, 118, y);
    }

    GroupBox2 =
        makeGroupBox(client, QStringLiteral("GroupBox2"), QStringLiteral("Установленный soft"), 4, 370, 315, 104);
    const QString swCaptions[] = {QStringLiteral("Система (OS)"), QStringLiteral("Антивирус"),
                                  QStringLiteral("Программирование"), QStringLiteral("BBS"),
                                  QStringLiteral("Другой soft")};
    // The same scheme with rows 16 pixels apart: captions at 21, 37, 53, 69 and 85, and the values
    // below placed by hand one pixel higher, at 20, 36, 52, 68 and 84.
    Label** swCaptionLabels[] = {&Label15, &Label16, &Label17, &Label18, &Label19};
    for (int i = 0; i < 5; ++i)
        *swCaptionLabels[i] =
            new Label(GroupBox2, QStringLiteral("Label%1").arg(15 + i), swCaptions[i], 8, 21 + i * 16);
    Lab_Systema = valueLabel(GroupBox2, QStringLiteral("Lab_Systema"), kNone, 152, 20);
    Lab_Anti_Virus = valueLabel(GroupBox2, QStringLiteral("Lab_Anti_Virus"), kNone, 152, 36);
    Lab_Language = valueLabel(GroupBox2, QStringLiteral("Lab_Language"), kNone, 152, 52);
    // A board name can be as long as the player types it: the borderless panel clips it.
    Panel21 = new Panel(GroupBox2, QStringLiteral("Panel21"), 152, 68, 154, 17);
    Panel21->setColour(kBlack);
    Panel21->setBevelOuter(Bevel::None);
    // Placed at 0, 0 inside Panel21, which itself stands at 152, 68, so the board's name lines up
    // with the other values in the column.
    Lab_BBS = valueLabel(Panel21, QStringLiteral("Lab_BBS"), kNone, 0, 0);
    Lab_Soft = valueLabel(GroupBox2, QStringLiteral("Lab_Soft"), kNone, 152, 84);

    // Right column: date and exit, job, activities, messages.
    Panel6 = new Panel(client, QStringLiteral("Panel6"), 323, 156, 198, 38);
    Panel6->setColour(kBlack);
    Panel6->setBevelOuter(Bevel::Lowered);
    Label8 = valueLabel(Panel6, QStringLiteral("Label8"), QStringLiteral("1.1.1998"), 10, 10);
    Panel7 = new Panel(Panel6, QStringLiteral("Panel7"), 120, 7, 70, 24, QStringLiteral("00:00"));
    Panel7->setFont(courier(15, true));
    Panel7->setBevelOuter(Bevel::Lowered);

    Panel15 = new Panel(client, QStringLiteral("Panel15"), 526, 157, 35, 35);
    Panel15->setToolTip(QStringLiteral("Пожарный выход"));
    Panel16 = new Panel(Panel15, QStringLiteral("Panel16"), 8, 14, 19, 7);
    Panel16->setToolTip(QStringLiteral("Пожарный выход"));
    setExitPanelBevels(Panel15, Panel16, false);
    // The bar covers part of the button, so both panels get the same handler and a click on either
    // one counts.
    Panel15->OnClick = [this] { Panel15Click(); };
    Panel16->OnClick = [this] { Panel15Click(); };

    GroupBox3 = makeGroupBox(client, QStringLiteral("GroupBox3"), QStringLiteral("Ваша работа"), 323, 198, 238, 42);
    Lab_Work = valueLabel(GroupBox3, QStringLiteral("Lab_Work"), QStringLiteral("Безработный  /0$ в день"), 6, 19);

    Panel5 = new Panel(client, QStringLiteral("Panel5"), 323, 244, 238, 152);
    Panel5->setColour(kBlack);
    Panel5->setBevelOuter(Bevel::Lowered);
    const QString activities[] = {QStringLiteral("Компьютерные дела"), QStringLiteral("Установка  программ"),
                                  QStringLiteral("Хакерство"),         QStringLiteral("Работа с BBS'ками"),
                                  QStringLiteral("Поиск работы"),      QStringLiteral("Развлечения")};
    Panel** activityPanels[] = {&Panel9, &Panel10, &Panel11, &Panel12, &Panel13, &Panel14};
    // Texts, fields and handlers are paired by index. Reordering one of the three lists alone
    // would make a line open another line's screen.
    const std::function<void()> activityClicks[] = {[this] { Panel9Click(); },  [this] { Panel10Click(); },
                                                    [this] { Panel11Click(); }, [this] { Panel12Click(); },
                                                    [this] { Panel13Click(); }, [this] { Panel14Click(); }};
    for (int i = 0; i < 6; ++i) {
        // Six rows of 24 pixels start at 4, so the last one runs from 124 to 148 and fits the
        // 152-pixel panel.
        Panel* p = new Panel(Panel5, QStringLiteral("Panel%1").arg(9 + i), 4, 4 + i * 24, 230, 24, activities[i]);
        p->setBevelOuter(Bevel::None);
        p->setFont(courier(16));
        p->setColour(kBlack);
        p->setFontColour(kLimeText);
        p->setCursor(Qt::PointingHandCursor);
        p->OnClick = activityClicks[i];
        // The panel pointer is captured by value because p is a new variable on each pass. A
        // captured reference would dangle once the loop had ended.
        p->OnMouseMove = [this, p] { PanelMouseMove(p); };
        *activityPanels[i] = p;
    }

    Panel8 = new Panel(client, QStringLiteral("Panel8"), 323, 400, 238, 74);
    Panel8->setColour(kBlack);
    Panel8->setBevelOuter(Bevel::Lowered);
    Lab_Mes1 = new Label(Panel8, QStringLiteral("Lab_Mes1"), QStringLiteral("Итак, вы начинаете игру"), 8, 16);
    Lab_Mes2 = new Label(Panel8, QStringLiteral("Lab_Mes2"), QStringLiteral("простым чайником "), 8, 40);
    // The two message labels lie on the panel and would take the click themselves, so they are
    // given its handler too.
    Panel8->OnClick = [this] { Panel8Click(); };
    Lab_Mes1->OnClick = [this] { Panel8Click(); };
    Lab_Mes2->OnClick = [this] { Panel8Click(); };

    // Exit confirmation.
    Panel17 = new Panel(client, QStringLiteral("Panel17"), 88, 120, 310, 100);
    Panel17->setColour(kBlack);
    Panel17->setBevelInner(Bevel::Lowered);
    Panel17->setBorderWidth(2);
    Panel18 = new Panel(Panel17, QStringLiteral("Panel18"), 8, 8, 294, 84);
    Panel18->setColour(kBlack);
    Panel18->setBevelOuter(Bevel::Lowered);
    Label1 = valueLabel(Panel18, QStringLiteral("Label1"), QStringLiteral("Вы действительно хотите выйти ?"), 8, 12);
    Button2 = makeButton(Panel18, QStringLiteral("Button2"), QStringLiteral("Да"), 50, 46);
    Button3 = makeButton(Panel18, QStringLiteral("Button3"), QStringLiteral("Нет"), 170, 46);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    // Game over.
    Panel19 = new Panel(client, QStringLiteral("Panel19"), 80, 104, 344, 168);
    Panel19->setColour(kBlack);
    Panel19->setBevelInner(Bevel::Lowered);
    Panel19->setBorderWidth(2);
    Panel20 = new Panel(Panel19, QStringLiteral("Panel20"), 8, 8, 328, 152);
    Panel20->setColour(kBlack);
    Panel20->setBevelOuter(Bevel::Lowered);
    Label2 = valueLabel(Panel20, QStringLiteral("Label2"), QStringLiteral("Вы обанкротились, и задолжали"), 10, 10);
    Label3 = valueLabel(Panel20, QStringLiteral("Label3"), QStringLiteral("банку еще 10$ Чтобы расплатиться"), 10, 28);
    Label20 = valueLabel(Panel20, QStringLiteral("Label20"), QStringLiteral("с долгами вам пришлось продать "), 10, 46);
    Label21 = valueLabel(Panel20, QStringLiteral("Label21"), QStringLiteral("компьютер. А вы не мыслите свою"), 10, 64);
    Label22 = valueLabel(Panel20, QStringLiteral("Label22"), QStringLiteral("жизнь без него !"), 10, 82);
    Button5 = makeButton(Panel20, QStringLiteral("Button5"), QStringLiteral("Рестарт"), 60, 114);
    Button6 = makeButton(Panel20, QStringLiteral("Button6"), QStringLiteral("Выход"), 190, 114);
    // The final screen reuses the menu's handlers: restart asks the new-game question first, while
    // exit closes the window straight away.
    connect(Button5, &QPushButton::clicked, this, [this] { N11Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { N4Click(); });
    Panel19->hide();

    // What FormCreate does to this screen, done as it is built after it:
    // the exit confirmation hidden in its place, the start values shown.
    Panel17->hide();
    Panel17->move(88, 120);
    // Replaces the design captions with the values FormCreate put into the state, so the screen
    // agrees with the rules even if the start values change.
    Lab_Money->setCaption(moneyText(game.state.Money));
    Lab_Status->setCaption(game.state.Status);
    // Built under a window that may be on screen already, where new controls
    // stay hidden until shown; and under the name entry, which stays on top.
    for (QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
    // New sibling widgets are stacked above older ones. Without this call the game screen just
    // built would cover the name entry.
    Panel1->raise();
}

void TForm1::buildMenus()
{
    auto action = [this](QMenu* menu, const char* name, const QString& caption, void (TForm1::*handler)()) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        // Putting the mark back with setChecked emits toggled but not triggered, so the handler is
        // not entered a second time. With music on, a click makes Qt clear the mark, this restores
        // it, and N6Click then sees it set and turns the music off.
        connect(a, &QAction::triggered, this, [this, a, handler] {
            // A checkable item flips its own mark before it reports; the
            // handlers read the mark as the player saw it and set it themselves.
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            (this->*handler)();
        });
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    auto checkable = [](QAction* a, bool checked) {
        a->setCheckable(true);
        a->setChecked(checked);
        return a;
    };

    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setFont(sansSerif(11));
    N1 = bar->addMenu(QStringLiteral("&Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    N11 = action(N1, "N11", QStringLiteral("Новая игра"), &TForm1::N11Click);
    N2 = action(N1, "N2", QStringLiteral("&Сохранить игру"), &TForm1::N2Click);
    N3 = action(N1, "N3", QStringLiteral("&Загрузить игру"), &TForm1::N3Click);
    N12 = separator(N1, "N12");
    N4 = action(N1, "N4", QStringLiteral("&Выход"), &TForm1::N4Click);

    N5 = bar->addMenu(QStringLiteral("&Настройки"));
    N5->setObjectName(QStringLiteral("N5"));
    // The starting marks must agree with the start values of the options in game.state, because
    // the handlers for music, sound and auto-budget work out the new value from the mark.
    N6 = checkable(action(N5, "N6", QStringLiteral("Музыка"), &TForm1::N6Click), true);
    N14 = checkable(action(N5, "N14", QStringLiteral("Звуки"), &TForm1::N14Click), true);
    N15 = action(N5, "N15", QStringLiteral("Музон №1"), &TForm1::N15Click);
    N18 = separator(N5, "N18");
    Livemode1 = checkable(action(N5, "Livemode1", QStringLiteral("Live mode"), &TForm1::Livemode1Click), true);
    Livemode1->setVisible(false);
    N17 = checkable(action(N5, "N17", QStringLiteral("Автобюджет"), &TForm1::N17Click), false);

    N7 = bar->addMenu(QStringLiteral("&Помощь"));
    N7->setObjectName(QStringLiteral("N7"));
    N10 = action(N7, "N10", QStringLiteral("Вкратце"), &TForm1::N10Click);
    N9 = action(N7, "N9", QStringLiteral("&Описание"), &TForm1::N9Click);
    N13 = separator(N7, "N13");
    N16 = action(N7, "N16", QStringLiteral("Разное"), &TForm1::N16Click);
    N8 = action(N7, "N8", QStringLiteral("О &программе"), &TForm1::N8Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Drop-down and popup menus in the window's own 11-pixel font, like the menu bar.
    for (QMenu* menu : {N1, N5, N7, PopupMenu1}) menu->setFont(sansSerif(11));
    // The popup menu has its own actions that share the main menu's handlers. Enabling or
    // disabling one does not touch its twin, so code that blocks saving has to name both N2 and
    // N20, and for loading both N3 and N21.
    N19 = action(PopupMenu1, "N19", QStringLiteral("Новая игра"), &TForm1::N11Click);
    N20 = action(PopupMenu1, "N20", QStringLiteral("Сохранить игру"), &TForm1::N2Click);
    N21 = action(PopupMenu1, "N21", QStringLiteral("Загрузить игру"), &TForm1::N3Click);
    N22 = action(PopupMenu1, "N22", QStringLiteral("Описание игры"), &TForm1::N9Click);
    N23 = separator(PopupMenu1, "N23");
    // Exit from the popup goes through the confirmation panel, unlike N4 in the file menu, which
    // closes at once.
    N24 = action(PopupMenu1, "N24", QStringLiteral("Выход"), &TForm1::Panel15Click);
}

// ---------------------------------------------------------------- start-up

void TForm1::FormCreate()
{
    // Puts the window and the state at their starting point: options first, then the intro and the
    // window's shape, then the game values. It must not touch game screen controls, which do not
    // exist yet.
    GameState& s = game.state;
    initOptionsAndCounters(s);

    // Saving, loading, the tune switch and the popup's exit wait until a name is entered, and
    // Button1Click enables them. N24 in particular leads to Panel15Click, which uses panels that
    // buildGameScreen has yet to make.
    N2->setEnabled(false);
    N3->setEnabled(false);
    N6->setChecked(true);
    N14->setChecked(true);
    N15->setEnabled(false);
    N20->setEnabled(false);
    N21->setEnabled(false);
    N24->setEnabled(false);

    game.media.playSound(QStringLiteral("intro.wav"));
    s.IntroTicks = 0;
    Timer2->setEnabled(true);

    // Set before the window is first shown, because Qt hides a visible window when its flags
    // change.
    setWindowFlags(withOwnTitleBar(*this, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                              Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint));

    // The exit confirmation is hidden and the start values shown when the
    // game screen is built (buildGameScreen), after the first window is out.

    Panel1->setGeometry(0, 0, 305, 365);
    setOuterSize(305, 365);
    centreOnScreen();

    initGameValues(s);
    // The hacker career starts from nothing: no programs, no tasks.
    game.hacker = HackerState{};
}

void TForm1::setOuterSize(int w, int h)
{
    // The menu bar lies inside the outer size, under the caption, as it did
    // on a classic desktop; the client area is what is left below it.
    const int menuHeight = menuBar()->sizeHint().height();
    // Both sizes are fixed, so the window cannot be stretched. The menus must be filled first,
    // since the menu bar's height comes from its size hint.
    centralWidget()->setFixedSize(w - kOuterFrameWidth, h - kOuterFrameHeight - menuHeight);
    setFixedSize(w - kOuterFrameWidth, h - kOuterFrameHeight);
}

void TForm1::centreOnScreen()
{
    // Uses the window's current size, so it has to follow setOuterSize. The available area leaves
    // out task bars, and without a primary screen the window stays where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TForm1::Timer2Timer()
{
    // Counts ticks from the zero set in FormCreate and stops itself at the third. The intro tune
    // starts then only if the name entry is still up and music is on, so a player who was quicker
    // keeps the game tune that Button1Click started.
    Timer2->setInterval(1000);
    GameState& s = game.state;
    s.IntroTicks = add32(s.IntroTicks, 1);
    if (s.IntroTicks == 3) {
        Timer2->setEnabled(false);
        if (nameEntryShowing() && s.MusicOn == 1) game.media.playTune(MediaPlayer4);
    }
}

bool TForm1::nameEntryShowing() const
{
    // Asks isHidden and not isVisible: a panel inside a window that is not on screen yet is not
    // visible, but it has not been hidden either, and the name entry must count as showing then.
    return !Panel1->isHidden();
}

void TForm1::Button1Click()
{
    // Turns the name entry into the running game. Control stays in this method while the welcome
    // dialog is open, and the clock starts only when it returns.
    GameState& s = game.state;
    // Stops the intro tune only if it is the one playing. When the player enters a name before the
    // third tick of Timer2, it has not begun.
    if (game.media.currentTune() == MediaPlayer4) game.media.stopTune();
    if (s.MusicOn == 1) game.media.playTune(MediaPlayer1);

    for (QAction* a : {N11, N15, N2, N3, N20, N21, N24}) a->setEnabled(true);

    s.PlayerName = Edit1->text();
    Panel1->hide();
    if (s.PlayerName.isEmpty()) s.PlayerName = QStringLiteral("Анонимный");
    // An empty name has already become "Анонимный" here, so a player who types that word gets the
    // same title as one who types nothing.
    setWindowTitle(s.PlayerName == QStringLiteral("Анонимный") ? QStringLiteral("Анонимный битоплав")
                                                               : QStringLiteral("Битоплав ") + s.PlayerName);

    setOuterSize(572, 537);
    centreOnScreen();
    // Takes the focus from the name box, which has just been hidden, so that keys go to the
    // window.
    setFocus();

    openScreen(game.screen(Form::Welcome));
    // The window may have been closed during the welcome. closeEvent has stopped the clock by
    // then, and going on would start it again in a program that is ending.
    if (closing_) return;
    Timer1->setEnabled(true);
}

// ---------------------------------------------------------------- activities

void TForm1::click()
{
    game.sound(MediaPlayer2);
}

void TForm1::openScreen(QDialog* screen)
{
    // Returns after the dialog has closed, so lines after a call to openScreen run with the
    // dialog's results in the state. A screen that is not built is skipped.
    if (screen) game.platform.runModal(*screen);
}

void TForm1::Panel9Click()
{
    game.state.EmocTimer = 0;
    // The offer search serves both the shop and the jobs, and this value tells it which: 1 here, 2
    // in Panel13Click. It must be set before the dialog opens.
    game.state.SearchTarget = 1;
    click();
    openScreen(game.screen(Form::OfferSearch));
}

void TForm1::Panel10Click()
{
    game.state.EmocTimer = 0;
    click();
    openScreen(game.screen(Form::Software));
}

void TForm1::Panel11Click()
{
    // The mood timer is reset and the click is heard before the status is checked, so a refused
    // newbie gets both as well.
    game.state.EmocTimer = 0;
    click();
    if (game.state.Status != status::Newbie)
        openScreen(game.screen(Form::HackerHub));
    else
        Notice(QStringLiteral("Вы должны иметь статус"), QStringLiteral("не ниже Юзера"));
}

void TForm1::Panel12Click()
{
    game.state.EmocTimer = 0;
    click();
    openScreen(game.screen(Form::Bbs));
}

void TForm1::Panel13Click()
{
    game.state.EmocTimer = 0;
    game.state.SearchTarget = 2;
    click();
    openScreen(game.screen(Form::OfferSearch));
}

void TForm1::Panel14Click()
{
    game.state.EmocTimer = 0;
    click();
    openScreen(game.screen(Form::Entertainment));
}

std::array<Panel*, 6> TForm1::activityPanels() const
{
    return {Panel9, Panel10, Panel11, Panel12, Panel13, Panel14};
}

void TForm1::PanelMouseMove(Panel* panel)
{
    // Repaints all six rows on each move, which clears the row lit before without having to
    // remember it. The last row touched stays lit when the mouse leaves the list.
    for (Panel* p : activityPanels()) {
        const bool lit = p == panel;
        p->setColour(lit ? kGrey : kBlack);
        p->setFontColour(lit ? QColor(Qt::black) : kLimeText);
    }
}

void TForm1::Panel8Click()
{
    Notice(QStringLiteral("Это панель сообщений"), QString());
}

// ---------------------------------------------------------------- exit, new game

void TForm1::setExitButtonPressed(bool pressed)
{
    setExitPanelBevels(Panel15, Panel16, pressed);
}

void TForm1::Panel15Click()
{
    // Works as a switch: the first press opens the question, and a press while it is open takes
    // the same path as answering no. The exit panels, the popup's exit and the P key all come
    // here.
    click();
    if (Panel15->BevelOuter() == Bevel::Raised) {
        Timer1->setEnabled(false);
        Panel17->show();
        Panel17->raise();
        // With the activities disabled and the clock stopped, the game stands still behind the
        // question. N24 is left out of the list below, so the popup's exit can still withdraw the
        // question.
        Panel5->setEnabled(false);
        setExitButtonPressed(true);
        for (QAction* a : {N2, N3, N19, N20, N21, N22}) a->setEnabled(false);
    } else {
        Button3Click();
    }
}

bool TForm1::exitAsked() const
{
    return !Panel17->isHidden();
}

void TForm1::Button2Click()
{
    click();
    close();
}

void TForm1::Button3Click()
{
    // Undoes each thing Panel15Click did: menu items, panel, clock, activities and bevels.
    // Anything newly blocked there has to be released here.
    for (QAction* a : {N19, N20, N21, N22}) a->setEnabled(true);
    click();
    Panel17->hide();
    resumeClock();
    Panel5->setEnabled(true);
    setExitButtonPressed(false);
    N2->setEnabled(true);
    N3->setEnabled(true);
}

void TForm1::N11Click()
{
    // A new game is a new copy of the program, not a reset of this one. The copy is started first
    // and this window closes only if that worked, so the player is never left with neither.
    if (game.platform.messageBox(this, QStringLiteral("Вы действительно хотите начать новую игру ?"),
                                 QStringLiteral("Битоплав"), MessageButtons::OkCancel) == MessageResult::Cancel)
        return;
    QString error;
    if (!game.platform.startFreshCopy(error)) {
        // Closing now would end the game with nothing in its place: keep it and say why.
        game.platform.messageBox(this, QStringLiteral("Новую игру начать не удалось: %1").arg(error),
                                 QStringLiteral("Битоплав"), MessageButtons::Ok);
        return;
    }
    close();
}

void TForm1::N4Click()
{
    close();
}

// Saving and loading stop the clock around the file command.
void TForm1::N2Click()
{
    Timer1->setEnabled(false);
    if (game.form16) game.form16->VSave();
    resumeClock();
}

void TForm1::N3Click()
{
    Timer1->setEnabled(false);
    if (game.form16) {
        game.form16->VLoad();
        game.form16->VisualRestore();
    }
    resumeClock();
}

void TForm1::showEvent(QShowEvent* event)
{
    // Qt can deliver show events again, for example when a window is restored, so attachTitleBar
    // is called each time and not just once.
    QMainWindow::showEvent(event);
    attachTitleBar(*this);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The close is accepted without a question, so whoever wants a confirmation must ask before
    // calling close().
    event->accept();
    if (closing_) return;
    // Set before anything is stopped or hidden. Hiding dialogs can let waiting code such as
    // Button1Click continue, and it must find the flag already set. It also turns a second close
    // event into a no-op.
    closing_ = true;
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    game.media.stopTune();
    // Dialogs still open (the final screen's "Выход" closes us from inside one) go with the window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible() && qobject_cast<QDialog*>(w)) w->hide();
    game.platform.endProgram();
}

// ---------------------------------------------------------------- options

void TForm1::N6Click()
{
    GameState& s = game.state;
    // The option handlers play the click through game.media and so bypass the sounds-on test in
    // game.sound.
    game.media.playSound(QStringLiteral("click.wav"));
    if (N6->isChecked()) {
        s.MusicOn = 0;
        N6->setChecked(false);
        game.media.stopTune();
    } else {
        s.MusicOn = 1;
        N6->setChecked(true);
        game.media.playTune(chosenTune());
    }
}

void TForm1::N14Click()
{
    game.media.playSound(QStringLiteral("click.wav"));
    // A set mark means sounds are on as the player saw it, so it becomes 0, and a clear one
    // becomes 1. The mark is then taken from the new value, which keeps the two equal.
    game.state.SoundOn = N14->isChecked() ? 0 : 1;
    N14->setChecked(game.state.SoundOn == 1);
}

void TForm1::N15Click()
{
    GameState& s = game.state;
    game.media.playSound(QStringLiteral("click.wav"));
    // The item's caption names the current tune and is also where the choice is kept. Clicking
    // "Музон №1" changes it to "Музон №2" and, with music on, plays MediaPlayer3.
    const bool toTuneTwo = N15->text() == QStringLiteral("Музон №1");
    // MediaPlayer1Notify repeats the first tune only while this is 1. Holding it at 0 during the
    // change keeps an end report from stopTune from starting the old tune again.
    s.MusicTrack = 0;
    N15->setText(toTuneTwo ? QStringLiteral("Музон №2") : QStringLiteral("Музон №1"));
    game.media.stopTune();
    if (s.MusicOn == 1) game.media.playTune(toTuneTwo ? MediaPlayer3 : MediaPlayer1);
    s.MusicTrack = 1;
}

void TForm1::Livemode1Click()
{
    game.media.playSound(QStringLiteral("click.wav"));
    game.state.LiveMode = game.state.LiveMode == 1 ? 0 : 1;
    Livemode1->setChecked(!Livemode1->isChecked());
}

void TForm1::N17Click()
{
    game.media.playSound(QStringLiteral("click.wav"));
    game.state.AutoBudget = N17->isChecked() ? 0 : 1;
    N17->setChecked(game.state.AutoBudget == 1);
}

TForm1::OptionItems TForm1::optionItems() const
{
    return {N6->isChecked(), N14->isChecked(), N17->isChecked(), N15->text()};
}

void TForm1::setOptionItems(const OptionItems& items)
{
    // Changes only the menu: setChecked does not trigger the handlers, so neither game.state nor
    // the music follows. The caller has to see that they agree.
    N6->setChecked(items.music);
    N14->setChecked(items.sound);
    N17->setChecked(items.autoBudget);
    N15->setText(items.tune);
}

QString TForm1::chosenTune() const
{
    // Reads the choice back from the caption. Any text other than "Музон №1" counts as the second
    // tune.
    return N15->text() == QStringLiteral("Музон №1") ? MediaPlayer1 : MediaPlayer3;
}

void TForm1::MediaPlayer1Notify()
{
    // Makes the first tune loop for as long as music is on and no tune change is under way.
    if (game.state.MusicOn == 1 && game.state.MusicTrack == 1) game.media.playTune(MediaPlayer1);
}

// The second tune is not repeated: it plays through once and then stays silent until the player
// switches tunes or turns music on again.
void TForm1::MediaPlayer3Notify()
{
}

// ---------------------------------------------------------------- help screens

void TForm1::N10Click()
{
    game.sound(QStringLiteral("click.wav"));
    openScreen(game.screen(Form::ShortNote));
}

void TForm1::N9Click()
{
    game.sound(QStringLiteral("click.wav"));
    openScreen(game.screen(Form::Description));
}

void TForm1::N16Click()
{
    game.sound(QStringLiteral("click.wav"));
    openScreen(game.screen(Form::GameInfo));
}

void TForm1::N8Click()
{
    game.sound(QStringLiteral("intro.wav"));
    openScreen(game.screen(Form::About));
}

// ---------------------------------------------------------------- keys

bool TForm1::FormKeyDown(int key)
{
    // Enter in the name entry does the same as its button. Returning true consumes the key, so the
    // focused control does not act on it as well.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && nameEntryShowing()) {
        Button1Click();
        return true;
    }
    return false;
}

bool TForm1::FormKeyPress(QChar key)
{
    GameState& s = game.state;
    const QChar k = key.toLower();
    // Left alone during the name entry, where P may be part of a name, and after the game is over.
    // Every path of this method returns false, so the key still reaches the focused control.
    if (k == QLatin1Char('p') && !nameEntryShowing() && !isGameOver()) {
        Panel15Click();
        return false;
    }
    // The letters z, q, x, w must come in that order, but other keys between them do no harm. The
    // flags are not cleared here, so each later w pays again while the time allows.
    auto& flags = s.CheatProgress;
    if (k == QLatin1Char('z')) {
        flags[0] = 1;
        s.CheatStart = s.HoursPlayed;
    } else if (k == QLatin1Char('q')) {
        if (flags[0]) flags[1] = 1;
    } else if (k == QLatin1Char('x')) {
        if (flags[1]) flags[2] = 1;
    } else if (k == QLatin1Char('w')) {
        // Counts game hours since the last z. After a z at hour 10, a w pays up to hour 13, and at
        // hour 14 the difference is 4 and it pays nothing.
        if (flags[2] && sub32(s.HoursPlayed, s.CheatStart) < 4) {
            flags[3] = 1;
            s.Money = add32(s.Money, 50);
            showMoney();
        }
    }
    return false;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || closing_) return false;
    // Only this window's keys, only while no dialog is open, and only once per key:
    // a key a control ignores travels up to its parents and passes here again.
    QWidget* first = QApplication::focusWidget();
    // When nothing in this window has the focus, the window itself is the first to receive a key,
    // so it stands in for the focused control.
    if (!first || first->window() != this) first = this;
    if (watched != first || game.platform.topModal()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
        // The menu bar from the keyboard, whatever the keyboard layout (the
        // menus' Alt letters are Cyrillic), as desktops do with F10.
        menuBar()->setActiveAction(N1->menuAction());
        return true;
    }
    if (FormKeyDown(key->key())) return true;
    const QString text = key->text();
    // Lets through single printable characters only. Ctrl with a letter gives a control character,
    // which is not printable, so shortcuts do not count as typed letters.
    if (text.size() == 1 && text[0].isPrint()) return FormKeyPress(text[0]);
    return false;
}

void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    // popup() returns at once, so the chosen item's handler runs later from the event loop and not
    // inside this event.
    PopupMenu1->popup(event->globalPos());
    event->accept();
}

}  // namespace bp
