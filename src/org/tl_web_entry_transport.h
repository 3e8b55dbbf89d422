#pragma once

#include "decoders/tl_tip_vip_emergency_decoders.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

// Posts a report to the organisation's web-entry address: the form body goes
// straight to the service over HTTPS, and when that fails or the service
// does not confirm it, the same address and body are handed to the business
// library, which posts them itself and reports back. One submission is under
// way at a time; a new one drops what the earlier one still had pending.
// Only https addresses are asked, by either road.
class TLWebEntryTransport : public QObject
{
    Q_OBJECT

public:
    explicit TLWebEntryTransport(QObject *parent = nullptr);
    ~TLWebEntryTransport() override;

    // The account sent with every report: the client-wide user.ini's
    // WebEntry/username ("webentry" unless set), and the password from the
    // secret store. A password still found in user.ini moves to the store.
    static QString UserName();
    static QString Password();

    // formKey + "=" + the JSON with the characters the form would misread
    // escaped: "%", "/", "?", "#", "=", "&", "+" in that order.
    static QByteArray FormBody(const QByteArray &formKey, const QByteArray &json);
    // The base with method, username, password and workspace added to its
    // query in that order, values percent-encoded ("?" only when the base
    // has no query yet).
    static QString SubmissionUrl(const QString &base, const QString &method, const QString &workspace);
    // A reply confirms a report when it is a JSON object whose "Result" is 1.
    static bool ConfirmsReport(const QByteArray &reply);

    // How long the direct post may take: 30 s unless a test shortens it.
    static void SetTransferTimeout(int milliseconds);

    void submit(const QString &url, const QByteArray &body);
    // Drops the direct post still under way, without handing it to the
    // library; a hand-over already made is still reported.
    void abandonDirectPost();

signals:
    // The end of the current submission: confirmed by the service or not.
    void finished(bool confirmed);

private slots:
    void onDirectReply();
    void onLibraryStatus(BllCallbackSubmitHttpDataStatusStructOut tag);

private:
    void handToLibrary();
    void finish(bool confirmed);

    QNetworkAccessManager *m_network;
    QPointer<QNetworkReply> m_reply;
    QString m_url;
    QByteArray m_body;
    qint64 m_httpId = 0; // the library's id of the current hand-over
    int m_submission = 0; // counts submissions, so that a superseded one ends unheard
};
