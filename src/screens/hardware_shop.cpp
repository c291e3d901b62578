/*
 * Sells computer parts, one button for each, and mirrors the player's hardware in captions and
 * messages. A click goes through buy, which has buyHardware do the purchase on game.state and then
 * shows the rungs it returns. Mouse moves and Tab focus pass through eventFilter to showOffer,
 * which looks up the next rung from the current state. FormCreate refreshes captions but not the
 * enabled flags, so a loaded game also needs reopenPurchases.
 */
#include "screens/hardware_shop.h"

#include "screens/game.h"
#include "screens/main_window.h"
#include "widgets/image.h"
#include "widgets/label.h"
#include "widgets/look.h"
#include "widgets/panel.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPushButton>

namespace bp {

namespace {

constexpr int kMargin = 8;
constexpr int kButtonWidth = 139;
constexpr int kButtonHeight = 25;
constexpr int kButtonStep = 30;
// 8 + 139 + 8 = 155, which puts the texts at 159.
constexpr int kMiddle = kMargin + kButtonWidth + 8;  // left edge of the pictures and texts column
constexpr int kTextLeft = kMiddle + 4;
const QColor kDisabledText{128, 128, 128};  // a sold-out part's caption, greyed as on a classic desktop

// What a purchase button reads while its part is not bought yet (the sound
// card's button always reads "Sound Blaster").
QString notBoughtCaption(HardwarePart part)
{
    // Without a default label, a compiler can warn when a new part has no caption here. SB leaves
    // the switch and takes the final return.
    switch (part) {
    case HardwarePart::Computer: return QStringLiteral("Купить компьютер");
    case HardwarePart::Memory: return QStringLiteral("Покупка памяти");
    case HardwarePart::HDD: return QStringLiteral("Покупка винта");
    case HardwarePart::Modem: return QStringLiteral("Покупка модема");
    case HardwarePart::CD_ROM: return QStringLiteral("Покупка CD-ROM");
    case HardwarePart::SB: break;
    }
    return QStringLiteral("Sound Blaster");
}

}  // namespace

TForm3::TForm3(Game& g, QWidget* parent)
    : DialogBase(parent, QStringLiteral("Form3"), QStringLiteral("Компьютерные дела"), 470, 193), game(g)
{
    // The design captions; FormCreate names the CD-ROM button without the "'a".
    const QString captions[] = {QStringLiteral("Купить компьютер"), QStringLiteral("Покупка памяти"),
                                QStringLiteral("Покупка винта"),    QStringLiteral("Покупка модема"),
                                QStringLiteral("Покупка CD-ROM'a"), QStringLiteral("Sound Blaster")};
    // Captions, button members and click handlers are parallel arrays, and purchaseButton also
    // indexes by the part's enum value, so all of them must keep the order computer, memory, HDD,
    // modem, CD-ROM, sound card.
    QPushButton** buttons[] = {&Button2, &Button3, &Button4, &Button5, &Button6, &Button7};
    void (TForm3::*clicks[])() = {&TForm3::Button2Click, &TForm3::Button3Click, &TForm3::Button4Click,
                                  &TForm3::Button5Click, &TForm3::Button6Click, &TForm3::Button7Click};
    QFont bold = sansSerif();
    bold.setBold(true);
    for (int i = 0; i < 6; ++i) {
        QPushButton* b = makeButton(this, QStringLiteral("Button%1").arg(i + 2), captions[i], kMargin,
                                    kMargin + i * kButtonStep, kButtonWidth, kButtonHeight);
        b->setFont(bold);
        QPalette p = b->palette();
        // Active and Inactive are both set so that the caption stays red when another window has
        // the focus.
        p.setColor(QPalette::Active, QPalette::ButtonText, kRedText);
        p.setColor(QPalette::Inactive, QPalette::ButtonText, kRedText);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, kDisabledText);
        b->setPalette(p);
        // Mouse moves arrive without a pressed button only with tracking on.
        b->setMouseTracking(true);
        // The button's events reach the dialog's eventFilter first; without this no offer would be
        // shown.
        b->installEventFilter(this);
        // The handler pointer is captured by value because the clicks array is gone once the
        // constructor returns.
        connect(b, &QPushButton::clicked, this, [this, click = clicks[i]] { (this->*click)(); });
        *buttons[i] = b;
        purchaseButtons_[static_cast<std::size_t>(i)] = b;
    }

    constexpr int columnWidth = 245;
    Panel1 = new Panel(this, QStringLiteral("Panel1"), kMiddle, kMargin, columnWidth, 56);
    Panel1->setColour(kBlack);
    Panel1->setBevelOuter(Bevel::None);
    Image1 = new Image(Panel1, QStringLiteral("Image1"), QStringLiteral("shop.jpg"), 0, 0, columnWidth, 56);
    // Takes what is left of the 470 pixel width: it starts at 155 + 245 + 8 = 408 and is 470 - 8 -
    // 408 = 54 wide.
    Image2 = new Image(this, QStringLiteral("Image2"), QStringLiteral("shop_tower.jpg"), kMiddle + columnWidth + 8,
                       kMargin, 470 - kMargin - (kMiddle + columnWidth + 8), 193 - 2 * kMargin);

    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Вы хотите обновить"), kTextLeft, 68);
    Label2 = new Label(this, QStringLiteral("Label2"), QStringLiteral("Или купить новый"), kTextLeft, 83);
    Label3 = new Label(this, QStringLiteral("Label3"), QStringLiteral("Нет проблем !"), kTextLeft, 98);
    Button1 = makeButton(this, QStringLiteral("Button1"), QStringLiteral("Вернуться"), kTextLeft, 120, 89, 25);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    Label5 = new Label(this, QStringLiteral("Label5"), QString(), kTextLeft, 152, 12);
    Label6 = new Label(this, QStringLiteral("Label6"), QString(), kTextLeft, 166, 12);
    Label4 = new Label(this, QStringLiteral("Label4"), QString(), kTextLeft + 160, 68);
    Label4->setFontSize(13, true);
    setTextColour(Label4, kNavyText);

    // Must come after the loop above, as it reaches the buttons through purchaseButtons_.
    FormCreate();
}

QPushButton* TForm3::purchaseButton(HardwarePart part) const
{
    return purchaseButtons_[static_cast<std::size_t>(part)];
}

void TForm3::FormCreate()
{
    setBorderIcons(biMinimize);  // a bare title bar: the way out is "Вернуться"
    for (HardwarePart part : kHardwareParts) {
        if (part == HardwarePart::SB) continue;
        const HardwareLadder& ladder = hardwareLadder(part);
        // An owned part gets the caption of its ladder's first rung, however far up the ladder it
        // is. The sound card was skipped above because its caption does not depend on ownership.
        const bool none = game.state.*ladder.field == kNone;
        purchaseButton(part)->setText(none ? notBoughtCaption(part) : ladder.rungs.front().caption);
    }
}

// The texts are reset before closing, so the next visit does not open on the last purchase or an
// old hint. The second line differs from the one the constructor sets, which therefore shows only
// until the first purchase or return.
void TForm3::Button1Click()
{
    Label1->setCaption(QStringLiteral("Вы хотите обновить"));
    Label2->setCaption(QStringLiteral("ваш компьютер ?"));
    Label3->setCaption(QStringLiteral("Нет проблем !"));
    Label5->setCaption(QString());
    Label6->setCaption(QString());
    Close();
}

void TForm3::buy(HardwarePart part)
{
    // One click can yield several rungs. An empty result means nothing was bought, and the
    // messages, the button and the main window stay as they were.
    const std::vector<const HardwareRung*> bought = buyHardware(game.state, part);
    if (bought.empty()) return;

    QPushButton* button = purchaseButton(part);
    // Each rung overwrites the three message lines, so the last one's text remains, while button
    // effects add up: a caption set by one rung survives a later rung that disables the button.
    for (const HardwareRung* r : bought) {
        Label1->setCaption(r->message[0]);
        Label2->setCaption(r->message[1]);
        Label3->setCaption(r->message[2]);
        if (r->button == ButtonEffect::NewCaption) button->setText(r->caption);
        if (r->button == ButtonEffect::Disables) {
            // A disabled button no longer triggers showOffer, so its last hint has to be cleared
            // here.
            button->setEnabled(false);
            Label5->setCaption(QString());
            Label6->setCaption(QString());
        }
    }
    game.form1->showHardware(part);
    game.form1->showMoney();
}

void TForm3::showOffer(HardwarePart part)
{
    const HardwareLadder& ladder = hardwareLadder(part);
    // The offer follows from the part's current value in the game state. When no rung starts
    // there, the hint lines and the button's description keep their previous text.
    if (const HardwareRung* next = ladder.rungFrom(game.state.*ladder.field)) {
        Label5->setCaption(next->hint[0]);
        Label6->setCaption(next->hint[1]);
        // A screen reader says the offer with the button.
        purchaseButton(part)->setAccessibleDescription(
            (next->hint[0].trimmed() + QLatin1Char(' ') + next->hint[1].trimmed()).trimmed());
    }
}

// Sets each button both ways: one disabled in the game before the load is enabled again, and one
// whose loaded part is a top model is disabled. Captions are left to the next FormCreate.
void TForm3::reopenPurchases()
{
    for (HardwarePart part : kHardwareParts)
        purchaseButton(part)->setEnabled(!isTopModel(part, game.state.*hardwareLadder(part).field));
}

bool TForm3::eventFilter(QObject* watched, QEvent* event)
{
    // The keyboard's Tab onto a purchase button shows its offer as the mouse
    // does. Only a focus the keyboard moved: the focus a button gets back
    // when the shop is shown or activated again leaves the hint lines as
    // they are.
    bool keyboardFocus = false;
    // The type is tested first because only a focus event may be cast to QFocusEvent.
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        keyboardFocus = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
    }
    if (event->type() == QEvent::MouseMove || keyboardFocus) {
        for (HardwarePart part : kHardwareParts) {
            QPushButton* button = purchaseButton(part);
            // A disabled button hears nothing, as on a classic desktop.
            if (watched == button && button->isEnabled()) showOffer(part);
        }
    }
    // The filter only observes: the event goes on to the base class whether or not an offer was
    // shown, so buttons still react normally.
    return DialogBase::eventFilter(watched, event);
}

}  // namespace bp
