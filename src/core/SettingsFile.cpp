#include "core/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/SettingsCrypto.h"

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
    // Only a regular file: opening a pipe put in its place would wait for a writer forever.
    if (!QFileInfo(m_path).isFile())
        return false;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // Bounded read: a huge or endless file (a device, a pipe) is not swallowed.
    const QByteArray bytes = f.read(kMaxFileBytes + 1);
    if (bytes.size() > kMaxFileBytes)
        return false;
    auto plain = settingscrypto::open(bytes, m_passphrase);
    if (!plain)
        return false;
    m_doc = settingstext::Document::parse(*plain);
    return true;
}

bool SettingsFile::save()
{
    const QByteArray plain = m_doc.serialize();
    // A file the next load would refuse is not written: the old one is worth more.
    if (plain.size() > settingstext::kMaxTextBytes)
        return false;
    const QByteArray sealed = settingscrypto::seal(plain, m_passphrase);
    if (sealed.isEmpty())
        return false;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    QSaveFile out(m_path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(sealed) != sealed.size())
        return false;  // QSaveFile drops its temporary file; the old file stays
    if (g_commitHook && !g_commitHook(out))
        return false;
    return out.commit();
}

void SettingsFile::setCommitHookForTest(CommitHook hook)
{
    g_commitHook = std::move(hook);
}

}  // namespace fs
