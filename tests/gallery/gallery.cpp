// Renders every screen of the game, in its main states, to PNG files, so that
// anyone can look at the screens without playing:
//   bitoplav_gallery [output folder]   (default: ./gallery)
// It drives the real screens on the virtual platform, as the tests do. Each
// screen's pages live in a file of their own beside this one (GALLERY_PAGE).
// Every page is checked as it is saved (layout_check.h), so the gallery is
// also the test that every screen, in each of these states, is laid out
// whole. QT_SCALE_FACTOR, or a screen of higher DPI
// (QT_QPA_PLATFORM=offscreen:configfile=...), renders it at a scale.
#include "gallery/gallery.h"

#include "gallery/layout_check.h"

#include "core/ladders.h"
#include "screens/budget.h"
#include "screens/main_window.h"
#include "screens/promotion.h"
#include "testkit/test_game.h"
#include "widgets/label.h"
#include "widgets/look.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QStyleFactory>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace bp {

namespace {
QDir out;
int written = 0;

std::vector<GalleryPage>& pages()
{
    static std::vector<GalleryPage> all;
    return all;
}
}  // namespace

GalleryPage::GalleryPage(const char* pageName, void (*renderPage)()) : name(pageName), render(renderPage)
{
    pages().push_back(*this);
}

void save(QWidget& widget, const QString& name)
{
    checkLayout(widget, name);
    const QString path = out.filePath(name + QStringLiteral(".png"));
    if (widget.grab().save(path)) {
        ++written;
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
}

void saveDialog(TestGame& t, int formNumber, const QString& name, long long ms)
{
    QDialog* dialog = t.game.screen(formNumber);
    if (!dialog) return;
    t.expectModal(dialog->objectName(), [&t, name, ms](QDialog& d) {
        if (ms) t.advance(ms);
        save(d, name);
        closeDialog(d);
    });
    t.platform.runModal(*dialog);
}

namespace {

void mainWindowStates()
{
    {
        TestGame t;
        t.form1.Edit1->setText(QStringLiteral("Вася"));
        save(t.form1, QStringLiteral("01_name_entry"));
    }
    {
        TestGame t;
        t.enterName(QStringLiteral("Вася"));
        save(t.form1, QStringLiteral("02_game_start"));
        GameState& s = t.state;
        s.Computer = QStringLiteral("PentiumII 333 Celeron");
        s.Memory = QStringLiteral("64Mb");
        s.HDD = QStringLiteral("SCSI 2x9.1Gb");
        s.Modem = QStringLiteral("33.6Kbps");
        s.CD_ROM = QStringLiteral("SCIS 40xSpeed + CD-RW");
        s.SB = QStringLiteral("SB Live!");
        s.Systema = kOs2Warp;
        s.Anti_Virus = QStringLiteral("12.11.1998");
        s.Language = QStringLiteral("Visual Basic");
        s.BBS = QStringLiteral("Очень длинное имя моей собственной BBS");
        s.Soft = 120;
        s.Money = 12345;
        t.form1.showMoney();
        t.advanceHours(100);  // the last hint
        t.form1.Lab_Computer->setCaption(s.Computer);
        t.form1.Lab_Memory->setCaption(s.Memory);
        t.form1.Lab_HDD->setCaption(s.HDD);
        t.form1.Lab_Modem->setCaption(s.Modem);
        t.form1.Lab_CD_ROM->setCaption(s.CD_ROM);
        t.form1.Lab_SB->setCaption(s.SB);
        t.form1.Lab_Systema->setCaption(systemaShort(s.Systema));
        t.form1.Lab_Anti_Virus->setCaption(s.Anti_Virus);
        t.form1.Lab_Language->setCaption(languageShort(s.Language));
        t.form1.Lab_BBS->setCaption(s.BBS);
        t.form1.Lab_Work->setCaption(QStringLiteral("Web-Дизайнер / 50$ в день"));
        t.form1.PanelMouseMove(t.form1.Panel10);
        save(t.form1, QStringLiteral("03_game_equipped"));

        t.form1.Panel15Click();
        save(t.form1, QStringLiteral("04_exit_confirmation"));
        t.form1.Button3Click();
    }
    {
        TestGame t;
        t.enterName(QStringLiteral("Вася"));
        t.state.Money = -150;
        t.advanceHours(1);
        save(t.form1, QStringLiteral("05_game_over_bankrupt"));
    }
    {
        TestGame t;
        t.enterName(QStringLiteral("Вася"));
        t.state.EmocTimer = 399;
        t.advanceHours(1);
        save(t.form1, QStringLiteral("06_game_over_depression"));
    }
}

void dialogStates()
{
    TestGame t;
    t.enterName(QStringLiteral("Вася"));
    t.state.Work = job::Programmer;
    t.state.Money = 2400;
    saveDialog(t, 8, QStringLiteral("10_budget"));

    t.state.Status = status::User;
    saveDialog(t, 17, QStringLiteral("11_promotion"));
    t.state.Status = status::Hacker;
    t.state.Bonus = 200;
    saveDialog(t, 17, QStringLiteral("12_promotion_final"));

    saveDialog(t, 2, QStringLiteral("20_about"));
    saveDialog(t, 12, QStringLiteral("21_short_note"));
    saveDialog(t, 13, QStringLiteral("22_description"));
    saveDialog(t, 14, QStringLiteral("23_game_info_animating"), 1000 + 22 * 60);
    saveDialog(t, 14, QStringLiteral("24_game_info"), 60 * 60);
    saveDialog(t, 18, QStringLiteral("25_welcome"));
}

}  // namespace
}  // namespace bp

int main(int argc, char** argv)
{
    // Offscreen, unless a screen of its own is asked for (offscreen:configfile=...).
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    bp::installFontSubstitutions();
    ::testing::InitGoogleTest(&argc, argv);  // the test game reports surprises through gtest

    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("gallery");
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    bp::out = QDir(folder);
    bp::mainWindowStates();
    bp::dialogStates();
    // Every screen's own pages, in file-name order of their names.
    std::vector<bp::GalleryPage> screens = bp::pages();
    std::sort(screens.begin(), screens.end(),
              [](const bp::GalleryPage& a, const bp::GalleryPage& b) { return std::strcmp(a.name, b.name) < 0; });
    for (const bp::GalleryPage& page : screens) page.render();
    std::printf("%d pictures\n", bp::written);
    return bp::written > 0 && !::testing::UnitTest::GetInstance()->Failed() ? 0 : 1;
}
