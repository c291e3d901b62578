/*
 * Builds the six upgrade ladders as tables and climbs them with a single purchase rule. The
 * builder functions turn prices, texts and button effects into rungs, and hardwareLadder builds
 * them once and hands them out by part. buyHardware finds the rung whose `from` text equals the
 * text in the GameState field, tests the conditions, then charges and stores `to`. That stored
 * text is the only record of progress, so the `to` of one rung must match the `from` of the next
 * exactly, or the climb stops there.
 */
#include "core/hardware_ladders.h"

#include "core/arith.h"

namespace bp {

namespace {

using enum ButtonEffect;

// What a rung does to its button (the first purchase of a part renames it "Upgrade ...").
struct Effect {
    // The caption has meaning only together with NewCaption; kStays and kDisables leave it empty.
    ButtonEffect button;
    QString caption = {};
};
const Effect kStays{StaysEnabled};
const Effect kDisables{Disables};
Effect newCaption(const QString& caption)
{
    return {NewCaption, caption};
}

// Splits the effect into the rung's button and caption, so a table row passes them as one
// argument. Both models are plain QStrings and both numbers plain Integers, so swapping `from`
// with `to`, or price with points, still compiles.
HardwareRung rung(const QString& from, const QString& to, Integer price, Integer points, std::array<QString, 3> message,
                  const Effect& effect, std::array<QString, 2> hint,
                  ProcessorCondition condition = ProcessorCondition::None)
{
    // Filled by position: the order here has to follow the member order of HardwareRung.
    return {from, to, price, points, std::move(message), effect.button, effect.caption, std::move(hint), condition};
}

// needsComputer is false because the first rung starts from kNone and supplies the computer the
// other ladders ask for. The price is written three times in a row, as the number charged and
// inside the message and the hint, so a price change has to touch all three.
HardwareLadder processorLadder()
{
    const QString offer = QStringLiteral("Сейчас можно купить");
    // Used where a rung starts a new processor family, such as Pentium 166 to Pentium 200MMX; a
    // step within a family uses `replaced`.
    const QString bought = QStringLiteral("Вы купили новый");
    const QString replaced = QStringLiteral("Вы заменили процессор");
    return {
        &GameState::Computer,
        false,
        false,
        {
            rung(kNone, cpu::Pentium100, 132, 4, {bought, "Pentium 100", "и заплатили 132$"},
                 newCaption(QStringLiteral("Upgrade компьютера")), {offer, "Pentium 100 за 132$"}),
            rung(cpu::Pentium100, cpu::Pentium133, 22, 1, {replaced, "на Pentium 133", "и заплатили 22$"}, kStays,
                 {offer, "Pentium 133 за 22$"}),
            rung(cpu::Pentium133, cpu::Pentium166, 27, 1, {replaced, "на Pentium 166", "и заплатили 27$"}, kDisables,
                 {offer, "Pentium 166 за 27$"}),
            rung(cpu::Pentium166, cpu::Pentium200MMX, 264, 1, {bought, "Pentium 200MMX", "и заплатили 264$"}, kDisables,
                 {offer, "Pentium 200MMX за 264$"}),
            rung(cpu::Pentium200MMX, cpu::Pentium233MMX, 42, 1, {replaced, "на Pentium 233MMX", "и заплатили 42$"},
                 kDisables, {offer, "Pentium 233MMX за 42$"}),
            rung(cpu::Pentium233MMX, cpu::Celeron300, 319, 1, {bought, "PentiumII 300 Celeron", "и заплатили 319$"},
                 kDisables, {offer, "PentiumII 300 Celeron за 319$"}),
            rung(cpu::Celeron300, cpu::Celeron333, 65, 1, {replaced, "на PentiumII 333 Celeron", "и заплатили 65$"},
                 kDisables, {offer, "PentiumII 333 Celeron за 65$"}),
            rung(cpu::Celeron333, cpu::Celeron366, 80, 1, {replaced, "на PentiumII 366 Celeron", "и заплатили 80$"},
                 kDisables, {offer, "PentiumII 366 Celeron за 80$"}),
            rung(cpu::Celeron366, cpu::Celeron400, 119, 1, {replaced, "на PentiumII 400 Celeron", "и заплатили 119$"},
                 kDisables, {offer, "PentiumII 400 Celeron за 119$"}),
            rung(cpu::Celeron400, cpu::PentiumII333, 559, 1, {bought, "PentiumII 333", "и заплатили 559$"}, kDisables,
                 {offer, "PentiumII 333 за 559$"}),
            rung(cpu::PentiumII333, cpu::PentiumII350, 129, 1, {replaced, "на PentiumII 350", "и заплатили 129$"},
                 kDisables, {offer, "PentiumII 350 за 129$"}),
            rung(cpu::PentiumII350, cpu::PentiumII400, 269, 1, {replaced, "на PentiumII 400", "и заплатили 269$"},
                 kDisables, {offer, "PentiumII 400 за 269$"}),
            rung(cpu::PentiumII400, cpu::PentiumIII450, 949, 1, {bought, "PentiumIII 450", "и заплатили 949$"},
                 kDisables, {offer, "PentiumIII 450 за 949$"}),
            rung(cpu::PentiumIII450, cpu::PentiumIII500, 550, 1, {replaced, "на PentiumIII 500", "и заплатили 550$"},
                 kDisables, {offer, "PentiumIII 500 за 550$"}),
            rung(cpu::PentiumIII500, cpu::Xeon450, 1769, 1, {bought, "PentiumII 450 XEON", "и заплатили 1769$"},
                 kDisables, {offer, "PentiumII 450 XEON за 1769$"}),
        }};
}

// Each rung doubles the memory, from 8Mb up to 1024Mb. The last two also depend on the processor,
// which buyHardware tests at the moment of purchase, so money alone does not get past 256Mb.
HardwareLadder memoryLadder()
{
    // The second line is the prefix followed by the new Memory text; the
    // first names the module added, not the new total.
    const auto memory = [](const QString& from, const QString& to, Integer price, Integer points, const QString& line1,
                           const QString& prefix, const Effect& effect, std::array<QString, 2> hint,
                           ProcessorCondition condition = ProcessorCondition::None) {
        // For the rung from 8Mb to 16Mb this gives "Вы купили 8Mb RAM", then "Теперь у Вас 16Mb".
        // The prefix must end in a space, since nothing is put between it and the size.
        return rung(from, to, price, points, {line1, prefix + to, QStringLiteral("оперативной памяти")}, effect,
                    std::move(hint), condition);
    };
    const QString upgrade = QStringLiteral("Доступен upgrade");
    const QString now = QStringLiteral("Теперь у вас ");
    return {
        &GameState::Memory,
        true,
        false,
        {
            memory(kNone, ram::Mb8, 29, 3, "Вы купили 8Mb RAM", "Теперь у Вас ",
                   newCaption(QStringLiteral("Upgrade памяти")), {"Сейчас можно купить", "8Mb памяти за 29$"}),
            memory(ram::Mb8, ram::Mb16, 29, 1, "Вы купили 8Mb RAM", "Теперь у Вас ", kStays,
                   {upgrade, "до 16Mb за 29$"}),
            memory(ram::Mb16, ram::Mb32, 39, 1, "Вы купили 16Mb RAM", now, kStays, {upgrade, "до 32Mb за 39$"}),
            memory(ram::Mb32, ram::Mb64, 90, 1, "Вы купили 32Mb RAM", now, kDisables, {upgrade, "до 64Mb за 90$"}),
            memory(ram::Mb64, ram::Mb128, 125, 1, "Вы купили 64Mb RAM", now, kDisables, {upgrade, "до 128Mb за 125$"}),
            memory(ram::Mb128, ram::Mb256, 225, 1, "Вы купили 128Mb RAM", now, kDisables,
                   {upgrade, "до 256Mb за 225$"}),
            memory(ram::Mb256, ram::Mb512, 455, 1, "Вы купили 256Mb RAM", now, kDisables, {upgrade, "до 512Mb за 455$"},
                   ProcessorCondition::NotFirstPentium),
            memory(ram::Mb512, ram::Mb1024, 910, 1, "Вы купили 2x256Mb RAM", now, kDisables,
                   {upgrade, "до 1024Mb за 910$"}, ProcessorCondition::TopProcessor),
        }};
}

// The button stays enabled until the top is reached, so with enough money the next click can take
// the next rung. Both SCSI rungs cost 430 and name a 9.1Gb disk in the message, because the
// message tells what was bought while `to` holds the resulting set.
HardwareLadder diskLadder()
{
    const QString upgrade = QStringLiteral("Доступен upgrade");
    const QString congratulations = QStringLiteral("Вас с покупкой !");
    return {
        &GameState::HDD,
        true,
        false,
        {
            rung(kNone, hdd::Gb2_1, 70, 2, {"Вы купили винт на", "2.1Gb, поздравляем", congratulations},
                 newCaption(QStringLiteral("Upgrade винта")), {"Сейчас можно купить", "винт на 2.1Gb за 70$"}),
            rung(hdd::Gb2_1, hdd::Gb4_3, 140, 1, {"Вы купили винт на", "4.3Gb, поздравляем", congratulations}, kStays,
                 {upgrade, "до 4.3Gb за 140$"}),
            rung(hdd::Gb4_3, hdd::Scsi9_1, 430, 1, {"Вы купили SCSI винт на", "9.1Gb, поздравляем", congratulations},
                 kStays, {upgrade, "до SCSI 9.1Gb за 430$"}),
            rung(hdd::Scsi9_1, hdd::Scsi2x9_1, 430, 1,
                 {"Вы купили SCIS винт на", "9.1Gb, поздравляем", "вас с покупкой !"}, kDisables,
                 {upgrade, "до SCSI 2x9.1Gb за 430$"}),
        }};
}

HardwareLadder modemLadder()
{
    // Only the middle message line differs between modems, so the outer two are fixed here. No
    // condition is passed on, which leaves these rungs at ProcessorCondition::None.
    const auto speed = [](const QString& from, const QString& to, Integer price, Integer points, const QString& line2,
                          const Effect& effect, std::array<QString, 2> hint) {
        return rung(from, to, price, points,
                    {QStringLiteral("Вы купили модем на"), line2, QStringLiteral("Вас с покупкой !")}, effect,
                    std::move(hint));
    };
    const QString upgrade = QStringLiteral("Доступен upgrade");
    return {&GameState::Modem,
            true,
            false,
            {
                speed(kNone, modem::Bps19200, 29, 2, "19200bps, поздравляем",
                      newCaption(QStringLiteral("Upgrade модема")), {"Можно купить модем", "на 19200bps за 29$"}),
                speed(modem::Bps19200, modem::Bps36600, 60, 1, "36600bps, поздравляем", kStays,
                      {upgrade, "до 36600bps за 60$"}),
                speed(modem::Bps36600, modem::Bps115200, 180, 1, "115200bps, поздравляем", kDisables,
                      {upgrade, "до 115200bps за 180$"}),
                speed(modem::Bps115200, modem::Mbps2_048, 1510, 1, "2.048Mbps, поздравляем", kDisables,
                      {upgrade, "до 2.048Mbps за 1510$"}),
            }};
}

// In the first four rungs one word is broken across two labels: the second line ends in
// "поздравля-" and the third begins with "ем". Changing one of these lines means changing the
// other. The CD-RW rung has complete lines of its own.
HardwareLadder cdRomLadder()
{
    const QString upgrade = QStringLiteral("Доступен upgrade");
    const QString congratulations = QStringLiteral("ем Вас с покупкой !");
    return {
        &GameState::CD_ROM,
        true,
        false,
        {
            rung(kNone, cdrom::Speed8x, 29, 1, {"Вы купили CD-ROM", "8xSpeed, поздравля-", congratulations},
                 newCaption(QStringLiteral("Upgrade CD-ROM")), {"Доступен CD-ROM", "8xSpeed за 29$"}),
            rung(cdrom::Speed8x, cdrom::Speed16x, 49, 1, {"Вы купили CD-ROM", "16xSpeed, поздравля-", congratulations},
                 kStays, {upgrade, "до 16xSpeed за 49$"}),
            rung(cdrom::Speed16x, cdrom::Speed32x, 62, 1, {"Вы купили CD-ROM", "32xSpeed, поздравля-", congratulations},
                 kDisables, {upgrade, "до 32xSpeed за 62$"}),
            rung(cdrom::Speed32x, cdrom::Scsi40x, 110, 1,
                 {"Вы купили SCSI CD-ROM", "40xSpeed, поздравля-", congratulations}, kDisables,
                 {upgrade, "до SCSI 40xSpeed за 110$"}),
            rung(cdrom::Scsi40x, cdrom::Scsi40xCdRw, 395, 1,
                 {"Вы купили SCSI CD-RW", ", поздравляем Вас", "с покупкой !"}, kDisables,
                 {"Доступен CD-RW", "SCSI за 395$"}),
        }};
}

// The one chained ladder, so a single click keeps buying while the money lasts. Starting from
// kNone with 100$, it buys the cards at 25, 30 and 40, leaving 5$, and stops before the one at 50;
// the three rungs earn 9 points.
HardwareLadder soundCardLadder()
{
    const auto card = [](const QString& from, const QString& to, Integer price, const QString& line2,
                         const QString& line3, const QString& hint) {
        // Every card earns 3 points and disables the button, so the effect is the same however far
        // the chain gets.
        return rung(from, to, price, 3, {QStringLiteral("Вы купили новый"), line2, line3}, kDisables,
                    {QStringLiteral("Вы можете купить"), hint});
    };
    return {&GameState::SB,
            true,
            true,
            {
                card(kNone, sb::Sb16, 25, "SoundBlaster 16", "за 25 $!", "SoundBlaster 16 за 25$"),
                card(sb::Sb16, sb::Sb32, 30, "SoundBlaster 32", "за 30 $!", "SoundBlaster 32 за 30$"),
                card(sb::Sb32, sb::Awe64Gold, 40, "SoundBlaster AWE64", "Gold за 40 $!", "SoundBlaster AWE64G за 40$"),
                card(sb::Awe64Gold, sb::Pci128, 50, "SoundBlaster", "PCI128 за 50 $!", "SoundBlaster PCI128 за 50$"),
                card(sb::Pci128, sb::Live, 180, "SoundBlaster", "Live! за 180 $!", "SoundBlaster Live! за 180$"),
            }};
}

// Judges the processor text alone. It runs at purchase time and not while the ladders are being
// built, because TopProcessor goes back through hardwareLadder, whose static array must be
// complete by then.
bool meetsProcessorCondition(ProcessorCondition condition, const QString& computer)
{
    switch (condition) {
    case ProcessorCondition::None: return true;
    // This is a list of exclusions, so a text that is not listed passes, kNone included. The
    // memory ladder is still closed without a computer, because buyHardware tests needsComputer
    // first. A new early processor has to be added to this list to be refused.
    case ProcessorCondition::NotFirstPentium:
        for (const QString& early :
             {cpu::Pentium100, cpu::Pentium133, cpu::Pentium166, cpu::Pentium200MMX, cpu::Pentium233MMX})
            if (computer == early) return false;
        return true;
    case ProcessorCondition::TopProcessor: return isTopModel(HardwarePart::Computer, computer);
    }
    // Reached only by a value outside the enumeration, which refuses the purchase.
    return false;
}

}  // namespace

// Compares exact texts and returns the first match, so two rungs with the same `from` would hide
// the later one. The pointer refers into `rungs` and lasts as long as that vector is left
// unchanged.
const HardwareRung* HardwareLadder::rungFrom(const QString& model) const
{
    for (const HardwareRung& r : rungs)
        if (r.from == model) return &r;
    return nullptr;
}

const HardwareLadder& hardwareLadder(HardwarePart part)
{
    // In HardwarePart order; built on first use, after the model texts they are made of.
    static const std::array<HardwareLadder, 6> ladders = {processorLadder(), memoryLadder(), diskLadder(),
                                                          modemLadder(),     cdRomLadder(),  soundCardLadder()};
    // The enumerator's value is used as the index without a range check. A new or moved part must
    // change the enum and the array above together, or a click would buy from another part's
    // ladder.
    return ladders[static_cast<std::size_t>(part)];
}

// Compares with the last rung's `to`, so appending a rung moves the top for every caller,
// including the 1024Mb memory condition.
bool isTopModel(HardwarePart part, const QString& model)
{
    return model == hardwareLadder(part).top();
}

// The returned pointers refer to the static ladders, so they stay valid after the call and need no
// freeing.
std::vector<const HardwareRung*> buyHardware(GameState& s, HardwarePart part)
{
    const HardwareLadder& ladder = hardwareLadder(part);
    std::vector<const HardwareRung*> bought;
    if (ladder.needsComputer && s.Computer == kNone) return bought;
    // A reference to the part's own text in GameState: writing to it below is what stores the
    // purchase, and the next pass of the loop reads the new text through it.
    QString& field = s.*ladder.field;
    do {
        const HardwareRung* r = ladder.rungFrom(field);
        // Tested before anything changes, so a refused rung leaves the state as it was. Money
        // equal to the price is enough: with 455$, 256Mb becomes 512Mb and 0$ remains, given a
        // processor past the early Pentiums. In a chain, a failure here ends the climb but keeps
        // the rungs already bought.
        if (!r || s.Money < r->price || !meetsProcessorCondition(r->condition, s.Computer)) break;
        s.Bonus = add32(s.Bonus, r->points);
        field = r->to;
        s.Money = sub32(s.Money, r->price);
        // `r` still points at the rung just paid for, although `field` has already moved on to its
        // `to` text.
        bought.push_back(r);
    } while (ladder.chained);
    return bought;
}

}  // namespace bp
