#pragma once
// The hacker hub: the player's way into the hacker career. A main view with
// four sections over a two-line message area: the paid board with its tips,
// the program exchange, the list of programs owned and the break-in offers,
// from which "Рискнем" opens the break-in terminal. The career's record lives
// in game.hacker; the hub keeps only its controls and timers.

#include "core/game_state.h"
#include "widgets/dialog_base.h"

#include <array>
#include <memory>

class QListWidget;

namespace bp {

class Game;
class Image;
class Label;
class Panel;
class Timer;

class TForm10 final : public DialogBase {
    Q_OBJECT
public:
    TForm10(Game& game, QWidget* parent);
    ~TForm10() override;

    // --- the main view
    Image* Image1 = nullptr;         // the picture at the top left
    QPushButton* Button1 = nullptr;  // "Вернуться" in the main view, "Назад" in a sub-view
    QPushButton* Button8 = nullptr;  // "Программы": the program list
    QPushButton* Button2 = nullptr;  // "Доска обьявлений": the paid board
    QPushButton* Button3 = nullptr;  // "Обмен программами": the exchange
    QPushButton* Button4 = nullptr;  // "Взлом систем": the break-in offers

    // --- the sub-views' head line
    Label* Label3 = nullptr;         // "Ваша крутость:"
    Label* Lab_Bonus = nullptr;      // HackBonus
    Label* Label4 = nullptr;         // "Ваш статус:"
    Label* Lab_Status = nullptr;     // HackStatus
    QPushButton* Button5 = nullptr;  // "Платить": pay for the board, board view only
    Panel* Panel3 = nullptr;         // white line under the board and the exchange

    // --- the message area, in every view
    Panel* Panel1 = nullptr;  // frame of the two message lines
    Label* Label1 = nullptr;  // message, first line
    Label* Label2 = nullptr;  // message, second line

    // --- the board
    Panel* Panel2 = nullptr;    // the board panel; its tips scroll up into view once paid
    Label* Lab_Mes1 = nullptr;  // first tip, line 1
    Label* Lab_Mes2 = nullptr;  // first tip, line 2
    Label* Lab_Mes3 = nullptr;  // first tip, line 3
    Label* Lab_Mes4 = nullptr;  // second tip, line 1
    Label* Lab_Mes5 = nullptr;  // second tip, line 2
    Label* Lab_Mes6 = nullptr;  // second tip, line 3

    // --- the exchange
    Panel* Panel4 = nullptr;         // the exchange panel
    Label* Label5 = nullptr;         // the offer, line 1
    Label* Label6 = nullptr;         // the offer, line 2
    Label* Label7 = nullptr;         // the offer, line 3
    QPushButton* Button6 = nullptr;  // "Купить" / "Менять"
    QPushButton* Button7 = nullptr;  // "Дальше...": another offer

    // --- the program list
    Panel* Panel5 = nullptr;          // the program-list panel
    QListWidget* ListBox1 = nullptr;  // the programs owned, ten lines

    // --- the break-in offers
    Panel* Panel6 = nullptr;         // the break-in panel
    Label* Label8 = nullptr;         // the offer, line 1
    Label* Label9 = nullptr;         // the offer, line 2
    Label* Label10 = nullptr;        // the offer, line 3
    QPushButton* Button9 = nullptr;  // "Рискнем": take the offer, open the terminal

    std::unique_ptr<Timer> Timer1;  // the board's scroll
    std::unique_ptr<Timer> Timer2;  // runs while the exchange is open

    // Rebuilds the main view.
    void Init_Form();
    // The head line's two values from the game state (the terminal changes them too).
    void showHackBonus();
    void showHackStatus();
    // At start-up, each showing and each return of the focus from a dialog
    // that opened over the hub (the terminal, a dialog of the game clock).
    void FormCreate();
    void Button1Click();  // "Вернуться" / "Назад"
    void Button2Click();  // the board
    void Button5Click();  // "Платить"
    void Timer1Timer();
    void Button3Click();  // the exchange
    void Button7Click();  // "Дальше..."
    void Button6Click();  // "Купить" / "Менять"
    void Timer2Timer();
    void Button8Click();  // the program list
    void Button4Click();  // the break-in offers
    void Button9Click();  // "Рискнем"

    void modalShown() override { FormCreate(); }
    void modalReactivated() override { FormCreate(); }

private:
    std::array<Label*, 6> boardLines() const;
    void setBoardTops(const std::array<int, 6>& tops);
    void openSubView(Panel* panel, int button1Left);
    // "Назад": the open sub-view closes and the main view is rebuilt.
    void leaveSubView();
    void leaveExchangeOrList();
    void updateCoveredButtons();
    void message(const QString& line1, const QString& line2);
    void showOffer();

    Game& game;
};

}  // namespace bp
