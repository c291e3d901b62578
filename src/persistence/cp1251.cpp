/*
 * Converts text to and from Windows-1251 one UTF-16 unit at a time. byteFor and charFor are
 * inverses built on the same table and the same control test, so whatever encode accepts, decode
 * gives back unchanged. The whole-text functions stop at the first character or byte that has no
 * counterpart.
 */
#include "persistence/cp1251.h"

#include <array>

namespace bp::cp1251 {

namespace {

// 0x80..0xBF; 0 marks the one empty place (0x98). 0xC0..0xFF are А..я in order.
constexpr std::array<char16_t, 64> kHigh = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

constexpr bool isControl(unsigned c)
{
    return c < 0x20 || c == 0x7F;
}

}  // namespace

std::optional<char> byteFor(char16_t c)
{
    if (c < 0x80) {
        if (isControl(c)) return std::nullopt;
        return static_cast<char>(c);
    }
    // Ё and ё lie outside this run and are found in the table: ё (0x0451) is at index 56, giving
    // byte 0xB8.
    if (c >= 0x0410 && c <= 0x044F) return static_cast<char>(0xC0 + (c - 0x0410));
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<char>(0x80 + i);
    return std::nullopt;
}

std::optional<char16_t> charFor(unsigned char b)
{
    if (b < 0x80) {
        if (isControl(b)) return std::nullopt;
        return char16_t{b};
    }
    if (b >= 0xC0) return static_cast<char16_t>(0x0410 + (b - 0xC0));
    // The two returns above leave b in 0x80..0xBF, which keeps the index within 0..63.
    const char16_t c = kHigh[b - 0x80u];
    if (c == 0) return std::nullopt;
    return c;
}

bool canStore(QChar c)
{
    return byteFor(c.unicode()).has_value();
}

// The index counts UTF-16 units, so for an emoji it is that of its first surrogate.
qsizetype firstUnstorable(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!canStore(text[i])) return i;
    return -1;
}

std::optional<QByteArray> encode(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const std::optional<char> b = byteFor(c.unicode());
        if (!b) return std::nullopt;
        out.append(*b);
    }
    return out;
}

// CR and LF count as bad bytes, so line ends must be removed beforehand. `bad` is written only on
// failure, and `text` is then left empty.
bool decode(QByteArrayView bytes, QString& text, qsizetype& bad)
{
    text.clear();
    text.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const std::optional<char16_t> c = charFor(static_cast<unsigned char>(bytes[i]));
        if (!c) {
            bad = i;
            text.clear();
            return false;
        }
        text.append(QChar(*c));
    }
    return true;
}

}  // namespace bp::cp1251
