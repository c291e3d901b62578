#include "screens/budget.h"

#include "core/arith.h"
#include "core/ladders.h"
#include "core/month_end.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace bp {

TForm8::TForm8(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form8"), QStringLiteral("Ваш бюджет: итоги месяца"), 405, 153), game(g)
{
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 6, 7, 291, 90);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Lowered);
    // Design captions; every showing replaces them.
    Label** lines[] = {&Label4, &Label3, &Label1, &Label2, &Label5};
    const char* names[] = {"Label4", "Label3", "Label1", "Label2", "Label5"};
    for (int i = 0; i < 5; ++i)
        *lines[i] = new Label(Panel1, QString::fromLatin1(names[i]), QString::fromLatin1(names[i]), 8, 6 + i * 16, 12);
    Image1 = new Image(this, QStringLiteral("Image1"), QStringLiteral("budget.jpg"), 304, 8, 93, 89);
    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("Заплатить"), 120, 114);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void TForm8::FormActivate()
{
    setBorderIcons(biMinimize);  // no system menu, no close box: the way out is paying
    game.form1->stopClock();

    const GameState& s = game.state;
    const Integer wage = budgetDialogWage(s.Work);
    const Integer expenses = monthlyExpenses(s.Money);
    const Integer tax = monthlyTax(wage);
    const Integer earned = monthlyEarnings(wage);
    BudgetRemainder = sub32(sub32(s.Money, expenses), tax);
    charges_ = add32(expenses, tax);

    auto line = [](const char16_t* text, Integer value) {
        return QString::fromUtf16(text) + QString::number(value) + QLatin1Char('$');
    };
    Label4->setCaption(line(u"Ваш бюджет равняется - ", s.Money));
    Label3->setCaption(line(u"Вы заработали за месяц - ", earned));
    Label1->setCaption(QStringLiteral("Налог %1% с зарплаты и равняется - %2$").arg(kTaxPercent).arg(tax));
    Label2->setCaption(line(u"Различные расходы равняются - ", expenses));
    Label5->setCaption(line(u"После уплаты у вас останется - ", BudgetRemainder));
}

void TForm8::Button1Click()
{
    Close();
}

void TForm8::FormCloseQuery(bool& canClose)
{
    canClose = true;
    game.form1->resumeClock();
    // Paying takes the charges shown off the money as it is now: the clock
    // stood still, but a screen underneath may have earned or paid meanwhile
    // (a break-in's reward or fine), and that stays. Once: a second close
    // pays nothing.
    game.state.Money = sub32(game.state.Money, charges_);
    charges_ = 0;
    game.form1->showMoney();
}

}  // namespace bp
