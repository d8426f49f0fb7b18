#pragma once
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <atomic>
#include <functional>

#include "core/SettingsText.h"

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace fs {

// The settings file object: read whole, kept for the run, written whole. Keys the game does
// not know stay in document() and go back out unchanged.
class SettingsFile
{
public:
    // nativePath as the system names it (8-bit, not necessarily UTF-8).
    SettingsFile(QByteArray nativePath, QByteArray passphrase);
    SettingsFile(const QString& path, QByteArray passphrase);

    // config.cfg in the per-user data folder, byte for byte under a home whose name is not
    // UTF-8 (Qt reads the environment's paths as UTF-8, which would name another folder).
    static QByteArray defaultNativePath();
    // The same for display and for tests; lossy under such a home.
    static QString defaultPath();

    // Replaces the document with the file's. False (document untouched) when the file is
    // missing, a link, not a regular file, too large, damaged or sealed with another pass
    // phrase; each case is logged (never the pass phrase or what the file holds).
    bool load();
    // Makes the file's key ready from its header (most of load()'s time), so a load that
    // follows does not derive it; safe on a worker thread. Nothing for a missing or foreign file.
    void prepareKey() const;
    // Writes the document, sealed, atomically: the old file stays whole until the new one is
    // complete and synced, and a link in its place is replaced, never written through. False
    // when nothing was written: logged once, not again until a write has succeeded (the next
    // change tries again).
    bool save() const { return write(m_doc); }
    // The same for any document; safe on a worker thread (reads only the path and phrase).
    bool write(const settingstext::Document& doc) const;

    settingstext::Document& document() { return m_doc; }
    QString path() const;

    // Largest file accepted; anything bigger is not read.
    static constexpr qsizetype kMaxFileBytes = settingstext::kMaxTextBytes + 64;

    // Runs after the new contents are written and before they replace the old file; returning
    // false abandons the save there, as a crash or a full disk would.
    using CommitHook = std::function<bool()>;
    static void setCommitHookForTest(CommitHook hook);

private:
    bool failed(const QString& why) const;

    QByteArray m_path;
    QByteArray m_passphrase;
    settingstext::Document m_doc;
    mutable std::atomic<bool> m_failing = false;  // the last write failed and said so
};

}  // namespace fs
