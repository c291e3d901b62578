// The shop's hint lines under a real window manager (openbox on Xvfb): the
// focus a purchase button gets when the window manager activates the shop,
// on its first showing and again after a clock dialog over it has closed,
// writes nothing; the keyboard's Tab onto a button shows its offer.
#include "media/media.h"
#include "platform/qt_platform.h"
#include "screens/game.h"
#include "screens/hardware_shop.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "testkit/qstring_printer.h"
#include "widgets/label.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace bp {
namespace {

void pump(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool waitFor(const std::function<bool()>& done, int ms = 5000)
{
    for (int waited = 0; !done() && waited < ms; waited += 20) pump(20);
    return done();
}

void xdotool(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(p.waitForFinished(10'000));
    ASSERT_EQ(p.exitCode(), 0) << args.join(QLatin1Char(' ')).toStdString() << ": "
                               << p.readAllStandardError().toStdString();
}

class ShopDesktop : public ::testing::Test {
protected:
    Game game{std::make_unique<QtPlatform>(), std::make_unique<SilentMedia>()};
    TForm3& shop = *game.form3;

    ShopDesktop()
    {
        game.form1->show();
        waitFor([this] { return game.form1->windowHandle() && game.form1->windowHandle()->isExposed(); });
        // The pointer away in a corner: a mouse over a button writes its offer, rightly.
        xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    }
    ~ShopDesktop() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    }

    // Shows `dialog` modally and runs `inside` once the window manager has
    // mapped it and made it the active window.
    void runModal(QDialog& dialog, const std::function<void()>& inside)
    {
        QTimer::singleShot(0, &dialog, [&dialog, inside] {
            EXPECT_TRUE(waitFor([&dialog] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); }));
            EXPECT_TRUE(waitFor([&dialog] { return QApplication::activeWindow() == &dialog; }))
                << dialog.objectName().toStdString() << " not active";
            pump(100);
            inside();
            if (dialog.isVisible()) ADD_FAILURE() << "the test left " << dialog.objectName().toStdString() << " open";
            dialog.hide();
        });
        game.platform.runModal(dialog);
    }

    QStringList hints() const { return {shop.Label5->Caption(), shop.Label6->Caption()}; }
};

TEST_F(ShopDesktop, HintLinesStayEmptyUntilTheKeyboardOrTheMouseAsks)
{
    const QStringList empty{QString(), QString()};
    runModal(shop, [&] {
        // Activated by the window manager: a purchase button has the focus, and no offer shows.
        ASSERT_TRUE(qobject_cast<QPushButton*>(QApplication::focusWidget()));
        EXPECT_EQ(hints(), empty) << "on the first showing";

        // Whatever the first showing did, the next claim stands on its own.
        shop.Label5->setCaption(QString());
        shop.Label6->setCaption(QString());
        runModal(*game.form17, [&] { game.form17->Button1->click(); });  // a promotion over the shop
        game.form1->Timer1->setEnabled(false);  // "Продолжить" started the clock; this game has none
        EXPECT_TRUE(waitFor([&] { return QApplication::activeWindow() == &shop; })) << "the shop is not active again";
        pump(200);
        EXPECT_EQ(hints(), empty) << "after a clock dialog over the shop";

        // The keyboard's Tab onto the next purchase button shows its offer.
        QWidget* before = QApplication::focusWidget();
        xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
        EXPECT_TRUE(waitFor([&] { return QApplication::focusWidget() != before; })) << "Tab moved nothing";
        EXPECT_TRUE(waitFor([&] { return !shop.Label6->Caption().isEmpty(); })) << "no offer after Tab";
        shop.Button1->click();  // "Вернуться"
    });
}

}  // namespace
}  // namespace bp
