// The hardware shop: the first visit, a purchase's message lines, an offer hint.
#include "gallery/gallery.h"

#include "core/hardware_ladders.h"
#include "screens/hardware_shop.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace bp {
namespace {

// Sends the button a mouse move over its centre with no mouse button pressed, so the real pointer
// need not move. sendEvent delivers the event before it returns, so a picture saved right after
// already reflects the handling.
void hoverOver(QPushButton* button)
{
    const QPointF at = QRectF(button->rect()).center();
    QMouseEvent move(QEvent::MouseMove, at, button->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(button, &move);
}

void shopPages()
{
    TestGame t;
    t.enterName(QStringLiteral("Вася"));
    TForm3& shop = *t.game.form3;
    saveDialog(t, 3, QStringLiteral("30_shop_first_visit"));

    t.state.Money = 2000;
    // The script has to be registered before runModal opens the shop, because this function gets
    // no turn of its own until that call returns.
    t.expectModal(QStringLiteral("Form3"), [&](QDialog& d) {
        shop.Button2->click();
        shop.Button3->click();
        shop.Button7->click();  // every sound card in one go
        save(d, QStringLiteral("31_shop_after_purchases"));
        hoverOver(shop.Button2);
        save(d, QStringLiteral("32_shop_offer_hint"));
        shop.Button1Click();
    });
    t.platform.runModal(shop);

    // The longest texts the shop shows.
    t.state.Computer = cpu::Celeron300;
    // Writing parts straight into the state skips the purchase, so these slots do not depend on
    // what the first visit bought.
    t.state.Memory = ram::Mb512;
    t.state.HDD = hdd::Scsi9_1;
    t.expectModal(QStringLiteral("Form3"), [&](QDialog& d) {
        shop.Button2->click();
        hoverOver(shop.Button4);
        save(d, QStringLiteral("33_shop_longest_texts"));
        shop.Button1Click();
    });
    t.platform.runModal(shop);
}

}  // namespace

GALLERY_PAGE("30_shop", shopPages);

}  // namespace bp
