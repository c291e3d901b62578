/*
 * Plays a break-in on a mock terminal. Init_Form11() clears the screen and the HackerState and
 * starts Timer2, which acts out the dialling and then hands over to Timer1. Each Timer1 tick calls
 * the breakin rules with the game state, the hacker state and this form. The player's buttons
 * mostly just set flags in HackerState for those rules, and the methods at the end of the file are
 * what the rules draw with. Closing stops both timers.
 */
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
const QString kMoneyQuestion = QStringLiteral("Сколько баксов свистнем у банка ?");

// The screen's lines: 12-pixel "Courier New", a little narrowed so that the
// longest lines the targets write stay inside the screen.
Label* screenLine(QWidget* parent, const QString& name, const QString& caption, int x, int y)
{
    auto* label = new Label(parent, name, caption, x, y, 12);
    QFont f = label->font();
    // 90 per cent of the font's normal width; the height stays as it was.
    f.setStretch(90);
    label->setFont(f);
    return label;
}

}  // namespace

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
    // Only a starting text: Init_Form11() replaces it when the taken target has an address of its
    // own.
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
    // QLineEdit has no signal for gaining the focus, so the form watches the box's events instead.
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
    // The screen starts empty; dialling and the rules reveal the parts one by one. The list's type
    // is spelled out because labels, buttons and the edit box have no single type to deduce.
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
    Panel2 =
        new Panel(Panel3, QStringLiteral("Panel2"), 99, 38, 230, 27, QStringLiteral("Фирма 'MagicSoft Corporation'"));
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
        // The cast is valid because the event type was checked first. Returning from another
        // window or closing a popup also gives FocusIn, and must not change the status text.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) Memo1Enter();
    }
    // The event is only observed here, not swallowed, so the box still gets its focus and cursor.
    return DialogBase::eventFilter(watched, event);
}

// ------------------------------------------------------------ opening and closing

void TForm11::FormCreate()
{
    setBorderIcons(0);
    Init_Form11();
}

// Undoes whatever an earlier session left behind, then sets up the new one from the programs owned
// and the task taken. The resets have to come first, since the later steps only switch things off
// or raise HackStep.
void TForm11::Init_Form11()
{
    HackerState& h = game.hacker;
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8,
                                                      Label9, Label10, Memo1})
        w->hide();
    // The rules can shift lines through moveLine(); these two go back to the places the
    // constructor gave them.
    Label9->setTop(175);
    Label8->setTop(136);
    Button1->show();

    // Enabled as a group because showOutcome() disables them; the program checks below switch off
    // again what the player can't use.
    for (QPushButton* b : {Button2, Button3, Button4}) b->setEnabled(true);
    // The keys' captions stay as an earlier break-in left them.
    const int keyLefts[] = {8, 72, 136};
    int k = 0;
    // Brings back the size and place of Key3, which offerDownload() changes, and re-enables keys
    // that startDownload() or showOutcome() disabled.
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
    // There is no early exit, so if several tasks were marked as taken, the last one would supply
    // the captions.
    for (int i = 0; i < kTargetCount; ++i) {
        const Target& t = target(i);
        // The target names its own field of HackerState through a pointer to member, so the loop
        // needs no case for each target.
        if (h.*t.task != task::Taken) continue;
        taskTaken = true;
        Panel2->setCaption(t.name);
        // A target without an address leaves the line's text as it is.
        if (!t.address.isEmpty()) Label2->setCaption(t.address);
    }

    Button2->setText(h.ProgCracker == 1 ? hackerProgram(breakin::Cracker).buttonName : kNoPrograms);
    h.ProgCount = h.ownedCount();
    // Program numbers start at 1 and the cracker is the first; 0 means there is nothing to show.
    h.ProgIndex = h.ProgCracker == 1 ? 1 : 0;
    // Without the cracker neither applying nor browsing is possible. Without ProgAccess only the
    // two browsing buttons go off, and the cracker can still be applied.
    if (h.ProgCracker != 1)
        for (QPushButton* b : {Button2, Button3, Button4}) b->setEnabled(false);
    if (h.ProgAccess != 1)
        for (QPushButton* b : {Button3, Button4}) b->setEnabled(false);

    // Set after the reset to 0 above; without a taken task the step stays 0.
    if (taskTaken) h.HackStep = 1;
    Timer1->setEnabled(false);
    // Only the dialling starts here; Timer2Timer() switches Timer1 on when the password prompt
    // appears.
    Timer2->setEnabled(true);
}

// Never refuses to close. The captions are reset here because dialling adds the number and "OK" to
// them, and Init_Form11() hides these lines without restoring their text.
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
    // The script counts in steps of 100 ms after the first tick, so step 46 comes 4.5 seconds
    // after step 1.
    Timer2->setInterval(100);
    DialStep = add32(DialStep, 1);
    if (DialStep == 2) Label10->show();
    if (DialStep == 3) Label10->setCaption(kDialCommand);
    // One more character of the number at each step: step 4 shows the first, step 11 the first
    // eight.
    if (DialStep >= 4 && DialStep <= 11)
        Label10->setCaption(kDialCommand + QLatin1Char(' ') + kDialNumber.left(DialStep - 3));
    if (DialStep == 20) Label1->show();
    if (DialStep == 27) Label1->setCaption(kConnecting + QStringLiteral("OK"));
    if (DialStep == 36) Label2->show();
    if (DialStep == 46) {
        Label3->show();
        Memo1->show();
        game.sound(QStringLiteral("click.wav"));
        // The handover: from here on the rules drive the screen, and the two timers do not run
        // together.
        Timer2->setEnabled(false);
        Timer1->setEnabled(true);
        // The program buttons already work during dialling; a click made before the prompt is
        // dropped here.
        game.hacker.ProgApplied = 0;
    }
}

// ------------------------------------------------------------ the player's controls

void TForm11::showProgramCaption()
{
    // An index of 0, or one outside the program list, shows kNoPrograms instead of reaching into
    // the table.
    const Integer index = game.hacker.ProgIndex;
    Button2->setText(index >= 1 && index <= kProgramCount ? hackerProgram(index).buttonName : kNoPrograms);
}

void TForm11::Button4Click()
{
    HackerState& h = game.hacker;
    // Stops at the last program and does not wrap round.
    if (h.ProgIndex < h.ProgCount) h.ProgIndex = add32(h.ProgIndex, 1);
    showProgramCaption();
    // Cleared even if the index did not move, so that a program applied earlier does not count for
    // the one now shown.
    h.ProgApplied = 0;
}

void TForm11::Button3Click()
{
    HackerState& h = game.hacker;
    // The lower stop is 1, so browsing cannot reach the 0 that means no program.
    if (h.ProgIndex > 1) h.ProgIndex = sub32(h.ProgIndex, 1);
    showProgramCaption();
    h.ProgApplied = 0;
}

void TForm11::Button2Click()
{
    // Only a flag: the program takes effect when the rules look at HackerState, not during the
    // click.
    game.hacker.ProgApplied = 1;
}

void TForm11::Key1Click()
{
    // Like the other two keys, it only records the press; Init_Form11() clears all three flags.
    game.hacker.Key1Pressed = 1;
}
void TForm11::Key2Click()
{
    game.hacker.Key2Pressed = 1;
}
void TForm11::Key3Click()
{
    game.hacker.Key3Pressed = 1;
}

void TForm11::Memo1Enter()
{
    // The box only answers back; the password falls to the cracker alone.
    Panel2->setCaption(game.hacker.HackStep == 1 ? QStringLiteral("А пароль тебе бабушка скажет ? :)")
                                                 : QStringLiteral("Пароль успешно взломан !"));
}

// ------------------------------------------------------------ the step machine and the escape

void TForm11::Timer1Timer()
{
    Timer1->setInterval(500);
    // MaskTicks is kept by the form and handed in, so its count survives from tick to tick until
    // Init_Form11() clears it.
    breakin::Timer1Timer(game.state, game.hacker, MaskTicks, *this);
}

void TForm11::Button1Click()
{
    // The rules deal with the escape while the form is still open; closing comes after.
    breakin::Button1Click(game.state, game.hacker, *this);
    Close();
}

// ------------------------------------------------------------ what the rules show

Label* TForm11::progressLine(int line) const
{
    // Lines go by their label's number, so 4 is index 0 and 8 is index 4, Label8. The range is not
    // checked: callers must pass 4 to 9.
    Label* const lines[] = {Label4, Label5, Label6, Label7, Label8, Label9};
    return lines[line - 4];
}

void TForm11::showLine(int line, const QString& caption)
{
    Label* label = progressLine(line);
    label->setCaption(caption);
    label->show();
}

void TForm11::revealLine(int line)
{
    // Shows the line with the text it already has; setLineCaption() is the counterpart that
    // changes the text without showing it.
    progressLine(line)->show();
}
void TForm11::setLineCaption(int line, const QString& caption)
{
    progressLine(line)->setCaption(caption);
}
void TForm11::moveLine(int line, int top)
{
    progressLine(line)->setTop(top);
}

void TForm11::setKeyCaption(int key, const QString& caption)
{
    QPushButton* const keys[] = {Key1, Key2, Key3};
    // Keys are numbered from 1 to 3, unchecked. The new caption lasts beyond this session.
    keys[key - 1]->setText(caption);
}

void TForm11::offerMoneyChoice()
{
    showLine(8, kMoneyQuestion);
    for (QPushButton* key : {Key1, Key2, Key3}) key->show();
}

void TForm11::offerDownload(const QString& caption)
{
    Key3->setGeometry(8, 120, 120, Key3->height());
    Key3->setText(caption);
    Key3->show();
}

void TForm11::startDownload()
{
    // Showing the gauge also marks the download as started, which downloadShown() reports.
    // Disabling the key prevents a second start.
    Gauge1->show();
    Key3->setEnabled(false);
}

bool TForm11::downloadShown() const
{
    // isHidden() reads the gauge's own flag; isVisible() would also be false whenever the terminal
    // itself is not on screen.
    return !Gauge1->isHidden();
}
int TForm11::downloadProgress() const
{
    return Gauge1->Progress();
}
void TForm11::addDownloadProgress(int step)
{
    Gauge1->AddProgress(step);
}

void TForm11::showOutcome(const QString& status, bool bank)
{
    Panel2->setCaption(status);
    // Once the outcome is known no program can be applied. The money keys are locked only for a
    // bank, and "Смыться" stays usable as the way out.
    for (QPushButton* b : {Button2, Button3, Button4}) b->setEnabled(false);
    if (bank)
        for (QPushButton* key : {Key1, Key2, Key3}) key->setEnabled(false);
}

void TForm11::playSound(const QString& file)
{
    game.sound(file);
}
void TForm11::showHackBonus()
{
    // The hacker figures are drawn by another form, so the rules reach it through this one.
    game.form10->showHackBonus();
}
void TForm11::showHackStatus()
{
    game.form10->showHackStatus();
}
ClockHost& TForm11::mainWindow()
{
    return *game.form1;
}

}  // namespace bp
