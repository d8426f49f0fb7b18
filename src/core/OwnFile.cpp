#include "core/OwnFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace fs::ownfile {
namespace {

std::mutex g_callsMutex;
SystemCalls g_calls = realSystemCalls();

SystemCalls calls()
{
    std::lock_guard lock(g_callsMutex);
    return g_calls;
}

QString reason(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// Opens path for reading without following a link in its place and without waiting for a
// writer when it is a pipe; the caller checks what it is.
int openNoFollow(const QByteArray& path)
{
    int fd;
    do
        fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}

struct Fd
{
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Reads up to limit bytes (fewer at the end of the file); false with errno on an error.
bool readUpTo(int fd, qsizetype limit, QByteArray& out)
{
    out.resize(limit);
    qsizetype got = 0;
    while (got < limit) {
        const ssize_t n = ::read(fd, out.data() + got, size_t(limit - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        got += n;
    }
    out.resize(got);
    return true;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArrayLiteral(".");
    return slash == 0 ? QByteArrayLiteral("/") : path.left(slash);
}

}  // namespace

SystemCalls realSystemCalls()
{
    return {&::write, &::fsync, &::rename};
}

void setSystemCallsForTest(const SystemCalls& c)
{
    std::lock_guard lock(g_callsMutex);
    g_calls = c;
}

ReadResult read(const QByteArray& path, qsizetype maxBytes)
{
    ReadResult r;
    Fd f{openNoFollow(path)};
    if (f.fd < 0) {
        const int err = errno;
        // ELOOP: the last part of the path is a link (O_NOFOLLOW).
        r.status = err == ENOENT ? ReadStatus::Missing : err == ELOOP ? ReadStatus::Link : ReadStatus::Unreadable;
        r.error = reason(err);
        return r;
    }
    struct stat st;
    if (::fstat(f.fd, &st) != 0) {
        r.status = ReadStatus::Unreadable;
        r.error = reason(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) {
        r.status = ReadStatus::NotRegular;
        return r;
    }
    // Bounded: a file that grows while it is read is still not swallowed.
    if (!readUpTo(f.fd, maxBytes + 1, r.bytes)) {
        r.status = ReadStatus::Unreadable;
        r.error = reason(errno);
        r.bytes.clear();
        return r;
    }
    if (r.bytes.size() > maxBytes) {
        r.status = ReadStatus::TooLarge;
        r.bytes.clear();
        return r;
    }
    r.status = ReadStatus::Ok;
    return r;
}

QByteArray readStart(const QByteArray& path, qsizetype bytes)
{
    Fd f{openNoFollow(path)};
    struct stat st;
    QByteArray out;
    if (f.fd < 0 || ::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || !readUpTo(f.fd, bytes, out))
        return {};
    return out;
}

bool makeFolders(const QByteArray& folder)
{
    struct stat st;
    if (folder.isEmpty() || ::stat(folder.constData(), &st) == 0)
        return !folder.isEmpty() && S_ISDIR(st.st_mode);
    const QByteArray parent = folderOf(folder);
    if (parent != folder && !makeFolders(parent))
        return false;
    return ::mkdir(folder.constData(), 0700) == 0 || errno == EEXIST;
}

QString replace(const QByteArray& path, QByteArrayView bytes, const std::function<bool()>& beforeRename)
{
    const SystemCalls sys = calls();
    const QByteArray folder = folderOf(path);
    if (!makeFolders(folder))
        return QStringLiteral("the folder cannot be made");

    // A file its user made read-only is left as it is (a link or anything else is replaced).
    struct stat st;
    if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.constData(), W_OK) != 0)
        return QStringLiteral("the file is not writable");

    // mkstemp creates a new file (O_EXCL, mode 0600): never one that a link points to.
    QByteArray temp = path + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return reason(errno);
    auto fail = [&](int err, bool open) {
        if (open)
            ::close(fd);
        ::unlink(temp.constData());
        return reason(err);
    };

    const char* p = bytes.data();
    size_t left = size_t(bytes.size());
    while (left > 0) {
        const ssize_t n = sys.write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : ENOSPC, true);
        p += n;
        left -= size_t(n);
    }
    if (sys.fsync(fd) != 0)
        return fail(errno, true);
    // Some file systems report a lost write only here.
    if (::close(fd) != 0)
        return fail(errno, false);
    if (beforeRename && !beforeRename())
        return fail(ECANCELED, false);
    if (sys.rename(temp.constData(), path.constData()) != 0)
        return fail(errno, false);

    // The rename itself reaches the disk with its folder.
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace fs::ownfile
