/*
 * Installs systems and tools, and runs a virus scan, in one dialog over the shared GameState. An
 * install click goes through install(), which tests one row of products() and stores the result at
 * once; Timer1 then only plays the progress. The scan is the reverse: Timer2 moves the bar first,
 * and its last tick draws the result and awards the points. The enabled flags of the two timers
 * serve as the busy state. showInstalled() rebuilds buttons and labels from the state alone.
 */
#include "screens/software.h"

#include "core/arith.h"
#include "core/hardware_ladders.h"
#include "core/ladders.h"
#include "core/random.h"
#include "platform/timer.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/animation_clip.h"
#include "widgets/gauge.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>
#include <array>

namespace bp {

namespace {

constexpr int kScanDoneFrame = 23;  // the clip's last frame, kept as a still after a scan

// Leading spaces indent the shorter messages, so each constant carries its own offset and the
// label needs no moving.
QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

const QString kQuestion = QStringLiteral("Что вы хотите поставить на свой компьютер ?");
const QString kTooWeak = blanks(16) + QStringLiteral("Неа, машина слабовата !");
const QString kTooGreen = blanks(20) + QStringLiteral("Опыта маловато !");
const QString kPascalFirst = blanks(12) + QStringLiteral("Сначала установите Паскаль");
const QString kNoAntivirus = blanks(14) + QStringLiteral("Дык нет у вас антивируса !");
const QString kScanning = QStringLiteral("Идет поиск вирусов");
const QString kScanDone = QStringLiteral("Поиск завершен");

// Scan progress per step by hard disk; 0 for a disk the scan does not know.
int scanStep(const QString& disk)
{
    // The step sets the length of the scan: 6 fills the bar in 17 ticks (16 give 96, the last is
    // cut to 100), 4 in 25, 2 in 50 and 1 in 100.
    if (disk == hdd::Gb2_1) return 6;
    if (disk == hdd::Gb4_3) return 4;
    if (disk == hdd::Scsi9_1) return 2;
    if (disk == hdd::Scsi2x9_1) return 1;
    return 0;
}

}  // namespace

// One product of the installation: what it needs, what it stores, what the
// player reads. Every install button runs the same rule over its row.
struct TForm4::Product {
    // A pointer to member, not a widget: the table is static and shared, so the button is found
    // only when the pointer is applied to a form with ->*.
    QPushButton* TForm4::*button;
    bool system;  // Systema, Label4, Lab_Systema; else Language, Label5, Lab_Language
    QString stored;
    QString success;
    // Added to Bonus on success; refusals cost nothing.
    Integer points;
    // Plain function pointers, so the lambdas in the table can capture nothing and must take all
    // they need from their arguments.
    bool (*requirementsHold)(const GameState&);
    // The message line after a refused click, given what it reads now.
    QString (*refusal)(const GameState&, const QString& shown);
};

namespace {

// The rows stand in the order Button1 to Button8. The click handlers pick a row by number and the
// constructor pairs rows with captions and handlers by the same index, so a row moved here must be
// moved in all three places.
const std::array<TForm4::Product, 8>& products()
{
    using S = const GameState&;
    static const std::array<TForm4::Product, 8> table{{
        {&TForm4::Button1, true, os::Win95, QStringLiteral("  Вы установили на свой комп Windows 95"), 1,
         [](S s) { return s.Systema == kNone && hasComputer(s); }, [](S, const QString&) { return kTooWeak; }},
        {&TForm4::Button2, true, os::Win98, QStringLiteral("  Вы установили на свой комп Windows 98"), 3,
         [](S s) { return s.Systema == os::Win95 && s.Computer != cpu::Pentium100 && s.Memory != ram::Mb8; },
         [](S, const QString&) { return kTooWeak; }},
        // Exclusions, not minimums: NT refuses the faster Pentiums and 16 MB.
        {&TForm4::Button3, true, os::WinNT, QStringLiteral("Вы установили на свой комп Windows NT Server"), 7,
         [](S s) {
             // The stored system must be exactly Windows 95, so a machine already on Windows 98 is
             // refused too. A Pentium 100 with 8 MB passes here, although the Windows 98 row turns
             // it down.
             return s.Systema == os::Win95 && s.Computer != cpu::Pentium133 && s.Computer != cpu::Pentium166 &&
                    s.Memory != ram::Mb16;
         },
         [](S, const QString&) { return kTooWeak; }},
        {&TForm4::Button4, true, os::Os2Warp, QStringLiteral("Вы установили на свой комп OS/2 4.0 Warp"), 15,
         [](S s) { return s.Systema == os::WinNT; }, [](S, const QString&) { return kTooWeak; }},
        {&TForm4::Button5, false, tool::Pascal, QStringLiteral("Вы установили на свой компьютер Pascal"), 1,
         [](S s) { return s.Bonus >= 15 && hasComputer(s) && s.Language == kNone; },
         [](S s, const QString&) {
             // Lack of points is named only when it could be the obstacle: with 10 points, a
             // computer and no tool the answer is kTooGreen, while 10 points and no computer give
             // kTooWeak.
             return s.Bonus < 15 && s.Language == kNone && s.Computer != kNone ? kTooGreen : kTooWeak;
         }},
        {&TForm4::Button6, false, tool::Assembler, QStringLiteral("Вы установили на свой компьютер Assembler"), 3,
         [](S s) { return s.Bonus >= 20 && hasComputer(s) && s.Language == tool::Pascal; },
         [](S s, const QString& shown) {
             // The order decides which message wins: without Pascal the player is told so even if
             // the points are short as well.
             if (s.Language != tool::Pascal) return kPascalFirst;
             if (s.Bonus < 20) return kTooGreen;
             // With Pascal and 20 points in place only hasComputer() can have failed; the line
             // then keeps the text it had.
             return shown;
         }},
        {&TForm4::Button7, false, tool::VisualBasic, QStringLiteral("Вы установили на свой компьютер Visual Basic"), 5,
         [](S s) { return s.Memory != kNone && s.HDD != kNone && s.Language == tool::Assembler && s.Systema != kNone; },
         [](S, const QString&) { return QStringLiteral("Сначала установите Assembler и Windows95"); }},
        {&TForm4::Button8, false, tool::Delphi, QStringLiteral("Вы установили на свой компьютер Delphi 4.0"), 10,
         [](S s) { return s.Computer != cpu::Pentium100 && s.Memory != ram::Mb16 && s.Language == tool::VisualBasic; },
         [](S, const QString&) { return QStringLiteral("Сначала установите Visual Basic и WindowsNT"); }},
    }};
    return table;
}

}  // namespace

TForm4::TForm4(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form4"), QStringLiteral("Установка программ"), 522, 269), game(g)
{
    GroupBox1 = makeGroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral("Системы (OS)"), 8, 4, 185, 148);
    GroupBox2 = makeGroupBox(this, QStringLiteral("GroupBox2"), QStringLiteral("Программирование"), 200, 4, 185, 148);
    const QString captions[8] = {
        QStringLiteral("Windows 95"),    QStringLiteral("Windows 98"), QStringLiteral("Windows NT 4.0"),
        QStringLiteral("OS/2 4.0 Warp"), QStringLiteral("Pascal"),     QStringLiteral("Assembler"),
        QStringLiteral("Visual Basic"),  QStringLiteral("Delphi 4.0"),
    };
    void (TForm4::*const clicks[8])() = {&TForm4::Button1Click, &TForm4::Button2Click, &TForm4::Button3Click,
                                         &TForm4::Button4Click, &TForm4::Button5Click, &TForm4::Button6Click,
                                         &TForm4::Button7Click, &TForm4::Button8Click};
    // Index i fixes the place: 0 to 3 fill the left box, 4 to 7 the right one, 30 pixels apart.
    // For i = 5 that is GroupBox2, top 24 + 1 * 30 = 54, "Assembler".
    for (int i = 0; i < 8; ++i) {
        QGroupBox* box = i < 4 ? GroupBox1 : GroupBox2;
        QPushButton* button =
            makeBoldButton(box, QStringLiteral("Button%1").arg(i + 1), captions[i], 10, 24 + (i % 4) * 30, 165, 25);
        // Stores the new widget in the member the row names, Button1 for row 0, so install() later
        // disables the same button that was clicked.
        this->*products()[static_cast<std::size_t>(i)].button = button;
        // The handler is copied into the lambda, because the clicks array and i are gone by the
        // time a click arrives.
        connect(button, &QPushButton::clicked, this, [this, click = clicks[i]] { (this->*click)(); });
    }

    Label3 = new Label(this, QStringLiteral("Label3"), kQuestion, 8, 160);
    // Shares its position with Label3, so only one of the two may be shown at a time; ProcBar()
    // and Timer1Timer() swap them.
    Label6 = new Label(this, QStringLiteral("Label6"), QStringLiteral("Инсталлируем программу..."), 8, 160);
    Label6->hide();
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Система (OS):"), 8, 186);
    Label4 = new Label(this, QStringLiteral("Label4"), QStringLiteral("Отсутствует"), 152, 186);
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Программирование:"), 8, 206);
    Label5 = new Label(this, QStringLiteral("Label5"), QStringLiteral("Отсутствует"), 152, 206);

    Gauge1 = new Gauge(this, QStringLiteral("Gauge1"), 8, 236, 265, 17);
    Gauge1->setBackColor(kBlack);
    Gauge1->setForeColor(kNavyText);
    Gauge1->setFontColour(kLimeText);
    Gauge1->setFont(courier(13, true));

    Button9 = makeBoldButton(this, QStringLiteral("Button9"), QStringLiteral("Вернуться"), 300, 232, 102, 25);
    Button11 = makeBoldButton(this, QStringLiteral("Button11"), QStringLiteral("Антивирус"), 412, 232, 102, 25);
    for (QPushButton* b : {Button9, Button11}) {
        QPalette p = b->palette();
        // The Disabled group is left out, so the buttons still look greyed while an install or a
        // scan has them switched off.
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            p.setColor(group, QPalette::ButtonText, kNavyText);
        b->setPalette(p);
    }
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(Button11, &QPushButton::clicked, this, [this] { Button11Click(); });

    Image1 = new Image(this, QStringLiteral("Image1"), QStringLiteral("software.jpg"), 394, 8, 120, 212);

    // The antivirus panel, over the middle of both group boxes.
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 92, 26, 209, 110);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Raised);
    // The inner frame fills the panel but for its bevel: the longest result
    // line, "Вирусов найдено - 4" in the 13-pixel type, needs all of it.
    Panel2 = new Panel(Panel1, QStringLiteral("Panel2"), 2, 2, 205, 106);
    Panel2->setColour(kBlack);
    Panel2->setBevelOuter(Bevel::Lowered);
    Animate1 = new AnimationClip(Panel2, QStringLiteral("Animate1"), 4, 8, 48, 50, CommonAvi::FindFile);
    Animate1->setStopFrame(kScanDoneFrame);
    Label7 = new Label(Panel2, QStringLiteral("Label7"), kScanning, 54, 8);
    Label7->setFontSize(13, true);
    ProgressBar1 = new QProgressBar(Panel2);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(56, 32, 121, 17);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    Label8 = new Label(Panel2, QStringLiteral("Label8"), QStringLiteral("Вирусов найдено - 0"), 54, 32);
    Label9 = new Label(Panel2, QStringLiteral("Label9"), QStringLiteral("Излечено - 0"), 54, 50);
    Label8->hide();
    Label9->hide();
    Button10 = makeButton(Panel2, QStringLiteral("Button10"), QStringLiteral("Выйти"), 120, 74, 75, 25);
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    Panel1->hide();

    // Both timers start switched off. The 1000 ms is the wait before the very first tick; the
    // handlers then set their own shorter interval.
    Timer1 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer2->OnTimer = [this] { Timer2Timer(); };
    // Must stay last: it uses Gauge1 and Timer1, which have to exist by then.
    FormCreate();
}

// Defined here because the header only declares Timer, and unique_ptr needs the complete type to
// delete it.
TForm4::~TForm4() = default;

void TForm4::FormCreate()
{
    setBorderIcons(biMinimize);
    Gauge1->setProgress(0);
    Timer1->setEnabled(false);
}

// Puts the progress display back to idle. The caption of Label3 is left alone; Button9Click() is
// what resets it to the question.
void TForm4::FormActivate()
{
    Gauge1->setProgress(0);
    Timer1->setEnabled(false);
    Label3->show();
    Label6->hide();
    setOuterSize(530, 292);
}

void TForm4::windowSystemClose()
{
    if (!Timer1->Enabled()) Close();
}

// ------------------------------------------------------------ installation

void TForm4::install(const Product& product)
{
    // Timer1 running means an install in progress, Timer2 a scan. A finished scan whose panel is
    // still open does not count as busy.
    if (Timer1->Enabled() || Timer2->Enabled()) return;  // busy: the click does nothing at all
    GameState& s = game.state;
    if (!product.requirementsHold(s)) {
        // The current caption is handed in so that a refusal can return it and leave the line
        // unchanged.
        Label3->setCaption(product.refusal(s, Label3->Caption()));
        return;
    }
    // Starts the progress, but the install does not wait for it: the lines below change the state
    // in this same call, before the first tick.
    ProcBar();
    Label3->setCaption(product.success);  // shown when the progress ends
    if (product.system) {
        Label4->setCaption(product.stored);
        s.Systema = product.stored;
        game.form1->showSystema();
    } else {
        Label5->setCaption(product.stored);
        s.Language = product.stored;
        game.form1->showLanguage();
    }
    (this->*product.button)->setEnabled(false);
    // The points count at once towards the tools' thresholds: at Bonus 14, Windows 95 adds 1 and
    // reaches the 15 that Pascal asks for.
    s.Bonus = add32(s.Bonus, product.points);
}

// This and the next seven handlers pass the row whose index is the button's number less one.
void TForm4::Button1Click()
{
    install(products()[0]);
}
void TForm4::Button2Click()
{
    install(products()[1]);
}
void TForm4::Button3Click()
{
    install(products()[2]);
}
void TForm4::Button4Click()
{
    install(products()[3]);
}
void TForm4::Button5Click()
{
    install(products()[4]);
}
void TForm4::Button6Click()
{
    install(products()[5]);
}
void TForm4::Button7Click()
{
    install(products()[6]);
}
void TForm4::Button8Click()
{
    install(products()[7]);
}

// Locks the dialog for the progress. The reset to 0 matters, since Timer1Timer() counts up from
// there to exactly 100.
void TForm4::ProcBar()
{
    Gauge1->setProgress(0);
    Timer1->setEnabled(true);
    Button9->setEnabled(false);
    Button11->setEnabled(false);
    Label3->hide();
    Label6->show();
}

void TForm4::Timer1Timer()
{
    // Nothing here sets the interval back to 1000, so the first install takes about 1000 + 99 * 20
    // = 2980 ms and later ones 100 * 20 = 2000 ms.
    Timer1->setInterval(20);
    Gauge1->AddProgress(1);
    // The exact comparison holds because the gauge starts at 0 and moves by 1: the hundredth tick
    // ends the install.
    if (Gauge1->Progress() != 100) return;
    Timer1->setEnabled(false);
    // A finished scan's panel keeps both buttons disabled: only "Выйти"
    // brings the dialog back to normal use.
    if (Panel1->isHidden()) {
        Button9->setEnabled(true);
        Button11->setEnabled(true);
    }
    Label6->hide();
    Label3->show();
}

void TForm4::Button9Click()
{
    // Clears an old refusal or success message, so that the next showing opens with the question.
    Label3->setCaption(kQuestion);
    Close();
}

// ------------------------------------------------------------ antivirus scan

void TForm4::Button11Click()
{
    GameState& s = game.state;
    // Done on every click, including one that starts no scan.
    s.EmocTimer = 0;
    // Three outcomes: a scan starts if an antivirus is owned and no install runs; without an
    // antivirus only the message changes; with one, during an install, nothing more happens.
    if (!Timer1->Enabled() && s.Anti_Virus != kNone) {
        Panel1->show();
        Animate1->Play();
        ProgressBar1->setValue(0);
        Timer2->setEnabled(true);
        Button9->setEnabled(false);
        Button11->setEnabled(false);
        Label7->setCaption(kScanning);
    }
    if (s.Anti_Virus == kNone) Label3->setCaption(kNoAntivirus);
}

void TForm4::Timer2Timer()
{
    // As with Timer1, the shorter interval stays for later scans, so only the first one begins
    // with a one-second wait.
    Timer2->setInterval(30);
    GameState& s = game.state;
    const int position = ProgressBar1->value();
    // The cap makes the bar land on exactly 100, which the next test requires; with step 6 it
    // would otherwise go from 96 to 102.
    if (position < 100) ProgressBar1->setValue(std::min(100, position + scanStep(s.HDD)));
    if (ProgressBar1->value() != 100) return;

    // Stopped before the result is drawn, so one scan gives one result and one award.
    Timer2->setEnabled(false);
    Label8->show();
    Label9->show();
    ProgressBar1->hide();
    Animate1->Stop();
    Animate1->setStartFrame(kScanDoneFrame);
    game.sound(TForm1::MediaPlayer2);

    Randomize();
    Label7->setCaption(kScanDone);
    // One value out of four means a find. Random(5) then gives 0 to 4 and 0 is raised to 1, so a
    // single virus is twice as likely as 2, 3 or 4.
    if (Random(4) == 1) {
        Integer found = Random(5);
        if (found == 0) found = 1;
        Label8->setCaption(QStringLiteral("Вирусов найдено - ") + QString::number(found));
        Label9->setCaption(found > 1 ? QStringLiteral("Вирусы уничтожены") : QStringLiteral("Вирус уничтожен"));
        // One point for each virus found.
        s.Bonus = add32(s.Bonus, found);
        // The limit is tested before adding, so the value can end above 700: 690 becomes 720 and
        // 699 becomes 729, while 700 stays.
        if (s.VirusOdds < 700) s.VirusOdds = add32(s.VirusOdds, 30);
    } else {
        Label8->setCaption(QStringLiteral("Вирусов не найдено"));
        // Label9 was shown above for both outcomes and has nothing to say when the scan finds
        // nothing.
        Label9->hide();
    }
}

// Returns the panel to its state before a scan, ready for the next Button11Click(). It also works
// in the middle of a scan.
void TForm4::Button10Click()
{
    Animate1->Stop();
    Panel1->hide();
    Label8->hide();
    Label9->hide();
    ProgressBar1->show();
    Animate1->setStartFrame(1);
    Button9->setEnabled(true);
    Button11->setEnabled(true);
    // Ends a scan still under way; no result is drawn and no points are given.
    Timer2->setEnabled(false);
    Label7->setCaption(kScanning);
}

// ------------------------------------------------------------ after a load

void TForm4::showInstalled()
{
    const GameState& s = game.state;
    // A product is installed once the system or tool at or above it is.
    QPushButton* const systems[] = {Button1, Button2, Button3, Button4};
    QPushButton* const tools[] = {Button5, Button6, Button7, Button8};
    // Everything is enabled first because the loaded game may have fewer products than the one
    // before it, whose buttons are still disabled.
    for (QPushButton* b : systems) b->setEnabled(true);
    for (QPushButton* b : tools) b->setEnabled(true);
    const QStringList systemLadder{os::Win95, os::Win98, os::WinNT, os::Os2Warp};
    const QStringList toolLadder{tool::Pascal, tool::Assembler, tool::VisualBasic, tool::Delphi};
    // indexOf() gives -1 for a name not on the ladder, which becomes 0 buttons to disable. Windows
    // NT has index 2, so the first three are disabled, Windows 98 among them even if it was never
    // installed.
    const int systemsDone = int(systemLadder.indexOf(s.Systema)) + 1;  // 0 for none
    const int toolsDone = int(toolLadder.indexOf(s.Language)) + 1;
    for (int i = 0; i < systemsDone; ++i) systems[i]->setEnabled(false);
    if (s.Systema == os::Os2Warp) game.platform.beep();
    for (int i = 0; i < toolsDone; ++i) tools[i]->setEnabled(false);
    const QString absent = QStringLiteral("Отсутствует");
    // kNone is the state's own mark for nothing installed, so it is replaced by a word for the
    // player.
    Label4->setCaption(s.Systema == kNone ? absent : s.Systema);
    Label5->setCaption(s.Language == kNone ? absent : s.Language);
}

bool TForm4::antivirusPanelShown() const
{
    return !Panel1->isHidden();
}

}  // namespace bp
