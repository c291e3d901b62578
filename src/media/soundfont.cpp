/*
 * Picks the soundfont for a tune by looking up the tune's SHA-256 in a list kept in the cut
 * soundfont's own comment. The writing side joins digests into text lines; the reading side walks
 * the RIFF chunks to that text and splits it again, so both must agree on the line format. The
 * list is read on the first lookup and shared under a mutex by later ones.
 */
#include "media/soundfont.h"

#include "media/media.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QtEndian>

#ifndef BITOPLAV_SOUNDFONT
#define BITOPLAV_SOUNDFONT "/usr/share/sounds/sf2/TimGM6mb.sf2"
#endif

namespace bp {

namespace {

constexpr char kTuneLine[] = "tune ";
// The INFO list stands first in a soundfont and is small; its comment at most 64 KiB.
constexpr qint64 kHeadBytes = 72 * 1024;

// The caller must make sure four bytes exist at `at`; the loop bounds below do.
quint32 le32(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The text of the INFO list's ICMT chunk, empty when there is none.
QByteArray infoComment(const QByteArray& head)
{
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "sfbk") return {};
    qsizetype at = 12;
    while (at + 12 <= head.size()) {
        const qsizetype size = le32(head, at + 4);
        if (head.mid(at, 4) == "LIST" && head.mid(at + 8, 4) == "INFO") {
            // A LIST's size counts its four type bytes too, so the end is measured from just after
            // the 8-byte header. It is clipped because `head` may stop inside the list.
            const qsizetype end = std::min(at + 8 + size, head.size());
            for (qsizetype sub = at + 12; sub + 8 <= end;) {
                const qsizetype subSize = le32(head, sub + 4);
                if (head.mid(sub, 4) == "ICMT") {
                    const QByteArray text = head.mid(sub + 8, std::min(subSize, end - sub - 8));
                    return text.left(text.indexOf('\0'));
                }
                // Chunks are padded to even length: a size of 5 advances 8 + 5 + 1 = 14 bytes.
                sub += 8 + subSize + (subSize & 1);
            }
            return {};
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

}  // namespace

QByteArray tuneDigest(const QByteArray& midi)
{
    return QCryptographicHash::hash(midi, QCryptographicHash::Sha256).toHex();
}

QByteArray tunesComment(const QList<QByteArray>& digests, const QStringList& names)
{
    QByteArray text = "TimGM6mb cut down to what these tunes play; they sound as with the whole soundfont.\n";
    for (qsizetype i = 0; i < digests.size(); ++i)
        text += kTuneLine + digests[i] + ' ' + names.value(i).toUtf8() + '\n';
    return text;
}

QList<QByteArray> tunesCutFor(const QByteArray& head)
{
    QList<QByteArray> digests;
    // The array's size includes its terminating NUL, hence the minus one: "tune ab12 x" is cut at
    // 5 and yields "ab12".
    for (const QByteArray& line : infoComment(head).split('\n'))
        if (line.startsWith(kTuneLine)) digests << line.mid(int(sizeof kTuneLine) - 1).split(' ').value(0);
    return digests;
}

QString soundfontFor(const QByteArray& midi)
{
    // The cut soundfont's tunes, read once: it does not change under a running game.
    static QMutex mutex;
    static bool read = false;
    static QString cut;
    static QList<QByteArray> cutFor;
    {
        const QMutexLocker lock(&mutex);
        if (!read) {
            // Set before the attempt, so a missing or unreadable file is not tried again and every
            // tune falls through to the whole soundfont.
            read = true;
            cut = findMediaFile(QString::fromLatin1(kTunesSoundfont));
            QFile file(cut);
            if (file.open(QIODevice::ReadOnly)) cutFor = tunesCutFor(file.read(kHeadBytes));
        }
        if (!cut.isEmpty() && cutFor.contains(tuneDigest(midi))) return cut;
    }
    const QString whole = QStringLiteral(BITOPLAV_SOUNDFONT);
    return QFileInfo(whole).isFile() ? whole : QString();
}

bool soundfontServes(const QString& loaded, const QString& wanted)
{
    // Not symmetric: a loaded cut soundfont does not serve a tune that wants the whole one.
    return !loaded.isEmpty() && (loaded == wanted || loaded == QStringLiteral(BITOPLAV_SOUNDFONT));
}

}  // namespace bp
