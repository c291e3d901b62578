/*
 * Runs the bulletin-board screen: idle controls for owning a board or placing a call, and a
 * terminal panel that covers them during a call. Button2Click() starts Timer1, whose tick count
 * drives the dialling until connected() brings up the board's controls. Transfers run on Timer2,
 * which fills Gauge1 and then calls the finisher chosen by BBSTransferMode. Results go into the
 * shared game.state, and form1 is told to show some of them. Button3Click() undoes a call's
 * display and counters, so the next one starts from the beginning.
 */
#include "screens/bbs.h"

#include "core/arith.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "core/random.h"
#include "platform/timer.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/code_page_validator.h"
#include "widgets/gauge.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace bp {

namespace {

const QString kIdleCaption = QStringLiteral("Работа с BBS");
const QString kQuestion = QStringLiteral("Что вы хотите сделать на BBS ?");
const QString kCreate = QStringLiteral("Создать свою");
const QString kDemolish = QStringLiteral("Снести BBS");
// More than a caption: lineIsBusy() compares Label6 with this text, so writing anything else there
// ends the busy state.
const QString kBusy = QStringLiteral("Busy");
const QString kTitle = QStringLiteral("Битоплав");  // the message boxes' title
const QColor kWindowColour{255, 255, 255};

constexpr int kConnectedTick = 55;  // a free line is on the board by then

// Button5Click() draws its index with Random(8), so that bound must follow the size of this array.
const std::array<QString, 8> kMessages = {
    QStringLiteral("Пока нет сообщений"),    QStringLiteral("Куплю модем на 36600"),
    QStringLiteral("Продаю 386 б/у"),        QStringLiteral("Нужна игра Half-Life"),
    QStringLiteral("Дайте взаймы!"),         QStringLiteral("Нужен крек для ReGet!"),
    QStringLiteral("Продаю принтер EPSON?"), QStringLiteral("Откуда скачать Win98?"),
};

// How long a busy line may keep the caller waiting, by the hour of day: the
// connect tick is 50 plus a draw below this.
Integer busySpread(Integer hour)
{
    // At 10 o'clock the spread is 40, so the connect tick falls between 50 and 89, or 5 to 8.9
    // seconds at 100 ms a tick.
    if (hour <= 2) return 60;
    if (hour <= 7) return 10;
    if (hour <= 15) return 40;
    if (hour <= 19) return 50;
    return 90;
}

// Points for reading the messages the 3rd, 8th, 20th, 30th and 40th time.
Integer readingPoints(Integer timesRead)
{
    // Only these exact counts pay, so each award comes once as the counter climbs: 1 + 3 + 4 + 6 +
    // 4 = 18 points in all.
    switch (timesRead) {
    case 3: return 1;
    case 8: return 3;
    case 20: return 4;
    case 30: return 6;
    case 40: return 4;
    default: return 0;
    }
}

}  // namespace

TForm7::TForm7(Game& g, QWidget* parent) : DialogBase(parent, QStringLiteral("Form7"), kIdleCaption, 288, 193), game(g)
{
    // --- the idle screen
    Button2 = makeBoldButton(this, QStringLiteral("Button2"), QStringLiteral("Звонить на KervBBS"), 8, 8, 137, 25);
    Button1 = makeBoldButton(this, QStringLiteral("Button1"), kCreate, 8, 40, 137, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Edit1 = new QLineEdit(QStringLiteral("My_BBS"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(8, 73, 137, 21);
    Edit1->setFont(sansSerif());
    Edit1->setValidator(new CodePageValidator(Edit1));               // the name goes into the save file
    Edit1->setAccessibleName(QStringLiteral("Название своей BBS"));  // no caption beside it says so
    // Starts open for typing; showRestoredBoard() locks it if the game state already holds a
    // board.
    setNameBoxLocked(false);
    Label1 = new Label(this, QStringLiteral("Label1"), QString(), 8, 102, 12);
    Label2 = new Label(this, QStringLiteral("Label2"), QString(), 12, 115, 12);
    Label7 =
        new Label(this, QStringLiteral("Label7"), QStringLiteral("BBS (Bulletin Board System) - компью-"), 8, 144, 12);
    Label12 = new Label(this, QStringLiteral("Label12"), QStringLiteral("терная справочная служба..."), 8, 160, 12);
    // The picture fills the room beside the buttons, above "Вернуться".
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 156, 8, 124, 86);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::None);
    Image1 = new Image(Panel1, QStringLiteral("Image1"), QStringLiteral("bbs.jpg"), 0, 0, 124, 86);
    Button3 = makeButton(this, QStringLiteral("Button3"), QStringLiteral("Вернуться"), 196, 102, 75, 25);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    // --- the terminal panel, made last so that it lies over everything above
    Panel2 = new Panel(this, QStringLiteral("Panel2"), 8, 8, 273, 177);
    Panel2->setColour(kBlack);
    Panel2->setBevelOuter(Bevel::Lowered);
    Panel2->setFontColour(kNavyText);
    QFont panelFont = sansSerif();
    panelFont.setBold(true);
    Panel2->setFont(panelFont);
    Label3 = new Label(Panel2, QStringLiteral("Label3"), QStringLiteral("ATZ OK"), 8, 8, 12);
    Label4 = new Label(Panel2, QStringLiteral("Label4"), QStringLiteral("ATDT "), 8, 24, 12);
    Label5 = new Label(Panel2, QStringLiteral("Label5"), QStringLiteral("Calling..."), 8, 40, 12);
    Label6 = new Label(Panel2, QStringLiteral("Label6"), QString(), 8, 80, 12);
    Panel3 = new Panel(Panel2, QStringLiteral("Panel3"), 8, 8, 257, 33, QStringLiteral("Вас приветствует KervBBS !"));
    Panel3->setColour(kBlack);
    Panel3->setBevelOuter(Bevel::Raised);
    Panel3->setBevelInner(Bevel::Lowered);
    Panel3->setFontColour(kLimeText);
    Panel3->setFont(courier(15, true));
    Panel3->hide();
    Label8 = new Label(Panel2, QStringLiteral("Label8"), kQuestion, 40, 48, 12);
    // Slightly narrow letters, so that the longest result line stays inside
    // the panel from the left edge that centres it.
    QFont resultFont = Label8->font();
    resultFont.setStretch(90);
    Label8->setFont(resultFont);
    Label9 = new Label(Panel2, QStringLiteral("Label9"), QStringLiteral("Закачали: 0Mb"), 40, 64, 12);
    Label10 = new Label(Panel2, QStringLiteral("Label10"), QStringLiteral("Забрали: 0Mb"), 152, 64, 12);
    Label11 = new Label(Panel2, QStringLiteral("Label11"), QStringLiteral("Ваш статус: Низкий"), 72, 77, 12);
    Button5 = makeBoldButton(Panel2, QStringLiteral("Button5"), QStringLiteral("Сообщения"), 16, 96, 81, 25, kNavyText);
    Button6 = makeBoldButton(Panel2, QStringLiteral("Button6"), QStringLiteral("Закачать"), 96, 96, 81, 25, kNavyText);
    Button7 = makeBoldButton(Panel2, QStringLiteral("Button7"), QStringLiteral("Забрать"), 176, 96, 81, 25, kNavyText);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    // These belong to an established connection: connected() shows them and Button3Click() hides
    // them again.
    for (QWidget* w : std::initializer_list<QWidget*>{Label8, Label9, Label10, Label11, Button5, Button6, Button7})
        w->hide();
    Gauge1 = new Gauge(Panel2, QStringLiteral("Gauge1"), 16, 125, 241, 17);
    Gauge1->setBackColor(kWindowColour);
    Gauge1->setForeColor(kGrey);
    Gauge1->setFontColour(kWindowColour);
    Gauge1->setFont(courier(12, true));
    Button4 = makeBoldButton(Panel2, QStringLiteral("Button4"), QStringLiteral("Hangup"), 99, 144, 75, 25, kNavyText);
    // Hanging up and going back share one handler, so both leave the screen in the same state.
    connect(Button4, &QPushButton::clicked, this, [this] { Button3Click(); });
    Panel2->hide();

    // Created enabled, but FormCreate() switches it off before the constructor returns; dialling
    // starts it.
    Timer1 = std::make_unique<Timer>(game.platform, 100, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    // The 1000 ms counts only until the first tick of the first transfer, when Timer2Timer() puts
    // in the drawn interval.
    Timer2 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer2->OnTimer = [this] { Timer2Timer(); };
    // Must stay last: it touches both timers and many of the widgets made above.
    FormCreate();
}

TForm7::~TForm7() = default;

bool TForm7::hasEquipment() const
{
    const GameState& s = game.state;
    // All four parts are needed; a single one missing blocks both calling and owning a board.
    return s.Computer != kNone && s.Memory != kNone && s.HDD != kNone && s.Modem != kNone;
}

void TForm7::setNameBoxLocked(bool locked)
{
    Edit1->setEnabled(!locked);
    QPalette p = Edit1->palette();
    // Setting a colour without naming a colour group changes it for the disabled state too, so the
    // locked name stays black on grey.
    p.setColor(QPalette::Base, locked ? kGrey : kWindowColour);
    p.setColor(QPalette::Text, Qt::black);
    Edit1->setPalette(p);
}

void TForm7::setIdleControlsReachable(bool reachable)
{
    // The idle controls are still enabled beneath the terminal panel. Without this the Tab key
    // could reach them during a call and start a second one.
    for (QWidget* w : std::initializer_list<QWidget*>{Button2, Button1, Edit1, Button3})
        w->setFocusPolicy(reachable ? Qt::StrongFocus : Qt::NoFocus);
    if (!reachable) Button4->setFocus();
}

void TForm7::boardDestroyed()
{
    // Changes only this screen's controls; the game state is not touched here.
    showOwnBoard(false);
}

void TForm7::showOwnBoard(bool exists)
{
    setNameBoxLocked(exists);
    Button1->setText(exists ? kDemolish : kCreate);
}

bool TForm7::lineIsBusy() const
{
    // The dialling line tells: the call is engaged while it reads "Busy".
    return Label6->Caption() == kBusy;
}

void TForm7::showRestoredBoard()
{
    const GameState& s = game.state;
    showOwnBoard(s.BBS != kNone);
    // Without a board the edit box keeps its text, so the "no board" marker never appears as a
    // suggested name.
    if (s.BBS != kNone) Edit1->setText(s.BBS);
    showFigures();
}

void TForm7::showFigures()
{
    const GameState& s = game.state;
    Label9->setCaption(QStringLiteral("Закачали: %1Mb").arg(s.Uploaded));
    Label10->setCaption(QStringLiteral("Забрали: %1Mb").arg(s.Downloaded));
    Label11->setCaption(QStringLiteral("Ваш статус: ") + s.BBSStatus);
}

void TForm7::FormCreate()
{
    BBSTransferMode = 0;
    BBSTransferInterval = 100;
    setCaption(kIdleCaption);
    setBorderIcons(biMinimize);  // a bare title bar: the screen is left through its buttons
    // Both timers go off first, so no tick can arrive while the controls are put back.
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Gauge1->hide();
    Gauge1->setProgress(0);
    Panel2->setGeometry(8, 8, 273, 177);
    Label3->move(8, 8);
    Label4->move(8, 24);
    Label5->move(8, 40);
    Label3->hide();
    Label4->hide();
    Label5->hide();
    Label6->setCaption(QString());
    Button4->move(Button4->x(), 144);
    Panel3->hide();
    BBSDialTicks = 0;
    // Only the hint changes here; the click handlers test the equipment again for themselves.
    if (hasEquipment()) {
        Label1->setCaption(QStringLiteral("Можно звонить на BBS"));
        Label2->setCaption(QStringLiteral("или создать свою"));
    } else {
        Label1->setCaption(QStringLiteral("Для работы вам нужен комп,"));
        Label2->setCaption(QStringLiteral("память, винчестер и модем"));
    }
}

// ------------------------------------------------------------ the own board

void TForm7::Button1Click()
{
    if (!hasEquipment()) return;
    GameState& s = game.state;
    // A board named like "no board" would be none: the next click would
    // create it again, 2 points each time. That name creates nothing.
    if (s.BBS == kNone && Edit1->text() == kNone) return;
    game.sound(QStringLiteral("yes.wav"));
    // The state decides which way the button works, not its caption. Creating earns 2 points and
    // demolishing costs 3, so a full round loses 1 and repeating it gains nothing.
    if (s.BBS == kNone) {
        showOwnBoard(true);
        s.BBS = Edit1->text();
        s.Bonus = add32(s.Bonus, 2);
    } else {
        showOwnBoard(false);
        s.BBS = kNone;
        s.Bonus = sub32(s.Bonus, 3);
    }
    game.form1->showBBS();
}

// ------------------------------------------------------------ the call

void TForm7::Button2Click()
{
    if (!hasEquipment()) return;
    const auto say = [this](const QString& text) { game.platform.messageBox(this, text, kTitle, MessageButtons::Ok); };
    // The mishaps are drawn one after another, and each of the first three ends the call. With
    // even draws 0.9 x 0.95 x 0.96 leaves about 82 calls in 100 that get as far as dialling.
    if (Random(10) == 2) {
        say(QStringLiteral("BBS временно не работает, в связи с генеральной чисткой барахла из каталога Upload"));
        return;
    }
    if (Random(20) == 15) {
        say(QStringLiteral("Нет тонового сигнала в телефонной линии, попробуйте сконнектиться еще раз"));
        return;
    }
    if (Random(25) == 7) {
        say(QStringLiteral("За неуплату телефонных счетов, вам отключили телефон"));
        // This mishap alone also closes the screen.
        Close();
        return;
    }
    // Only a remark: there is no return, and the call goes on.
    if (Random(40) == 30) say(QStringLiteral("Хороший денек для коннекта, не так ли ?"));
    setCaption(QStringLiteral("Звоним на BBS"));
    Panel2->show();
    setIdleControlsReachable(false);
    setClientSize(width(), 220 - kOuterFrameHeight);
    // Drawn for every call, although the line is found free or busy only at tick 40. It is at
    // least 50, so it always lies after that decision.
    BBSConnectTick = add32(50, Random(busySpread(game.state.Hour)));
    Timer1->setEnabled(true);
}

void TForm7::Timer1Timer()
{
    Timer1->setInterval(100);
    // The count of ticks is the script's clock: at 100 ms each, the three terminal lines appear
    // after 0.5, 2 and 3 seconds.
    BBSDialTicks = add32(BBSDialTicks, 1);
    const Integer t = BBSDialTicks;
    if (t == 5) Label3->show();
    if (t == 20) Label4->show();
    if (t == 30) Label5->show();
    // Dials one digit per tick: tick 21 shows the first, tick 28 the first eight.
    if (t >= 21 && t <= 28) Label4->setCaption(QStringLiteral("ATDT ") + kPhoneNumber.left(t - 20));

    if (t == 40) {
        Randomize();
        // Two of the three possible draws mean busy.
        if (Random(3) != 2) {
            Label6->show();
            Label6->setCaption(kBusy);
            setCaption(QStringLiteral("Занято, но можно немного подождать"));
        }
    }
    // A busy line blinks from the very tick it was found busy, so it goes
    // dark at once.
    const bool busy = lineIsBusy();
    // isHidden() reads the label's own flag, so each tick flips it whether or not the panel around
    // it can be seen.
    if (busy) Label6->setVisible(Label6->isHidden());
    // A free line changes to this text at tick 40 and connects at 55, or sooner if BBSConnectTick
    // is 50 to 54. A busy line with BBSConnectTick 63 ignores 55; at 63 the new caption ends the
    // busy state, and the test below connects in that same tick.
    if ((t == 40 && !busy) || (t == BBSConnectTick && busy)) {
        Label6->setCaption(QStringLiteral("Conecting"));
        setCaption(QStringLiteral("Соединяемся..."));
        game.sound(QStringLiteral("click.wav"));
    }
    // Whichever of the two ticks comes first, once; a busy line only at its own.
    if (Panel3->isHidden() && !lineIsBusy() && (t == kConnectedTick || t == BBSConnectTick)) connected();
}

void TForm7::connected()
{
    // Timer1 is left running and goes on counting. Showing Panel3 is what keeps a later tick from
    // connecting a second time.
    setCaption(QStringLiteral("Уже на BBS"));
    Label3->hide();
    Label4->hide();
    Label5->hide();
    Label6->setCaption(QString());
    for (QWidget* w :
         std::initializer_list<QWidget*>{Button5, Button6, Button7, Label8, Label9, Label10, Label11, Panel3, Gauge1})
        w->show();
}

void TForm7::Button3Click()
{
    // Button4 is disabled during a transfer, so when the player hangs up with it Timer2 has
    // already stopped.
    BBSTransferMode = 0;
    setCaption(kIdleCaption);
    Gauge1->hide();
    Gauge1->setProgress(0);
    Label3->hide();
    Label4->hide();
    Label5->hide();
    Label4->setCaption(QStringLiteral("ATDT"));
    Panel2->hide();
    setIdleControlsReachable(true);
    Label6->setCaption(QString());
    // Blinking may have left the label hidden, and a free line never shows it by itself, so the
    // next call would connect without its message.
    Label6->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Button5, Button6, Button7, Label8, Label9, Label10, Label11})
        w->hide();
    // Results replace the question and shift its left edge; both are put back for the next call.
    showResult(kQuestion, 40);
    // A transfer leaves its own button disabled, which allows one upload and one download per
    // call. Hanging up gives both back.
    Button6->setEnabled(true);
    Button7->setEnabled(true);
    Timer1->setEnabled(false);
    Panel3->hide();
    // Button2Click() does not clear the count, so it has to be 0 again before the next call.
    BBSDialTicks = 0;
    Close();
}

// ------------------------------------------------------------ on the board

void TForm7::showResult(const QString& text, int left)
{
    Label8->setLeft(left);
    Label8->setCaption(text);
}

void TForm7::Button5Click()
{
    GameState& s = game.state;
    s.EmocTimer = 0;
    // Counted before the points are looked up, so the third reading is looked up as 3.
    BBSMessagesRead = add32(BBSMessagesRead, 1);
    s.Bonus = add32(s.Bonus, readingPoints(BBSMessagesRead));
    showResult(kMessages[static_cast<std::size_t>(Random(8))], 75);
}

bool TForm7::transferRunning() const
{
    // The gauge stands at 0 until the transfer's first tick: the timer tells
    // that a transfer has started, so a click in that moment cannot start a
    // second one over it.
    const int progress = Gauge1->Progress();
    return Timer2->Enabled() || (progress != 0 && progress != 100);
}

void TForm7::Button7Click()
{
    game.state.EmocTimer = 0;
    // Both directions share Gauge1, Timer2 and BBSTransferMode, so only one may run at a time.
    if (transferRunning()) return;
    BBSTransferMode = 2;
    // Gives 30 to 69 ms for each percent, so the hundred steps take roughly 3 to 7 seconds.
    BBSTransferInterval = add32(30, Random(40));
    Gauge1->setProgress(0);
    Timer2->setEnabled(true);
    Button7->setEnabled(false);
    // Leaving in the middle is barred until Timer2Timer() sees the gauge full and enables the
    // button again.
    Button4->setEnabled(false);
    showResult(QStringLiteral("Скачиваем софт с BBS..."), 68);
}

void TForm7::Button6Click()
{
    GameState& s = game.state;
    s.EmocTimer = 0;
    // Tested before anything is started, so an empty-handed player keeps the upload button for
    // later in the same call.
    if (s.Soft == 0) {
        showResult(QStringLiteral("Дык нет у вас софта - закачивать нечего"), 15);
        return;
    }
    if (transferRunning()) return;
    BBSTransferInterval = add32(30, Random(40));
    BBSTransferMode = 1;
    Gauge1->setProgress(0);
    Timer2->setEnabled(true);
    Button4->setEnabled(false);
    Button6->setEnabled(false);
    showResult(QStringLiteral("Закачиваем софт на BBS..."), 68);
}

Integer TForm7::transferAmount(bool upload) const
{
    const QString& m = game.state.Modem;
    Integer amount = 0;
    // The bound is one above the largest amount: this modem sends up to 2 and fetches up to 3.
    if (m == modem::Bps36600)
        amount = Random(upload ? 3 : 4);
    else if (m == modem::Bps115200)
        amount = Random(upload ? 6 : 8);
    else if (m == modem::Mbps2_048)
        amount = Random(upload ? 12 : 16);
    // A draw of 0 counts as 1, which makes 1 twice as likely as any other amount; a modem not
    // listed above always moves 1.
    return amount == 0 ? 1 : amount;
}

void TForm7::Timer2Timer()
{
    // Takes effect at a transfer's first tick; after that the value is the same and the call
    // changes nothing. The wait before that tick still has the timer's earlier interval.
    Timer2->setInterval(BBSTransferInterval);
    if (Gauge1->Progress() < 100) Gauge1->AddProgress(1);
    if (Gauge1->Progress() != 100) return;
    // Stopped before the finisher runs, so transferRunning() is false again and the other
    // direction can be started.
    Timer2->setEnabled(false);
    Button4->setEnabled(true);
    if (BBSTransferMode == 2)
        downloadFinished();
    else if (BBSTransferMode == 1)
        uploadFinished();
}

void TForm7::downloadFinished()
{
    GameState& s = game.state;
    BBSTransferMode = 0;
    Randomize();
    // Drawn before the outcome is known; it goes unused when the download turns out to be an
    // antivirus.
    const Integer amount = transferAmount(false);
    Integer outcome = Random(4);
    // Outcome 1, one draw in four, is the antivirus. With the hackers' own installed it becomes an
    // ordinary software download instead.
    if (outcome == 1 && s.Anti_Virus == kHackerAntivirus) outcome = 0;  // nothing beats the hackers' own
    Label8->setLeft(11);
    if (outcome == 1) {
        showResult(QStringLiteral("Вы скачали свежий антивирус !"), 46);
        // The antivirus is named by the game's date without padding: day 5 of month 3 in 1999
        // gives "5.3.1999".
        s.Anti_Virus = QStringLiteral("%1.%2.%3").arg(s.Day).arg(s.Month).arg(s.Year);
        game.form1->showAntiVirus();
        s.Bonus = add32(s.Bonus, 3);
        // Leaves before the software total and the figures are touched.
        return;
    }
    Label8->setCaption(QStringLiteral("Вы скачали %1 мегабайт полезного софта").arg(amount));
    s.Soft = add32(s.Soft, amount);
    // "Забрали" shows the software collected in all after this download.
    s.Downloaded = s.Soft;
    showFigures();
    game.form1->showSoft();
    // The total already includes this download: from 118, fetching 3 makes 121 and earns nothing.
    // Below 120 the bonus is 0 to 3.
    if (s.Soft < 120) s.Bonus = add32(s.Bonus, Random(4));
}

void TForm7::uploadFinished()
{
    GameState& s = game.state;
    BBSTransferMode = 0;
    Randomize();
    Integer amount = transferAmount(true);
    // No more can be sent than the player owns: a draw of 5 with 3 in stock sends 3. The software
    // is copied, so s.Soft does not shrink.
    if (amount > s.Soft) amount = s.Soft;
    Label8->setLeft(16);
    s.Uploaded = add32(s.Uploaded, amount);
    Label8->setCaption(QStringLiteral("Вы закачали %1 мегабайт софта на BBS").arg(amount));
    Button6->setEnabled(false);
    // The status follows the running total. Going from 6 straight to 12 passes over this band and
    // its 5 points.
    if (s.Uploaded >= 7 && s.Uploaded <= 10) {
        s.BBSStatus = board::Average;
        // The flag is cleared after paying, so further uploads within the band bring no more
        // points.
        if (BBSMidBonusDue) s.Bonus = add32(s.Bonus, 5);
        BBSMidBonusDue = false;
    }
    if (s.Uploaded >= 11) {
        s.BBSStatus = board::High;
        // Paid once in the same way, however far the total climbs beyond 11.
        if (BBSHighBonusDue) s.Bonus = add32(s.Bonus, 10);
        BBSHighBonusDue = false;
    }
    // Comes last, so that the labels show the new total together with the new status.
    showFigures();
}

}  // namespace bp
