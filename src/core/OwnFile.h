#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#include <sys/types.h>

namespace fs::ownfile {

// A file that belongs to the game alone, addressed by its native (8-bit) path so a folder
// whose name is not UTF-8 is kept byte for byte. A link in its place is never followed: read,
// it is not the game's file; written, the link itself is replaced and its target left alone.
// Nothing is ever written outside the file's own folder.

enum class ReadStatus { Ok, Missing, Link, NotRegular, Unreadable, TooLarge };

struct ReadResult
{
    ReadStatus status = ReadStatus::Missing;
    QByteArray bytes;  // Ok: the whole file
    QString error;     // Unreadable: the system's reason
};

// Reads at most maxBytes; a longer file is TooLarge. Never blocks on a pipe or a device.
ReadResult read(const QByteArray& path, qsizetype maxBytes);

// The first bytes of the file, fewer when it is shorter; empty for anything but a regular file.
QByteArray readStart(const QByteArray& path, qsizetype bytes);

// Puts bytes in place of path atomically: a temporary file in the same folder, every write
// checked, synced, then renamed over path. beforeRename (may be empty) returning false abandons
// the write there. On any failure the old file stays whole, the temporary one is removed, and
// the reason is returned; an empty result means the new file is in place.
QString replace(const QByteArray& path, QByteArrayView bytes, const std::function<bool()>& beforeRename = {});

// mkdir -p on a native path.
bool makeFolders(const QByteArray& folder);

// The system calls a write goes through, so a test can make one fail as a full disk would.
struct SystemCalls
{
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*fsync)(int fd);
    int (*rename)(const char* from, const char* to);
};
SystemCalls realSystemCalls();
// Restored by realSystemCalls().
void setSystemCallsForTest(const SystemCalls& calls);

}  // namespace fs::ownfile
