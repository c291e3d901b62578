// The hardware shop: six ladders of parts, what each purchase costs, earns,
// says and does to its button, the offers shown on hovering, and the shop's
// captions on every activation.
#include "screens/hardware_shop.h"
#include "core/hardware_ladders.h"
#include "screens/about.h"
#include "screens/main_window.h"
#include "testkit/test_game.h"
#include "widgets/label.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace bp {
namespace {

// Decodes a UTF-8 literal. The tables below hold plain char pointers, so a text has to pass
// through here before it can be compared with a QString such as a caption or a field of the game
// state.
QString q(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The mouse moving over a button, as the window system reports it.
void hover(QPushButton* button)
{
    // The centre in the button's own coordinates. The event wants the same point in global
    // coordinates too, hence the mapping on the next line.
    const QPointF at = QRectF(button->rect()).center();
    // No mouse button is held, and Qt hands such a move only to a widget with mouse tracking on.
    // An offer that stops appearing here may mean that tracking was lost.
    QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
}

// A snapshot of the three lines that a purchase writes. The strings are held by value, so a list
// taken before a click can be compared with one taken after it.
QStringList messageLines(const TForm3& shop)
{
    return {shop.Label1->Caption(), shop.Label2->Caption(), shop.Label3->Caption()};
}

// The two lines of the offer, kept apart from the purchase message because they change at other
// moments: on hovering, and on a purchase that disables the button.
QStringList hintLines(const TForm3& shop)
{
    return {shop.Label5->Caption(), shop.Label6->Caption()};
}

// ------------------------------------------------------------------ ladders

enum Effect { Stays, Upgrade, Disables };

// One purchase: the state it starts from and everything that can be seen to follow from it.
struct Rung {
    // Both texts are compared with the game state letter by letter. The "from" of a rung must
    // repeat the "to" of the rung before it, and the first must be the text of an empty slot, or
    // the climb stops at its first assertion.
    const char* from;
    const char* to;
    // The price is taken from Money and the points are added to Bonus. The first processor, for
    // example, takes 132 and adds 4.
    Integer price, points;
    // Expected in Label1, Label2 and Label3 after the purchase, with the shop's spelling kept
    // exactly as it is shown.
    const char *line1, *line2, *line3;
    // Stays keeps the button's caption and leaves it enabled. Upgrade also leaves it enabled but
    // changes the caption to the ladder's upgradeCaption. Disables keeps the caption, greys the
    // button and empties both offer lines.
    Effect effect;
    // Expected in Label5 and Label6 when the mouse is over the button before this rung is bought.
    const char *hint1, *hint2;
};

// One kind of part with all its rungs. The members that differ between parts are held as pointers
// to members, so a single test body can drive all six ladders on a game that does not exist yet
// when the table is built.
struct Ladder {
    // Used as the printed form of the parameter and, with spaces and hyphens replaced, as the end
    // of the test's name, so it has to be unique in the table.
    const char* name;
    HardwarePart part;
    // Applied to the shop of the test's own game, as are the two members below to that game's
    // state and main window.
    QPushButton* TForm3::*button;
    QString GameState::*field;
    Label* TForm1::*label;
    const char* upgradeCaption;  // after the first purchase; null where it never changes
    // From the empty slot up to the top model. The order matters, because the test buys them one
    // after another in the same game.
    std::vector<Rung> rungs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Ladder. Without it a failure would print the parameter as raw bytes.
void PrintTo(const Ladder& ladder, std::ostream* out)
{
    *out << ladder.name;
}

// An independent oracle: the six ladders as the rules give them, copied by hand.
const Ladder kLadders[] = {
    {"processor",
     HardwarePart::Computer,
     &TForm3::Button2,
     &GameState::Computer,
     &TForm1::Lab_Computer,
     "Upgrade компьютера",
     {
         {"Пока нет", "Pentium 100", 132, 4, "Вы купили новый", "Pentium 100", "и заплатили 132$", Upgrade,
          "Сейчас можно купить", "Pentium 100 за 132$"},
         {"Pentium 100", "Pentium 133", 22, 1, "Вы заменили процессор", "на Pentium 133", "и заплатили 22$", Stays,
          "Сейчас можно купить", "Pentium 133 за 22$"},
         {"Pentium 133", "Pentium 166", 27, 1, "Вы заменили процессор", "на Pentium 166", "и заплатили 27$", Disables,
          "Сейчас можно купить", "Pentium 166 за 27$"},
         {"Pentium 166", "Pentium 200MMX", 264, 1, "Вы купили новый", "Pentium 200MMX", "и заплатили 264$", Disables,
          "Сейчас можно купить", "Pentium 200MMX за 264$"},
         {"Pentium 200MMX", "Pentium 233MMX", 42, 1, "Вы заменили процессор", "на Pentium 233MMX", "и заплатили 42$",
          Disables, "Сейчас можно купить", "Pentium 233MMX за 42$"},
         {"Pentium 233MMX", "PentiumII 300 Celeron", 319, 1, "Вы купили новый", "PentiumII 300 Celeron",
          "и заплатили 319$", Disables, "Сейчас можно купить", "PentiumII 300 Celeron за 319$"},
         {"PentiumII 300 Celeron", "PentiumII 333 Celeron", 65, 1, "Вы заменили процессор", "на PentiumII 333 Celeron",
          "и заплатили 65$", Disables, "Сейчас можно купить", "PentiumII 333 Celeron за 65$"},
         {"PentiumII 333 Celeron", "PentiumII 366 Celeron", 80, 1, "Вы заменили процессор", "на PentiumII 366 Celeron",
          "и заплатили 80$", Disables, "Сейчас можно купить", "PentiumII 366 Celeron за 80$"},
         {"PentiumII 366 Celeron", "PentiumII 400 Celeron", 119, 1, "Вы заменили процессор", "на PentiumII 400 Celeron",
          "и заплатили 119$", Disables, "Сейчас можно купить", "PentiumII 400 Celeron за 119$"},
         {"PentiumII 400 Celeron", "PentiumII 333", 559, 1, "Вы купили новый", "PentiumII 333", "и заплатили 559$",
          Disables, "Сейчас можно купить", "PentiumII 333 за 559$"},
         {"PentiumII 333", "PentiumII 350", 129, 1, "Вы заменили процессор", "на PentiumII 350", "и заплатили 129$",
          Disables, "Сейчас можно купить", "PentiumII 350 за 129$"},
         {"PentiumII 350", "PentiumII 400", 269, 1, "Вы заменили процессор", "на PentiumII 400", "и заплатили 269$",
          Disables, "Сейчас можно купить", "PentiumII 400 за 269$"},
         {"PentiumII 400", "PentiumIII 450", 949, 1, "Вы купили новый", "PentiumIII 450", "и заплатили 949$", Disables,
          "Сейчас можно купить", "PentiumIII 450 за 949$"},
         {"PentiumIII 450", "PentiumIII 500", 550, 1, "Вы заменили процессор", "на PentiumIII 500", "и заплатили 550$",
          Disables, "Сейчас можно купить", "PentiumIII 500 за 550$"},
         {"PentiumIII 500", "PentiumII 450 XEON", 1769, 1, "Вы купили новый", "PentiumII 450 XEON", "и заплатили 1769$",
          Disables, "Сейчас можно купить", "PentiumII 450 XEON за 1769$"},
     }},
    {"memory",
     HardwarePart::Memory,
     &TForm3::Button3,
     &GameState::Memory,
     &TForm1::Lab_Memory,
     "Upgrade памяти",
     {
         {"Пока нет", "8Mb", 29, 3, "Вы купили 8Mb RAM", "Теперь у Вас 8Mb", "оперативной памяти", Upgrade,
          "Сейчас можно купить", "8Mb памяти за 29$"},
         {"8Mb", "16Mb", 29, 1, "Вы купили 8Mb RAM", "Теперь у Вас 16Mb", "оперативной памяти", Stays,
          "Доступен upgrade", "до 16Mb за 29$"},
         {"16Mb", "32Mb", 39, 1, "Вы купили 16Mb RAM", "Теперь у вас 32Mb", "оперативной памяти", Stays,
          "Доступен upgrade", "до 32Mb за 39$"},
         {"32Mb", "64Mb", 90, 1, "Вы купили 32Mb RAM", "Теперь у вас 64Mb", "оперативной памяти", Disables,
          "Доступен upgrade", "до 64Mb за 90$"},
         {"64Mb", "128Mb", 125, 1, "Вы купили 64Mb RAM", "Теперь у вас 128Mb", "оперативной памяти", Disables,
          "Доступен upgrade", "до 128Mb за 125$"},
         {"128Mb", "256Mb", 225, 1, "Вы купили 128Mb RAM", "Теперь у вас 256Mb", "оперативной памяти", Disables,
          "Доступен upgrade", "до 256Mb за 225$"},
         {"256Mb", "512Mb", 455, 1, "Вы купили 256Mb RAM", "Теперь у вас 512Mb", "оперативной памяти", Disables,
          "Доступен upgrade", "до 512Mb за 455$"},
         {"512Mb", "1024Mb", 910, 1, "Вы купили 2x256Mb RAM", "Теперь у вас 1024Mb", "оперативной памяти", Disables,
          "Доступен upgrade", "до 1024Mb за 910$"},
     }},
    {"hard disk",
     HardwarePart::HDD,
     &TForm3::Button4,
     &GameState::HDD,
     &TForm1::Lab_HDD,
     "Upgrade винта",
     {
         {"Пока нет", "2.1Gb", 70, 2, "Вы купили винт на", "2.1Gb, поздравляем", "Вас с покупкой !", Upgrade,
          "Сейчас можно купить", "винт на 2.1Gb за 70$"},
         {"2.1Gb", "4.3Gb", 140, 1, "Вы купили винт на", "4.3Gb, поздравляем", "Вас с покупкой !", Stays,
          "Доступен upgrade", "до 4.3Gb за 140$"},
         {"4.3Gb", "SCSI 9.1Gb", 430, 1, "Вы купили SCSI винт на", "9.1Gb, поздравляем", "Вас с покупкой !", Stays,
          "Доступен upgrade", "до SCSI 9.1Gb за 430$"},
         {"SCSI 9.1Gb", "SCSI 2x9.1Gb", 430, 1, "Вы купили SCIS винт на", "9.1Gb, поздравляем", "вас с покупкой !",
          Disables, "Доступен upgrade", "до SCSI 2x9.1Gb за 430$"},
     }},
    {"modem",
     HardwarePart::Modem,
     &TForm3::Button5,
     &GameState::Modem,
     &TForm1::Lab_Modem,
     "Upgrade модема",
     {
         {"Пока нет", "19200bps", 29, 2, "Вы купили модем на", "19200bps, поздравляем", "Вас с покупкой !", Upgrade,
          "Можно купить модем", "на 19200bps за 29$"},
         {"19200bps", "36600bps", 60, 1, "Вы купили модем на", "36600bps, поздравляем", "Вас с покупкой !", Stays,
          "Доступен upgrade", "до 36600bps за 60$"},
         {"36600bps", "115200bps", 180, 1, "Вы купили модем на", "115200bps, поздравляем", "Вас с покупкой !", Disables,
          "Доступен upgrade", "до 115200bps за 180$"},
         {"115200bps", "2.048Mbps", 1510, 1, "Вы купили модем на", "2.048Mbps, поздравляем", "Вас с покупкой !",
          Disables, "Доступен upgrade", "до 2.048Mbps за 1510$"},
     }},
    {"CD-ROM",
     HardwarePart::CD_ROM,
     &TForm3::Button6,
     &GameState::CD_ROM,
     &TForm1::Lab_CD_ROM,
     "Upgrade CD-ROM",
     {
         {"Пока нет", "8xSpeed", 29, 1, "Вы купили CD-ROM", "8xSpeed, поздравля-", "ем Вас с покупкой !", Upgrade,
          "Доступен CD-ROM", "8xSpeed за 29$"},
         {"8xSpeed", "16xSpeed", 49, 1, "Вы купили CD-ROM", "16xSpeed, поздравля-", "ем Вас с покупкой !", Stays,
          "Доступен upgrade", "до 16xSpeed за 49$"},
         {"16xSpeed", "32xSpeed", 62, 1, "Вы купили CD-ROM", "32xSpeed, поздравля-", "ем Вас с покупкой !", Disables,
          "Доступен upgrade", "до 32xSpeed за 62$"},
         {"32xSpeed", "SCSI 40xSpeed", 110, 1, "Вы купили SCSI CD-ROM", "40xSpeed, поздравля-", "ем Вас с покупкой !",
          Disables, "Доступен upgrade", "до SCSI 40xSpeed за 110$"},
         {"SCSI 40xSpeed", "SCIS 40xSpeed + CD-RW", 395, 1, "Вы купили SCSI CD-RW", ", поздравляем Вас", "с покупкой !",
          Disables, "Доступен CD-RW", "SCSI за 395$"},
     }},
    {"sound card",
     HardwarePart::SB,
     &TForm3::Button7,
     &GameState::SB,
     &TForm1::Lab_SB,
     nullptr,
     {
         {"Пока нет", "SB 16", 25, 3, "Вы купили новый", "SoundBlaster 16", "за 25 $!", Disables, "Вы можете купить",
          "SoundBlaster 16 за 25$"},
         {"SB 16", "SB 32", 30, 3, "Вы купили новый", "SoundBlaster 32", "за 30 $!", Disables, "Вы можете купить",
          "SoundBlaster 32 за 30$"},
         {"SB 32", "SB AWE64 Gold", 40, 3, "Вы купили новый", "SoundBlaster AWE64", "Gold за 40 $!", Disables,
          "Вы можете купить", "SoundBlaster AWE64G за 40$"},
         {"SB AWE64 Gold", "SB PCI128", 50, 3, "Вы купили новый", "SoundBlaster", "PCI128 за 50 $!", Disables,
          "Вы можете купить", "SoundBlaster PCI128 за 50$"},
         {"SB PCI128", "SB Live!", 180, 3, "Вы купили новый", "SoundBlaster", "Live! за 180 $!", Disables,
          "Вы можете купить", "SoundBlaster Live! за 180$"},
     }},
};

// Has no members of its own: the test body builds its game, so each ladder starts from a fresh
// state.
class ShopLadder : public ::testing::TestWithParam<Ladder> {};

// Each rung in turn: its offer on hovering, nothing for one dollar short,
// then the purchase at exactly its price. A disabled button is enabled again
// before the next rung, as loading a saved game does.
TEST_P(ShopLadder, ClimbsToItsTop)
{
    // The pointers to members are resolved once here, against this test's own game. The rest of
    // the body then works the same way for any part.
    const Ladder& ladder = GetParam();
    TestGame t;
    TForm3& shop = *t.game.form3;
    GameState& s = t.state;
    QPushButton* button = shop.*ladder.button;
    Label* mainLabel = t.form1.*ladder.label;
    // The processor every other ladder climbs on: the top, which allows all memory.
    if (ladder.part != HardwarePart::Computer) s.Computer = hardwareLadder(HardwarePart::Computer).top();

    for (const Rung& r : ladder.rungs) {
        SCOPED_TRACE(r.to);
        // Stops the test instead of going on, since every later check of the climb would compare
        // against the wrong rung.
        ASSERT_EQ(s.*ladder.field, q(r.from));
        // QPushButton::click does nothing on a disabled button, so after a rung marked Disables
        // the next purchase could not happen without this.
        button->setEnabled(true);
        EXPECT_FALSE(isTopModel(ladder.part, q(r.from)));

        // Hovering comes before the money is set. From the second rung on the purse still holds
        // the 0$ left by the previous purchase, so this also shows that an offer does not depend
        // on money.
        hover(button);
        EXPECT_EQ(hintLines(shop), QStringList({q(r.hint1), q(r.hint2)}));

        const QStringList before = messageLines(shop);
        const QString caption = button->text();
        // The nearest amount that must be refused: 131$ for the processor at 132$. The checks
        // below expect a refusal to change nothing, neither the field, money and points nor the
        // message and the button.
        s.Money = r.price - 1;
        // Points start from zero on every rung, so that the total after the purchase is exactly
        // the points of this rung.
        s.Bonus = 0;
        button->click();
        EXPECT_EQ(s.*ladder.field, q(r.from));
        EXPECT_EQ(s.Money, r.price - 1);
        EXPECT_EQ(s.Bonus, 0);
        EXPECT_EQ(messageLines(shop), before);
        EXPECT_TRUE(button->isEnabled());

        // The exact price must be enough, which fixes the comparison at its boundary. It also
        // keeps the sound cards to one rung per click: 25$ buys the SB 16 and leaves nothing
        // towards the 30$ of the next card.
        s.Money = r.price;
        button->click();
        EXPECT_EQ(s.*ladder.field, q(r.to));
        EXPECT_EQ(s.Money, 0);
        EXPECT_EQ(s.Bonus, r.points);
        EXPECT_EQ(messageLines(shop), QStringList({q(r.line1), q(r.line2), q(r.line3)}));
        // The main window is expected to show the new part and the new sum at once, without
        // waiting for the clock.
        EXPECT_EQ(mainLabel->Caption(), q(r.to));
        EXPECT_EQ(t.form1.Lab_Money->Caption(), QStringLiteral("0$"));
        // The upgrade caption is read only for a rung marked Upgrade. The sound card has no such
        // rung, so its null pointer never reaches q().
        EXPECT_EQ(button->text(), r.effect == Upgrade ? q(ladder.upgradeCaption) : caption);
        EXPECT_EQ(button->isEnabled(), r.effect != Disables);
        // After a purchase that leaves the button enabled, the offer just taken stays on screen
        // until the next hover: with a Pentium 100 bought, the lines still name the Pentium 100 at
        // 132$.
        EXPECT_EQ(hintLines(shop),
                  r.effect == Disables ? QStringList({QString(), QString()}) : QStringList({q(r.hint1), q(r.hint2)}));
    }

    // At the top nothing is for sale, whatever the money, and nothing is offered.
    const QString top = s.*ladder.field;
    EXPECT_TRUE(isTopModel(ladder.part, top));
    button->setEnabled(true);
    // A marker text. If hovering wrote anything to the line, even an empty string, the marker
    // would be gone.
    shop.Label5->setCaption(QStringLiteral("как было"));
    hover(button);
    EXPECT_EQ(shop.Label5->Caption(), QStringLiteral("как было"));
    // Far above the dearest rung, 1769$, so a lack of money cannot be the reason that nothing is
    // bought.
    s.Money = 100000;
    s.Bonus = 0;
    button->click();
    EXPECT_EQ(s.*ladder.field, top);
    EXPECT_EQ(s.Money, 100000);
    EXPECT_EQ(s.Bonus, 0);
}

// Makes one test of each ladder, with names such as Shop/ShopLadder.ClimbsToItsTop/hard_disk.
INSTANTIATE_TEST_SUITE_P(Shop, ShopLadder, ::testing::ValuesIn(kLadders),
                         [](const ::testing::TestParamInfo<Ladder>& param) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so "CD-ROM" becomes "CD_ROM".
                             std::string name = param.param.name;
                             for (char& c : name)
                                 if (c == ' ' || c == '-') c = '_';
                             return name;
                         });

// ------------------------------------------------------------------ rules

class Shop : public ::testing::Test {
protected:
    // Must be declared before the two references below, which are bound to parts of it as the
    // fixture is built. GoogleTest makes a new fixture for each test, so no state passes from one
    // to another.
    TestGame t;
    TForm3& shop = *t.game.form3;
    GameState& s = t.state;
};

// Unlike the rung-by-rung climb, the purse here can cover several cards at once, and a single
// click buys them in order until the next one is too dear. The message left on screen is that of
// the last card bought.
TEST_F(Shop, OneClickClimbsTheSoundCardsAsFarAsTheMoneyGoes)
{
    struct Case {
        Integer money;
        const char* card;
        Integer left, points;
        const char *line2, *line3;
    };
    // All five cards cost 25 + 30 + 40 + 50 + 180 = 325$ and give 3 points each, 15 together. With
    // 54$ the first card leaves 29$, one short of the second, so the climb ends at SB 16 with 3
    // points.
    for (const Case& c : {Case{325, "SB Live!", 0, 15, "SoundBlaster", "Live! за 180 $!"},
                          Case{400, "SB Live!", 75, 15, "SoundBlaster", "Live! за 180 $!"},
                          Case{145, "SB PCI128", 0, 12, "SoundBlaster", "PCI128 за 50 $!"},
                          Case{55, "SB 32", 0, 6, "SoundBlaster 32", "за 30 $!"},
                          Case{54, "SB 16", 29, 3, "SoundBlaster 16", "за 25 $!"}}) {
        SCOPED_TRACE(c.money);
        // A new game for each case, because a case leaves the button disabled and the card owned.
        TestGame g;
        TForm3& f = *g.game.form3;
        // Without a computer the click would be refused whatever the money.
        g.state.Computer = cpu::Pentium100;
        g.state.Money = c.money;
        // Starts above zero to show that the points are added to the old total and do not replace
        // it.
        g.state.Bonus = 10;
        f.Button7->click();
        EXPECT_EQ(g.state.SB, q(c.card));
        EXPECT_EQ(g.state.Money, c.left);
        EXPECT_EQ(g.state.Bonus, 10 + c.points);
        EXPECT_EQ(messageLines(f), QStringList({QStringLiteral("Вы купили новый"), q(c.line2), q(c.line3)}));
        EXPECT_EQ(g.form1.Lab_SB->Caption(), q(c.card));
        EXPECT_EQ(g.form1.Lab_Money->Caption(), QString::number(c.left) + QLatin1Char('$'));
        EXPECT_FALSE(f.Button7->isEnabled());
        EXPECT_EQ(f.Button7->text(), QStringLiteral("Sound Blaster"));
    }
}

// Two steps depend on the processor as well as on money. 512Mb is refused on a Pentium 233MMX and
// sold from the PentiumII 300 Celeron; 1024Mb is refused on a PentiumIII 500 and sold on the
// PentiumII 450 XEON. Cheaper steps, such as 128Mb to 256Mb on a Pentium 100, are not held back.
TEST_F(Shop, TheTopMemoryNeedsALaterProcessor)
{
    struct Case {
        const char* computer;
        const char* memory;
        const char* after;
    };
    // "Процессор" is not a rung of the processor ladder, and the case fixes that such a text does
    // not block 512Mb.
    for (const Case& c : {Case{"Pentium 100", "256Mb", "256Mb"}, Case{"Pentium 233MMX", "256Mb", "256Mb"},
                          Case{"PentiumII 300 Celeron", "256Mb", "512Mb"}, Case{"PentiumII 450 XEON", "256Mb", "512Mb"},
                          Case{"Процессор", "256Mb", "512Mb"}, Case{"Pentium 100", "128Mb", "256Mb"},
                          Case{"PentiumIII 500", "512Mb", "512Mb"}, Case{"PentiumII 450 XEON", "512Mb", "1024Mb"}}) {
        SCOPED_TRACE(std::string(c.computer) + " / " + c.memory);
        s.Computer = q(c.computer);
        s.Memory = q(c.memory);
        // Covers the dearest memory step, 910$, so a refusal in this test can come only from the
        // processor.
        s.Money = 1000;
        // The cases share one shop, and a purchase in an earlier case has left this button
        // disabled.
        shop.Button3->setEnabled(true);
        shop.Label1->setCaption(QStringLiteral("как было"));
        shop.Button3->click();
        EXPECT_EQ(s.Memory, q(c.after));
        // Money and the message must agree with the memory: a purchase changes all three, and a
        // refusal leaves all three alone.
        const bool bought = s.Memory != q(c.memory);
        EXPECT_EQ(s.Money < 1000, bought);
        EXPECT_EQ(shop.Label1->Caption() == QStringLiteral("как было"), !bought);
    }
}

// With no computer, the five other buttons refuse silently: no charge, no message, no sound, and
// no change to the button itself.
TEST_F(Shop, PartsNeedAComputerFirst)
{
    // Ample for the first rung of each part, the dearest being the hard disk at 70$, so only the
    // missing computer can stop a sale.
    s.Money = 10000;
    // Drops what was recorded so far, so that the check for silence covers these clicks alone.
    t.media.clear();
    const QStringList lines = messageLines(shop);
    for (QPushButton* b : {shop.Button3, shop.Button4, shop.Button5, shop.Button6, shop.Button7}) {
        const QString caption = b->text();
        b->click();
        EXPECT_EQ(b->text(), caption);
        EXPECT_TRUE(b->isEnabled());
    }
    for (const QString* field : {&s.Memory, &s.HDD, &s.Modem, &s.CD_ROM, &s.SB}) EXPECT_EQ(*field, kNone);
    EXPECT_EQ(s.Money, 10000);
    EXPECT_EQ(s.Bonus, 0);
    EXPECT_EQ(messageLines(shop), lines);
    EXPECT_TRUE(t.media.sounds.isEmpty());

    // The same memory button sells as soon as there is a computer, so the earlier refusals had no
    // lasting effect.
    shop.Button2->click();
    shop.Button3->click();
    EXPECT_EQ(s.Memory, ram::Mb8);
}

// The price has to be compared with money as signed numbers. Taken as unsigned, -50 would be a
// huge sum and the 132$ processor would be sold.
TEST_F(Shop, NegativeMoneyBuysNothing)
{
    s.Money = -50;
    shop.Button2->click();
    EXPECT_EQ(s.Computer, kNone);
    EXPECT_EQ(s.Money, -50);
}

// The first processor gives 4 points. One step past the maximum is the minimum, so four steps end
// at the minimum plus 3. Plain signed overflow is undefined in C++, so the sum needs arithmetic
// that wraps by definition. The starting money pays for the purchase.
TEST_F(Shop, PointsWrapAt32Bits)
{
    s.Bonus = std::numeric_limits<Integer>::max();
    shop.Button2->click();
    EXPECT_EQ(s.Bonus, std::numeric_limits<Integer>::min() + 3);
}

TEST_F(Shop, AFieldOffTheLadderIsLeftAlone)
{
    // The computer is there and the money below covers any modem, so the unknown text in the field
    // is the one thing left that can prevent a sale or an offer.
    s.Computer = cpu::Pentium100;
    s.Modem = QStringLiteral("33.6Kbps");  // not a text of the shop
    s.Money = 5000;
    shop.Label5->setCaption(QStringLiteral("как было"));
    hover(shop.Button5);
    shop.Button5->click();
    EXPECT_EQ(s.Modem, QStringLiteral("33.6Kbps"));
    EXPECT_EQ(s.Money, 5000);
    EXPECT_EQ(shop.Label5->Caption(), QStringLiteral("как было"));
}

// The offer tells what comes next, not what can be bought now: 512Mb is shown with 0$ in hand and
// on a Pentium 100, which the purchase itself would refuse.
TEST_F(Shop, OffersIgnoreMoneyAndProcessorButNotADisabledButton)
{
    s.Computer = cpu::Pentium100;
    s.Memory = ram::Mb256;
    s.Money = 0;
    hover(shop.Button3);
    EXPECT_EQ(hintLines(shop), QStringList({QStringLiteral("Доступен upgrade"), QStringLiteral("до 512Mb за 455$")}));

    // If this button were enabled, hovering would replace the lines with the offer of the Pentium
    // 133. The memory offer staying in place shows that a disabled button leaves the lines
    // untouched.
    shop.Button2->setEnabled(false);
    hover(shop.Button2);
    EXPECT_EQ(hintLines(shop), QStringList({QStringLiteral("Доступен upgrade"), QStringLiteral("до 512Mb за 455$")}));
}

// The first visit with 250$: three processors, the last of which sells out;
// "Вернуться" leaves, and the next visit finds the button still disabled.
TEST_F(Shop, FirstComputerThenBackAndAgain)
{
    t.enterName();
    // Taken before the purchases, to show later that the main window's points caption has not
    // moved although Bonus has.
    const QString points = t.form1.Lab_Bonus->Caption();
    // The script has to be registered before runModal below, which shows the form and does not
    // return until the shop has been left.
    t.expectModal(QStringLiteral("Form3"), [&](QDialog& d) {
        EXPECT_EQ(messageLines(shop),
                  QStringList({QStringLiteral("Вы хотите обновить"), QStringLiteral("Или купить новый"),
                               QStringLiteral("Нет проблем !")}));
        EXPECT_EQ(hintLines(shop), QStringList({QString(), QString()}));
        struct Step {
            const char* computer;
            Integer money, bonus;
            bool enabled;
        };
        // From 250$: less 132 is 118, less 22 is 96, less 27 is 69. The points go 4, 5, 6, and the
        // third purchase disables the button.
        for (const Step& step :
             {Step{"Pentium 100", 118, 4, true}, Step{"Pentium 133", 96, 5, true}, Step{"Pentium 166", 69, 6, false}}) {
            shop.Button2->click();
            EXPECT_EQ(s.Computer, q(step.computer));
            EXPECT_EQ(s.Money, step.money);
            EXPECT_EQ(s.Bonus, step.bonus);
            EXPECT_EQ(shop.Button2->isEnabled(), step.enabled);
            EXPECT_EQ(t.form1.Lab_Money->Caption(), QString::number(step.money) + QLatin1Char('$'));
        }
        EXPECT_EQ(shop.Button2->text(), QStringLiteral("Upgrade компьютера"));
        EXPECT_EQ(t.form1.Lab_Bonus->Caption(), points);  // the clock shows the points at its next tick

        d.close();  // the window system's close: the shop is left only through "Вернуться"
        EXPECT_TRUE(d.isVisible());
        shop.Button1->click();
    });
    t.platform.runModal(shop);
    EXPECT_FALSE(shop.isVisible());
    // Leaving replaces the last purchase message with the greeting for later visits, whose second
    // line differs from that of the first visit, and empties the offer.
    EXPECT_EQ(messageLines(shop), QStringList({QStringLiteral("Вы хотите обновить"), QStringLiteral("ваш компьютер ?"),
                                               QStringLiteral("Нет проблем !")}));
    EXPECT_EQ(hintLines(shop), QStringList({QString(), QString()}));

    // More than enough for the next processor at 264$, so on this visit the disabled button alone
    // prevents the sale.
    s.Money = 5000;
    t.expectModal(QStringLiteral("Form3"), [&](QDialog&) {
        EXPECT_FALSE(shop.Button2->isEnabled());
        shop.Button2->click();
        EXPECT_EQ(s.Computer, cpu::Pentium166);
        shop.Button1->click();
    });
    t.platform.runModal(shop);
    EXPECT_EQ(s.Money, 5000);
}

// "Компьютерные дела" on the main window: the search finds the shop, a
// computer is bought, "Вернуться", and the search closes behind the shop.
TEST_F(Shop, ReachedThroughTheOfferSearch)
{
    t.advance(6000);         // the unseen search of start-up is over
    // Queued after the start-up search has finished, since that search makes a draw of its own and
    // would otherwise take the first of these values.
    t.random.queue({0, 0});  // the shortest search, and it finds something
    // The search runs on the test's clock, so its script has to move time forward before the
    // search can end and the shop can open.
    t.expectModal(QStringLiteral("Form15"), [&](QDialog&) { t.advance(3000); });
    t.expectModal(QStringLiteral("Form3"), [&](QDialog&) {
        // The target is set while the shop is open and must be back at 0 once the whole chain has
        // closed, as checked below.
        EXPECT_EQ(s.SearchTarget, 1);
        shop.Button2->click();
        shop.Button1->click();
    });
    // Runs the whole chain before returning, which is why both scripts are registered above it.
    // The search form comes first and the shop second.
    t.form1.Panel9Click();
    EXPECT_EQ(t.platform.modalsShown, QStringList({QStringLiteral("Form15"), QStringLiteral("Form3")}));
    EXPECT_EQ(s.Computer, cpu::Pentium100);
    EXPECT_EQ(s.Money, 118);
    EXPECT_EQ(t.form1.Lab_Computer->Caption(), cpu::Pentium100);
    EXPECT_EQ(s.SearchTarget, 0);
    EXPECT_FALSE(t.game.screen(15)->isVisible());
}

TEST_F(Shop, CaptionsFollowThePartsOnEveryActivation)
{
    // Reads the buttons anew at each call, so the same lambda serves before the visit, during it
    // and after the dialog on top has closed.
    const auto captions = [&] {
        return QStringList{shop.Button2->text(), shop.Button3->text(), shop.Button4->text(),
                           shop.Button5->text(), shop.Button6->text(), shop.Button7->text()};
    };
    EXPECT_EQ(shop.BorderIcons(), int(biMinimize));
    EXPECT_EQ(captions(), QStringList({QStringLiteral("Купить компьютер"), QStringLiteral("Покупка памяти"),
                                       QStringLiteral("Покупка винта"), QStringLiteral("Покупка модема"),
                                       QStringLiteral("Покупка CD-ROM"), QStringLiteral("Sound Blaster")}));
    EXPECT_EQ(shop.ShopSpare, 0);

    // The fields are set directly, with no purchase, so the upgrade captions seen in the script
    // can come only from the shop reading the state as it is activated.
    s.Computer = cpu::Pentium166;
    s.Memory = ram::Mb16;
    s.HDD = hdd::Gb2_1;
    s.Modem = modem::Bps19200;
    s.CD_ROM = cdrom::Speed8x;
    s.SB = sb::Sb16;
    t.expectModal(QStringLiteral("Form3"), [&](QDialog&) {
        EXPECT_EQ(captions(), QStringList({QStringLiteral("Upgrade компьютера"), QStringLiteral("Upgrade памяти"),
                                           QStringLiteral("Upgrade винта"), QStringLiteral("Upgrade модема"),
                                           QStringLiteral("Upgrade CD-ROM"), QStringLiteral("Sound Blaster")}));
        // A dialog over the shop closes (a virus took parts meanwhile): the
        // captions follow, the buttons' states and the lines stay.
        s.Computer = kNone;
        s.CD_ROM = kNone;
        // Disabled by hand, with memory still owned, to show that an activation does not set the
        // button's state again.
        shop.Button3->setEnabled(false);
        shop.Label1->setCaption(QStringLiteral("строка"));
        shop.Label5->setCaption(QStringLiteral("подсказка"));
        // The second form opens over the shop from inside the shop's own script. When it closes,
        // the shop becomes active again without being opened anew.
        t.expectModalClosed(QStringLiteral("Form2"));
        t.platform.runModal(*t.game.form2);
        // The two emptied slots return to their buying captions, while the three parts still owned
        // keep the upgrade ones. The sound card's caption is the same either way.
        EXPECT_EQ(captions(), QStringList({QStringLiteral("Купить компьютер"), QStringLiteral("Upgrade памяти"),
                                           QStringLiteral("Upgrade винта"), QStringLiteral("Upgrade модема"),
                                           QStringLiteral("Покупка CD-ROM"), QStringLiteral("Sound Blaster")}));
        EXPECT_FALSE(shop.Button3->isEnabled());
        EXPECT_EQ(shop.Label1->Caption(), QStringLiteral("строка"));
        EXPECT_EQ(shop.Label5->Caption(), QStringLiteral("подсказка"));
        // Leaves the shop by calling the handler directly, so that the outer runModal can return.
        shop.Button1Click();
    });
    t.platform.runModal(shop);
}

}  // namespace
}  // namespace bp
