#include "persistence/save_file.h"

#include "persistence/save_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace bp {

bool writeSaveFile(const QString& path, const QByteArray& bytes, QString& error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = info.isDir() ? QStringLiteral("это папка, а не файл") : QStringLiteral("это не обычный файл");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    // The data reach the disk before the new file takes the old one's place;
    // a full disk shows up here at the latest.
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

bool readSaveFile(const QString& path, QByteArray& bytes, QString& error)
{
    // A folder, a device or a pipe is no save: reading one could block or never end.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = info.isDir() ? QStringLiteral("это папка, а не файл") : QStringLiteral("это не обычный файл");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    bytes = file.read(kMaxSaveBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace bp
