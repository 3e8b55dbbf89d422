/*
 * Declares a thin page around one list widget. It stores no group id or check-in of its own:
 * SetGroupId hands the id on to the list, and clicks come back out with the whole record.
 */
#pragma once

#include "decoders/tl_checkin_list_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class TLMessageOngoingCheckin;

// An ordinary member's check-in page: the group's ongoing check-ins to answer.
class TLCheckinOrdinaryFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLCheckinOrdinaryFrame(QWidget *parent = nullptr);
    ~TLCheckinOrdinaryFrame() override;

    void SetGroupId(qint64 group_id);
    TLMessageOngoingCheckin *List() const { return list_; }

signals:
    void SigItemClicked(CheckInMemberInfoStruct info);

private:
    TLMessageOngoingCheckin *list_;
};
