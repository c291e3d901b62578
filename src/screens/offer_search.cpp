/*
 * Counts one-second ticks up to a randomly drawn length, then either reports that nothing was
 * found or opens the screen SearchTarget names. FormCreate resets the texts and counters and
 * starts the timer, at construction and again whenever the dialog is shown or reactivated.
 * Timer1Timer counts and decides the outcome, and FormCloseQuery stops the clip and the timer.
 * SearchTarget has to be set before the wait runs out, because it is read only then and cleared
 * once the target screen has closed.
 */
#include "screens/offer_search.h"

#include "core/arith.h"
#include "core/ladders.h"
#include "core/random.h"
#include "platform/timer.h"
#include "screens/game.h"
#include "widgets/animation_clip.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace bp {

namespace {
constexpr Integer kNothingFound = 1;  // the outcome draw that finds nothing
}  // namespace

TForm15::TForm15(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form15"), QStringLiteral("Поиск предложений..."), 215, 101), game(g)
{
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 4, 4, 207, 93);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Lowered);
    Animate1 = new AnimationClip(Panel1, QStringLiteral("Animate1"), 3, 4, 48, 45, CommonAvi::FindComputer);
    Animate1->setStopFrame(8);
    Label1 = new Label(Panel1, QStringLiteral("Label1"), QStringLiteral("Идет поиск разли-"), 60, 13, 13);
    Label2 = new Label(Panel1, QStringLiteral("Label2"), QStringLiteral("чных предложений"), 60, 29, 13);
    Button1 = makeButton(Panel1, QStringLiteral("Button1"), QStringLiteral("Отмена"), 64, 52);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    // The timer has to exist before FormCreate below, which enables it.
    Timer1 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    // The creation runs the search once, unseen and with no target.
    FormCreate();
}

TForm15::~TForm15() = default;

void TForm15::FormCreate()
{
    Animate1->setActive(true);
    setCaption(QStringLiteral("Поиск предложений..."));
    Button1->setText(QStringLiteral("Отмена"));
    Label1->setCaption(QStringLiteral("Идет поиск разли-"));
    Label2->setCaption(QStringLiteral("чных предложений"));
    Timer1->setEnabled(true);
    setBorderIcons(biMinimize);
    SearchDuration = Random(kSearchLengthDraw);
    // Short draws are raised to the minimum, so the shortest search is the likeliest: with lengths
    // of 3 to 6, draws of 0, 1, 2 and 3 all give 3.
    if (SearchDuration < kShortestSearch) SearchDuration = kShortestSearch;
    SearchTicks = 0;
}

void TForm15::Timer1Timer()
{
    Timer1->setInterval(1000);
    SearchTicks = add32(SearchTicks, 1);
    // The test is for equality, so the outcome is drawn once per search. With a duration of 3,
    // ticks 1 and 2 return here, tick 3 decides, and tick 4 onwards return again. This matters
    // because the timer runs on behind the "nothing found" text and behind an open target screen.
    if (SearchTicks != SearchDuration) return;

    if (Random(4) == kNothingFound) {
        setCaption(QStringLiteral("Поиск предложений закончен"));
        Button1->setText(QStringLiteral("Выход"));
        Label1->setCaption(QStringLiteral("К сожалению пока"));
        Label2->setCaption(QStringLiteral("ничего нет !"));
        Animate1->setActive(false);
        return;
    }
    // A search nobody sees (the one the creation runs, with the counters of a
    // cancelled search a load gave it) opens nothing: it just ends.
    if (!isVisible()) {
        Close();
        return;
    }
    // Found: the target screen takes the search's place until it is closed.
    hide();
    // It stays null for a target other than 1 or 2, or when that screen does not exist; the search
    // then simply closes.
    QDialog* target = nullptr;
    if (game.state.SearchTarget == 1) target = game.screen(Form::HardwareShop);
    if (game.state.SearchTarget == 2) target = game.screen(Form::Jobs);
    if (target) game.platform.runModal(*target);
    game.state.SearchTarget = 0;
    Close();
}

void TForm15::Button1Click()
{
    Close();
}

void TForm15::FormCloseQuery(bool& canClose)
{
    Animate1->setActive(false);
    Timer1->setEnabled(false);
    canClose = true;
}

}  // namespace bp
