// Paints the program's icon in the sizes a desktop's hicolor theme looks for
// and writes them as PNG files, laid out as the theme is:
//
//   make_icons <output folder>    writes <folder>/hicolor/<n>x<n>/apps/<id>.png
#include "pictures/pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icons <output folder>\n");
        return 2;
    }
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))) {
        std::fprintf(stderr, "make_icons: font Liberation Sans is missing (package fonts-liberation)\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    int failures = 0;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = out.filePath(QStringLiteral("hicolor/%1x%1/apps").arg(size));
        const QString path = folder + QStringLiteral("/io.github.bitoplav.bitoplav.png");
        if (QDir().mkpath(folder) && pictures::icon(size).save(path, "png")) {
            std::printf("%s\n", qPrintable(path));
        } else {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
