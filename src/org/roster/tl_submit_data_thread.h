#pragma once

#include "tl_roster_report.h"

#include <QByteArray>
#include <QThread>

// Builds a roster report off the GUI thread from the copies it was given.
class TLSubmitDataThread : public QThread
{
    Q_OBJECT

public:
    TLSubmitDataThread(const QString &comment, const RosterReportInput &input);
    ~TLSubmitDataThread() override;

signals:
    void finishEncode(QByteArray data);

protected:
    void run() override;

private:
    const QString comment_;
    const RosterReportInput input_;
};
