#include "media/media.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace bp {

QString findMediaFile(const QString& name)
{
    const QFileInfo here(QDir::current(), name);
    if (here.isFile()) return here.absoluteFilePath();
    if (QCoreApplication::instance()) {
        const QFileInfo installed(QDir(QCoreApplication::applicationDirPath()), name);
        if (installed.isFile()) return installed.absoluteFilePath();
    }
    return {};
}

}  // namespace bp
