#include "screens/terminal.h"

#include "core/arith.h"
#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/game.h"
#include "screens/hacker_hub.h"
#include "screens/main_window.h"
#include "widgets/gauge.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <array>

namespace bp {

namespace {

const QString kConnecting = QStringLiteral("Соединение с Интернетом...");
const QString kDialCommand = QStringLiteral("ATDT");
const QString kNoPrograms = QStringLiteral("Нет программ");
const QString kCracked = QStringLiteral("Окей! Программа не подвела - пароль взломан !");
const QString kSucceeded = QStringLiteral("Задание успешно выполнено !");
const QString kFailed = QStringLiteral("Задание успешно провалено");
const QString kMoneyQuestion = QStringLiteral("Сколько баксов свистнем у банка ?");

// What the targets ask for and what the programs answer.
const QString kToArchives = QStringLiteral("Щас надо бы получить доступ архивам компьютера");
const QString kIdentification = QStringLiteral("Внимание! Обнаружена система идентификации");
const QString kNeedMask = QStringLiteral("пользователей, надо применить маскировку");
const QString kMasked = QStringLiteral("Запущена программа маскировки...Ok");
const QString kCoolMasked = QStringLiteral("Запущена крутая программа маскировки...Ok");
const QString kInArchive = QStringLiteral("Вы получили доступ к программному архиву и");

// The money keys' answers.
const QString kTook50 = QStringLiteral("50$ переведены на ваш счет, пора сматываться");
const QString kTook200 = QStringLiteral("200$ переведены на ваш счет, пора сматываться");
const QString kGreedy = QStringLiteral("Щас! Размечтался, вали отсюда пока не засекли");

// Caught.
const QString kSpotted = QStringLiteral("Внимание! Вас засекли, чтобы не попасть в тюрьму,");

// Catalogue positions of the programs, as the browser counts them.
enum Program { Cracker = 1, Access = 2, Mask = 3, CoolMask = 4, FileBomb = 5, NetVirus = 6, NetAntivirus = 7 };

constexpr Integer kMaskLimit = 40;   // ticks of a timed stage against the masking programs
constexpr Integer kVirusLimit = 20;  // ticks against the network virus at "Банк Boun"

// What the network virus leaves of the other software, in megabytes.
Integer softAfterVirus(Integer soft)
{
    if (soft == 2) soft = 1;
    if (soft >= 7 && soft <= 11) soft = 3;
    if (soft >= 15 && soft <= 19) soft = 10;
    if (soft > 25) soft = sub32(soft, 7);
    return soft;
}

// The screen's lines: 12-pixel "Courier New", a little narrowed so that the
// longest lines the targets write stay inside the screen.
Label* screenLine(QWidget* parent, const QString& name, const QString& caption, int x, int y)
{
    auto* label = new Label(parent, name, caption, x, y, 12);
    QFont f = label->font();
    f.setStretch(90);
    label->setFont(f);
    return label;
}

}  // namespace

const TForm11::Target& TForm11::target(int index)
{
    static const std::array<Target, kTargetCount> targets{{
        {&HackerState::Task1, QStringLiteral("Фирма Eston AirComplex"), QString()},
        {&HackerState::Task2, QStringLiteral("Банк NMN"), QStringLiteral("http://www.nmn-bank.example")},
        {&HackerState::Task3, QStringLiteral("Крутой банк US Security"),
         QStringLiteral("http://secure.us-security-bank.example")},
        {&HackerState::Task4, QStringLiteral("FTP Сервер"), QStringLiteral("ftp://ftp.warez-depot.example")},
        {&HackerState::ProTask1, QStringLiteral("FTP Сервер"), QStringLiteral("ftp://files.softvault.example")},
        {&HackerState::ProTask2, QStringLiteral("Компьютерная система"),
         QStringLiteral("http://control.sysnode.example")},
        {&HackerState::ProTask3, QStringLiteral("Компьютерная система"),
         QStringLiteral("http://www.netcore-systems.example")},
        {&HackerState::ProTask4, QStringLiteral("FTP Сервер ФСБ"), QStringLiteral("ftp://ftp.top-secret.example")},
        {&HackerState::ProTask5, QStringLiteral("Банк Boun"), QStringLiteral("http://www.boun-bank.example")},
    }};
    return targets[static_cast<std::size_t>(index)];
}

TForm11::TForm11(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form11"), QStringLiteral("Terminal"), 498, 287), game(g)
{
    setBorderIcons(0);

    // --- the screen
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 6, 8, 347, 193);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Lowered);
    Panel1->setBevelInner(Bevel::Lowered);
    Label10 = screenLine(Panel1, QStringLiteral("Label10"), kDialCommand, 8, 8);
    Label1 = screenLine(Panel1, QStringLiteral("Label1"), kConnecting, 8, 24);
    Label2 = screenLine(Panel1, QStringLiteral("Label2"), kDesignAddress, 8, 40);
    Label3 = screenLine(Panel1, QStringLiteral("Label3"), QStringLiteral("Введите пароль:"), 8, 56);
    Memo1 = new QLineEdit(Panel1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(112, 56, 81, 17);
    Memo1->setFont(courier(12));
    Memo1->setFrame(false);
    {
        QPalette p = Memo1->palette();
        p.setColor(QPalette::Base, kGrey);
        p.setColor(QPalette::Text, Qt::black);
        Memo1->setPalette(p);
    }
    Memo1->installEventFilter(this);
    Label4 = screenLine(Panel1, QStringLiteral("Label4"), QString(), 8, 72);
    Label5 = screenLine(Panel1, QStringLiteral("Label5"), QString(), 8, 88);
    Label6 = screenLine(Panel1, QStringLiteral("Label6"), QString(), 8, 104);
    Label7 = screenLine(Panel1, QStringLiteral("Label7"), QString(), 8, 120);
    Label8 = screenLine(Panel1, QStringLiteral("Label8"), QString(), 8, 136);
    Label9 = screenLine(Panel1, QStringLiteral("Label9"), QString(), 8, 175);
    Gauge1 = new Gauge(Panel1, QStringLiteral("Gauge1"), 135, 120, 100, 20);
    Gauge1->setForeColor(QColor(0, 128, 0));
    Gauge1->setBackColor(kBlack);
    Gauge1->setFontColour(kLimeText);
    Gauge1->setFont(courier(12, true));
    Gauge1->hide();
    Key1 = makeButton(Panel1, QStringLiteral("Key1"), QStringLiteral("50$"), 8, 153, 57, 20);
    Key2 = makeButton(Panel1, QStringLiteral("Key2"), QStringLiteral("200$"), 72, 153, 57, 20);
    Key3 = makeButton(Panel1, QStringLiteral("Key3"), QStringLiteral("100000$"), 136, 153, 57, 20);
    connect(Key1, &QPushButton::clicked, this, [this] { Key1Click(); });
    connect(Key2, &QPushButton::clicked, this, [this] { Key2Click(); });
    connect(Key3, &QPushButton::clicked, this, [this] { Key3Click(); });
    for (QWidget* w : std::initializer_list<QWidget*>{Label10, Label1, Label2, Label3, Memo1, Label4, Label5, Label6,
                                                      Label7, Label8, Label9, Key1, Key2, Key3})
        w->hide();

    Image1 = new Image(this, QStringLiteral("Image1"), QStringLiteral("terminal.jpg"), 360, 8, 129, 273);

    // --- the control strip
    Panel3 = new Panel(this, QStringLiteral("Panel3"), 6, 208, 347, 73);
    Panel3->setColour(kBlack);
    Panel3->setBevelOuter(Bevel::Lowered);
    Panel3->setBevelInner(Bevel::Lowered);
    Button3 = makeBoldButton(Panel3, QStringLiteral("Button3"), QStringLiteral("<<"), 16, 8, 27, 25);
    Button2 = makeBoldButton(Panel3, QStringLiteral("Button2"), kNoPrograms, 44, 8, 261, 25);
    Button4 = makeBoldButton(Panel3, QStringLiteral("Button4"), QStringLiteral(">>"), 306, 8, 25, 25);
    for (QPushButton* b : {Button3, Button4}) b->setToolTip(QStringLiteral("Листать программы"));
    Button1 = makeButton(Panel3, QStringLiteral("Button1"), QStringLiteral("Смыться"), 16, 38, 75, 27);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Panel2 = new Panel(Panel3, QStringLiteral("Panel2"), 99, 38, 230, 27, QStringLiteral("Фирма 'MagicSoft Corporation'"));
    Panel2->setBevelOuter(Bevel::Raised);
    Panel2->setFontColour(kNavyText);
    QFont statusFont = sansSerif();
    statusFont.setBold(true);
    Panel2->setFont(statusFont);

    // Both timers run only while the terminal is open.
    Timer1 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer2->OnTimer = [this] { Timer2Timer(); };
}

TForm11::~TForm11() = default;

bool TForm11::eventFilter(QObject* watched, QEvent* event)
{
    // The player moving into the password box (a click or Tab), not the
    // window getting the focus back with the box still focused.
    if (watched == Memo1 && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Memo1Enter();
    }
    return DialogBase::eventFilter(watched, event);
}

// ------------------------------------------------------------ opening and closing

void TForm11::FormCreate()
{
    setBorderIcons(0);
    Init_Form11();
}

void TForm11::Init_Form11()
{
    HackerState& h = game.hacker;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8,
                                                      Label9, Label10, Memo1})
        w->hide();
    Label9->setTop(175);
    Label8->setTop(136);
    Button1->show();

    for (QPushButton* b : {Button2, Button3, Button4}) b->setEnabled(true);
    // The keys' captions stay as an earlier break-in left them.
    const int keyLefts[] = {8, 72, 136};
    int k = 0;
    for (QPushButton* key : {Key1, Key2, Key3}) {
        key->hide();
        key->setEnabled(true);
        key->setGeometry(keyLefts[k++], 153, 57, 20);
    }
    Gauge1->hide();
    Gauge1->setProgress(0);

    MaskTicks = 0;
    DialStep = 0;
    h.HackStep = 0;
    h.ProgApplied = 0;
    h.Key1Pressed = 0;
    h.Key2Pressed = 0;
    h.Key3Pressed = 0;

    bool taskTaken = false;
    for (int i = 0; i < kTargetCount; ++i) {
        const Target& t = target(i);
        if (h.*t.task != task::Taken) continue;
        taskTaken = true;
        Panel2->setCaption(t.name);
        if (!t.address.isEmpty()) Label2->setCaption(t.address);
    }

    Button2->setText(h.ProgCracker == 1 ? hackerProgram(Cracker).buttonName : kNoPrograms);
    h.ProgCount = h.ownedCount();
    h.ProgIndex = h.ProgCracker == 1 ? 1 : 0;
    if (h.ProgCracker != 1)
        for (QPushButton* b : {Button2, Button3, Button4}) b->setEnabled(false);
    if (h.ProgAccess != 1)
        for (QPushButton* b : {Button3, Button4}) b->setEnabled(false);

    if (taskTaken) h.HackStep = 1;
    Timer1->setEnabled(false);
    Timer2->setEnabled(true);
}

void TForm11::FormCloseQuery(bool& canClose)
{
    Timer1->setEnabled(false);
    Timer2->setEnabled(false);
    Label1->setCaption(kConnecting);
    Label10->setCaption(kDialCommand);
    canClose = true;
}

// ------------------------------------------------------------ dialling

void TForm11::Timer2Timer()
{
    Timer2->setInterval(100);
    DialStep = add32(DialStep, 1);
    if (DialStep == 2) Label10->show();
    if (DialStep == 3) Label10->setCaption(kDialCommand);
    if (DialStep >= 4 && DialStep <= 11)
        Label10->setCaption(kDialCommand + QLatin1Char(' ') + kDialNumber.left(DialStep - 3));
    if (DialStep == 20) Label1->show();
    if (DialStep == 27) Label1->setCaption(kConnecting + QStringLiteral("OK"));
    if (DialStep == 36) Label2->show();
    if (DialStep == 46) {
        Label3->show();
        Memo1->show();
        game.sound(QStringLiteral("click.wav"));
        Timer2->setEnabled(false);
        Timer1->setEnabled(true);
        game.hacker.ProgApplied = 0;
    }
}

// ------------------------------------------------------------ the player's controls

void TForm11::showProgramCaption()
{
    const Integer index = game.hacker.ProgIndex;
    Button2->setText(index >= 1 && index <= kProgramCount ? hackerProgram(index).buttonName : kNoPrograms);
}

void TForm11::Button4Click()
{
    HackerState& h = game.hacker;
    if (h.ProgIndex < h.ProgCount) h.ProgIndex = add32(h.ProgIndex, 1);
    showProgramCaption();
    h.ProgApplied = 0;
}

void TForm11::Button3Click()
{
    HackerState& h = game.hacker;
    if (h.ProgIndex > 1) h.ProgIndex = sub32(h.ProgIndex, 1);
    showProgramCaption();
    h.ProgApplied = 0;
}

void TForm11::Button2Click()
{
    game.hacker.ProgApplied = 1;
}

void TForm11::Key1Click() { game.hacker.Key1Pressed = 1; }
void TForm11::Key2Click() { game.hacker.Key2Pressed = 1; }
void TForm11::Key3Click() { game.hacker.Key3Pressed = 1; }

void TForm11::Memo1Enter()
{
    // The box only answers back; the password falls to the cracker alone.
    Panel2->setCaption(game.hacker.HackStep == 1 ? QStringLiteral("А пароль тебе бабушка скажет ? :)")
                                                 : QStringLiteral("Пароль успешно взломан !"));
}

// ------------------------------------------------------------ the step machine

void TForm11::Timer1Timer()
{
    Timer1->setInterval(500);
    const HackerState& h = game.hacker;
    for (int i = 0; i < kTargetCount; ++i) {
        if (h.*target(i).task != task::Taken) continue;
        switch (i) {
        case 0: firm(); break;
        case 1: bankNmn(); break;
        case 2: bankUsSecurity(); break;
        case 3: ftpServer(); break;
        case 4: stealProgram(); break;
        case 5: fileBombSystem(); break;
        case 6: netVirusSystem(); break;
        case 7: secretFile(); break;
        case 8: bankBoun(); break;
        default: break;
        }
    }
}

bool TForm11::applied(int program) const
{
    return game.hacker.ProgApplied == 1 && game.hacker.ProgIndex == program;
}

void TForm11::showLine(Label* label, const QString& caption)
{
    label->setCaption(caption);
    label->show();
}

void TForm11::setStep(Integer step)
{
    game.hacker.HackStep = step;
}

void TForm11::password(const std::function<void()>& stageOneLines)
{
    if (game.hacker.HackStep != 1 || !applied(Cracker)) return;
    showLine(Label4, kCracked);
    stageOneLines();
    setStep(2);
}

bool TForm11::timedStage(Integer limit)
{
    if (game.hacker.HackStep != 2) return false;
    MaskTicks = add32(MaskTicks, 1);
    if (MaskTicks > limit) setStep(5);
    showCountdown(limit);
    game.sound(QStringLiteral("click.wav"));
    return true;
}

void TForm11::showCountdown(Integer limit)
{
    // The row of dots shrinks by one every other tick against the masking
    // programs and every tick against the virus; empty when time is up.
    const Integer t = MaskTicks;
    if (limit == kMaskLimit) {
        if (t == 1) Label7->setCaption(QString(19, QLatin1Char('.')));
        if (t >= 4 && t <= 38 && t % 2 == 0) Label7->setCaption(QString(20 - t / 2, QLatin1Char('.')));
        if (t == 40) Label7->setCaption(QString());
    } else {
        if (t >= 1 && t <= 19) Label7->setCaption(QString(20 - t, QLatin1Char('.')));
        if (t == 20) Label7->setCaption(QString());
    }
}

void TForm11::beatClock(Integer nextStep)
{
    MaskTicks = 0;
    setStep(nextStep);
}

void TForm11::offerMoneyChoice()
{
    showLine(Label8, kMoneyQuestion);
    for (QPushButton* key : {Key1, Key2, Key3}) key->show();
}

void TForm11::moneyChoice(const MoneyKey& key1, const MoneyKey& key2, const MoneyKey& key3)
{
    HackerState& h = game.hacker;
    const std::pair<Flag*, const MoneyKey*> keys[] = {
        {&h.Key1Pressed, &key1}, {&h.Key2Pressed, &key2}, {&h.Key3Pressed, &key3}};
    for (const auto& [pressed, key] : keys) {
        // A transfer ends the choice: a second key pressed in the same half
        // second sends nothing more.
        if (h.HackStep != 3) return;
        if (*pressed != 1) continue;
        *pressed = 0;
        showLine(Label9, key->line);
        if (key->amount != 0) {
            addMoney(key->amount);
            setStep(4);
        }
    }
}

void TForm11::offerDownload(const QString& caption)
{
    Key3->setGeometry(8, 120, 120, Key3->height());
    Key3->setText(caption);
    Key3->show();
}

void TForm11::download(int step, const QString& line)
{
    if (game.hacker.HackStep != 3) return;
    if (game.hacker.Key3Pressed == 1) {
        Gauge1->show();
        Key3->setEnabled(false);
    }
    if (!Gauge1->isHidden() && Gauge1->Progress() < 100) Gauge1->AddProgress(step);
    if (Gauge1->Progress() == 100) {
        Label8->setTop(141);
        showLine(Label8, line);
        setStep(4);
    }
}

void TForm11::disablePrograms()
{
    for (QPushButton* b : {Button2, Button3, Button4}) b->setEnabled(false);
}

void TForm11::succeed(Integer HackerState::*taskVariable, bool bank, const std::function<void()>& rewards)
{
    game.sound(QStringLiteral("ok_hack.wav"));
    Panel2->setCaption(kSucceeded);
    disablePrograms();
    if (bank)
        for (QPushButton* key : {Key1, Key2, Key3}) key->setEnabled(false);
    rewards();
    game.form10->showHackBonus();
    game.hacker.*taskVariable = task::Done;
    setStep(0);
}

void TForm11::getCaught(const QString& line7, const QString& line8, const std::function<void()>& penalties)
{
    showLine(Label7, line7);
    showLine(Label8, line8);
    penalties();
    game.form10->showHackBonus();
    Panel2->setCaption(kFailed);
    disablePrograms();
    setStep(0);
}

bool TForm11::paysProfessionalPoints() const
{
    const QString& s = game.state.Status;
    return s == status::Sysadmin || s == status::Hacker || s == status::FbiAgent;
}

void TForm11::addMoney(Integer amount)
{
    game.state.Money = add32(game.state.Money, amount);
    game.form1->showMoney();
}

void TForm11::addHackBonus(Integer amount)
{
    game.state.HackBonus = add32(game.state.HackBonus, amount);
}

// ------------------------------------------------------------ the nine targets

void TForm11::openArchive(const QString& taken)
{
    password([this] { showLine(Label5, kToArchives); });
    if (game.hacker.HackStep == 2 && applied(Access)) {
        showLine(Label6, kInArchive);
        showLine(Label7, taken);
        setStep(3);
    }
}

void TForm11::firm()
{
    openArchive(QStringLiteral("cкачали программу для маскировки хакерских атак."));
    if (game.hacker.HackStep == 3)
        succeed(&HackerState::Task1, false, [this] {
            addHackBonus(3);
            game.hacker.ProgMask = 1;
        });
}

void TForm11::bankNmn()
{
    password([this] {
        showLine(Label5, kIdentification);
        showLine(Label6, kNeedMask);
        Label7->show();
    });
    if (timedStage(kMaskLimit)) {
        if (applied(Mask) || applied(CoolMask)) {
            showLine(Label7, applied(Mask) ? kMasked : kCoolMasked);
            offerMoneyChoice();
            beatClock(3);
        }
    }
    // The key that reads 50$ sends 30$.
    moneyChoice({30, QStringLiteral("30$ переведены на ваш счет, пора сматываться")},
                {0, QStringLiteral("Многовато будет :)")}, {0, kGreedy});
    if (game.hacker.HackStep == 4) succeed(&HackerState::Task2, true, [this] { addHackBonus(3); });
    if (game.hacker.HackStep == 5)
        getCaught(kSpotted, QStringLiteral("вы заплатили штраф в размере 50$"), [this] {
            addMoney(-50);
            addHackBonus(-1);
        });
}

void TForm11::bankUsSecurity()
{
    password([this] {
        showLine(Label5, kIdentification);
        showLine(Label6, QStringLiteral("пользователей, надо применить крутую маскировку"));
        Label7->show();
    });
    if (timedStage(kMaskLimit)) {
        if (applied(Mask)) beatClock(5);  // the plain masking gives the intruder away
        if (applied(CoolMask)) {
            showLine(Label7, kCoolMasked);
            offerMoneyChoice();
            Key2->setText(QStringLiteral("70$"));
            beatClock(3);
        }
    }
    moneyChoice({50, kTook50}, {200, kTook200}, {0, kGreedy});
    if (game.hacker.HackStep == 4) succeed(&HackerState::Task3, true, [this] { addHackBonus(5); });
    if (game.hacker.HackStep == 5)
        getCaught(kSpotted, QStringLiteral("вы заплатили штраф в размере 2000$"), [this] {
            addMoney(-2000);
            addHackBonus(-2);
        });
}

void TForm11::ftpServer()
{
    openArchive(QStringLiteral("cкачали офигенно крутой антивирус !"));
    if (game.hacker.HackStep == 3)
        succeed(&HackerState::Task4, false, [this] {
            GameState& s = game.state;
            addHackBonus(5);
            game.hacker.HackerPro = 1;
            s.Anti_Virus = kHackerAntivirus;
            game.form1->moveAntiVirusLabel(120);
            game.form1->showAntiVirus();
            s.Bonus = add32(s.Bonus, 5);
        });
}

void TForm11::archive(const Archive& a)
{
    password([this] { showLine(Label5, kToArchives); });
    if (game.hacker.HackStep == 2 && applied(Access)) {
        showLine(Label6, a.accessLine);
        offerDownload(a.downloadCaption);
        setStep(3);
    }
    download(a.downloadStep, a.downloadedLine);
    if (game.hacker.HackStep == 4)
        succeed(a.task, false, [this, &a] {
            addMoney(a.money);
            addHackBonus(a.hackBonus);
            if (paysProfessionalPoints()) game.state.Bonus = add32(game.state.Bonus, a.points);
            game.hacker.*a.done = 1;
        });
}

void TForm11::stealProgram()
{
    archive({QStringLiteral("Вы получили доступ к программному архиву"), QStringLiteral("Скачать программу"), 4,
             QStringLiteral("Программа скачена. За нее вам дали 30$"), &HackerState::ProTask1, 30, 10, 3,
             &HackerState::ProDone1});
}

void TForm11::fileBombSystem()
{
    password([this] { showLine(Label5, QStringLiteral("Необходим доступ к управлению компьютером")); });
    if (game.hacker.HackStep == 2 && applied(Access)) {
        showLine(Label6, QStringLiteral("Теперь можно применить файл-бомбу"));
        setStep(3);
    }
    if (game.hacker.HackStep == 3 && applied(FileBomb)) {
        showLine(Label7, QStringLiteral("OK! Удаленный компьютер выведен из строя"));
        showLine(Label8, QStringLiteral("За это задание вам дали 40$"));
        setStep(4);
    }
    if (game.hacker.HackStep == 4)
        succeed(&HackerState::ProTask2, false, [this] {
            addMoney(40);
            addHackBonus(13);
            if (paysProfessionalPoints()) game.state.Bonus = add32(game.state.Bonus, 3);
            game.hacker.ProDone2 = 1;
        });
}

void TForm11::netVirusSystem()
{
    password([this] {
        showLine(Label5, kIdentification);
        showLine(Label6, kNeedMask);
        Label7->show();
    });
    if (timedStage(kMaskLimit)) {
        if (applied(Mask) || applied(CoolMask)) {
            showLine(Label7, applied(Mask) ? kMasked : kCoolMasked);
            beatClock(3);
        }
    }
    if (game.hacker.HackStep == 3 && applied(NetVirus)) {
        showLine(Label8, QStringLiteral("ОК! Удаленный компьютер заражен вирусом"));
        setStep(4);
    }
    if (game.hacker.HackStep == 4)
        succeed(&HackerState::ProTask3, false, [this] {
            // The offer said 45$.
            Label9->setTop(151);
            showLine(Label9, QStringLiteral("40$ переведены на ваш счет !"));
            addMoney(40);
            addHackBonus(17);
            if (paysProfessionalPoints()) game.state.Bonus = add32(game.state.Bonus, 2);
            game.hacker.ProDone3 = 1;
        });
    if (game.hacker.HackStep == 5)
        getCaught(kSpotted, QStringLiteral("вы заплатили штраф в размере 200$"), [this] {
            addMoney(-200);
            addHackBonus(-4);
        });
}

void TForm11::secretFile()
{
    archive({QStringLiteral("Вы получили доступ к секретному архиву"), QStringLiteral("Скачать файл"), 2,
             QStringLiteral("Файл скачен. За него вам дали 25$"), &HackerState::ProTask4, 25, 15, 1,
             &HackerState::ProDone4});
}

void TForm11::bankBoun()
{
    password([this] {
        showLine(Label5, QStringLiteral("Внимание! Ваш компьютер поразил сетевой вирус !"));
        showLine(Label6, QStringLiteral("Надо применить специальный сетевой антивирус"));
        Label7->show();
    });
    if (timedStage(kVirusLimit)) {
        if (applied(NetAntivirus)) {
            showLine(Label7, QStringLiteral("Запущен антивирус...Вирус уничтожен!"));
            Key3->setText(QStringLiteral("999$"));
            offerMoneyChoice();
            beatClock(3);
        }
    }
    // Key2 sends 200$ whatever its caption says.
    moneyChoice({50, kTook50}, {200, kTook200}, {0, kGreedy});
    if (game.hacker.HackStep == 4)
        succeed(&HackerState::ProTask5, true, [this] {
            addHackBonus(18);
            if (paysProfessionalPoints()) game.state.Bonus = add32(game.state.Bonus, 2);
            game.hacker.ProDone5 = 1;
        });
    if (game.hacker.HackStep == 5)
        getCaught(QStringLiteral("Опс! Злой и страшный сетевой вирус погрыз"),
                  QStringLiteral("программы на вашем винчестере ! :)"), [this] {
                      game.state.Soft = softAfterVirus(game.state.Soft);
                      game.form1->showSoft();
                      addHackBonus(-5);
                  });
}

// ------------------------------------------------------------ escape

void TForm11::Button1Click()
{
    HackerState& h = game.hacker;
    // A professional task left unfinished is no longer taken.
    for (Integer HackerState::*t : {&HackerState::ProTask1, &HackerState::ProTask2, &HackerState::ProTask3,
                                    &HackerState::ProTask4, &HackerState::ProTask5})
        if (h.*t != task::Done) h.*t = task::NotOffered;

    GameState& s = game.state;
    const bool allProfessionalDone =
        h.ProDone1 == 1 && h.ProDone2 == 1 && h.ProDone3 == 1 && h.ProDone4 == 1 && h.ProDone5 == 1;
    if (allProfessionalDone && s.Status != status::FbiAgent && s.Status != status::Sysadmin &&
        s.Status != status::Hacker) {
        if (h.SysadminDone == 0) {
            game.form1->Notice(QStringLiteral("Вы достигли статуса"), QStringLiteral("Сисадмина! Поздравляю !"),
                               MessageColour::Navy);
            addHackBonus(20);
            game.form10->showHackBonus();
            s.Bonus = add32(s.Bonus, 15);
            promote(s, *game.form1, status::Sysadmin, 330);
        }
        s.HackStatus = hackStatusFor(s.HackBonus);
        game.form10->showHackStatus();
        if (s.HackBonus > 200 && s.HackBonus < 250 && s.Systema == kOs2Warp && s.Status != status::Hacker &&
            s.Status != status::FbiAgent) {
            promote(s, *game.form1, status::Hacker, 500);
        }
        h.SysadminDone = 1;
    }
    Close();
}

}  // namespace bp
