#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// The one way the client posts to the service's HTTPS API directly: a
// compact JSON body to the API base, a path prefix and a method name. Each
// request gets a sequence id (from 1) and its own access manager; the reply
// comes back with that id whatever happened, for the requesters to tell
// theirs apart. Only https bases are asked, with TLS 1.2 or later, the
// certificate verified and a time-out; any other base is refused at once and
// reported as a failed reply. Each API area is a transport of its own on
// this base.
class TLWebApiTransport : public QObject
{
    Q_OBJECT

public:
    ~TLWebApiTransport() override;

    // How long a request may take: 30 s unless a test shortens it.
    static void SetTransferTimeout(int milliseconds);

protected:
    TLWebApiTransport(const QString &prefix, QObject *parent);

    int Post(const QString &method, const QByteArray &body);
    // Hands a finished request's body on; ok when no network error ended it.
    virtual void Deliver(const QByteArray &body, int seq_id, bool ok) = 0;

protected slots:
    void onPostReply(QNetworkReply *repay);

private:
    QString m_prefix;
    int m_counter = 0;
    QHash<QNetworkReply *, int> m_sequenceIds;
    QHash<QNetworkReply *, QNetworkAccessManager *> m_managers;
};
