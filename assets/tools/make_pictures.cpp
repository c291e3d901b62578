// Paints the game's pictures and writes them as JPEG files, at twice their
// display size so they stay sharp on 2x screens.
//
//   make_pictures <output folder>
//
// The pictures are drawn from code only; the only outside material are the
// Liberation fonts (SIL Open Font License) of the fonts-liberation package.
#include "pictures/pictures.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>

namespace {

// Painting fonts must be the Liberation ones, or the pictures would change
// from machine to machine.
bool haveFonts()
{
    const QStringList wanted = {QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Mono")};
    const QStringList families = QFontDatabase::families();
    for (const QString& family : wanted)
        if (!families.contains(family)) {
            std::fprintf(stderr, "make_pictures: font %s is missing (package fonts-liberation)\n", qPrintable(family));
            return false;
        }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_pictures <output folder>\n");
        return 2;
    }
    if (!haveFonts()) return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
        return 1;
    }

    struct Picture {
        const char* file;
        pictures::Canvas (*paint)();
    };
    const Picture all[] = {
        {"logo.jpg", pictures::logo},
        {"title.jpg", pictures::title},
        {"budget.jpg", pictures::budget},
        {"promotion.jpg", pictures::promotion},
        {"about.jpg", pictures::about},
        {"welcome.jpg", pictures::welcome},
        {"software.jpg", pictures::software},
        {"jobs_vacancies.jpg", pictures::jobsVacancies},
        {"jobs_office.jpg", pictures::jobsOffice},
        {"shop.jpg", pictures::shop},
        {"shop_tower.jpg", pictures::shopTower},
        {"virus.jpg", pictures::virus},
        {"entertainment.jpg", pictures::entertainment},
        {"bbs.jpg", pictures::bbs},
        {"hacker_hub.jpg", pictures::hackerHub},
        {"terminal.jpg", pictures::terminal},
    };
    int failures = 0;
    for (const Picture& picture : all) {
        const QString path = out.filePath(QString::fromLatin1(picture.file));
        const pictures::Canvas canvas = picture.paint();
        if (canvas.save(path)) {
            std::printf("%s  %dx%d (shown at %dx%d)\n", qPrintable(path), canvas.width() * pictures::kScale,
                        canvas.height() * pictures::kScale, canvas.width(), canvas.height());
        } else {
            std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
