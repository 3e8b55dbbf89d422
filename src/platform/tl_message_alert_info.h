#pragma once

#include <QObject>

// Presents the alerts, panics and check-ins that reach the user.
class TLMessageAlertInfo : public QObject
{
    Q_OBJECT

public:
    static TLMessageAlertInfo *GetInstance(QObject *parent = nullptr);

private:
    explicit TLMessageAlertInfo(QObject *parent);
    ~TLMessageAlertInfo() override;
};
