#pragma once
// The bulletin-board screen: the player's own board (a name worth points) and
// calls to the public board KervBBS, played as a small terminal show: modem
// commands, the number dialled digit by digit, a busy line that blinks, the
// greeting; then messages, uploads that raise the board status and downloads
// of software or, now and then, a fresh antivirus.

#include "core/game_state.h"
#include "widgets/dialog_base.h"

#include <memory>

class QLineEdit;

namespace bp {

class Game;
class Gauge;
class Image;
class Label;
class Panel;
class Timer;

class TForm7 final : public DialogBase {
    Q_OBJECT
public:
    TForm7(Game& game, QWidget* parent);
    ~TForm7() override;

    // --- the idle screen
    QPushButton* Button2 = nullptr;  // "Звонить на KervBBS"
    QPushButton* Button1 = nullptr;  // "Создать свою" / "Снести BBS"
    QLineEdit* Edit1 = nullptr;      // the own board's name
    Label* Label1 = nullptr;         // hint, first line: what the player can do or needs
    Label* Label2 = nullptr;         // hint, second line
    Label* Label7 = nullptr;         // "BBS (Bulletin Board System) - компью-"
    Label* Label12 = nullptr;        // "терная справочная служба..."
    Panel* Panel1 = nullptr;         // frame of the picture
    Image* Image1 = nullptr;         // the picture: a modem calling a board
    QPushButton* Button3 = nullptr;  // "Вернуться"

    // --- the terminal panel, over the whole idle screen during a call
    Panel* Panel2 = nullptr;
    Label* Label3 = nullptr;         // "ATZ OK"
    Label* Label4 = nullptr;         // "ATDT " and the number as it is dialled
    Label* Label5 = nullptr;         // "Calling..."
    Label* Label6 = nullptr;         // "Busy" (blinking) / "Conecting"
    Panel* Panel3 = nullptr;         // "Вас приветствует KervBBS !"
    Label* Label8 = nullptr;         // the result line, centred by its left edge
    Label* Label9 = nullptr;         // "Закачали: NMb"
    Label* Label10 = nullptr;        // "Забрали: NMb"
    Label* Label11 = nullptr;        // "Ваш статус: ..."
    QPushButton* Button5 = nullptr;  // "Сообщения"
    QPushButton* Button6 = nullptr;  // "Закачать": upload
    QPushButton* Button7 = nullptr;  // "Забрать": download
    Gauge* Gauge1 = nullptr;         // transfer progress 0..100
    QPushButton* Button4 = nullptr;  // "Hangup", handled by Button3Click

    std::unique_ptr<Timer> Timer1;  // the dial show, every 100 ms
    std::unique_ptr<Timer> Timer2;  // a transfer, BBSTransferInterval ms per percent

    // --- the board's own variables (the first five go into the save file)
    bool BBSMidBonusDue = true;   // the 5 points for "Средний" are still due
    bool BBSHighBonusDue = true;  // the 10 points for "Высокий" are still due
    Integer BBSMessagesRead = 0;  // how often the messages have been read
    Integer BBSTransferMode = 0;  // 0 none, 1 upload, 2 download
    Integer BBSTransferInterval = 100;
    Integer BBSDialTicks = 0;    // ticks of Timer1 since dialling began
    Integer BBSConnectTick = 0;  // the tick at which a busy line connects

    // The board's telephone number, dialled after "ATDT ".
    static inline const QString kPhoneNumber = QStringLiteral("47-13-62");

    // At start-up and each time the screen is shown (not when it merely gets
    // the focus back from a dialog that opened over it during a call).
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Timer1Timer();
    void Timer2Timer();

    // A virus destroyed the own board: the name box and the create button
    // are back to "no board" (the virus itself resets BBS and Lab_BBS).
    void boardDestroyed();
    // The name box and the create button as a board exists or not: locked
    // beside "Снести BBS", or free beside "Создать свою".
    void showOwnBoard(bool exists);
    // The transfer figures and the board status from the game state.
    void showFigures();
    // After a load: the own board, its name and the figures; a loaded game
    // without a board may be given one again.
    void showRestoredBoard();

    void modalShown() override { FormCreate(); }

private:
    bool hasEquipment() const;
    // The board's line is engaged: the call waits for its connect tick.
    bool lineIsBusy() const;
    // Locks the name box (a board exists) or frees it again.
    void setNameBoxLocked(bool locked);
    // While the terminal panel covers the idle controls, the keyboard cannot
    // reach them either (Tab to "Вернуться" would abandon a transfer).
    void setIdleControlsReachable(bool reachable);
    bool transferRunning() const;
    // Megabytes a transfer moves with the player's modem (at least 1).
    Integer transferAmount(bool upload) const;
    void showResult(const QString& text, int left);
    void connected();
    void downloadFinished();
    void uploadFinished();

    Game& game;
};

}  // namespace bp
