/*
 * Draws the information card and plays its opening animation from a single timer. The constructor
 * builds the frame, the eight credit lines and the timer, then calls FormCreate, which is also the
 * restart: it empties the frame, hides the lines and sets the phase back to 1. Timer1Timer moves
 * through the phases and switches the timer off at the end. Clicks on the frame and the labels go
 * to FormClick, which closes the card.
 */
#include "screens/game_info.h"

#include "core/arith.h"
#include "platform/timer.h"
#include "screens/game.h"
#include "widgets/label.h"
#include "widgets/look.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>

namespace bp {

namespace {

const QString kFrameTitle = QStringLiteral("Информация об игре");
constexpr double kFullWidth = 291;
// From 0, 25 steps of 11.83 give 295.75, the first width not below 291, so the frame ends 296
// pixels wide after rounding; the height reaches 133 sooner, after 19 steps of 7.
constexpr double kWidthStep = 11.83;
constexpr int kFullHeight = 133;
constexpr int kHeightStep = 7;

// A group box drawn the classic way, an etched frame with the title on it,
// which reads on a black window (the styles draw a frame that is nearly
// black there); a click on it is a click on the card.
class CardFrame final : public QGroupBox {
public:
    CardFrame(QWidget* parent, std::function<void()> onClick) : QGroupBox(parent), onClick_(std::move(onClick)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QFontMetrics fm(font());
        const int top = fm.height() / 2;
        // The top edge runs through the middle of the title's line; the 2 pixels taken off at the
        // right and bottom leave room for the white copy drawn one pixel down and right.
        const QRect frame = rect().adjusted(0, top, -2, -2);
        if (frame.width() > 0 && frame.height() > 0) {
            p.setPen(QColor(128, 128, 128));
            p.drawRect(frame);
            p.setPen(Qt::white);
            p.drawRect(frame.translated(1, 1));
        }
        const QString text = title();
        if (text.isEmpty()) return;
        const QRect caption(8, 0, fm.horizontalAdvance(text) + 4, fm.height());
        // Painting the background over the caption's strip breaks the frame line behind the title.
        p.fillRect(caption, palette().window());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(caption.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        pressed_ = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        // A press that began on the frame counts as a click only if the left button is let go
        // inside it; dragging off cancels it.
        const bool click =
            pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        if (click) onClick_();
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

}  // namespace

TForm14::TForm14(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form14"), QStringLiteral("Nerovox: The Computer Game!"), 305, 145), game(g)
{
    // A click (Enter or Space from the keyboard) is the only way out: no close box, no Escape.
    OnClick = [this] { FormClick(); };
    GroupBox1 = new CardFrame(this, [this] { FormClick(); });
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 4, 291, 133);
    GroupBox1->setTitle(kFrameTitle);
    GroupBox1->setFont(courier(13, false, true));
    setTextColour(GroupBox1, kLimeText);

    const QString lines[8] = {
        QStringLiteral("Игра является продолжением игры"),
        QStringLiteral("\"Битоплав\", которую написал"),
        QStringLiteral("коллектив команды Битоплава."),
        QStringLiteral("Дизайн игры сделан на тему сериала"),
        QStringLiteral("\"Nerovox\"."),
        QStringLiteral("(c) 1999. Все права на игру"),
        QStringLiteral("принадлежат ее авторам -"),
        QStringLiteral("команде Битоплава."),
    };
    const int tops[8] = {24, 37, 50, 63, 76, 88, 102, 114};
    Label** members[8] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    for (int i = 0; i < 8; ++i) {
        Label* l = new Label(GroupBox1, QStringLiteral("Label%1").arg(i + 1), lines[i], 8, tops[i]);
        l->OnClick = [this] { FormClick(); };
        *members[i] = l;
    }

    // Created running, with the usual first interval; each tick then asks for 60 ms.
    Timer1 = std::make_unique<Timer>(game.platform, 1000, true);
    Timer1->OnTimer = [this] { Timer1Timer(); };
    // Comes last because it uses the labels and the timer made above.
    FormCreate();
}

TForm14::~TForm14() = default;

Label* TForm14::label(int i) const
{
    Label* const all[8] = {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8};
    return all[i];
}

void TForm14::FormCreate()
{
    setBorderIcons(0);
    SplashPhase = 1;
    SplashStep = 0;
    SplashWidth = 0;
    GroupBox1->setTitle(QString());
    GroupBox1->resize(0, 0);
    for (int i = 0; i < 8; ++i) label(i)->hide();
    Timer1->setEnabled(true);
}

void TForm14::Timer1Timer()
{
    Timer1->setInterval(60);
    if (SplashPhase == 1) {
        if (SplashWidth < kFullWidth)
            SplashWidth += kWidthStep;
        else
            SplashPhase = 2;
        int height = GroupBox1->height();
        if (height < kFullHeight) height += kHeightStep;
        GroupBox1->resize(roundHalfEven(SplashWidth), height);
    }
    // A separate if, not an else: the tick that ends phase 1 already types the first letter, and
    // the tick that ends phase 2 shows the credits.
    if (SplashPhase == 2) {
        ++SplashStep;
        if (SplashStep <= kFrameTitle.size()) GroupBox1->setTitle(kFrameTitle.left(SplashStep));
        // The title has 18 characters: steps 1 to 18 type it and step 19 moves on.
        if (SplashStep == kFrameTitle.size() + 1) {
            SplashPhase = 3;
            SplashStep = 0;
        }
    }
    if (SplashPhase == 3) {
        ++SplashStep;
        if (SplashStep == 1)
            for (int i = 0; i < 8; ++i) label(i)->show();
        // The second tick of phase 3 ends the animation; FormCreate starts the timer again.
        if (SplashStep == 2) Timer1->setEnabled(false);
    }
}

void TForm14::FormClick()
{
    Close();
}

}  // namespace bp
