#pragma once

#include <QObject>

// Receives the organisation's alerts and their releases.
class TLOrgAlertInfo : public QObject
{
    Q_OBJECT

public:
    static TLOrgAlertInfo *GetInstance(QObject *parent = nullptr);

private:
    explicit TLOrgAlertInfo(QObject *parent);
    ~TLOrgAlertInfo() override;
};
