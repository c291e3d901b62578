#pragma once
// The software screen: installs an operating system and a programming tool
// (free, but each needs the right hardware, the product before it and, for
// the first two tools, points), then holds the dialog for a two-second
// install progress. Its antivirus panel scans the computer for viruses.

#include "core/game_state.h"
#include "widgets/dialog_base.h"

#include <memory>

class QGroupBox;
class QProgressBar;

namespace bp {

class AnimationClip;
class Game;
class Gauge;
class Image;
class Label;
class Panel;
class Timer;

class TForm4 final : public DialogBase {
    Q_OBJECT
public:
    TForm4(Game& game, QWidget* parent);
    ~TForm4() override;

    QGroupBox* GroupBox1 = nullptr;  // "Системы (OS)"
    QPushButton* Button1 = nullptr;  // "Windows 95"
    QPushButton* Button2 = nullptr;  // "Windows 98"
    QPushButton* Button3 = nullptr;  // "Windows NT 4.0"
    QPushButton* Button4 = nullptr;  // "OS/2 4.0 Warp"
    QGroupBox* GroupBox2 = nullptr;  // "Программирование"
    QPushButton* Button5 = nullptr;  // "Pascal"
    QPushButton* Button6 = nullptr;  // "Assembler"
    QPushButton* Button7 = nullptr;  // "Visual Basic"
    QPushButton* Button8 = nullptr;  // "Delphi 4.0"
    Label* Label3 = nullptr;         // the message line: question, refusals, success
    Label* Label6 = nullptr;  // "Инсталлируем программу...", in Label3's place while installing
    Label* Label1 = nullptr;  // "Система (OS):"
    Label* Label4 = nullptr;  // the installed system
    Label* Label2 = nullptr;  // "Программирование:"
    Label* Label5 = nullptr;  // the installed tool
    Gauge* Gauge1 = nullptr;  // install progress 0..100
    QPushButton* Button9 = nullptr;   // "Вернуться"
    QPushButton* Button11 = nullptr;  // "Антивирус"
    Image* Image1 = nullptr;          // the picture at the right edge

    Panel* Panel1 = nullptr;               // the antivirus panel, over both group boxes
    Panel* Panel2 = nullptr;               // its sunken inner frame
    AnimationClip* Animate1 = nullptr;     // the find-file clip while scanning
    Label* Label7 = nullptr;               // "Идет поиск вирусов" / "Поиск завершен"
    QProgressBar* ProgressBar1 = nullptr;  // scan progress 0..100
    Label* Label8 = nullptr;               // viruses found, in the bar's place after a scan
    Label* Label9 = nullptr;               // viruses destroyed
    QPushButton* Button10 = nullptr;       // "Выйти"

    std::unique_ptr<Timer> Timer1;  // install progress
    std::unique_ptr<Timer> Timer2;  // scan steps

    void FormCreate();
    // Each showing; not on the return from a dialog opened over this one, so
    // a clock dialog never stops a running installation.
    void FormActivate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();
    void ProcBar();
    void Timer1Timer();
    void Button9Click();
    void Button11Click();
    void Timer2Timer();
    void Button10Click();

    void modalShown() override { FormActivate(); }

    // Alt+F4 or a close box the desktop draws anyway: the dialog goes, the
    // antivirus panel (and a running scan) stays as it is. Not while the
    // install progress holds the dialog: leaving then would keep "Вернуться"
    // and "Антивирус" disabled for good.
    void windowSystemClose() override;

    // After a load: the buttons of the products installed are disabled, the
    // others enabled, and the two lines name what is installed (a beep for OS/2).
    void showInstalled();
    // The panel's own flag: it stays shown while its dialog is away (the clock asks).
    bool antivirusPanelShown() const;

    struct Product;

private:
    void install(const Product& product);

    Game& game;
};

}  // namespace bp
