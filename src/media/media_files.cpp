#include "media/media.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef BITOPLAV_DATA_FROM_BIN
#define BITOPLAV_DATA_FROM_BIN "../share/bitoplav"
#endif

namespace bp {

QString findMediaFile(const QString& name, const QDir& workingDir, const QString& programDir)
{
    if (name.isEmpty()) return {};
    const QFileInfo here(workingDir, name);
    if (here.isFile()) return here.absoluteFilePath();
    if (programDir.isEmpty()) return {};
    // Beside the program in the build folder; under the install prefix's data
    // folder once installed (a launcher starts us from the home folder).
    const QDir program(programDir);
    for (const QString& folder : {program.path(), program.filePath(QStringLiteral(BITOPLAV_DATA_FROM_BIN))}) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile()) return QDir::cleanPath(candidate.absoluteFilePath());
    }
    return {};
}

QString findMediaFile(const QString& name)
{
    return findMediaFile(name, QDir::current(),
                         QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString());
}

}  // namespace bp
