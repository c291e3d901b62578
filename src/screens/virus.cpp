#include "screens/virus.h"

#include "core/arith.h"
#include "core/ladders.h"
#include "core/random.h"
#include "platform/timer.h"
#include "screens/bbs.h"
#include "screens/budget.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace bp {

namespace {

const QString kAttacked = QStringLiteral("атаковал ваш компьютер !");
const QString kDestroyed = QStringLiteral("обнаружен и уничтожен !");
const QString kQuestion = QStringLiteral("Что делать то будем ?");
const QString kBlinkCaption = QStringLiteral("Внимание !");
// Label3 reads this only after the dialog has closed itself.
const QString kProperClose = QStringLiteral(".");

// The pause after a choice, in ticks of Timer1 (700 ms from the first tick
// on): the dialog closes itself once the count exceeds kPauseTicks; a killed
// virus starts counting further on, and a click ends the pause at once.
constexpr int kTickMs = 700;
constexpr Integer kPauseTicks = 4;
constexpr Integer kKilledStartsAt = 3;
constexpr Integer kClickEndsPause = kPauseTicks + 1;

QString eatenText(Integer eaten)
{
    return QStringLiteral("Вирус пожрал ") + QString::number(eaten) + QStringLiteral("Mb софта");
}

}  // namespace

TForm9::TForm9(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form9"), QStringLiteral("Внимание ! Вирус на диске!"), 402, 136), game(g)
{
    // The frame is just wide enough for the 19-pixel second line.
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 2, 4, 277, 128);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Lowered);
    Label1 = new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Злобный вирус"), 64, 8, 19);
    Label1->setFontSize(19, true);
    Label2 = new Label(Panel1, QStringLiteral("Label2"), kAttacked, 2, 32, 19);
    Label2->setFontSize(19, true);
    Button2 = makeBoldButton(Panel1, QStringLiteral("Button2"), QStringLiteral("Убить гада"), 36, 66, 97, 25);
    Button1 = makeBoldButton(Panel1, QStringLiteral("Button1"), QStringLiteral("Оставить его"), 143, 66, 97, 25);
    Label3 = new Label(Panel1, QStringLiteral("Label3"), kQuestion, 66, 102, 13);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    Image1 = new Image(this, QStringLiteral("Image1"), QStringLiteral("virus.jpg"), 280, 8, 121, 121);

    OnClick = [this] { FormClick(); };
    Panel1->OnClick = [this] { FormClick(); };
    for (Label* l : {Label1, Label2, Label3}) l->OnClick = [this] { FormClick(); };

    Timer1 = std::make_unique<Timer>(game.platform, 1000, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    FormCreate();
}

TForm9::~TForm9() = default;

void TForm9::FormCreate()
{
    setBorderIcons(biMinimize);
    // Only at start-up, before the name entry starts the clock; the attack
    // itself never stops it (its close restarts it after a dialog that did).
    game.form1->stopClock();
    VirusTicks = 0;
    VirusLeft = 0;
    Label3->setCaption(kQuestion);
}

void TForm9::FormActivate()
{
    // The dialog base centres the window as it is shown.
    Label3->setCaption(kQuestion);
    VirusAnswered = 0;
}

void TForm9::Button2Click()
{
    const GameState& s = game.state;
    if (s.Anti_Virus == kNone) {
        Label3->setLeft(48);
        Label3->setCaption(QStringLiteral("Дык нет у вас антивируса!"));
        return;  // the player must still choose
    }
    Label3->setLeft(17);
    Label3->setCaption(s.Anti_Virus == kHackerAntivirus ? QStringLiteral("Ты где такой антивирус достал ?")
                                                        : QStringLiteral("Староват антивирус, ну да ладно"));
    Label2->setCaption(kDestroyed);
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    VirusAnswered = 1;
    VirusTicks = kKilledStartsAt;  // a shorter pause than after leaving it
}

void TForm9::Button1Click()
{
    GameState& s = game.state;
    if (Random(3) == 1 && s.BBS != kNone) {
        Label3->setCaption(QStringLiteral("Вирус грохнул вашу BBS !"));
        game.form7->boardDestroyed();
        s.BBS = kNone;
        game.form1->showBBS();
        s.Bonus = sub32(s.Bonus, 1);
        if (s.Emoc == mood::Excellent) s.Emoc = mood::Good;
    } else {
        const Integer eaten = roundHalfEven(s.Soft / 2.0);
        s.Soft = sub32(s.Soft, eaten);
        Label3->setCaption(eatenText(eaten));
        game.form1->showSoft();
        // One step down, from the lower rung up, so that no mood falls twice.
        if (s.Emoc == mood::Good) s.Emoc = mood::Normal;
        if (s.Emoc == mood::Excellent) s.Emoc = mood::Good;
    }
    VirusAnswered = 1;
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    VirusLeft = 1;
}

void TForm9::Timer1Timer()
{
    Timer1->setInterval(kTickMs);
    setCaption(Caption() != kBlinkCaption ? kBlinkCaption : QString());
    if (Label2->Caption() == kDestroyed || VirusLeft == 1) VirusTicks = add32(VirusTicks, 1);
    if (VirusTicks > kPauseTicks) selfClose();
}

void TForm9::resetAfterAttack()
{
    VirusTicks = 0;
    VirusLeft = 0;
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    Label3->setLeft(58);
    Label2->setCaption(kAttacked);
}

void TForm9::selfClose()
{
    resetAfterAttack();
    game.state.VirusActive = 0;
    Label3->setCaption(kProperClose);
    // Also when the player has already closed it: the query then finds the
    // mark and the attack ends without a second penalty.
    Close();
}

void TForm9::endAfterLoad()
{
    if (!isVisible()) resetAfterAttack();
    game.state.VirusActive = 0;
}

void TForm9::FormClick()
{
    if (VirusAnswered != 1) return;
    VirusTicks = kClickEndsPause;
    VirusAnswered = 0;
}

void TForm9::FormCloseQuery(bool& canClose)
{
    canClose = true;
    GameState& s = game.state;
    // Not once the game is over; and not under a promotion or budget that the
    // clock opened over the attack: they stopped the clock and restart it when
    // they close (the budget pays what it computed with the clock standing).
    if (!game.platform.isModalOpen(*game.form17) && !game.platform.isModalOpen(*game.form8)) game.form1->resumeClock();
    if (Label3->Caption() == kProperClose) return;

    // Closed behind the dialog's back: the virus eats everything.
    game.platform.beep();
    const Integer eaten = s.Soft;
    s.Soft = 0;
    game.form1->showSoft();
    game.form1->Notice(QStringLiteral("Так! Схитрить пытался ? :)"), eatenText(eaten));
    if (s.Emoc == mood::Normal) s.Emoc = mood::Bad;
    if (s.Emoc == mood::Good) s.Emoc = mood::Normal;
    if (s.Emoc == mood::Excellent) s.Emoc = mood::Good;
}

}  // namespace bp
