#include "core/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/SettingsCrypto.h"

Q_LOGGING_CATEGORY(lcSettings, "fs.settings", QtInfoMsg)

namespace fs {
namespace {
SettingsFile::CommitHook g_commitHook;
}

SettingsFile::SettingsFile(QString path, QByteArray passphrase)
    : m_path(std::move(path)), m_passphrase(std::move(passphrase))
{
}

QString SettingsFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.cfg");
}

bool SettingsFile::load()
{
    const QFileInfo info(m_path);
    if (!info.exists()) {
        qCInfo(lcSettings).noquote() << "no settings file yet, playing on defaults:" << m_path;
        return false;
    }
    // Only a regular file: opening a pipe put in its place would wait for a writer forever.
    if (!info.isFile()) {
        qCWarning(lcSettings).noquote() << "settings path is not a regular file, defaults used:" << m_path;
        return false;
    }
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings).noquote() << "settings file unreadable, defaults used:" << m_path << f.errorString();
        return false;
    }
    // Bounded read: a huge or endless file (a device, a pipe) is not swallowed.
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes) {
        qCWarning(lcSettings).noquote() << "settings file larger than" << kMaxFileBytes << "bytes, defaults used:" << m_path;
        return false;
    }
    auto plain = settingscrypto::open(bytes, m_passphrase);
    if (!plain) {
        qCWarning(lcSettings).noquote() << "settings file damaged or sealed with another pass phrase, defaults used:"
                                        << m_path << QStringLiteral("(%1 bytes)").arg(bytes.size());
        return false;
    }
    m_doc = settingstext::Document::parse(*plain);
    return true;
}

void SettingsFile::prepareKey() const
{
    // A regular file only, as load() reads: a pipe in its place would block here for good.
    if (!QFileInfo(m_path).isFile())
        return;
    QFile f(m_path);
    if (f.open(QIODevice::ReadOnly))
        settingscrypto::prepare(f.read(settingscrypto::kHeaderBytes), m_passphrase);
}

bool SettingsFile::write(const settingstext::Document& doc) const
{
    const QByteArray plain = doc.serialize();
    // A file the next load would refuse is not written: the old one is worth more.
    if (plain.size() > settingstext::kMaxTextBytes) {
        qCWarning(lcSettings) << "settings not written: larger than" << settingstext::kMaxTextBytes << "bytes";
        return false;
    }
    const QByteArray sealed = settingscrypto::seal(plain, m_passphrase);
    if (sealed.isEmpty()) {
        qCWarning(lcSettings) << "settings not written: sealing failed";
        return false;
    }
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcSettings).noquote() << "settings not written:" << m_path << out.errorString();
        return false;
    }
    if (out.write(sealed) != sealed.size()) {
        qCWarning(lcSettings).noquote() << "settings not written:" << m_path << out.errorString();
        return false;  // QSaveFile drops its temporary file; the old file stays
    }
    if (g_commitHook && !g_commitHook(out))
        return false;
    // Flushes, syncs to disk, then renames over the old file.
    if (!out.commit()) {
        qCWarning(lcSettings).noquote() << "settings not written:" << m_path << out.errorString();
        return false;
    }
    return true;
}

void SettingsFile::setCommitHookForTest(CommitHook hook)
{
    g_commitHook = std::move(hook);
}

}  // namespace fs
