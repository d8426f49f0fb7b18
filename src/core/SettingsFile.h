#pragma once
#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <functional>

#include "core/SettingsText.h"

class QSaveFile;

Q_DECLARE_LOGGING_CATEGORY(lcSettings)

namespace fs {

// The settings file object: read whole, kept for the run, written whole. Keys the game does
// not know stay in document() and go back out unchanged.
class SettingsFile
{
public:
    SettingsFile(QString path, QByteArray passphrase);

    // config.cfg in the per-user data folder.
    static QString defaultPath();

    // Replaces the document with the file's. False (document untouched) when the file is
    // missing, too large, damaged or sealed with another pass phrase; each case is logged
    // (never the pass phrase or what the file holds).
    bool load();
    // Makes the file's key ready from its header (most of load()'s time), so a load that
    // follows does not derive it; safe on a worker thread. Nothing for a missing or foreign file.
    void prepareKey() const;
    // Writes the document, sealed, atomically: the old file stays whole until the new one is
    // complete and synced. False when nothing was written (logged).
    bool save() const { return write(m_doc); }
    // The same for any document; safe on a worker thread (reads only the path and phrase).
    bool write(const settingstext::Document& doc) const;

    settingstext::Document& document() { return m_doc; }
    const QString& path() const { return m_path; }

    // Largest file accepted; anything bigger is not read.
    static constexpr qsizetype kMaxFileBytes = settingstext::kMaxTextBytes + 64;

    // Runs after the new contents are written and before they replace the old file; returning
    // false abandons the save there, as a crash or a full disk would.
    using CommitHook = std::function<bool(QSaveFile&)>;
    static void setCommitHookForTest(CommitHook hook);

private:
    QString m_path;
    QByteArray m_passphrase;
    settingstext::Document m_doc;
};

}  // namespace fs
