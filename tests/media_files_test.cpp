// Where the game finds its sounds and tunes: a launcher starts it from the
// home folder, so the installed data folder must be found from the program's
// own place, and a file in the working directory still comes first.
#include "media/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace bp;

namespace {

void touch(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("RIFF");
}

}  // namespace

TEST(MediaFiles, FoundInTheWorkingDirectoryBesideTheProgramOrUnderTheInstallPrefix)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir r(root.path());
    const QString home = r.filePath(QStringLiteral("home"));
    const QString bin = r.filePath(QStringLiteral("usr/games"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(bin));
    touch(r.filePath(QStringLiteral("usr/share/bitoplav/Music.mid")));
    touch(r.filePath(QStringLiteral("usr/share/bitoplav/click.wav")));
    touch(r.filePath(QStringLiteral("usr/games/yes.wav")));
    touch(r.filePath(QStringLiteral("home/click.wav")));

    // Installed: from the home folder, the tune lies under ../share/bitoplav.
    EXPECT_EQ(findMediaFile(QStringLiteral("Music.mid"), QDir(home), bin),
              r.filePath(QStringLiteral("usr/share/bitoplav/Music.mid")));
    // The working directory comes first, then the program's own folder (a build tree).
    EXPECT_EQ(findMediaFile(QStringLiteral("click.wav"), QDir(home), bin),
              r.filePath(QStringLiteral("home/click.wav")));
    EXPECT_EQ(findMediaFile(QStringLiteral("yes.wav"), QDir(home), bin),
              r.filePath(QStringLiteral("usr/games/yes.wav")));
    // Names are matched exactly: the click sound and the click tune-player's file differ by case.
    EXPECT_EQ(findMediaFile(QStringLiteral("Click.wav"), QDir(home), bin), QString());
    EXPECT_EQ(findMediaFile(QStringLiteral("Intro.mid"), QDir(home), bin), QString());
    // A folder of that name is no file.
    ASSERT_TRUE(QDir().mkpath(r.filePath(QStringLiteral("usr/share/bitoplav/Intro.mid"))));
    EXPECT_EQ(findMediaFile(QStringLiteral("Intro.mid"), QDir(home), bin), QString());
}
