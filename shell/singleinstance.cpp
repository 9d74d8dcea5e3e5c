/*
 * Keeps one program per user data folder: a QLockFile named after the folder's canonical path
 * decides who runs, and a window holder also listens on a local socket beside it. acquire comes
 * first; a program it refuses calls activateRunning, which only connects and disconnects, and the
 * holder answers each connection by emitting activationRequested.
 */
#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace {

// Each attempt waits this long to connect and then sleeps as long again, so the deadline is
// checked about every 200 ms.
constexpr int ConnectAttemptMs = 100;
constexpr int HashDigits = 16;

// The same folder reached by two spellings gives the same name.
QString nameFor(const QString& userDataFolder)
{
    // An existing folder is resolved through symlinks; one not made yet can only be cleaned, so
    // "a/../b" and "b" match, but a link matches its target only once the folder exists.
    const QFileInfo folder(userDataFolder);
    const QString canonical =
        folder.exists() ? folder.canonicalFilePath() : QDir::cleanPath(folder.absoluteFilePath());
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("q3config-") + QString::fromLatin1(hash.toHex().left(HashDigits));
}

} // namespace

SingleInstance::SingleInstance(const QString& userDataFolder, const QString& runtimeDirectory)
    : basePath(runtimeDirectory + '/' + nameFor(userDataFolder)), lock(lockPath())
{
    // Stale only when the holder is gone: a program may run for days.
    lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance()
{
    if (server)
        server->close();
}

bool SingleInstance::acquire(Holder holder)
{
    problemText.clear();
    // Only LockFailedError means a live holder; any other error, such as no directory or no
    // permission, lets the program run unguarded.
    if (!lock.tryLock()) {
        if (lock.error() == QLockFile::LockFailedError)
            return false;
        problemText = QStringLiteral("cannot create %1").arg(lockPath());
        return true;
    }
    QLocalServer::removeServer(socketPath()); // left by a program that crashed
    if (holder == Holder::Command)
        return true;
    server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server.get(), &QLocalServer::newConnection, this, [this] {
        // Connections that arrive together are all drained in one pass, with one signal for each.
        while (QLocalSocket* peer = server->nextPendingConnection()) {
            peer->disconnectFromServer();
            peer->deleteLater();
            emit activationRequested();
        }
    });
    // A failed listen still returns true: the lock is held, and only activation by a second
    // program is lost.
    if (!server->listen(socketPath()))
        problemText =
            QStringLiteral("cannot listen on %1: %2").arg(socketPath(), server->errorString());
    return true;
}

bool SingleInstance::activateRunning(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(ConnectAttemptMs)) {
            socket.disconnectFromServer();
            return true;
        }
        QThread::msleep(ConnectAttemptMs);
    } while (!deadline.hasExpired());
    return false;
}
