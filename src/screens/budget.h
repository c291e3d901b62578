#pragma once
// The monthly budget: the month's figures, and closing it pays.

#include "core/game_state.h"
#include "widgets/dialog_base.h"

namespace bp {

class Game;
class Image;
class Label;
class Panel;

class TForm8 final : public DialogBase {
    Q_OBJECT
public:
    TForm8(Game& game, QWidget* parent);

    Panel* Panel1 = nullptr;         // the figures' frame
    Label* Label4 = nullptr;         // "Ваш бюджет равняется - "
    Label* Label3 = nullptr;         // "Вы заработали за месяц - "
    Label* Label1 = nullptr;         // the tax: "Налог 10% с зарплаты и равняется - "
    Label* Label2 = nullptr;         // "Различные расходы равняются - "
    Label* Label5 = nullptr;         // "После уплаты у вас останется - "
    Image* Image1 = nullptr;         // the calculator and coins
    QPushButton* Button1 = nullptr;  // "Заплатить"

    // The cash after paying, as shown; what Money becomes when the dialog
    // closes, unless a screen under it changed Money meanwhile.
    Integer BudgetRemainder = 0;

    void FormActivate();
    void Button1Click();
    void FormCloseQuery(bool& canClose) override;
    // Its close query pays, so a close from the window system is a payment too.
    void windowSystemClose() override { Close(); }

    void modalShown() override { FormActivate(); }
    void modalReactivated() override { FormActivate(); }

private:
    Game& game;
    Integer charges_ = 0;  // expenses and tax of the figures shown, not yet paid
};

}  // namespace bp
