/*
 * Builds the whole program on a virtual platform with recording media and acts on it as a player
 * would. The public constructor creates both and hands them to the private one, which keeps
 * references and passes ownership to the Game. Complaints from the platform and from the scripted
 * random generator become test failures. Typed keys go to the focused widget, and a modal dialog
 * is answered by a script queued before it opens.
 */
#include "testkit/test_game.h"

#include "screens/main_window.h"
#include "widgets/dialog_base.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace bp {

namespace {
std::unique_ptr<VirtualPlatform> reportingFailures(std::unique_ptr<VirtualPlatform> platform)
{
    platform->onFailure = [](const QString& message) { ADD_FAILURE() << message.toStdString(); };
    return platform;
}
}  // namespace

RandomInstaller::RandomInstaller(ScriptedRandom& random)
{
    random.onMisfit = [](const std::string& message) { ADD_FAILURE() << message; };
    setRandomSource(&random);
}

RandomInstaller::~RandomInstaller()
{
    // Member order in TestGame runs this after the Game is destroyed and before `random` is, so no
    // pointer to a dead generator stays installed.
    setRandomSource(nullptr);
}

TestGame::TestGame()
    : TestGame(reportingFailures(std::make_unique<VirtualPlatform>()), std::make_unique<RecordingMedia>())
{
}

// The references must be bound before the moves into the Game empty both pointers; the order of
// the members in the class sees to that.
TestGame::TestGame(std::unique_ptr<VirtualPlatform> platformOwner, std::unique_ptr<RecordingMedia> mediaOwner)
    : random(), installer_(random), platform(*platformOwner), media(*mediaOwner),
      game(std::move(platformOwner), std::move(mediaOwner)), state(game.state), form1(*game.form1)
{
    // Shown and active, so that typed keys reach the focused control as a player's do.
    form1.show();
    form1.activateWindow();
    QApplication::processEvents();
    form1.Edit1->setFocus();
}

TestGame::~TestGame() = default;

QStringList shippedMediaFiles()
{
    return QString::fromLatin1(BITOPLAV_SHIPPED_MEDIA).split(QLatin1Char(','));
}

void closeDialog(QDialog& dialog)
{
    if (auto* d = qobject_cast<DialogBase*>(&dialog))
        d->Close();
    else
        dialog.hide();
}

void TestGame::expectModal(const QString& objectName, std::function<void(QDialog&)> script)
{
    platform.expectModal(objectName, std::move(script));
}

void TestGame::expectModalClosed(const QString& objectName)
{
    platform.expectModal(objectName, [](QDialog& d) { closeDialog(d); });
}

void TestGame::enterName(const QString& name)
{
    form1.Edit1->setText(name);
    // The dialog is modal and opens inside the click below, so its script has to be queued first.
    if (game.screen(18)) expectModalClosed(QStringLiteral("Form18"));
    form1.Button1->click();
}

QWidget* TestGame::keyTarget() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus : &form1;
}

void TestGame::typeText(const QString& text)
{
    // The target is looked up again for each event, because a key press may move the focus.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(keyTarget(), &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(keyTarget(), &release);
    }
}

void TestGame::pressKey(int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(keyTarget(), &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(keyTarget(), &release);
}

}  // namespace bp
