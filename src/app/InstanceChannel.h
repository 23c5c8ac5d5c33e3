#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace qb::app {

// The running program listens on a local socket; a later start that finds
// the single-instance lock taken tells it to come forward, with the catalog
// it was given, and ends.
class InstanceChannel final : public QObject
{
    Q_OBJECT

public:
    explicit InstanceChannel(const QString& socketPath, QObject* parent = nullptr);
    bool listening() const;

    // Sends the request to the running program; false when it did not answer.
    static bool notifyRunning(const QString& socketPath, const QString& catalogPath, int timeoutMs = 2000);

signals:
    void activationRequested(const QString& catalogPath);

private:
    void acceptConnection();

    QLocalServer* m_server;
};

} // namespace qb::app
