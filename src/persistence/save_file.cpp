#include "persistence/save_file.h"

#include "persistence/save_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bp {

namespace {

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool ok() const { return fd_ >= 0; }
    void reset(int fd = -1)
    {
        if (fd_ >= 0) ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_;
};

// The failure behind a system error number, in the player's words where we
// have them. The system's own text comes in the language of the locale, so it
// is kept only for failures that are rare enough to have no words of ours.
QString inWords(int error, FileAccess access)
{
    if (const QString words = failureInWords(error, access); !words.isEmpty()) return words;
    // A write that takes part of the data and reports nothing.
    if (error == 0) return QStringLiteral("диск принял не все данные (нет места или файл слишком велик)");
    return qt_error_string(error);
}

QString notAFile(const struct stat& st)
{
    return S_ISDIR(st.st_mode) ? failureInWords(EISDIR, FileAccess::Write) : QStringLiteral("это не обычный файл");
}

// Linux's own limit on the symbolic links one path may pass through.
constexpr int kMaxLinks = 40;

// The file a save replaces: `path` itself, or where its symbolic links lead,
// so that a link stays a link. `exists` tells whether that file is there yet
// (a missing folder shows later, when the folder is opened).
bool followLinks(QByteArray& target, struct stat& st, bool& exists, int& error)
{
    for (int hops = 0;; ++hops) {
        if (::lstat(target.constData(), &st) != 0) {
            exists = false;
            if (errno == ENOENT) return true;
            error = errno;
            return false;
        }
        exists = true;
        if (!S_ISLNK(st.st_mode)) return true;
        if (hops == kMaxLinks) {
            error = ELOOP;
            return false;
        }
        char link[PATH_MAX];
        const ssize_t n = ::readlink(target.constData(), link, sizeof link);
        if (n < 0 || n == static_cast<ssize_t>(sizeof link)) {
            error = n < 0 ? errno : ENAMETOOLONG;
            return false;
        }
        QByteArray next(link, n);
        if (!next.startsWith('/')) next.prepend(target.left(target.lastIndexOf('/') + 1));
        target = next;
    }
}

// Temporary files are hidden and named after the save they become,
// ".NAME.XXXXXXXXXXXX" (NAME shortened where the whole would be too long), so
// that a later save to the same file finds the ones a killed program left.
constexpr qsizetype kRandomLetters = 12;

QByteArray temporaryPrefix(const QByteArray& name)
{
    return '.' + name.left(NAME_MAX - 2 - kRandomLetters) + '.';
}

bool isTemporaryName(const QByteArray& entry, const QByteArray& prefix)
{
    if (entry.size() != prefix.size() + kRandomLetters || !entry.startsWith(prefix)) return false;
    for (qsizetype i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    }
    return true;
}

QByteArray temporaryName(const QByteArray& prefix)
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray name = prefix;
    for (qsizetype i = 0; i < kRandomLetters; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(static_cast<int>(sizeof kLetters - 1))];
    return name;
}

// A writer holds the lock on its temporary file from before the file has a
// name until after the rename has taken the name away; a temporary file whose
// lock is free was left by a program that died on the way, and goes. (Where
// the file system has no locks, nothing can be locked and nothing goes.)
void removeLeftovers(int folder, const QByteArray& prefix)
{
    const int listing = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    DIR* entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    while (const dirent* e = ::readdir(entries)) {
        if (!isTemporaryName(QByteArray(e->d_name), prefix)) continue;
        const Descriptor file(::openat(folder, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat held {};
        struct stat named {};
        if (!file.ok() || ::fstat(file.get(), &held) != 0 || !S_ISREG(held.st_mode)) continue;
        if (::flock(file.get(), LOCK_SH | LOCK_NB) != 0) continue;  // a live writer's
        // Still the file that was locked, not one made under that name since.
        if (::fstatat(folder, e->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlinkat(folder, e->d_name, 0);
    }
    ::closedir(entries);
}

bool writeAll(int fd, const QByteArray& bytes, int& error)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            return false;
        }
        done += n;
    }
    return true;
}

// What a save does, in order; each step's failure reported in words.
class SaveWriter {
public:
    SaveWriter(const QByteArray& bytes, QString& error) : bytes_(bytes), error_(error) {}

    bool run(const QString& path, TemporaryFile way)
    {
        QByteArray target = QFile::encodeName(path);
        struct stat old {};
        bool exists = false;
        int error = 0;
        if (!followLinks(target, old, exists, error)) return fail(error);
        if (exists && !S_ISREG(old.st_mode)) {
            error_ = notAFile(old);
            return false;
        }
        // A file the player made read-only stays as it is, although the folder would let it be replaced.
        if (exists && ::access(target.constData(), W_OK) != 0) return fail(errno);
        if (exists) mode_ = old.st_mode & 0777;

        const qsizetype slash = target.lastIndexOf('/');
        const QByteArray folderPath = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
        name_ = target.mid(slash + 1);
        prefix_ = temporaryPrefix(name_);
        folder_.reset(::open(folderPath.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!folder_.ok()) return fail(errno);
        removeLeftovers(folder_.get(), prefix_);

        if (way == TemporaryFile::UnnamedWherePossible) {
            const Outcome unnamed = writeUnnamed();
            if (unnamed != Outcome::NotHere) return unnamed == Outcome::Done;
        }
        return writeNamed();
    }

private:
    enum class Outcome { Done, Failed, NotHere };

    bool fail(int error)
    {
        error_ = inWords(error, FileAccess::Write);
        return false;
    }

    // Everything on disk and checked through this save's own descriptor:
    // another program saving to the same file meanwhile changes nothing here.
    bool fill()
    {
        int error = 0;
        if (!writeAll(file_.get(), bytes_, error)) return fail(error);
        if (mode_ >= 0) ::fchmod(file_.get(), static_cast<mode_t>(mode_));  // the old file's permissions
        if (::fsync(file_.get()) != 0) return fail(errno);
        struct stat written {};
        if (::fstat(file_.get(), &written) != 0) return fail(errno);
        if (written.st_size != bytes_.size()) {
            error_ = QStringLiteral("файл записался не полностью");
            return false;
        }
        return true;
    }

    // The written file takes the old one's place; the folder is synced so
    // that the new entry, not only the data, survives a power cut.
    bool replace()
    {
        if (::renameat(folder_.get(), temporary_.constData(), folder_.get(), name_.constData()) != 0) {
            const int error = errno;
            ::unlinkat(folder_.get(), temporary_.constData(), 0);
            return fail(error);
        }
        // EINVAL: a file system that cannot sync a folder. Any other failure
        // comes after the new save has taken the old one's place, but the
        // disk has not confirmed it: the player is told.
        if (::fsync(folder_.get()) != 0 && errno != EINVAL) return fail(errno);
        return true;
    }

    // A file with no name until it is complete: a program killed while
    // writing it leaves nothing behind. It gets a (locked) name only to be
    // renamed at once.
    Outcome writeUnnamed()
    {
        file_.reset(::openat(folder_.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
        if (!file_.ok()) {
            // An older kernel or a file system without unnamed files.
            if (errno == EISDIR || errno == EOPNOTSUPP || errno == EINVAL) return Outcome::NotHere;
            fail(errno);
            return Outcome::Failed;
        }
        ::flock(file_.get(), LOCK_EX);  // held until the file is closed, after the rename
        if (!fill()) return Outcome::Failed;
        char self[64];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", file_.get());
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary_ = temporaryName(prefix_);
            if (::linkat(AT_FDCWD, self, folder_.get(), temporary_.constData(), AT_SYMLINK_FOLLOW) == 0) return done();
            // No /proc: linking by the descriptor itself needs a privilege most players lack.
            if (errno == ENOENT && ::linkat(file_.get(), "", folder_.get(), temporary_.constData(), AT_EMPTY_PATH) == 0)
                return done();
            if (errno == EEXIST) continue;
            // Neither way: a named file does it (and tells what is wrong, if anything is).
            if (errno == ENOENT || errno == EPERM) break;
            fail(errno);
            return Outcome::Failed;
        }
        file_.reset();
        return Outcome::NotHere;
    }

    Outcome done() { return replace() ? Outcome::Done : Outcome::Failed; }

    // Where there are no unnamed files: a named one, locked as soon as it is
    // made. A cleaner that took it in the instant before the lock wins; then
    // another name.
    bool writeNamed()
    {
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary_ = temporaryName(prefix_);
            file_.reset(::openat(folder_.get(), temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
            if (!file_.ok()) {
                if (errno == EEXIST) continue;
                return fail(errno);
            }
            // (A file system without locks refuses the lock otherwise: there nothing is cleaned either.)
            const bool taken = ::flock(file_.get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
            struct stat held {};
            struct stat named {};
            if (!taken && ::fstat(file_.get(), &held) == 0 &&
                ::fstatat(folder_.get(), temporary_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                named.st_dev == held.st_dev && named.st_ino == held.st_ino)
                break;
            file_.reset();
        }
        if (!file_.ok()) return fail(EEXIST);
        if (!fill()) {
            ::unlinkat(folder_.get(), temporary_.constData(), 0);
            return false;
        }
        return replace();
    }

    const QByteArray& bytes_;
    QString& error_;
    Descriptor folder_;
    Descriptor file_;  // closing it releases the lock: when the save is done
    int mode_ = -1;    // the old file's permissions, when there is one
    QByteArray name_;
    QByteArray prefix_;
    QByteArray temporary_;
};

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
    case ENAMETOOLONG: return QStringLiteral("слишком длинное имя файла или путь к нему");
    case ELOOP: return QStringLiteral("ссылки в пути к файлу ведут по кругу или их слишком много");
    default: return QString();
    }
}

bool writeSaveFile(const QString& path, const QByteArray& bytes, QString& error, TemporaryFile way)
{
    return SaveWriter(bytes, error).run(path, way);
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
        error = errno == 0 ? file.errorString() : inWords(errno, FileAccess::Read);
        return false;
    }
    errno = 0;
    bytes = file.read(kMaxSaveBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        error = errno == 0 ? file.errorString() : inWords(errno, FileAccess::Read);
        bytes.clear();
        return false;
    }
    return true;
}

}  // namespace bp
