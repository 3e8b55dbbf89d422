#pragma once

#include "app_tables/tl_view_tables.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

class TLMessageNoticeInfoFrame;

// The chat with a report's reporter: the title bar with the way back to the
// report, over the conversation of the report's chat group. An open chat
// stands in OpenTipChatGroups (chat group id to the report's group).
class TLTipChatFram : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLTipChatFram(QWidget *parent);
    ~TLTipChatFram() override;

    void SetChatGroup(qint64 chatGroupId, qint64 ownerGroupId);
    void SetChatGroupName(const QString &name);
    void SetReport(qint64 reportId, qint64 userId);

    qint64 chat_group_id = 0;
    qint64 owner_group_id = 0;
    qint64 report_id = 0;
    qint64 my_user_id = 0;
    BasicDpiAwareWidget<QLabel> *title;
    QPointer<TLMessageNoticeInfoFrame> conversation;

signals:
    void SigBackToReportDetails();
};
