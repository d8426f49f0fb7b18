#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace fs {

// One game per settings folder: two games on one home would each rewrite the whole settings
// file, and one's changes would be lost. The first holds a lock and listens on a local socket;
// a later start finds the lock taken, knocks on the socket (the first raises its window) and
// ends. Lock and socket sit in the per-user runtime folder, named after the settings file, so
// games with different homes (the tests, side by side) never meet.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    enum class Claim {
        First,        // this is the only game: it holds the lock and answers later starts
        RaisedOther,  // another game runs here and was asked to come to the front
        NoAnswer,     // another game holds the lock but did not answer
    };

    // Needs the game's names set (setAppIdentity) and an application object.
    SingleInstance();
    ~SingleInstance() override;

    Claim claim();
    QString lockPath() const { return m_lockPath; }

signals:
    // A later start asked for this game's window.
    void raiseRequested();

private:
    void listen();

    QString m_lockPath;
    QString m_socketPath;
    QLockFile m_lock;
    std::unique_ptr<QLocalServer> m_server;
};

}  // namespace fs
