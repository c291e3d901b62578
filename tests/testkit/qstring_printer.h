#pragma once
// Readable QStrings in test failure messages. Every test file sees this
// (CMake force-includes it): gtest's printers are templates instantiated in
// each file, and one file without it would make all print QStrings as bytes.

#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
