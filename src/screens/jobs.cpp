/*
 * Lets the player take a job that the current status allows, writing the job and its daily pay to
 * game.state. Clicks lead to takeJob, which also updates the main window and the title. Meanwhile
 * a timer polls the state to open buttons, alternate the title and choose the message for the day
 * of the month. FormCreate and the timer only ever enable buttons; after construction,
 * openJobsAfterLoad alone can disable them.
 */
#include "screens/jobs.h"

#include "core/ladders.h"
#include "platform/timer.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QPushButton>

namespace bp {

namespace {
// Also the value Timer1Timer compares the caption with to decide which title comes next.
const QString kTitle = QStringLiteral("Работа");
// Inclusive: a job can still be taken on day 15, but not on day 16.
constexpr int kLastDayToChange = 15;
}  // namespace

// The row number ties everything together: row 0 belongs to Button2 and row 4 to Button6, and
// jobOpenTo uses the same numbers. A row moved here must be moved there and in the click handlers
// too.
const std::array<TForm6::Job, 5>& TForm6::jobs()
{
    static const std::array<Job, 5> table{{
        {QStringLiteral("Оператор / 5$ в день"), job::Operator, 5, QStringLiteral("Оператор / 5$ в день"),
         QStringLiteral("Работа - Оператор")},
        // The button has two blanks before the slash, the main window one.
        {QStringLiteral("СисАдмин  / 20$ в день"), job::SysAdmin, 20, QStringLiteral("СисАдмин / 20$ в день"),
         QStringLiteral("Работа - СисАдмин")},
        {QStringLiteral("Web-Дизайнер / 50$ в день"), job::WebDesigner, 50, QStringLiteral("Web-Дизайнер / 50$ в день"),
         QStringLiteral("Работа - Web-Дизайнер")},
        {QStringLiteral("Программист / 70$ в день"), job::Programmer, 70, QStringLiteral("Программист / 70$ в день"),
         QStringLiteral("Работа - Программист")},
        {QStringLiteral("Агент ФБР / 200$ в день"), job::FbiAgent, 200, QStringLiteral("Агент ФБР / 200$ в день"),
         QStringLiteral("Работа - Агент ФБР")},
    }};
    return table;
}

bool TForm6::jobOpenTo(int row, const QString& s)
{
    // Each job is closed to the statuses below it; the best one is for a
    // "Хакер" only (an "Агент ФБР" keeps it because nothing closes a job again).
    switch (row) {
    // Rows 1 to 3 list the statuses that are shut out, so a status not named passes. For example,
    // status::Programmer opens rows 0 to 2 but not row 3, the programmer's job, which needs a
    // higher status.
    case 0: return true;
    case 1: return s != status::Newbie;
    case 2: return s != status::Newbie && s != status::User;
    case 3: return s != status::Newbie && s != status::User && s != status::Programmer;
    case 4: return s == status::Hacker;
    default: return false;
    }
}

TForm6::TForm6(Game& g, QWidget* parent) : DialogBase(parent, QStringLiteral("Form6"), kTitle, 431, 204), game(g)
{
    Panel1 = new Panel(this, QStringLiteral("Panel1"), 8, 8, 128, 82);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::None);
    Image1 = new Image(Panel1, QStringLiteral("Image1"), QStringLiteral("jobs_vacancies.jpg"), 0, 0, 128, 82);
    Image2 = new Image(this, QStringLiteral("Image2"), QStringLiteral("jobs_office.jpg"), 305, 8, 118, 188);

    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Выберите интересу-"), 8, 96, 12);
    Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("ющую вас работу или"), 8, 110, 12);
    Label4 = new Label(this, QStringLiteral("Label4"), QStringLiteral("свалите отсюда :)"), 8, 124, 12);

    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("Вернуться"), 32, 160);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The jobs in a column, all closed until the status opens them.
    QPushButton** members[5] = {&Button2, &Button3, &Button4, &Button5, &Button6};
    // The buttons stand 40 pixels apart, at tops 8, 48, 88, 128 and 168; the last one ends at 193,
    // inside the height of 204.
    for (int i = 0; i < 5; ++i) {
        *members[i] = makeButton(this, QStringLiteral("Button%1").arg(i + 2),
                                 jobs()[static_cast<std::size_t>(i)].caption, 143, 8 + 40 * i, 154, 25);
        (*members[i])->setEnabled(false);
    }
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });

    // Created running, with the usual first interval; each tick then asks for 700 ms.
    Timer1 = std::make_unique<Timer>(game.platform, 1000, true);
    // FormCreate below opens the first jobs at once, so the player need not wait for the first
    // tick.
    Timer1->OnTimer = [this] { Timer1Timer(); };
    FormCreate();
}

// Defined here, where platform/timer.h has made Timer a complete type, as deleting it requires.
TForm6::~TForm6() = default;

std::array<QPushButton*, 5> TForm6::jobButtons() const
{
    return {Button2, Button3, Button4, Button5, Button6};
}

void TForm6::FormCreate()
{
    setBorderIcons(biMinimize);
    Button2->setEnabled(true);
    const std::array<QPushButton*, 5> buttons = jobButtons();
    // Row 4 is not handled here: for a status::Hacker it opens on the next timer tick, whose loop
    // runs to 4.
    for (int row = 1; row <= 3; ++row)
        if (jobOpenTo(row, game.state.Status)) buttons[static_cast<std::size_t>(row)]->setEnabled(true);
}

// Places and colours the message lines only; their wording comes from Timer1Timer. The texts shown
// after day 15 are shorter and start 8 pixels further right.
void TForm6::FormActivate()
{
    const int left = game.state.Day > kLastDayToChange ? 16 : 8;
    for (Label* l : {Label2, Label3, Label4}) {
        l->setLeft(left);
        setTextColour(l, kLimeText);
    }
}

void TForm6::Timer1Timer()
{
    Timer1->setInterval(700);
    const GameState& s = game.state;
    const std::array<QPushButton*, 5> buttons = jobButtons();
    // Opening only: a job once open stays open.
    for (int row = 1; row <= 4; ++row)
        if (jobOpenTo(row, s.Status)) buttons[static_cast<std::size_t>(row)]->setEnabled(true);

    QString title = kTitle;
    // With a job, the title alternates on every tick: plain "Работа" becomes the job's title, and
    // any other caption goes back to plain. An unemployed player, or a job not in the table, keeps
    // the plain title.
    if (Caption() == kTitle && s.Work != job::Unemployed)
        for (const Job& j : jobs())
            if (j.work == s.Work) title = j.title;
    setCaption(title);

    // Chosen anew on each tick, so the message changes even if the day passes 15 while the dialog
    // is open.
    if (s.Day <= kLastDayToChange) {
        Label2->setCaption(QStringLiteral("Выберите интересу-"));
        Label3->setCaption(QStringLiteral("ющую вас работу или"));
        Label4->setCaption(QStringLiteral("свалите отсюда"));
    } else {
        Label2->setCaption(QStringLiteral("Сменить работу"));
        Label3->setCaption(QStringLiteral("можно только до"));
        Label4->setCaption(QStringLiteral("15 числа месяца"));
    }
}

// Expects a row from 0 to 4 and does not test the status, relying on a disabled button sending no
// click. After day 15 it returns silently with nothing changed. On day 15, row 1 still stores
// job::SysAdmin and a pay of 20.
void TForm6::takeJob(int row)
{
    GameState& s = game.state;
    if (s.Day > kLastDayToChange) return;
    const Job& j = jobs()[static_cast<std::size_t>(row)];
    s.Work = j.work;
    s.WorkPay = j.pay;
    game.form1->showWork(j.labWork);
    setCaption(j.title);
}

void TForm6::Button1Click()
{
    Close();
}

void TForm6::Button2Click()
{
    takeJob(0);
}

void TForm6::Button3Click()
{
    takeJob(1);
}

void TForm6::Button4Click()
{
    takeJob(2);
}

void TForm6::Button5Click()
{
    takeJob(3);
}

void TForm6::Button6Click()
{
    takeJob(4);
}

// Sets all five buttons both ways, so jobs opened in the game before the load do not stay open. A
// status::FbiAgent gets all five here, although jobOpenTo refuses row 4 to that status, because a
// load cannot count on the button having been opened earlier. A status that matches none leaves
// open at 0 and closes them all.
void TForm6::openJobsAfterLoad()
{
    // How many of the buttons, from Button2 on, the status opens.
    const QString& s = game.state.Status;
    int open = 0;
    if (s == status::Newbie) open = 1;
    if (s == status::User) open = 2;
    if (s == status::Programmer) open = 3;
    if (s == status::Sysadmin) open = 4;
    if (s == status::Hacker || s == status::FbiAgent) open = 5;
    const std::array<QPushButton*, 5> buttons = jobButtons();
    // For status::Programmer open is 3, so Button2 to Button4 are enabled and Button5 and Button6
    // disabled.
    for (int i = 0; i < 5; ++i) buttons[static_cast<std::size_t>(i)]->setEnabled(i < open);
}

}  // namespace bp
