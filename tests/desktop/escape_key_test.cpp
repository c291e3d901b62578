// Escape on the information dialogs, pressed on a real keyboard: the key goes
// through the X server and the window manager (openbox on Xvfb, started by
// run_under_openbox.sh) to the dialog that has the focus. It reads X11's
// activation, so it runs under openbox only.
#include "desktop/desktop.h"
#include "media/media.h"
#include "platform/qt_platform.h"
#include "screens/about.h"
#include "screens/description.h"
#include "screens/game.h"
#include "screens/game_info.h"
#include "screens/main_window.h"
#include "screens/short_note.h"
#include "screens/welcome.h"

#include <QApplication>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace bp {
namespace {

using desktop::pump;
using desktop::waitFor;

void xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(p.waitForFinished(10'000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST(EscapeKey, ClosesTheDialogsThatOnlyInformButNotTheCard)
{
    Game game{std::make_unique<QtPlatform>(), std::make_unique<SilentMedia>()};
    game.form1->show();
    ASSERT_TRUE(waitFor([&] { return game.form1->windowHandle() && game.form1->windowHandle()->isExposed(); }, 5000));
    struct Case {
        QDialog* dialog;
        bool closes;
    };
    for (const Case& c : {Case{game.form2, true}, Case{game.form12, true}, Case{game.form13, true},
                          Case{game.form18, true}, Case{game.form14, false}}) {
        QDialog& d = *c.dialog;
        SCOPED_TRACE(d.objectName().toStdString());
        bool closedByEscape = false;
        QTimer::singleShot(0, &d, [&] {
            // Mapped by the window manager and holding the keyboard, as after a player's click on it.
            EXPECT_TRUE(waitFor([&] { return d.windowHandle() && d.windowHandle()->isExposed(); }, 5000));
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(d.winId())});
            EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &d; }, 5000));
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            closedByEscape = waitFor([&] { return !d.isVisible(); }, c.closes ? 5000 : 800);
            d.hide();
        });
        game.platform.runModal(d);
        EXPECT_EQ(closedByEscape, c.closes);
    }
    game.form1->hide();
}

}  // namespace
}  // namespace bp
