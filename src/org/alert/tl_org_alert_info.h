#pragma once

#include <QObject>

// Receives the organisation's alerts and their releases.
class TLOrgAlertInfo : public QObject
{
    Q_OBJECT

public:
    static TLOrgAlertInfo *GetInstance(QObject *parent = nullptr);

signals:
    // Whether an organisation alert is on.
    void orgAlertStatusInfo(bool is_alert_on);

private:
    explicit TLOrgAlertInfo(QObject *parent);
    ~TLOrgAlertInfo() override;
};
