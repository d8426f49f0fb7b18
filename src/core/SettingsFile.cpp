#include "core/SettingsFile.h"

#include <QFile>
#include <QStandardPaths>

#include "core/OwnFile.h"
#include "core/SettingsCrypto.h"

Q_LOGGING_CATEGORY(lcSettings, "fs.settings", QtInfoMsg)

namespace fs {
namespace {
SettingsFile::CommitHook g_commitHook;
}

SettingsFile::SettingsFile(QByteArray nativePath, QByteArray passphrase)
    : m_path(std::move(nativePath)), m_passphrase(std::move(passphrase))
{
}

SettingsFile::SettingsFile(const QString& path, QByteArray passphrase)
    : SettingsFile(QFile::encodeName(path), std::move(passphrase))
{
}

QByteArray SettingsFile::defaultNativePath()
{
    const QString qt = defaultPath();
#if defined(Q_OS_UNIX) && !defined(Q_OS_ANDROID) && !defined(Q_OS_DARWIN)
    // Qt decodes these as UTF-8, turning other bytes into U+FFFD: a folder of another name.
    // The variable's own bytes go back in front of the rest.
    for (const char* var : {"XDG_DATA_HOME", "HOME"}) {
        QByteArray raw = qgetenv(var);
        while (raw.size() > 1 && raw.endsWith('/'))
            raw.chop(1);
        const QString decoded = QFile::decodeName(raw);
        if (raw.isEmpty() || QFile::encodeName(decoded) == raw)
            continue;
        if (qt.startsWith(decoded + QLatin1Char('/')))
            return raw + QFile::encodeName(qt.mid(decoded.size()));
    }
#endif
    return QFile::encodeName(qt);
}

QString SettingsFile::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/config.cfg");
}

QString SettingsFile::path() const
{
    return QFile::decodeName(m_path);
}

bool SettingsFile::load()
{
    using ownfile::ReadStatus;
    const ownfile::ReadResult r = ownfile::read(m_path, kMaxFileBytes);
    switch (r.status) {
    case ReadStatus::Ok:
        break;
    case ReadStatus::Missing:
        qCInfo(lcSettings).noquote() << "no settings file yet, playing on defaults:" << path();
        return false;
    case ReadStatus::Link:
        // Whatever it points to is not the game's file; the next save puts one in its place.
        qCWarning(lcSettings).noquote() << "settings path is a link, defaults used:" << path();
        return false;
    case ReadStatus::NotRegular:
        qCWarning(lcSettings).noquote() << "settings path is not a regular file, defaults used:" << path();
        return false;
    case ReadStatus::Unreadable:
        qCWarning(lcSettings).noquote() << "settings file unreadable, defaults used:" << path() << r.error;
        return false;
    case ReadStatus::TooLarge:
        qCWarning(lcSettings).noquote() << "settings file larger than" << kMaxFileBytes << "bytes, defaults used:" << path();
        return false;
    }
    auto plain = settingscrypto::open(r.bytes, m_passphrase);
    if (!plain) {
        qCWarning(lcSettings).noquote() << "settings file damaged or sealed with another pass phrase, defaults used:"
                                        << path() << QStringLiteral("(%1 bytes)").arg(r.bytes.size());
        return false;
    }
    m_doc = settingstext::Document::parse(*plain);
    return true;
}

void SettingsFile::prepareKey() const
{
    // A regular file only, as load() reads: nothing for a link, a pipe or a missing file.
    const QByteArray header = ownfile::readStart(m_path, settingscrypto::kHeaderBytes);
    if (!header.isEmpty())
        settingscrypto::prepare(header, m_passphrase);
}

bool SettingsFile::write(const settingstext::Document& doc) const
{
    const QByteArray plain = doc.serialize();
    // A file the next load would refuse is not written: the old one is worth more.
    if (plain.size() > settingstext::kMaxTextBytes)
        return failed(QStringLiteral("larger than %1 bytes").arg(settingstext::kMaxTextBytes));
    const QByteArray sealed = settingscrypto::seal(plain, m_passphrase);
    if (sealed.isEmpty())
        return failed(QStringLiteral("sealing failed"));
    const QString why = ownfile::replace(m_path, sealed, g_commitHook);
    if (!why.isEmpty())
        return failed(why);
    if (m_failing.exchange(false))
        qCInfo(lcSettings).noquote() << "settings written again:" << path();
    return true;
}

bool SettingsFile::failed(const QString& why) const
{
    // Once per run of failures: a full disk must not fill the log one change at a time.
    if (!m_failing.exchange(true))
        qCWarning(lcSettings).noquote() << "settings not written, the previous file kept (tried again at the next change):"
                                        << path() << why;
    return false;
}

void SettingsFile::setCommitHookForTest(CommitHook hook)
{
    g_commitHook = std::move(hook);
}

}  // namespace fs
