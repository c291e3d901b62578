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

// Reads at most kMaxSaveBytes + 1 bytes of `path` (one more than a save may
// have, so that the decoder can tell a file too large). False and the
// failure in words when the file cannot be opened or read.
bool readSaveFile(const QString& path, QByteArray& bytes, QString& error);

}  // namespace bp
