// Where the dialogs appear and what their title bars read under a real window
// manager (openbox on Xvfb, started by run_under_openbox.sh), measured with the
// desktop's own tools (xwininfo, xprop) the way a player sees them: the window
// manager's frame included, the title it was given.
#include "desktop/desktop.h"
#include "media/media.h"
#include "platform/qt_platform.h"
#include "screens/game.h"
#include "screens/main_window.h"
#include "screens/offer_search.h"
#include "screens/virus.h"
#include "testkit/qstring_printer.h"

#include <QApplication>
#include <QDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>

namespace bp {
namespace {

using desktop::pump;
using desktop::waitFor;

// What a desktop tool prints; empty when it fails.
QString toolOutput(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(10'000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The numbers after "NAME(TYPE) = " in xprop's answer for one property.
QList<int> cardinals(const QStringList& window, const QString& property)
{
    const QString text = toolOutput(QStringLiteral("xprop"), window + QStringList{property});
    QList<int> values;
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0) return values;  // "not found"
    for (const QString& field : text.mid(equals + 1).split(QLatin1Char(','))) values.append(field.trimmed().toInt());
    return values;
}

QStringList idOf(QWidget& w)
{
    return {QStringLiteral("-id"), QString::number(w.winId())};
}

// The window on the screen with the window manager's frame around it: where
// xwininfo finds the client, grown by the frame's _NET_FRAME_EXTENTS. None
// while the window manager has not framed it yet.
std::optional<QRect> frameOnScreen(QWidget& w)
{
    const QList<int> extents = cardinals(idOf(w), QStringLiteral("_NET_FRAME_EXTENTS"));  // left, right, top, bottom
    if (extents.size() != 4) return std::nullopt;
    const QString info = toolOutput(QStringLiteral("xwininfo"), idOf(w));
    const auto field = [&info](const char* name) {
        const QRegularExpression re(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        return re.match(info).captured(1).toInt();
    };
    const QRect client(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"), field("Height"));
    return client.adjusted(-extents[0], -extents[2], extents[1], extents[3]);
}

// The screen a dialog is centred on: the work area the window manager publishes.
QRect workArea()
{
    const QList<int> area = cardinals({QStringLiteral("-root")}, QStringLiteral("_NET_WORKAREA"));
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// Centred to the pixel: an odd leftover puts the extra pixel on either side.
bool centredIn(const QRect& r, const QRect& area)
{
    return std::abs(2 * (r.x() - area.x()) + r.width() - area.width()) <= 1 &&
           std::abs(2 * (r.y() - area.y()) + r.height() - area.height()) <= 1;
}

// The title the window manager was given (_NET_WM_NAME, UTF-8), as xprop reads it.
QString wmName(QWidget& w)
{
    const QString text = toolOutput(QStringLiteral("xprop"), idOf(w) + QStringList{QStringLiteral("_NET_WM_NAME")});
    const qsizetype open = text.indexOf(QLatin1Char('"'));
    const qsizetype close = text.lastIndexOf(QLatin1Char('"'));
    return open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : QStringLiteral("<none>");
}

// Shows nothing a player could read: only blanks and zero-width characters.
bool looksBlank(const QString& title)
{
    for (const QChar c : title)
        if (!c.isSpace() && c.category() != QChar::Other_Format) return false;
    return true;
}

class WindowManager : public ::testing::Test {
protected:
    Game game{std::make_unique<QtPlatform>(), std::make_unique<SilentMedia>()};

    WindowManager()
    {
        game.form1->show();
        // Framed, as a player sees it before opening anything.
        waitFor([this] { return game.form1->frameGeometry() != game.form1->geometry(); }, 5000);
    }
    ~WindowManager() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }

    // Shows `dialog` as the game does and runs `inside` once the window
    // manager has mapped it; hides it afterwards.
    void showing(QDialog& dialog, const std::function<void()>& inside)
    {
        QTimer::singleShot(0, &dialog, [&dialog, inside] {
            EXPECT_TRUE(
                waitFor([&dialog] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }, 5000));
            inside();
            dialog.hide();
        });
        game.platform.runModal(dialog);
    }
};

TEST_F(WindowManager, EveryDialogIsCentredFrameIncludedAtEveryShowing)
{
    const QRect area = workArea();
    ASSERT_FALSE(area.isEmpty());
    // Every dialog screen the game shows (16 only holds the save and load).
    for (int form : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18}) {
        QDialog& dialog = *game.screen(form);
        for (int shown = 1; shown <= 2; ++shown) {
            SCOPED_TRACE(dialog.objectName().toStdString() + ", showing " + std::to_string(shown));
            showing(dialog, [&] {
                // The search would move on to the shop by itself.
                if (&dialog == game.form15) game.form15->Timer1->setEnabled(false);
                // Where it comes to rest once framed: two readings alike.
                std::optional<QRect> frame, before;
                waitFor(
                    [&] {
                        before = frame;
                        frame = frameOnScreen(dialog);
                        return frame && frame == before;
                    },
                    3000);
                ASSERT_TRUE(frame) << "never framed";
                EXPECT_TRUE(centredIn(*frame, area))
                    << "frame at " << frame->x() << "," << frame->y() << " " << frame->width() << "x" << frame->height()
                    << "; centred it would start at " << area.x() + (area.width() - frame->width()) / 2 << ","
                    << area.y() + (area.height() - frame->height()) / 2;
            });
        }
    }
}

// The virus dialog's caption blinks between "Внимание !" and nothing: the
// blank half must be blank in the title bar too, not a name the toolkit
// puts in for an empty title.
TEST_F(WindowManager, TheVirusCaptionBlinksBetweenItsWarningAndABlankTitleBar)
{
    TForm9& virus = *game.form9;
    showing(virus, [&] {
        std::set<QString> seen;
        // Two blinks at the timer's 700 ms, once the design caption has gone.
        waitFor([&] { return virus.Caption() == QStringLiteral("Внимание !"); }, 3000);
        for (int ms = 0; ms < 2000; ms += 100) {
            seen.insert(wmName(virus));
            pump(100);
        }
        ASSERT_EQ(seen.size(), 2u) << "the title bar does not blink";
        EXPECT_TRUE(seen.count(QStringLiteral("Внимание !")));
        const QString other = *seen.begin() == QStringLiteral("Внимание !") ? *seen.rbegin() : *seen.begin();
        EXPECT_TRUE(looksBlank(other)) << "the blank half reads \"" << other.toStdString() << "\"";
    });
}

}  // namespace
}  // namespace bp
