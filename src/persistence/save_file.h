#pragma once
// Save files on disk: written atomically (a failed or interrupted save leaves
// the file that was there intact) and read whole, but never more than a save
// can hold.

#include <QByteArray>
#include <QString>

namespace bp {

// How a save makes the file that replaces the old one: an unnamed file in the
// save's folder where the system has them (Linux's O_TMPFILE), else a named
// temporary file. The second way is the first one's fallback; it can be asked
// for, so that both are tried.
enum class TemporaryFile { UnnamedWherePossible, Named };

// Writes `bytes` to `path` through a temporary file in the same folder that
// replaces the old file only once everything is on disk; then syncs the
// folder, so a finished save survives a power cut. Two programs saving to one
// file leave a complete save of one of them; a program killed while saving
// leaves the old file and at most a hidden temporary file, which the next save
// to that file removes. False and the failure in words on error, the old file
// as it was.
bool writeSaveFile(const QString& path, const QByteArray& bytes, QString& error,
                   TemporaryFile way = TemporaryFile::UnnamedWherePossible);

// The player's words for a system error number that a save or a load commonly
// meets (no space, a read-only disk, no permission, no such folder or file, a
// name too long, links in a circle); empty for the others, which keep the
// system's own text.
enum class FileAccess { Read, Write };
QString failureInWords(int error, FileAccess access);

// Reads at most kMaxSaveBytes + 1 bytes of `path` (one more than a save may
// have, so that the decoder can tell a file too large). False and the
// failure in words when the file cannot be opened or read.
bool readSaveFile(const QString& path, QByteArray& bytes, QString& error);

}  // namespace bp
