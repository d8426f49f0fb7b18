#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include "core/SettingsFile.h"

namespace fs {

namespace {

QString lockBase()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    // The settings file's own bytes name the pair (a home that is not UTF-8 included).
    const QByteArray key =
        QCryptographicHash::hash(SettingsFile::defaultNativePath(), QCryptographicHash::Sha256).toHex().left(16);
    return dir + QStringLiteral("/fifty-states-") + QString::fromLatin1(key);
}

}  // namespace

SingleInstance::SingleInstance()
    : m_lockPath(lockBase() + QStringLiteral(".lock")),
      m_socketPath(lockBase() + QStringLiteral(".socket")),
      m_lock(m_lockPath)
{
    // A game runs for hours: its lock is stale only when its process is gone, never by age.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

SingleInstance::Claim SingleInstance::claim()
{
    // The holder may be between taking the lock and listening, or on its way out: a few tries,
    // each waiting a little for the lock, before it counts as not answering.
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (m_lock.tryLock(attempt == 0 ? 0 : 250)) {
            listen();
            return Claim::First;
        }
        QLocalSocket knock;
        knock.connectToServer(m_socketPath);
        if (knock.waitForConnected(1000)) {
            // The connection is the request; nothing else travels.
            knock.disconnectFromServer();
            return Claim::RaisedOther;
        }
    }
    return Claim::NoAnswer;
}

void SingleInstance::listen()
{
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The lock is ours, so a socket file left there is a crashed game's.
    QLocalServer::removeServer(m_socketPath);
    connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* c = m_server->nextPendingConnection()) {
            connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
            c->disconnectFromServer();
            emit raiseRequested();
        }
    });
    if (!m_server->listen(m_socketPath))
        qWarning("One-game socket %s: %s", qPrintable(m_socketPath), qPrintable(m_server->errorString()));
}

}  // namespace fs
