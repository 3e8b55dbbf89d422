#pragma once

#include <QApplication>
#include <QByteArray>

class QLocalServer;
class QLockFile;

// One running instance per user: the first process of a user owns a lock and
// a local server in the user's runtime folder; every later process is
// secondary and may hand a message to the first one.
class SingleApplication : public QApplication
{
    Q_OBJECT
public:
    enum Mode { User = 0x1 };

    SingleApplication(int &argc, char **argv, bool allowSecondary, Mode mode, int timeoutMs);
    ~SingleApplication() override;

    bool isPrimary() const;
    bool isSecondary() const;
    // Delivers the bytes to the primary instance; false when none answered in time.
    bool sendMessage(const QByteArray &message, int timeoutMs);

signals:
    void receivedMessage(quint32 instanceId, QByteArray message);

private:
    void becomePrimary();
    void readConnection();

    QLockFile *m_lock = nullptr;
    QLocalServer *m_server = nullptr;
    QString m_serverName;
    bool m_primary = false;
    quint32 m_nextInstanceId = 1;
    int m_timeoutMs;
};
