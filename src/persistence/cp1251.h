#pragma once
// Windows-1251, the code page of the save file, as a table of our own: the
// bytes and the letters must match exactly on every machine, and a letter the
// code page lacks (or a byte that is no letter) must be caught, never turned
// into '?' or a stray control character.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace bp::cp1251 {

// The byte that stands for `c`, if the code page has it. Every control
// character is refused too: a save file's text never holds one (a line end in
// a name would break the file).
std::optional<char> byteFor(char16_t c);

// The letter a byte stands for; none for a control byte or 0x98, which the
// code page leaves empty.
std::optional<char16_t> charFor(unsigned char b);

// Whether a text can be written and read back unchanged.
bool canStore(QChar c);
// The index of the first character of `text` that cannot be stored, or -1.
qsizetype firstUnstorable(const QString& text);

// `text` in the code page; none when a character cannot be stored.
std::optional<QByteArray> encode(const QString& text);
// `bytes` as text; false, and the offset of the first byte that is no letter in `bad`, on failure.
bool decode(QByteArrayView bytes, QString& text, qsizetype& bad);

}  // namespace bp::cp1251
