#pragma once

#include "tl_checklist_report.h"

#include <QByteArray>
#include <QThread>

// Builds the report of one checklist off the window's thread, from copies
// taken when the submission started.
class TLSubmitThread : public QThread
{
    Q_OBJECT

public:
    explicit TLSubmitThread(const ChecklistReportInput &input);
    ~TLSubmitThread() override;

    // The input with the saved answers merged in; read once finishEncode arrived.
    const ChecklistReportInput &Input() const { return input_; }

signals:
    // The report, and whether any of its steps has a saved answer.
    void finishEncode(QByteArray data, bool is_checked);

protected:
    void run() override;

private:
    ChecklistReportInput input_;
};
