#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QMetaType>
#include <QScrollArea>
#include <QString>
#include <QWidget>

class QTimer;
class QVBoxLayout;
class TLBasicMoive;
class TLLabel;
class TLTextHighlyAdaptive;

// One step of a report's handling.
struct TipProcessRecord
{
    QString member_name;
    QString action;
    QString comment;
    qint64 time = 0; // milliseconds since the epoch
    QString forward_group_name;
    int forward_from = 0; // non-zero: the report came from that group
};

Q_DECLARE_METATYPE(TipProcessRecord)

// The row of one step.
class TLMessageTipReportProcessItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageTipReportProcessItem(const TipProcessRecord &record, QWidget *parent);
    ~TLMessageTipReportProcessItem() override;

    TLTextHighlyAdaptive *text;
    TipProcessRecord record;
};

// The "Process History" page of a report: its steps newest first, added one
// per 10 ms; an empty history reads as a failed load with a Reload link.
class TLMessageTipReportProcess : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipReportProcess(QWidget *parent);
    ~TLMessageTipReportProcess() override;

    void ClearProcessList();
    void SetProcessList(QList<TipProcessRecord> records);

    QList<TLMessageTipReportProcessItem *> rows;
    TLLabel *failure_label;
    BasicDpiAwareWidget<QScrollArea> *scroll_area;
    QWidget *loading_pane;

signals:
    void SigRetryLoading();

public slots:
    void onTimerout();
    void onRetryLoading();
    void onShowNetworkError();

private:
    void AddProcessItem(const TipProcessRecord &record);

    QVBoxLayout *row_layout_;
    QList<TipProcessRecord> pending_;
    QTimer *timer_;
    int added_ = 0;
    TLBasicMoive *spinner_;
};

// The HTML of a step's row; every text in it is escaped.
QString TipProcessItemHtml(const TipProcessRecord &record, double scale);
