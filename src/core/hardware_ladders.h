#pragma once
// The six hardware ladders of the shop, as data: every model text a part can
// hold, what each step up costs and earns, what the shop says about it and
// what it does to its button; and the one purchase rule that climbs them.
// Other rules compare the fields against these texts, so the model texts are
// named here (the antivirus scan's disk speeds, the board's modem speeds, the
// software's processor and memory limits, the top models a load re-enables by).

#include "core/game_state.h"

#include <QString>
#include <array>
#include <vector>

namespace bp {

namespace cpu {
inline const QString Pentium100 = QStringLiteral("Pentium 100");
inline const QString Pentium133 = QStringLiteral("Pentium 133");
inline const QString Pentium166 = QStringLiteral("Pentium 166");
inline const QString Pentium200MMX = QStringLiteral("Pentium 200MMX");
inline const QString Pentium233MMX = QStringLiteral("Pentium 233MMX");
inline const QString Celeron300 = QStringLiteral("PentiumII 300 Celeron");
inline const QString Celeron333 = QStringLiteral("PentiumII 333 Celeron");
inline const QString Celeron366 = QStringLiteral("PentiumII 366 Celeron");
inline const QString Celeron400 = QStringLiteral("PentiumII 400 Celeron");
inline const QString PentiumII333 = QStringLiteral("PentiumII 333");
inline const QString PentiumII350 = QStringLiteral("PentiumII 350");
inline const QString PentiumII400 = QStringLiteral("PentiumII 400");
inline const QString PentiumIII450 = QStringLiteral("PentiumIII 450");
inline const QString PentiumIII500 = QStringLiteral("PentiumIII 500");
inline const QString Xeon450 = QStringLiteral("PentiumII 450 XEON");  // after PentiumIII 500 on the ladder
}  // namespace cpu

namespace ram {
inline const QString Mb8 = QStringLiteral("8Mb");
inline const QString Mb16 = QStringLiteral("16Mb");
inline const QString Mb32 = QStringLiteral("32Mb");
inline const QString Mb64 = QStringLiteral("64Mb");
inline const QString Mb128 = QStringLiteral("128Mb");
inline const QString Mb256 = QStringLiteral("256Mb");
inline const QString Mb512 = QStringLiteral("512Mb");
inline const QString Mb1024 = QStringLiteral("1024Mb");
}  // namespace ram

namespace hdd {
inline const QString Gb2_1 = QStringLiteral("2.1Gb");
inline const QString Gb4_3 = QStringLiteral("4.3Gb");
inline const QString Scsi9_1 = QStringLiteral("SCSI 9.1Gb");
inline const QString Scsi2x9_1 = QStringLiteral("SCSI 2x9.1Gb");
}  // namespace hdd

namespace modem {
inline const QString Bps19200 = QStringLiteral("19200bps");
inline const QString Bps36600 = QStringLiteral("36600bps");
inline const QString Bps115200 = QStringLiteral("115200bps");
inline const QString Mbps2_048 = QStringLiteral("2.048Mbps");
}  // namespace modem

namespace cdrom {
inline const QString Speed8x = QStringLiteral("8xSpeed");
inline const QString Speed16x = QStringLiteral("16xSpeed");
inline const QString Speed32x = QStringLiteral("32xSpeed");
inline const QString Scsi40x = QStringLiteral("SCSI 40xSpeed");
// Spelt "SCIS" as the game has always stored it; saves recognise the top by it.
inline const QString Scsi40xCdRw = QStringLiteral("SCIS 40xSpeed + CD-RW");
}  // namespace cdrom

namespace sb {
inline const QString Sb16 = QStringLiteral("SB 16");
inline const QString Sb32 = QStringLiteral("SB 32");
inline const QString Awe64Gold = QStringLiteral("SB AWE64 Gold");
inline const QString Pci128 = QStringLiteral("SB PCI128");
inline const QString Live = QStringLiteral("SB Live!");
}  // namespace sb

// The parts in the order of the shop's purchase buttons (Button2 .. Button7).
enum class HardwarePart { Computer, Memory, HDD, Modem, CD_ROM, SB };
inline constexpr std::array<HardwarePart, 6> kHardwareParts = {HardwarePart::Computer, HardwarePart::Memory,
                                                               HardwarePart::HDD,      HardwarePart::Modem,
                                                               HardwarePart::CD_ROM,   HardwarePart::SB};

// What a purchase does to the button it was bought with.
enum class ButtonEffect { StaysEnabled, NewCaption, Disables };

// The processor a memory rung asks for.
enum class ProcessorCondition {
    None,
    NotFirstPentium,  // none of the Pentium 100 .. Pentium 233MMX
    // Whatever processor tops the ladder, the best the shop sells: a rung
    // added above it moves the requirement with it.
    TopProcessor,
};

struct HardwareRung {
    QString from;  // the field's text the rung applies to
    QString to;    // the text it stores
    Integer price = 0;
    Integer points = 0;
    std::array<QString, 3> message;  // the shop's Label1 .. Label3 after buying
    ButtonEffect button = ButtonEffect::StaysEnabled;
    QString caption;              // the button's new caption (NewCaption)
    std::array<QString, 2> hint;  // Label5, Label6 while the field holds `from`
    ProcessorCondition condition = ProcessorCondition::None;
};

struct HardwareLadder {
    QString GameState::*field;
    bool needsComputer;  // refused while Computer is "Пока нет"
    // The rungs are climbed one after another within one click (the sound
    // card), each against the text the one before stored; elsewhere one click
    // buys at most one rung.
    bool chained;
    std::vector<HardwareRung> rungs;

    // The rung that applies to `model`; null at the top or for a text not on the ladder.
    const HardwareRung* rungFrom(const QString& model) const;
    const QString& top() const { return rungs.back().to; }
};

const HardwareLadder& hardwareLadder(HardwarePart part);

// The top model has no rung of its own: a load keeps its button disabled.
bool isTopModel(HardwarePart part, const QString& model);

// A click on the part's purchase button: pays for and stores the rungs it
// buys, adds their points, and returns them in the order bought (empty: the
// click changed nothing). Money is tested before every charge, so a purchase
// never takes it below zero.
std::vector<const HardwareRung*> buyHardware(GameState& s, HardwarePart part);

}  // namespace bp
