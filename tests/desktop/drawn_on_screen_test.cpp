// What the X server shows inside a dialog under a real window manager
// (openbox on Xvfb): the screen's own pixels over the dialog, read back from
// the root window, are the dialog as the widget draws itself, on its first
// showing and on the next one. A dialog the window manager has framed but
// whose content never reached the screen reads back blank here.
#include "desktop/desktop.h"
#include "media/media.h"
#include "platform/qt_platform.h"
#include "screens/game.h"
#include "screens/hardware_shop.h"
#include "screens/main_window.h"
#include "screens/short_note.h"
#include "screens/welcome.h"

#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace bp {
namespace {

using desktop::pump;
using desktop::waitFor;

QImage rgb(const QPixmap& p)
{
    return p.toImage().convertToFormat(QImage::Format_RGB32);
}

// The dialog's client area as the screen holds it now (the root window's
// pixels: frame, pointer and all other windows as the player sees them).
QImage onScreen(QDialog& d)
{
    const QPoint origin = d.mapToGlobal(QPoint(0, 0));
    return rgb(d.screen()->grabWindow(0, origin.x(), origin.y(), d.width(), d.height()));
}

// The share of pixels two images of one size have alike.
double alike(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) return 0;
    qint64 same = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) same += pa[x] == pb[x];
    }
    return double(same) / (qint64(a.width()) * a.height());
}

int colours(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) seen.insert(image.pixel(x, y));
    return int(seen.size());
}

TEST(DrawnOnScreen, EveryShowingOfADialogReachesTheScreen)
{
    Game game{std::make_unique<QtPlatform>(), std::make_unique<SilentMedia>()};
    game.form1->show();
    ASSERT_TRUE(waitFor([&] { return game.form1->windowHandle() && game.form1->windowHandle()->isExposed(); }));
    // The pointer in a corner: a hover would change a button between the two readings.
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});

    // The welcome right after the name entry, the short note from the menu,
    // and the shop, which sets its title bar on the window it has just mapped.
    for (QDialog* dialog :
         {static_cast<QDialog*>(game.form18), static_cast<QDialog*>(game.form12), static_cast<QDialog*>(game.form3)}) {
        QDialog& d = *dialog;
        for (int showing = 1; showing <= 2; ++showing) {
            SCOPED_TRACE(d.objectName().toStdString() + ", showing " + std::to_string(showing));
            QImage drawn, shown;
            QTimer::singleShot(0, &d, [&] {
                EXPECT_TRUE(waitFor([&] { return d.windowHandle() && d.windowHandle()->isExposed(); }));
                // The window manager frames and places the dialog in its own
                // time; what it finally shows must be the dialog's content.
                waitFor([&] {
                    drawn = rgb(d.grab());
                    shown = onScreen(d);
                    return alike(drawn, shown) > 0.99;
                });
                d.hide();
            });
            game.platform.runModal(d);
            // Text and pictures: a blank dialog would match a blank screen.
            EXPECT_GT(colours(drawn), 8) << "the dialog draws nothing";
            EXPECT_GT(alike(drawn, shown), 0.99)
                << "the screen shows " << colours(shown) << " colours where the dialog draws " << colours(drawn);
        }
    }
    game.form1->hide();
}

}  // namespace
}  // namespace bp
