#pragma once
// The break-in terminal: the hub opens it for the task the player has taken.
// It dials the provider, connects to the target and asks for a password; the
// player then applies the owned hacker programs one at a time, in the order
// the target demands, against a countdown where the target watches for
// intruders, and chooses how much to take or downloads the loot. Success or
// getting caught changes the money, the hacker score and the task's state.
// "Смыться" is the only way out; it also promotes a player who has done all
// five professional tasks.
//
// The password box is only scenery: what the player types there is never
// read, and nothing typed on this screen is run, opened or sent anywhere.
// Button presses only set flags; the step timer acts on them.

#include "core/game_state.h"
#include "core/hacker.h"
#include "screens/terminal_rules.h"
#include "widgets/dialog_base.h"

#include <QString>
#include <memory>

class QLineEdit;

namespace bp {

class Game;
class Gauge;
class Image;
class Label;
class Panel;
class Timer;

class TForm11 final : public DialogBase, public breakin::TerminalView {
    Q_OBJECT
public:
    TForm11(Game& game, QWidget* parent);
    ~TForm11() override;

    // --- the screen
    Panel* Panel1 = nullptr;      // the terminal's screen
    Label* Label10 = nullptr;     // the dial string: "ATDT" and the number as it is dialled
    Label* Label1 = nullptr;      // "Соединение с Интернетом..." (then "...OK")
    Label* Label2 = nullptr;      // the target's address
    Label* Label3 = nullptr;      // "Введите пароль:"
    QLineEdit* Memo1 = nullptr;   // the password box; what is typed is never read
    Label* Label4 = nullptr;      // progress line: the password cracked
    Label* Label5 = nullptr;      // progress line: what the target asks for
    Label* Label6 = nullptr;      // progress line
    Label* Label7 = nullptr;      // progress line; the countdown's dots in a timed stage
    Label* Label8 = nullptr;      // progress line: the money question, a result, a penalty
    Label* Label9 = nullptr;      // progress line: the answer to a money key, a transfer
    Gauge* Gauge1 = nullptr;      // the download's progress, hidden until the download starts
    QPushButton* Key1 = nullptr;  // money key, "50$"
    QPushButton* Key2 = nullptr;  // money key, "200$" ("70$" once the cool bank asked)
    QPushButton* Key3 = nullptr;  // money key, "100000$"; also the download button
    Image* Image1 = nullptr;      // the picture at the right

    // --- the control strip
    Panel* Panel3 = nullptr;
    QPushButton* Button3 = nullptr;  // "<<": the previous program
    QPushButton* Button2 = nullptr;  // the program on show; a press applies it
    QPushButton* Button4 = nullptr;  // ">>": the next program
    QPushButton* Button1 = nullptr;  // "Смыться": escape
    Panel* Panel2 = nullptr;         // status line: the target's name or the outcome

    std::unique_ptr<Timer> Timer1;  // the step machine, every 500 ms
    std::unique_ptr<Timer> Timer2;  // the dialling, every 100 ms

    // --- the terminal's own variables (the saved ones are in HackerState)
    Integer MaskTicks = 0;  // ticks spent in the current timed stage
    Integer DialStep = 0;   // step of the dialling

    // The provider's number, dialled after "ATDT ": no local number starts
    // with 00, so it reaches nobody.
    static inline const QString kDialNumber = QStringLiteral("00-55-55");
    // What Label2 shows before any target has set it.
    static inline const QString kDesignAddress = QStringLiteral("http://www.magicsoft.example");

    // The nine targets in the order the step machine visits them (terminal_rules.h).
    using Target = breakin::Target;
    static const Target& target(int index) { return breakin::target(index); }  // 0..8
    static constexpr int kTargetCount = breakin::kTargetCount;

    // Prepares a break-in: called on every activation.
    void Init_Form11();
    // On every activation: when shown and when a dialog over it has closed.
    void FormCreate();
    void Timer2Timer();
    void Timer1Timer();
    void Button3Click();
    void Button4Click();
    void Button2Click();
    void Key1Click();
    void Key2Click();
    void Key3Click();
    void Memo1Enter();
    void Button1Click();
    void FormCloseQuery(bool& canClose) override;

    void modalShown() override { FormCreate(); }
    void modalReactivated() override { FormCreate(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // --- TerminalView: what the rules show
    void showLine(int line, const QString& caption) override;
    void revealLine(int line) override;
    void setLineCaption(int line, const QString& caption) override;
    void moveLine(int line, int top) override;
    void setKeyCaption(int key, const QString& caption) override;
    void offerMoneyChoice() override;
    void offerDownload(const QString& caption) override;
    void startDownload() override;
    bool downloadShown() const override;
    int downloadProgress() const override;
    void addDownloadProgress(int step) override;
    void showOutcome(const QString& status, bool bank) override;
    void playSound(const QString& file) override;
    void showHackBonus() override;
    void showHackStatus() override;
    ClockHost& mainWindow() override;

private:
    Label* progressLine(int line) const;  // Label4 .. Label9
    void showProgramCaption();

    Game& game;
};

}  // namespace bp
