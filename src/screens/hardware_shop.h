#pragma once
// The hardware shop: buying a computer and then upgrading it part by part,
// one purchase button per part. The offer search opens it; it is left
// through "Вернуться".

#include "core/game_state.h"
#include "core/hardware_ladders.h"
#include "widgets/dialog_base.h"

#include <array>

namespace bp {

class Game;
class Image;
class Label;
class Panel;

class TForm3 final : public DialogBase {
    Q_OBJECT
public:
    TForm3(Game& game, QWidget* parent);

    QPushButton* Button2 = nullptr;  // "Купить компьютер" / "Upgrade компьютера"
    QPushButton* Button3 = nullptr;  // "Покупка памяти" / "Upgrade памяти"
    QPushButton* Button4 = nullptr;  // "Покупка винта" / "Upgrade винта"
    QPushButton* Button5 = nullptr;  // "Покупка модема" / "Upgrade модема"
    QPushButton* Button6 = nullptr;  // "Покупка CD-ROM" / "Upgrade CD-ROM"
    QPushButton* Button7 = nullptr;  // "Sound Blaster"
    Panel* Panel1 = nullptr;         // frame of the shop's picture
    Image* Image1 = nullptr;         // the shop
    Image* Image2 = nullptr;         // tall picture at the right edge
    Label* Label1 = nullptr;         // message lines: what was bought
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    QPushButton* Button1 = nullptr;  // "Вернуться"
    Label* Label5 = nullptr;         // hint lines: the offer under the mouse
    Label* Label6 = nullptr;
    Label* Label4 = nullptr;  // empty, unused

    // Kept only for the save file's layout; no rule reads it.
    Integer ShopSpare = 0;

    // Runs at creation and on every activation.
    void FormCreate();
    void Button1Click();
    void Button2Click() { buy(HardwarePart::Computer); }
    void Button3Click() { buy(HardwarePart::Memory); }
    void Button4Click() { buy(HardwarePart::HDD); }
    void Button5Click() { buy(HardwarePart::Modem); }
    void Button6Click() { buy(HardwarePart::CD_ROM); }
    void Button7Click() { buy(HardwarePart::SB); }
    void Button2MouseMove() { showOffer(HardwarePart::Computer); }
    void Button3MouseMove() { showOffer(HardwarePart::Memory); }
    void Button4MouseMove() { showOffer(HardwarePart::HDD); }
    void Button5MouseMove() { showOffer(HardwarePart::Modem); }
    void Button6MouseMove() { showOffer(HardwarePart::CD_ROM); }
    void Button7MouseMove() { showOffer(HardwarePart::SB); }

    // The purchase button of a part.
    QPushButton* purchaseButton(HardwarePart part) const;
    // After a load: every part can be bought again but the ones at the top of their ladders.
    void reopenPurchases();

    void modalShown() override { FormCreate(); }
    void modalReactivated() override { FormCreate(); }

protected:
    // Mouse moves over an enabled purchase button, or the keyboard's focus on one, show its offer.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buy(HardwarePart part);
    void showOffer(HardwarePart part);

    Game& game;
    std::array<QPushButton*, 6> purchaseButtons_{};
};

}  // namespace bp
