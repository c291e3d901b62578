// Saving and loading as the main window shows them: the notice after a save,
// a game loaded into a fresh program (with the hackers' antivirus moved to
// make room), and the notice of an edited file.
#include "gallery/gallery.h"

#include "screens/main_window.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>

namespace bp {
namespace {

void saveLoadPages()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gallery.sav"));
    {
        TestGame t;
        t.enterName(QStringLiteral("Вася"));
        GameState& s = t.state;
        s.Money = 1234;
        s.Bonus = 150;
        s.Status = QStringLiteral("Программист");
        s.Computer = QStringLiteral("PentiumII 333 Celeron");
        s.Memory = QStringLiteral("64Mb");
        s.HDD = QStringLiteral("SCSI 9.1Gb");
        s.Modem = QStringLiteral("115200bps");
        s.CD_ROM = QStringLiteral("32xSpeed");
        s.SB = QStringLiteral("SB AWE64 Gold");
        s.Systema = QStringLiteral("Windows NT");
        s.Anti_Virus = QStringLiteral("Хакерский");
        s.Language = QStringLiteral("Visual Basic");
        s.BBS = QStringLiteral("Ёлка BBS");
        s.Soft = 88;
        s.Work = QStringLiteral("Web-Дизайнер");
        t.platform.answerFileDialog(file);
        t.form1.N2->trigger();
        save(t.form1, QStringLiteral("80_saved"));
    }
    {
        TestGame t;
        t.enterName(QStringLiteral("Другой"));
        t.platform.answerFileDialog(file);
        t.form1.N3->trigger();
        save(t.form1, QStringLiteral("81_loaded"));

        QFile f(file);
        f.open(QIODevice::ReadOnly);
        QList<QByteArray> lines = f.readAll().split('\n');
        f.close();
        lines[27] = "99999\r";  // the money
        f.open(QIODevice::WriteOnly);
        f.write(lines.join('\n'));
        f.close();
        t.platform.answerFileDialog(file);
        t.form1.N3->trigger();
        save(t.form1, QStringLiteral("82_loaded_edited"));
    }
}

GALLERY_PAGE("80_save_load", saveLoadPages);

}  // namespace
}  // namespace bp
