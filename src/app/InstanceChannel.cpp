/*
 * Single-instance messaging over a local socket. The running program's InstanceChannel listens and
 * answers each one-line request with "ok", then emits activationRequested. An empty path asks it
 * to come forward; a non-empty path asks it to open that catalog. A later start calls the static
 * notifyRunning, which sends the request and waits for that answer.
 */
#include "app/InstanceChannel.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace qb::app {
namespace {

// One line: "raise", or "open" and a tab and the path.
const QByteArray RaiseRequest = QByteArrayLiteral("raise");
const QByteArray OpenRequest = QByteArrayLiteral("open\t");
// A request longer than this without a line end is aborted instead of buffered.
constexpr qint64 MaxRequest = 64 * 1024;

} // namespace

InstanceChannel::InstanceChannel(const QString& socketPath, QObject* parent)
    : QObject(parent), m_server(new QLocalServer(this))
{
    // We hold the instance lock, so a socket file left here is stale.
    QLocalServer::removeServer(socketPath);
    // The socket is restricted to the current user.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // The result of listen is not checked here; listening() reports it.
    m_server->listen(socketPath);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::acceptConnection);
}

bool InstanceChannel::listening() const
{
    return m_server->isListening();
}

void InstanceChannel::acceptConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // A request may arrive in pieces; nothing is done until a whole line is buffered.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > MaxRequest)
                    socket->abort();
                return;
            }
            QByteArray line = socket->readLine(MaxRequest);
            line.chop(1); // the line end; a path may end in blanks
            // The answer goes out before the signal is emitted, so the sender's wait does not
            // depend on how long the activation takes.
            socket->write("ok\n");
            socket->disconnectFromServer();
            // Lines that are neither request are still answered "ok" but emit nothing.
            if (line == RaiseRequest)
                emit activationRequested({});
            else if (line.startsWith(OpenRequest))
                emit activationRequested(QString::fromUtf8(line.mid(OpenRequest.size())));
        });
    }
}

bool InstanceChannel::notifyRunning(const QString& socketPath, const QString& catalogPath, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    // Each of the three waits gets the full timeout, so a slow peer can take up to three times
    // timeoutMs.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QByteArray request = catalogPath.isEmpty() ? RaiseRequest : OpenRequest + catalogPath.toUtf8();
    socket.write(request + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    return socket.waitForReadyRead(timeoutMs) && socket.readLine().trimmed() == "ok";
}

} // namespace qb::app
