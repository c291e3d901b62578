#include "persistence/save_file.h"

#include "persistence/save_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace bp {

namespace {

// The failure of the call just made, in the player's words where we have them.
// The system's own text comes in the language of the locale, so it is kept
// only for failures that are rare enough to have no words of ours.
QString failure(const QFileDevice& file, int error, FileAccess access)
{
    if (const QString words = failureInWords(error, access); !words.isEmpty()) return words;
    // A short write leaves no error code behind.
    if (access == FileAccess::Write && file.error() == QFileDevice::NoError)
        return QStringLiteral("диск принял не все данные (нет места или файл слишком велик)");
    return file.errorString();
}

}  // namespace

QString failureInWords(int error, FileAccess access)
{
    const bool writing = access == FileAccess::Write;
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("на диске не хватает места");
    case EFBIG: return QStringLiteral("файл больше, чем разрешено записать");
    case EROFS: return QStringLiteral("диск доступен только для чтения");
    case EACCES:
    case EPERM:
        return writing ? QStringLiteral("нет прав на запись в эту папку или в этот файл")
                       : QStringLiteral("нет прав на чтение этого файла");
    case ENOENT: return writing ? QStringLiteral("такой папки нет") : QStringLiteral("такого файла нет");
    case ENOTDIR: return QStringLiteral("в пути к файлу вместо папки стоит файл");
    case EISDIR: return QStringLiteral("это папка, а не файл");
    default: return QString();
    }
}

bool writeSaveFile(const QString& path, const QByteArray& bytes, QString& error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        error = info.isDir() ? QStringLiteral("это папка, а не файл") : QStringLiteral("это не обычный файл");
        return false;
    }
    QSaveFile file(path);
    // Qt reports the system's error in words only; the number is read right after each call.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        error = failure(file, errno, FileAccess::Write);
        return false;
    }
    // A disk that fills up takes part of the data and then refuses the rest;
    // QSaveFile's commit alone lets that pass (the file would be replaced by
    // its first bytes), so the data are flushed and checked before the new
    // file takes the old one's place.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        error = failure(file, errno, FileAccess::Write);
        file.cancelWriting();
        file.commit();  // only throws the temporary file away
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        error = failure(file, errno, FileAccess::Write);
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
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        error = failure(file, errno, FileAccess::Read);
        return false;
    }
    errno = 0;
    bytes = file.read(kMaxSaveBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = failure(file, errno, FileAccess::Read);
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace bp
