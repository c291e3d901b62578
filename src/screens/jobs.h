#pragma once
// The jobs screen: five jobs with a fixed daily pay, opened to the player by
// his status, taken or changed only up to the 15th of the month. Taking a job
// only records it; the clock pays the wage at midnight.

#include "core/game_state.h"
#include "widgets/dialog_base.h"

#include <array>
#include <memory>

namespace bp {

class Game;
class Image;
class Label;
class Panel;
class Timer;

class TForm6 final : public DialogBase {
    Q_OBJECT
public:
    TForm6(Game& game, QWidget* parent);
    ~TForm6() override;

    Panel* Panel1 = nullptr;         // frame of the picture
    Image* Image1 = nullptr;         // the vacancies page
    Image* Image2 = nullptr;         // the office tower, at the right edge
    Label* Label2 = nullptr;         // "Выберите интересу-" / "Сменить работу"
    Label* Label3 = nullptr;         // "ющую вас работу или" / "можно только до"
    Label* Label4 = nullptr;         // "свалите отсюда" / "15 числа месяца"
    QPushButton* Button1 = nullptr;  // "Вернуться"
    QPushButton* Button2 = nullptr;  // "Оператор / 5$ в день"
    QPushButton* Button3 = nullptr;  // "СисАдмин  / 20$ в день"
    QPushButton* Button4 = nullptr;  // "Web-Дизайнер / 50$ в день"
    QPushButton* Button5 = nullptr;  // "Программист / 70$ в день"
    QPushButton* Button6 = nullptr;  // "Агент ФБР / 200$ в день"
    // Runs from start-up whether the screen is shown or not: opens jobs as the
    // status grows, blinks the title, tells whether jobs can be changed today.
    std::unique_ptr<Timer> Timer1;

    // Once, at start-up.
    void FormCreate();
    // Each time the screen is shown.
    void FormActivate();
    void Timer1Timer();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();

    void modalShown() override { FormActivate(); }

    // One row of the jobs' table.
    struct Job {
        QString caption;  // the button's
        QString work;     // what Work becomes
        Integer pay;      // what WorkPay becomes
        QString labWork;  // the main window's Lab_Work
        QString title;    // this dialog's caption
    };
    static const std::array<Job, 5>& jobs();
    // Whether the job in row `row` (0 = Button2 .. 4 = Button6) is open to `status`.
    static bool jobOpenTo(int row, const QString& status);
    // After a load: the jobs open to the status, counted from the first (an
    // "Агент ФБР" keeps the best one).
    void openJobsAfterLoad();

private:
    std::array<QPushButton*, 5> jobButtons() const;
    void takeJob(int row);

    Game& game;
};

}  // namespace bp
