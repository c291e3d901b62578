/*
 * Checks bytes that a test produced against a stored save file and reports how the two differ.
 * compareWithFixture loads the file through readFixture and calls saveDifferences only when the
 * bytes are unequal; that function cuts both sides into lines with linesOf, pairs them by position
 * and names each unequal pair by its entry in saveLines(). With the regeneration variable set, the
 * stored file is overwritten and nothing is compared.
 */
#include "testkit/save_fixture.h"

#include "persistence/cp1251.h"
#include "persistence/save_codec.h"

#include <QFile>
#include <QList>
#include <QSaveFile>

namespace bp {

namespace {

QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A final newline makes split() yield one more, empty piece; dropping it keeps "a\nb\n" at two
    // lines. Only one is dropped, so a real blank last line still counts.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
    return lines;
}

QString shown(const QByteArray& line)
{
    QString text;
    qsizetype bad = 0;
    QByteArray visible = line;
    const bool crlf = visible.endsWith('\r');
    if (crlf) visible.chop(1);
    if (!cp1251::decode(visible, text, bad))
        text = QStringLiteral("<bytes %1>").arg(QString::fromLatin1(visible.toHex()));
    return QStringLiteral("«%1»%2").arg(text, crlf ? QString() : QStringLiteral(" (no CR)"));
}

}  // namespace

QString fixturePath(const QString& name)
{
    return QStringLiteral(BITOPLAV_FIXTURES "/") + name;
}

QByteArray readFixture(const QString& name)
{
    QFile f(fixturePath(name));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

QString compareWithFixture(const QString& name, const QByteArray& actual)
{
    if (qEnvironmentVariableIsSet("BITOPLAV_REGENERATE_FIXTURES")) {
        QSaveFile f(fixturePath(name));
        // QSaveFile replaces the fixture only at commit(), so a failed or short write leaves the
        // old file as it was.
        if (!f.open(QIODevice::WriteOnly) || f.write(actual) != actual.size() || !f.commit())
            return QStringLiteral("could not rewrite %1: %2").arg(fixturePath(name), f.errorString());
        return {};
    }
    const QByteArray expected = readFixture(name);
    // A fixture that exists but holds no bytes is reported as missing too, since readFixture
    // returns the same empty array for both.
    if (expected.isEmpty()) return QStringLiteral("fixture %1 is missing").arg(fixturePath(name));
    if (expected == actual) return {};
    return QStringLiteral("%1 differs:\n%2").arg(name, saveDifferences(expected, actual));
}

QString saveDifferences(const QByteArray& expected, const QByteArray& actual)
{
    const QList<QByteArray> a = linesOf(expected), b = linesOf(actual);
    QString out;
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArray left = i < a.size() ? a[i] : QByteArray("<none>");
        const QByteArray right = i < b.size() ? b[i] : QByteArray("<none>");
        if (left == right) continue;
        const QString field = i < kSaveLineCount ? QString::fromLatin1(saveLines()[static_cast<std::size_t>(i)].field)
                                                 : QStringLiteral("beyond the last line");
        out += QStringLiteral("  line %1 %2: expected %3, got %4\n").arg(i + 1).arg(field, shown(left), shown(right));
    }
    // Reached when only the final newline differs: "a\n" and "a" give the same list of lines.
    if (out.isEmpty()) out = QStringLiteral("  the files differ after their last line end\n");
    return out;
}

}  // namespace bp
