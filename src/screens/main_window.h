#pragma once
// The main window: the name entry, the game screen with every value of the
// game state, the six activities, the menus and options, the music, the exit
// confirmation, the money key sequence and the game-over panel. It holds the
// game clock and shows for it what it changed (ClockHost).

#include "core/clock.h"
#include "platform/timer.h"

#include <QMainWindow>
#include <array>
#include <memory>

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;

namespace bp {

class Game;
class Image;
class Label;
class Panel;

class TForm1 final : public QMainWindow, public ClockHost {
    Q_OBJECT
public:
    explicit TForm1(Game& game);
    ~TForm1() override;

    // --- name entry
    Panel* Panel1 = nullptr;
    Panel* Panel2 = nullptr;
    Image* Image1 = nullptr;
    Label* Label24 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;

    // --- game screen (under the name entry until a name is entered)
    Image* Logo = nullptr;
    Panel* Panel4 = nullptr;
    Label *Label5 = nullptr, *Label7 = nullptr, *Label6 = nullptr, *Lab_Your_Name = nullptr;
    Label *Lab_Money = nullptr, *Lab_Bonus = nullptr, *Lab_Status = nullptr, *Lab_Emoc = nullptr;
    Panel* Panel6 = nullptr;
    Label* Label8 = nullptr;
    Panel* Panel7 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    Label *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr,
          *Label14 = nullptr;
    Label *Lab_Computer = nullptr, *Lab_Memory = nullptr, *Lab_HDD = nullptr, *Lab_Modem = nullptr,
          *Lab_CD_ROM = nullptr, *Lab_SB = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    Label *Label15 = nullptr, *Label16 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;
    Label *Lab_Systema = nullptr, *Lab_Anti_Virus = nullptr, *Lab_Language = nullptr, *Lab_BBS = nullptr,
          *Lab_Soft = nullptr;
    Panel* Panel21 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    Label* Lab_Work = nullptr;
    Panel* Panel5 = nullptr;
    Panel *Panel9 = nullptr, *Panel10 = nullptr, *Panel11 = nullptr, *Panel12 = nullptr, *Panel13 = nullptr,
          *Panel14 = nullptr;
    Panel* Panel8 = nullptr;
    Label *Lab_Mes1 = nullptr, *Lab_Mes2 = nullptr;
    Panel* Panel15 = nullptr;
    Panel* Panel16 = nullptr;
    // exit confirmation
    Panel* Panel17 = nullptr;
    Panel* Panel18 = nullptr;
    Label* Label1 = nullptr;
    QPushButton *Button2 = nullptr, *Button3 = nullptr;
    // game over
    Panel* Panel19 = nullptr;
    Panel* Panel20 = nullptr;
    Label *Label2 = nullptr, *Label3 = nullptr, *Label20 = nullptr, *Label21 = nullptr, *Label22 = nullptr;
    QPushButton *Button5 = nullptr, *Button6 = nullptr;

    // --- menus
    QMenu *N1 = nullptr, *N5 = nullptr, *N7 = nullptr;
    QAction *N11 = nullptr, *N2 = nullptr, *N3 = nullptr, *N12 = nullptr, *N4 = nullptr;
    QAction *N6 = nullptr, *N14 = nullptr, *N15 = nullptr, *N18 = nullptr, *Livemode1 = nullptr, *N17 = nullptr;
    QAction *N10 = nullptr, *N9 = nullptr, *N13 = nullptr, *N16 = nullptr, *N8 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction *N19 = nullptr, *N20 = nullptr, *N21 = nullptr, *N22 = nullptr, *N23 = nullptr, *N24 = nullptr;

    // --- timers and media players
    std::unique_ptr<Timer> Timer1;  // the game clock
    std::unique_ptr<Timer> Timer2;  // the intro timer
    static inline const QString MediaPlayer1 = QStringLiteral("Music.mid");   // tune 1, loops
    static inline const QString MediaPlayer2 = QStringLiteral("Click.wav");   // the click
    static inline const QString MediaPlayer3 = QStringLiteral("Music2.mid");  // tune 2, once
    static inline const QString MediaPlayer4 = QStringLiteral("Intro.mid");   // the intro tune

    // --- handlers
    void FormCreate();
    void Button1Click();
    void Panel9Click();
    void Panel10Click();
    void Panel11Click();
    void Panel12Click();
    void Panel13Click();
    void Panel14Click();
    void PanelMouseMove(Panel* panel);  // Panel9MouseMove .. Panel14MouseMove
    void Panel8Click();
    void Panel15Click();
    void Button2Click();
    void Button3Click();
    void N11Click();
    void N2Click();
    void N3Click();
    void N4Click();
    void N6Click();
    void N14Click();
    void N15Click();
    void Livemode1Click();
    void N17Click();
    void N10Click();
    void N9Click();
    void N16Click();
    void N8Click();
    void MediaPlayer1Notify();
    void MediaPlayer3Notify();
    void Timer1Timer();
    void Timer2Timer();
    // Key handlers; true when the key was used and must not reach the focused control.
    bool FormKeyDown(int key);
    bool FormKeyPress(QChar key);

    // --- shared with the other screens
    // Shows a notice on the message panel (lime unless a screen says otherwise).
    void Notice(const QString& line1, const QString& line2, MessageColour colour = MessageColour::Lime);
    void Main_Message();
    bool nameEntryShowing() const;
    bool isGameOver() const;
    // Starts the clock again after a dialog that stopped it, unless the game is over.
    void resumeClock();
    // The activity panels, in order; their highlight rule.
    std::array<Panel*, 6> activityPanels() const;

    // --- ClockHost
    void showMoney() override;
    void showBonus() override;
    void showStatus() override;
    void showEmoc() override;
    void showSoft() override;
    void showTime() override;
    void showDate() override;
    void showAntiVirus() override;
    void moveAntiVirusLabel(int x) override;
    void showCaptionFromStatus() override;
    void setMessageLines(const QString& line1, const QString& line2, MessageColour colour) override;
    void runPromotionDialog() override;
    QString promotionSecondLine() const override;
    void runVirusAttackDialog() override;
    void runBudgetDialog() override;
    void TestBM() override;
    void TestEmoc() override;
    void playSound(const QString& file) override;
    bool antivirusScanShowing() const override;
    bool softwareScreenOpen() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildNameEntry();
    void buildGameScreen();
    void buildMenus();
    void click();  // the click sound, while sounds are on
    void openScreen(QDialog* screen);
    void setClientSize(int w, int h);
    void centreOnScreen();
    void showGameOverPanel();
    void setExitButtonPressed(bool pressed);

    Game& game;
    bool closing_ = false;
};

}  // namespace bp
