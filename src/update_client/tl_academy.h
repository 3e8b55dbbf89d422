#pragma once

#include "tl_web_api_transport.h"

#include <QHash>
#include <QString>

// Set only by successful academy replies, kept until the process ends.
extern int academyStatus;    // 1: the main menu offers the academy
extern int officeSwitch;     // 1: the main menu offers "My Office(s)"
extern QString myOfficeUrl;  // the page the office window loads

// The academy client: kind 1 the academy status, 2 the academy login
// address (opened in the browser), 3 the client configuration. Kinds 1 and 3
// try again on a network error, at most six attempts from the last clear.
class TLAcademy : public TLWebApiTransport
{
    Q_OBJECT

public:
    static TLAcademy *GetInstance(QObject *parent = nullptr);
    // At exit: released, and made anew on the next use.
    static void GetUnInstance();

    void AcademyNetInfoReq(int type);
    void ClearStatusRetryCount() { m_statusRetries = 0; }
    void ClearConfigRetryCount() { m_configRetries = 0; }

public slots:
    QByteArray GetTolvarenAcademyPackageJson(int type);
    void GetTolvarenAcademyParseJson(const char *JSON, int type);

protected:
    void Deliver(const QByteArray &body, int seq_id, bool ok) override;

private:
    explicit TLAcademy(QObject *parent);

    QHash<int, int> m_kinds; // sequence id -> kind
    int m_statusRetries = 0;
    int m_configRetries = 0;
};
