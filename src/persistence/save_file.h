#pragma once
// Save files on disk: written atomically (a failed or interrupted save leaves
// the file that was there intact) and read whole, but never more than a save
// can hold.

#include <QByteArray>
#include <QString>

namespace bp {

// Writes `bytes` to `path` through a temporary file that replaces the old one
// only once everything is on disk. False and the failure in words on error.
bool writeSaveFile(const QString& path, const QByteArray& bytes, QString& error);

// The player's words for a system error number that a save or a load commonly
// meets (no space, a read-only disk, no permission, no such folder or file);
// empty for the others, which keep the system's own text.
enum class FileAccess { Read, Write };
QString failureInWords(int error, FileAccess access);

// Reads at most kMaxSaveBytes + 1 bytes of `path` (one more than a save may
// have, so that the decoder can tell a file too large). False and the
// failure in words when the file cannot be opened or read.
bool readSaveFile(const QString& path, QByteArray& bytes, QString& error);

}  // namespace bp
