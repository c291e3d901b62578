/*
 * Runs the hacker hub: a main view with section buttons, and four black panels, laid over the same
 * area, for the notice board, the exchange, the program list and the break-in offers. Each section
 * goes through openSubView, fills its panel and sets a two-line message; leaveSubView closes what
 * is open and calls Init_Form to lay the main view out again. Offers, payment and owned programs
 * are kept in game.hacker, money and the bonus in game.state. The break-in section opens the
 * terminal as a modal dialog and returns to the main view afterwards.
 */
#include "screens/hacker_hub.h"

#include "core/arith.h"
#include "core/hacker.h"
#include "core/ladders.h"
#include "core/random.h"
#include "platform/timer.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QListWidget>
#include <QPushButton>

namespace bp {

namespace {

const QString kCaption = QStringLiteral("Хакерство");
// Button1 carries either this text or kBack, and Button1Click compares against it to decide
// whether to close the hub, so the label doubles as the screen's state.
const QString kLeave = QStringLiteral("Вернуться");
const QString kBack = QStringLiteral("Назад");

// Where the board's six lines wait below the panel's visible part when the
// board opens; 41 scroll steps of 2 pixels bring them to 2, 14, 26, 45, 56, 68.
constexpr std::array<int, 6> kBoardStartTops{84, 96, 108, 127, 138, 150};
// Every top lies 82 above its start top, so all six lines arrive together; Timer1Timer watches
// only the first line to know when to stop.
constexpr std::array<int, 6> kBoardReadTops{2, 14, 26, 45, 56, 68};

struct Lines {
    QString line1, line2, line3;
};

const std::array<Lines, 5>& boardTips()
{
    static const std::array<Lines, 5> tips{{
        {QStringLiteral("У банка NMN стоит очень крутая защита"),
         QStringLiteral("от комьютерных атак хакерами. И не пы-"),
         QStringLiteral("тайтесь ее взломать, иначе вас посадят !")},
        {QStringLiteral("Чтобы проникнуть в банковский компьютер вам"),
         QStringLiteral("нужно иметь специальную крутую программу"),
         QStringLiteral("для взлома защиты компьютерной системы")},
        {QStringLiteral("Не стоит что либо взламывать, не имея"),
         QStringLiteral("программы для обеспечения собственной"), QStringLiteral("безопасности от полиции")},
        {QStringLiteral("Получать новые программы можно в"),
         QStringLiteral("специальном разделе \"Обмен программами\""),
         QStringLiteral("иногда программа продается за деньги")},
        {QStringLiteral("Чем более крутым хакером вы будете,"), QStringLiteral("тем более пристаным будет внимание\""),
         QStringLiteral("полиции к вам. Вывод: избегайте полиции")},
    }};
    return tips;
}

// In the order of Task1 to Task4: Button4Click uses one index for the text here and for the task's
// state, so the rows cannot be reordered alone.
const std::array<Lines, 4>& firstLevelTasks()
{
    static const std::array<Lines, 4> tasks{{
        {QStringLiteral("Вам предлагается попробовать"), QStringLiteral("свои силы в взломе компьютерной "),
         QStringLiteral("фирмы. Это простое задание")},
        {QStringLiteral("Теперь попытайтесь взломать"), QStringLiteral("банковский компьютер, чтобы "),
         QStringLiteral("снять с его счета немного денег")},
        {QStringLiteral("Попытайтесь взломать крутой"), QStringLiteral("банковский компьютер, чтобы "),
         QStringLiteral("снять побольше баксов")},
        {QStringLiteral("Вообщем нужно взломать фай-"), QStringLiteral("ловый архив и cтащить оттуда"),
         QStringLiteral("очень крутой антивирус")},
    }};
    return tasks;
}

// Row k - 1 belongs to ProOffer k, and also to the matching ProDone and ProTask fields in the
// handlers below; the draw in Button4Click covers exactly these five.
const std::array<Lines, 5>& professionalTasks()
{
    static const std::array<Lines, 5> tasks{{
        {QStringLiteral("Требуется украсть одну"), QStringLiteral("программу из файлового архива"),
         QStringLiteral("Плата за задание 30$")},
        {QStringLiteral("Нужно вывести из строя компью-"), QStringLiteral("терную систему файл-бомбой"),
         QStringLiteral("Плата за задание 40$")},
        {QStringLiteral("Необходимо поразить компью-"), QStringLiteral("терную систему сетевым вирусом"),
         QStringLiteral("Плата за задание 45$")},
        {QStringLiteral("Необходимо скачать секретный"), QStringLiteral("файл с компьютерного архива"),
         QStringLiteral("Плата за задание 25$")},
        {QStringLiteral("Так, предлагается еще один"), QStringLiteral("банк для ваших экспериментов ;)"),
         QStringLiteral("Плата за задание - там получишь")},
    }};
    return tasks;
}

// The exchange's six offers, by ExchangeOffer 1..6.
struct ExchangeDeal {
    Lines text;
    QString button;
    // Not the offer number: offer 3 is the program at position 4, offer 6 the one at position 7,
    // and none of the six is for position 3.
    int position;    // the program's catalogue position
    Integer price;   // 0 for a swap
    int handedOver;  // a swap's program given in exchange (kept), 0 for a purchase
    Integer hackBonus;
    QString done1, done2;
    QString refused1, refused2;
};

const QString kBuy = QStringLiteral("Купить");
const QString kSwap = QStringLiteral("Менять");
const QString kNoCash1 = QStringLiteral("У вас нет денег даже на такую");
const QString kNoCash2 = QStringLiteral("дешевую программу ! :)");

// Offer n is row n - 1. Button3Click opens up more of the list from the top as the career
// advances, so moving a row changes when its deal can be drawn.
const std::array<ExchangeDeal, 6>& exchangeDeals()
{
    static const std::array<ExchangeDeal, 6> deals{{
        {{QStringLiteral("Продаю программу для взлома пароля"), QStringLiteral("компьютерной системы. Стоимость"),
          QStringLiteral("программы - 30$")},
         kBuy,
         1,
         30,
         0,
         1,
         QStringLiteral("Вы купили эту программу за 30$"),
         QStringLiteral("Может взломаем какой-нибудь банк ? :)"),
         kNoCash1,
         kNoCash2},
        {{QStringLiteral("Меняю программу для нелегального"), QStringLiteral("входа в компьютерные системы на"),
          QStringLiteral("программу для взлома паролей")},
         kSwap,
         2,
         0,
         1,
         1,
         QStringLiteral("Вы приобрели эту программу в обмен"),
         QStringLiteral("на программу взлома паролей"),
         QStringLiteral("У вас нет программы для взлома"),
         QStringLiteral("паролей. Обмен не состоится ")},
        {{QStringLiteral("Продаю программу для очень"), QStringLiteral("крутой маскировки хакерских атак."),
          QStringLiteral("Стоимость программы - 70$")},
         kBuy,
         4,
         70,
         0,
         2,
         QStringLiteral("Вы купили эту программу за 70$"),
         QStringLiteral("Эта прога нужна для крутой защиты"),
         kNoCash1,
         kNoCash2},
        {{QStringLiteral("Продаю файл-бомбу"), QStringLiteral("Стоимость программы - 40$"), QString()},
         kBuy,
         5,
         40,
         0,
         3,
         QStringLiteral("Вы купили эту программу за 40$"),
         QStringLiteral("Ее назначение думаю понятно"),
         kNoCash1,
         kNoCash2},
        {{QStringLiteral("Меняю специальный сетевой"), QStringLiteral("вирус на файл-бомбу"), QString()},
         kSwap,
         6,
         0,
         5,
         5,
         QStringLiteral("Вы выменяли эту эту программу"),
         QStringLiteral("в обмен на файл-бомбу"),
         QStringLiteral("У вас нет файл-бомбы"),
         QStringLiteral("Обмен не состоится ")},
        {{QStringLiteral("Продаю сетевой антивирус"), QStringLiteral("Стоимость программы - 70$"), QString()},
         kBuy,
         7,
         70,
         0,
         10,
         QStringLiteral("Вы купили эту программу за 70$"),
         QStringLiteral("Ее назначение думаю понятно :)"),
         kNoCash1,
         kNoCash2},
    }};
    return deals;
}

// Creates one of the overlay panels, hidden. They share this rectangle, x 5 to 309 and y 43 to
// 128, which covers Button3 and Button4 but not the row at y 10 where openSubView puts Button1.
Panel* subViewPanel(QWidget* parent, const QString& name)
{
    Panel* panel = new Panel(parent, name, 5, 43, 305, 86);
    panel->setColour(kBlack);
    panel->setBevelOuter(Bevel::Lowered);
    panel->hide();
    return panel;
}

}  // namespace

TForm10::TForm10(Game& g, QWidget* parent) : DialogBase(parent, QStringLiteral("Form10"), kCaption, 315, 184), game(g)
{
    Image1 = new Image(this, QStringLiteral("Image1"), QStringLiteral("hacker_hub.jpg"), 8, 8, 140, 89);
    Button1 = makeBoldButton(this, QStringLiteral("Button1"), kLeave, 40, 104, 81, 25);
    Button8 = makeBoldButton(this, QStringLiteral("Button8"), QStringLiteral("Программы"), 160, 8, 145, 25);
    Button2 = makeBoldButton(this, QStringLiteral("Button2"), QStringLiteral("Доска обьявлений"), 160, 46, 145, 25);
    Button3 = makeBoldButton(this, QStringLiteral("Button3"), QStringLiteral("Обмен программами"), 160, 75, 145, 25);
    Button4 = makeBoldButton(this, QStringLiteral("Button4"), QStringLiteral("Взлом систем"), 160, 104, 145, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

    Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("Ваша крутость:"), 160, 8, 12);
    Label3->setFontSize(11, true);
    Lab_Bonus = new Label(this, QStringLiteral("Lab_Bonus"), QStringLiteral("0"), 256, 8, 12);
    Label4 = new Label(this, QStringLiteral("Label4"), QStringLiteral("Ваш статус:"), 160, 24, 12);
    Label4->setFontSize(11, true);
    Lab_Status = new Label(this, QStringLiteral("Lab_Status"), QString(), 233, 24, 12);
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Lab_Bonus, Label4, Lab_Status}) w->hide();

    Button5 = makeButton(this, QStringLiteral("Button5"), QStringLiteral("Платить"), 96, 10, 57, 25);
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    Button5->hide();

    Panel1 = new Panel(this, QStringLiteral("Panel1"), 5, 136, 305, 41);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::Lowered);
    Label1 = new Label(Panel1, QStringLiteral("Label1"), QString(), 8, 4, 13);
    Label2 = new Label(Panel1, QStringLiteral("Label2"), QString(), 8, 20, 13);

    Panel3 = new Panel(this, QStringLiteral("Panel3"), 8, 127, 270, 2);
    Panel3->setColour(Qt::white);
    Panel3->setBevelOuter(Bevel::None);
    Panel3->hide();

    // The sub-view panels are made last: they lie over the section buttons.
    Panel2 = subViewPanel(this, QStringLiteral("Panel2"));
    const QString noNews = QStringLiteral("Пока новых сообщений нет");
    Lab_Mes1 = new Label(Panel2, QStringLiteral("Lab_Mes1"), noNews, 8, kBoardReadTops[0], 11);
    Lab_Mes2 = new Label(Panel2, QStringLiteral("Lab_Mes2"), noNews, 8, kBoardReadTops[1], 11);
    Lab_Mes3 = new Label(Panel2, QStringLiteral("Lab_Mes3"), noNews, 8, kBoardReadTops[2], 11);
    Lab_Mes4 = new Label(Panel2, QStringLiteral("Lab_Mes4"), noNews, 8, kBoardReadTops[3], 11);
    Lab_Mes5 = new Label(Panel2, QStringLiteral("Lab_Mes5"), noNews, 8, kBoardReadTops[4], 11);
    Lab_Mes6 = new Label(Panel2, QStringLiteral("Lab_Mes6"), noNews, 8, kBoardReadTops[5], 11);

    Panel4 = subViewPanel(this, QStringLiteral("Panel4"));
    Label5 = new Label(Panel4, QStringLiteral("Label5"), QString(), 8, 4, 12);
    Label6 = new Label(Panel4, QStringLiteral("Label6"), QString(), 8, 17, 12);
    Label7 = new Label(Panel4, QStringLiteral("Label7"), QString(), 8, 30, 12);
    Button6 = makeButton(Panel4, QStringLiteral("Button6"), kBuy, 8, 56, 75, 25);
    Button7 = makeButton(Panel4, QStringLiteral("Button7"), QStringLiteral("Дальше..."), 88, 56, 75, 25);
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });

    Panel5 = subViewPanel(this, QStringLiteral("Panel5"));
    ListBox1 = new QListWidget(Panel5);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setGeometry(0, 0, 305, 86);
    ListBox1->setFont(sansSerif());
    // Ten empty rows are made up front; Button8Click writes into them by index and adds none, so
    // the list has room for ten programs.
    for (int i = 0; i < 10; ++i) ListBox1->addItem(QString());

    Panel6 = subViewPanel(this, QStringLiteral("Panel6"));
    Label8 = new Label(Panel6, QStringLiteral("Label8"), QString(), 8, 5, 12);
    Label9 = new Label(Panel6, QStringLiteral("Label9"), QString(), 8, 21, 12);
    Label10 = new Label(Panel6, QStringLiteral("Label10"), QString(), 8, 37, 12);
    Button9 = makeButton(Panel6, QStringLiteral("Button9"), QStringLiteral("Рискнем"), 16, 56, 75, 23);
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });

    // The white line runs along the foot of the board and the exchange, over their panels.
    Panel3->raise();

    Timer1 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Timer2 = std::make_unique<Timer>(game.platform, 1000, false);
    Timer2->OnTimer = [this] { Timer2Timer(); };
    FormCreate();
}

TForm10::~TForm10() = default;

std::array<Label*, 6> TForm10::boardLines() const
{
    return {Lab_Mes1, Lab_Mes2, Lab_Mes3, Lab_Mes4, Lab_Mes5, Lab_Mes6};
}

void TForm10::setBoardTops(const std::array<int, 6>& tops)
{
    const auto lines = boardLines();
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i]->setTop(tops[i]);
}

void TForm10::message(const QString& line1, const QString& line2)
{
    Label1->setCaption(line1);
    Label2->setCaption(line2);
}

void TForm10::updateCoveredButtons()
{
    // A sub-view panel lies over "Обмен программами" and "Взлом систем": the
    // mouse cannot reach them there, and neither may the keyboard.
    bool covered = false;
    // isHidden reports the explicit hide on the panel itself, so the answer holds even while the
    // hub is not on screen, when isVisible would be false for every panel.
    for (const Panel* panel : {Panel2, Panel4, Panel5, Panel6}) covered = covered || !panel->isHidden();
    for (QPushButton* button : {Button3, Button4}) button->setFocusPolicy(covered ? Qt::NoFocus : Qt::StrongFocus);
}

// The panel of break-in offers is not closed here; leaveSubView does that, either after the
// terminal returns in Button9Click or on a press of Button1.
void TForm10::FormCreate()
{
    setBorderIcons(0);  // a bare title bar: the hub is left through "Вернуться"
    // The rebuild hides the board of a visit that a dialog interrupted; its
    // scroll timer, white line and "Платить" go with it, or the main view
    // would offer to take 5$ for a board that is not there.
    if (!Panel2->isHidden()) {
        Timer1->setEnabled(false);
        Panel3->hide();
        Button5->hide();
        Button5->setEnabled(true);
    }
    // The exchange and the program list close as "Назад" closes them: the
    // rebuild clears the offer on show ("Купить" would do nothing) and puts
    // "Вернуться" under their panel.
    if (!Panel4->isHidden() || !Panel5->isHidden()) {
        Timer2->setEnabled(false);
        Panel4->hide();
        Panel5->hide();
        Panel3->hide();
        Button5->hide();
        Button5->setEnabled(true);
        message(QString(), QString());
    }
    // Both checks above have to come first: this call hides Panel2, so the test for an open board
    // would fail after it, and its greeting for a zero bonus would be wiped by the blank message.
    Init_Form();
}

// Puts the main view back: returns Button1 to its place, shows the controls openSubView hid, works
// out the status from the bonus and clears the visit's state. Of the sub-view panels it hides only
// Panel2; callers close the others themselves.
void TForm10::Init_Form()
{
    GameState& s = game.state;
    HackerState& h = game.hacker;
    setOuterSize(323, 209);
    Button1->move(40, 104);
    Button2->move(160, 46);
    Button3->move(160, 75);
    Button4->move(160, 104);
    Label3->move(160, 8);
    Label4->move(160, 24);
    Lab_Bonus->move(256, 8);
    Lab_Status->move(233, 24);
    Button8->move(160, 8);
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, Button1, Button2, Button3, Button4, Button8, Panel1})
        w->show();
    for (QWidget* w : std::initializer_list<QWidget*>{Panel2, Label3, Label4, Lab_Bonus, Lab_Status}) w->hide();
    // On this screen the status is worked out only here, so a bonus earned in a sub-view reaches
    // the status text when the main view is next laid out.
    s.HackStatus = hackStatusFor(s.HackBonus);
    showHackStatus();
    // A relative shift, which adds up when the view is laid out several times: 2 becomes 83, then
    // 164. Button2Click sets the start tops outright, so the sum does not carry into the next
    // reading.
    for (Label* line : boardLines()) line->setTop(line->y() + 81);
    showHackBonus();
    Button1->setText(kLeave);
    // A zero bonus brings the career greeting; when leaveSubView is the caller, it blanks the
    // greeting right after.
    if (s.HackBonus == 0)
        message(QStringLiteral("Итак начинается ваша карьера хакера"), QStringLiteral("С чего начнем ?"));
    // With the payment cleared, each visit to the board has to be paid for again; with the offer
    // at 0, Button6Click returns at once.
    h.BoardTicks = 0;
    h.BoardPaid = 0;
    h.ExchangeOffer = 0;
    h.HackSpare2 = 0;
    updateCoveredButtons();
}

// The text is tested before leaveSubView, which goes through Init_Form and sets it to "Вернуться";
// the other way round, "Назад" would also close the hub.
void TForm10::Button1Click()
{
    // The hub closes when this handler returns; the steps below still tidy up
    // a sub-view that a re-activation left on show under the main view.
    if (Button1->text() == kLeave) Close();
    leaveSubView();
}

// Closes each panel found open, whichever section it belongs to; with none open it only refreshes
// the focus rules. In each branch the message is blanked after Init_Form, so the greeting written
// there does not stay.
void TForm10::leaveSubView()
{
    HackerState& h = game.hacker;
    if (!Panel2->isHidden()) {
        Timer1->setEnabled(false);
        Init_Form();
        h.BoardTicks = 0;
        Panel3->hide();
        // Replaces the 81-pixel shift Init_Form has just applied with the exact waiting positions.
        setBoardTops(kBoardStartTops);
        Button5->hide();
        Button5->setEnabled(true);
        message(QString(), QString());
    }
    if (!Panel4->isHidden()) {
        Timer2->setEnabled(false);
        Panel4->hide();
        leaveExchangeOrList();
    }
    if (!Panel5->isHidden()) {
        Timer2->setEnabled(false);
        Panel5->hide();
        leaveExchangeOrList();
    }
    if (!Panel6->isHidden()) {
        Panel6->hide();
        Init_Form();
        Button5->hide();
        Button5->setEnabled(true);
        message(QString(), QString());
        h.HackSpare2 = 0;
        Button9->setEnabled(true);
        // Button4Click puts the task into the window title, so the plain title has to come back
        // here.
        setCaption(kCaption);
    }
    updateCoveredButtons();
}

void TForm10::leaveExchangeOrList()
{
    Init_Form();
    Panel3->hide();
    Button5->hide();
    Button5->setEnabled(true);
    message(QString(), QString());
    game.hacker.ExchangeOffer = 0;
}

// button1Left is 8 for the board and 40 elsewhere. Button1 is 81 wide, so from 8 it ends at 89 and
// leaves room for "Платить" at 96; from 40 it ends at 121 and would overlap it, which is why the
// other sections hide Button5.
void TForm10::openSubView(Panel* panel, int button1Left)
{
    game.state.EmocTimer = 0;  // a visit counts as doing something
    panel->setGeometry(5, 43, 305, 86);
    panel->show();
    panel->raise();
    Panel3->raise();
    for (QWidget* w : std::initializer_list<QWidget*>{Image1, Button2, Button8}) w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label4, Lab_Bonus, Lab_Status}) w->show();
    Button1->move(button1Left, 10);
    Button1->setText(kBack);
    Button5->move(Button5->x(), 10);
    updateCoveredButtons();
}

// ---------------------------------------------------------------- the board

void TForm10::Button2Click()
{
    openSubView(Panel2, 8);
    Button5->show();
    setBoardTops(kBoardStartTops);
    message(QStringLiteral("Здесь представлена ваша"), QStringLiteral("статистическая информация"));
    Randomize();
    Panel3->show();
    const auto lines = boardLines();
    for (std::size_t first : {std::size_t{0}, std::size_t{3}}) {
        const Lines& tip = boardTips()[static_cast<std::size_t>(Random(5))];
        lines[first]->setCaption(tip.line1);
        lines[first + 1]->setCaption(tip.line2);
        lines[first + 2]->setCaption(tip.line3);
    }
    Timer1->setEnabled(true);
}

void TForm10::Timer1Timer()
{
    Timer1->setInterval(1);
    HackerState& h = game.hacker;
    h.BoardTicks = add32(h.BoardTicks, 1);
    if (h.BoardPaid != 1) return;
    for (Label* line : boardLines()) line->setTop(line->y() - 2);
    // From 84 the first line reaches 4 after 40 steps and 2 after 41, the first value under 3, and
    // the scroll stops there.
    if (Lab_Mes1->y() < 3) Timer1->setEnabled(false);
}

void TForm10::Button5Click()
{
    GameState& s = game.state;
    // Exactly 5 is enough and leaves 0; below that the method returns with the button still
    // enabled and BoardPaid unset, so the lines stay put.
    if (s.Money < 5) {
        message(QStringLiteral("Вы настолько бедны, что у"), QStringLiteral("вас нет даже 5 долларов"));
        return;
    }
    game.hacker.BoardPaid = 1;
    s.Money = sub32(s.Money, 5);
    // Money shows with "$" here as everywhere else on the main window.
    game.form1->showMoney();
    Button5->setEnabled(false);
    message(QStringLiteral("Вы заплатили 5$ за чтение"), QStringLiteral("очередной доски обьявлений"));
    // One draw in three adds a point to the bonus, shown at once; the status text waits for
    // Init_Form.
    if (Random(3) == 1) {
        s.HackBonus = add32(s.HackBonus, 1);
        showHackBonus();
    }
}

// ---------------------------------------------------------------- the exchange

void TForm10::Button3Click()
{
    game.state.EmocTimer = 0;
    HackerState& h = game.hacker;
    // Checked before anything opens. When the press came from "Дальше...", the panel is already
    // open and keeps its current offer.
    if (h.ownedCount() == kProgramCount) {
        message(QStringLiteral("Все доступные программы"), QStringLiteral("уже вами куплены !"));
        return;
    }
    Timer2->setEnabled(true);
    openSubView(Panel4, 40);
    Button5->hide();
    message(QStringLiteral("Вы можете купить новые программы"), QStringLiteral("или совершить обмен старых на новые"));
    Panel3->show();
    Randomize();
    Integer draw = 0;
    // Random(n) yields 0 to n - 1, and offers count from 1. Until Task2 is done only offers 1 and
    // 2 can come up; after it offer 3 joins, and a professional gets 1 to 5. Offer 6, the network
    // antivirus, also needs the file bomb and the network virus owned: then a draw of 5 becomes
    // offer 6.
    if (h.Task2 != task::Done)
        draw = Random(2);
    else if (h.HackerPro == 0)
        draw = Random(3);
    else if (h.ProgFileBomb == 1 && h.ProgNetVirus == 1)
        draw = Random(6);
    else
        draw = Random(5);
    h.ExchangeOffer = add32(draw, 1);
    showOffer();
}

void TForm10::showOffer()
{
    const Integer offer = game.hacker.ExchangeOffer;
    if (offer < 1 || offer > static_cast<Integer>(exchangeDeals().size())) return;
    const ExchangeDeal& deal = exchangeDeals()[static_cast<std::size_t>(offer - 1)];
    Label5->setCaption(deal.text.line1);
    Label6->setCaption(deal.text.line2);
    Label7->setCaption(deal.text.line3);
    Button6->setText(deal.button);
}

void TForm10::Button7Click()
{
    Button3Click();
}

void TForm10::Button6Click()
{
    GameState& s = game.state;
    HackerState& h = game.hacker;
    const Integer offer = h.ExchangeOffer;
    if (offer < 1 || offer > static_cast<Integer>(exchangeDeals().size())) return;
    const ExchangeDeal& deal = exchangeDeals()[static_cast<std::size_t>(offer - 1)];
    // Every cash test reads the money as it was at the press, so a purchase
    // just made is never followed by the refusal.
    const Integer cash = s.Money;
    const bool owned = h.owns(deal.position) == 1;
    if (owned) message(QStringLiteral("У вас уже есть есть эта программа"), QStringLiteral("Не жирно ли будет ? :)"));
    // A purchase needs the price in cash, a swap needs the other program owned. For a program not
    // yet owned, offer 3 at 70$ with 70$ in hand leaves 0$ and adds 2 to the bonus; with 69$ only
    // the message changes.
    const bool affordable = deal.handedOver == 0 ? cash >= deal.price : h.owns(deal.handedOver) == 1;
    if (!owned && affordable) {
        h.owns(deal.position) = 1;
        if (deal.price != 0) {
            s.Money = sub32(s.Money, deal.price);
            game.form1->showMoney();
        }
        s.HackBonus = add32(s.HackBonus, deal.hackBonus);
        showHackBonus();
        message(deal.done1, deal.done2);
    }
    // Comes after the "already owned" message and replaces it when both apply.
    if (!affordable) message(deal.refused1, deal.refused2);
}

void TForm10::Timer2Timer()
{
    // Gives Timer1 back its one-second first tick after a board visit has left it at 1 ms,
    // provided the exchange stays open long enough for this to fire.
    Timer2->setInterval(1000);
    Timer1->setInterval(1000);
}

// ---------------------------------------------------------------- the program list

void TForm10::Button8Click()
{
    openSubView(Panel5, 40);
    Button5->hide();
    message(QStringLiteral("Информация о ваших"), QStringLiteral("хакерских программах"));
    // Rows are filled without gaps: with only positions 1 and 4 owned, their names go to rows 0
    // and 1.
    int line = 0;
    for (int position = 1; position <= kProgramCount; ++position) {
        if (game.hacker.owns(position) != 1) continue;
        ListBox1->item(line)->setText(hackerProgram(position).listName);
        ++line;
    }
}

// ---------------------------------------------------------------- the break-in offers

void TForm10::Button4Click()
{
    game.state.EmocTimer = 0;
    HackerState& h = game.hacker;
    // Stays 0 for a first-level task, which tells Button9Click that there is no professional task
    // to mark.
    h.ProOffer = 0;
    openSubView(Panel6, 40);
    Button5->hide();
    message(QStringLiteral("Что взламывать то будем ?"), QStringLiteral("Сделайте ваш выбор ! "));
    // A beginner sees the first of the four tasks that is not done, and it counts as taken as soon
    // as it is shown. With Task1 done and Task2 not, the title reads #2 and Task2 becomes Taken.
    if (h.HackerPro == 0) {
        Integer* const states[] = {&h.Task1, &h.Task2, &h.Task3, &h.Task4};
        for (std::size_t i = 0; i < 4; ++i) {
            if (*states[i] == task::Done) continue;
            const Lines& offer = firstLevelTasks()[i];
            Label8->setCaption(offer.line1);
            Label9->setCaption(offer.line2);
            Label10->setCaption(offer.line3);
            setCaption(QStringLiteral("Хакерство - Задание #") + QString::number(i + 1));
            *states[i] = task::Taken;
            break;
        }
    } else if (h.HackerPro == 1) {
        // Gives 1 to 5, whether or not that task is done; the title only tells the player. The
        // task is marked as taken later, when Button9 is pressed.
        const Integer k = add32(Random(5), 1);
        const Lines& offer = professionalTasks()[static_cast<std::size_t>(k - 1)];
        Label8->setCaption(offer.line1);
        Label9->setCaption(offer.line2);
        Label10->setCaption(offer.line3);
        const Integer done[] = {h.ProDone1, h.ProDone2, h.ProDone3, h.ProDone4, h.ProDone5};
        setCaption(done[k - 1] == 1 ? QStringLiteral("Это задание выполнено")
                                    : QStringLiteral("Профессиональные задания"));
        h.ProOffer = k;
    }
}

void TForm10::Button9Click()
{
    GameState& s = game.state;
    HackerState& h = game.hacker;
    // The refusal returns before ProOffer is touched, so the offer still stands while the panel is
    // open. The status is not tested for first-level tasks.
    if (h.HackerPro == 1 && s.Status == status::User) {
        message(QStringLiteral("Вы должны иметь статус"), QStringLiteral("не ниже Программиста"));
        return;
    }
    Integer* const taken[] = {&h.ProTask1, &h.ProTask2, &h.ProTask3, &h.ProTask4, &h.ProTask5};
    // ProOffer 3 sets ProTask3 to Taken. This comes before the terminal opens, so the mark is
    // already in the shared hacker state while the terminal runs.
    if (h.ProOffer >= 1 && h.ProOffer <= 5) *taken[h.ProOffer - 1] = task::Taken;
    h.ProOffer = 0;
    game.sound(QStringLiteral("yes.wav"));
    if (QDialog* d = game.screen(Form::Terminal)) game.platform.runModal(*d);
    // Back to the main view; the hub itself stays open (its re-activation has
    // already rebuilt the main view and named Button1 "Вернуться", so this is
    // not a press of that button).
    leaveSubView();
}

// The label does not follow the state by itself, so code that changes HackBonus has to call this
// afterwards, as Button5Click and Button6Click do.
void TForm10::showHackBonus()
{
    Lab_Bonus->setCaption(QString::number(game.state.HackBonus));
}

void TForm10::showHackStatus()
{
    Lab_Status->setCaption(game.state.HackStatus);
}

}  // namespace bp
