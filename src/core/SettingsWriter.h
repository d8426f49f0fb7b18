#pragma once
#include <QAbstractAnimation>
#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <functional>
#include <mutex>
#include <optional>

#include "core/SettingsText.h"

namespace fs {

// Writes the settings file off the interface thread. A change hands over a copy of the file
// object (implicitly shared, so cheap) and returns; the write itself (seal, temporary file,
// fsync, rename) runs on a worker of its own. Changes within one short window on the game's
// clock become one write, and a write still running when the next is due is followed by one
// more with the newest document only: one change never causes two writes.
class SettingsWriter : public QObject
{
    Q_OBJECT
public:
    // Runs on the worker; the result is only logged.
    using WriteFn = std::function<bool(const settingstext::Document&)>;

    // How long changes gather before they are written (game clock).
    static constexpr int kWindowMs = 250;

    explicit SettingsWriter(WriteFn write, QObject* parent = nullptr);
    // Flushes.
    ~SettingsWriter() override;

    // Interface thread. Schedules a write of doc, replacing any not yet begun.
    void schedule(const settingstext::Document& doc);
    // Interface thread. Writes what is scheduled at once and returns when every write is done
    // (on quit, before the app is sent to the background, before the file is read again).
    void flush();
    // A change waits for its window to end (not yet handed to the worker).
    bool isPending() const { return bool(m_scheduled); }

private:
    void handOver();
    void writeNewest();

    WriteFn m_write;
    std::optional<settingstext::Document> m_scheduled;  // waiting for its window to end
    QPointer<QAbstractAnimation> m_window;

    QThreadPool m_pool;  // one thread: writes never overlap
    std::mutex m_mutex;
    std::optional<settingstext::Document> m_next;  // handed over, not yet begun; guarded
};

}  // namespace fs
