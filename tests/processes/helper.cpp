// A second program for the tests that need one: they start it, race it, kill it.
//   bitoplav_test_helper save PATH COUNT SOURCE [named]
//       saves the bytes of SOURCE to PATH COUNT times (0: until killed), as
//       the game saves; says "ready" first, then the number of failed saves.
//   bitoplav_test_helper fresh-copy
//       removes its own program file, as an update or an uninstall would under
//       a running game, then asks the platform for a fresh copy of itself and
//       prints the reason it gives.
#include "persistence/save_file.h"
#include "platform/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

int save(int argc, char** argv)
{
    if (argc < 5) return 2;
    const QString path = QFile::decodeName(argv[2]);
    const long count = std::strtol(argv[3], nullptr, 10);
    QFile source(QFile::decodeName(argv[4]));
    if (!source.open(QIODevice::ReadOnly)) return 2;
    const QByteArray bytes = source.readAll();
    const bp::TemporaryFile way = argc > 5 && std::strcmp(argv[5], "named") == 0
                                      ? bp::TemporaryFile::Named
                                      : bp::TemporaryFile::UnnamedWherePossible;
    std::printf("ready\n");
    std::fflush(stdout);
    long failed = 0;
    for (long i = 0; count == 0 || i < count; ++i) {
        QString error;
        if (!bp::writeSaveFile(path, bytes, error, way)) {
            ++failed;
            std::fprintf(stderr, "save %ld failed: %s\n", i, error.toUtf8().constData());
        }
    }
    std::printf("%ld failed\n", failed);
    return failed == 0 ? 0 : 1;
}

int freshCopy(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The game has asked where it lives long before (its sounds are found from there).
    const QString self = QCoreApplication::applicationFilePath();
    if (!QFile::remove(self)) return 2;
    bp::QtPlatform platform;
    QString error;
    if (platform.startFreshCopy(error)) {
        std::printf("started\n");
        return 1;
    }
    std::printf("%s\n", error.toUtf8().constData());
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "save") == 0) return save(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "fresh-copy") == 0) return freshCopy(argc, argv);
    std::fprintf(stderr, "usage: %s save PATH COUNT SOURCE [named] | fresh-copy\n", argv[0]);
    return 2;
}
