#include "persistence/save_file.h"

#include "persistence/save_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace bp {

namespace {

QString writeFailure(const QFileDevice& file)
{
    // A short write leaves no error code behind.
    if (file.error() == QFileDevice::NoError)
        return QStringLiteral("диск принял не все данные (нет места или файл слишком велик)");
    return file.errorString();
}

}  // namespace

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
    // A disk that fills up takes part of the data and then refuses the rest;
    // QSaveFile's commit alone lets that pass (the file would be replaced by
    // its first bytes), so the data are flushed and checked before the new
    // file takes the old one's place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = writeFailure(file);
        file.cancelWriting();
        file.commit();  // only throws the temporary file away
        return false;
    }
    if (!file.commit()) {
        error = writeFailure(file);
        return false;
    }
    if (QFileInfo(path).size() != bytes.size()) {
        error = QStringLiteral("файл записался не полностью");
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
