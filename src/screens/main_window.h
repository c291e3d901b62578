#pragma once
// The main window: the name entry, the game screen with every value of the
// game state, the six activities, the menus and options, the music, the exit
// confirmation, the money key sequence and the game-over panel. It holds the
// game clock and shows for it what it changed (ClockHost). Its units:
// main_window.cpp the layout, menus, options and keys; main_window_clock.cpp
// the clock's host; main_window_game_over.cpp the game over.

#include "core/clock.h"
#include "core/hardware_ladders.h"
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
    // Builds the name entry and the menus, then runs FormCreate.
    explicit TForm1(Game& game);
    ~TForm1() override;
    // Builds the game screen under the name entry and shows on it what
    // FormCreate set: Game's start-up calls it once, after the first window
    // is out and before the dialog screens are built. Nothing shows it before
    // a name is entered, so the first window does not wait for it.
    void buildGameScreen();

    // --- name entry
    Panel* Panel1 = nullptr;         // the name entry, over the game screen until a name is entered
    Panel* Panel2 = nullptr;         // its sunken frame
    Image* Image1 = nullptr;         // title picture; a double click opens the short note
    Label* Label24 = nullptr;        // "Введите своё имя"
    QLineEdit* Edit1 = nullptr;      // the name box
    QPushButton* Button1 = nullptr;  // "Ввести"

    // --- game screen (under the name entry until a name is entered)
    Image* Logo = nullptr;           // the logo across the top
    Panel* Panel4 = nullptr;         // status box: money, points, status, mood
    Label* Label5 = nullptr;         // "Денег"
    Label* Label7 = nullptr;         // "Очки"
    Label* Label6 = nullptr;         // "Ваш статус"
    Label* Lab_Your_Name = nullptr;  // "Настроение" (the caption of the mood, despite its name)
    Label* Lab_Money = nullptr;
    Label* Lab_Bonus = nullptr;
    Label* Lab_Status = nullptr;
    Label* Lab_Emoc = nullptr;
    Panel* Panel6 = nullptr;         // date box
    Label* Label8 = nullptr;         // the date, "1.1.1998"
    Panel* Panel7 = nullptr;         // the hour, "7:00"
    QGroupBox* GroupBox1 = nullptr;  // "Ваш компьютер"
    Label* Label9 = nullptr;         // "Компьютер"
    Label* Label10 = nullptr;        // "Память"
    Label* Label11 = nullptr;        // "Винчестер"
    Label* Label12 = nullptr;        // "Модем"
    Label* Label13 = nullptr;        // "СD-ROM"
    Label* Label14 = nullptr;        // "Sound Blaster"
    Label* Lab_Computer = nullptr;
    Label* Lab_Memory = nullptr;
    Label* Lab_HDD = nullptr;
    Label* Lab_Modem = nullptr;
    Label* Lab_CD_ROM = nullptr;
    Label* Lab_SB = nullptr;
    QGroupBox* GroupBox2 = nullptr;  // "Установленный soft"
    Label* Label15 = nullptr;        // "Система (OS)"
    Label* Label16 = nullptr;        // "Антивирус"
    Label* Label17 = nullptr;        // "Программирование"
    Label* Label18 = nullptr;        // "BBS"
    Label* Label19 = nullptr;        // "Другой soft"
    Label* Lab_Systema = nullptr;
    Label* Lab_Anti_Virus = nullptr;
    Label* Lab_Language = nullptr;
    Label* Lab_BBS = nullptr;
    Label* Lab_Soft = nullptr;
    Panel* Panel21 = nullptr;        // borderless box that clips a long board name
    QGroupBox* GroupBox3 = nullptr;  // "Ваша работа"
    Label* Lab_Work = nullptr;
    Panel* Panel5 = nullptr;   // the activity menu, holding Panel9 .. Panel14
    Panel* Panel9 = nullptr;   // "Компьютерные дела": offer search, then the shop
    Panel* Panel10 = nullptr;  // "Установка  программ": software and antivirus
    Panel* Panel11 = nullptr;  // "Хакерство": the hacker hub
    Panel* Panel12 = nullptr;  // "Работа с BBS'ками": the bulletin board
    Panel* Panel13 = nullptr;  // "Поиск работы": offer search, then the jobs
    Panel* Panel14 = nullptr;  // "Развлечения": entertainment
    Panel* Panel8 = nullptr;   // message panel
    Label* Lab_Mes1 = nullptr;
    Label* Lab_Mes2 = nullptr;
    Panel* Panel15 = nullptr;  // quick-exit button, hint "Пожарный выход"
    Panel* Panel16 = nullptr;  // the small bar on it
    // exit confirmation
    Panel* Panel17 = nullptr;        // the confirmation, hidden until asked
    Panel* Panel18 = nullptr;        // its inner frame
    Label* Label1 = nullptr;         // "Вы действительно хотите выйти ?"
    QPushButton* Button2 = nullptr;  // "Да"
    QPushButton* Button3 = nullptr;  // "Нет"
    // game over
    Panel* Panel19 = nullptr;        // the game-over message
    Panel* Panel20 = nullptr;        // its inner frame
    Label* Label2 = nullptr;         // "Вы обанкротились, и задолжали"
    Label* Label3 = nullptr;         // the debt line, "банку еще 10$ Чтобы расплатиться"
    Label* Label20 = nullptr;        // "с долгами вам пришлось продать "
    Label* Label21 = nullptr;        // "компьютер. А вы не мыслите свою"
    Label* Label22 = nullptr;        // "жизнь без него !"
    QPushButton* Button5 = nullptr;  // "Рестарт"
    QPushButton* Button6 = nullptr;  // "Выход"

    // --- menus
    QMenu* N1 = nullptr;           // "&Файл"
    QAction* N11 = nullptr;        // "Новая игра"
    QAction* N2 = nullptr;         // "&Сохранить игру"
    QAction* N3 = nullptr;         // "&Загрузить игру"
    QAction* N12 = nullptr;        // separator
    QAction* N4 = nullptr;         // "&Выход"
    QMenu* N5 = nullptr;           // "&Настройки"
    QAction* N6 = nullptr;         // "Музыка"
    QAction* N14 = nullptr;        // "Звуки"
    QAction* N15 = nullptr;        // "Музон №1" / "Музон №2": the tune switch
    QAction* N18 = nullptr;        // separator
    QAction* Livemode1 = nullptr;  // "Live mode", hidden
    QAction* N17 = nullptr;        // "Автобюджет"
    QMenu* N7 = nullptr;           // "&Помощь"
    QAction* N10 = nullptr;        // "Вкратце": the short note
    QAction* N9 = nullptr;         // "&Описание": the description
    QAction* N13 = nullptr;        // separator
    QAction* N16 = nullptr;        // "Разное": the information card
    QAction* N8 = nullptr;         // "О &программе": the about box
    QMenu* PopupMenu1 = nullptr;   // the right-click menu
    QAction* N19 = nullptr;        // "Новая игра"
    QAction* N20 = nullptr;        // "Сохранить игру"
    QAction* N21 = nullptr;        // "Загрузить игру"
    QAction* N22 = nullptr;        // "Описание игры"
    QAction* N23 = nullptr;        // separator
    QAction* N24 = nullptr;        // "Выход": the exit confirmation

    // --- timers and media players
    std::unique_ptr<Timer> Timer1;                                            // the game clock
    std::unique_ptr<Timer> Timer2;                                            // the intro timer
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
    // The exit question is asked (the grey button, the popup's "Выход", p).
    bool exitAsked() const;
    // Stops the clock while a dialog that holds the game is open.
    void stopClock();
    // Starts the clock again after a dialog that stopped it, unless the game is over.
    void resumeClock();
    // The value labels only other screens' rules change, each from GameState.
    void showHardware(HardwarePart part);  // Lab_Computer .. Lab_SB
    void showSystema();
    void showLanguage();
    void showBBS();
    // The job line: the jobs screen and a load write it in forms of their own.
    void showWork(const QString& caption);
    // Every value label but the job line, after a load.
    void showAllValues();
    // The option items as the save file keeps them: three ticks and the tune item's caption.
    struct OptionItems {
        bool music = false;
        bool sound = false;
        bool autoBudget = false;
        QString tune;
    };
    OptionItems optionItems() const;
    void setOptionItems(const OptionItems& items);
    // The tune the tune item names: tune 1 while it reads "Музон №1", else tune 2.
    QString chosenTune() const;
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
    bool virusAttackCanShow() const override;
    void runBudgetDialog() override;
    void TestBM() override;
    void TestEmoc() override;
    void playSound(const QString& file) override;
    bool antivirusScanShowing() const override;
    bool softwareScreenOpen() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildNameEntry();
    void buildMenus();
    void click();  // the click sound, while sounds are on
    void openScreen(QDialog* screen);
    // Outer size as a classic desktop counted it: frame, caption and menu bar included.
    void setOuterSize(int w, int h);
    void centreOnScreen();
    void showGameOverPanel();
    void setExitButtonPressed(bool pressed);

    Game& game;
    bool closing_ = false;
};

}  // namespace bp
