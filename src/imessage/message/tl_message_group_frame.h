#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "records/tl_notice_embedded_records.h"
#include "records/tl_conversation_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class TLMessageInfoFrame;

// The workspace of one notice group in the messaging window.
class TLMessageGroupFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageGroupFrame(QWidget *parent);
    ~TLMessageGroupFrame() override;

    const MessageGroupStateInfoStruct &GroupState() const { return m_state; }
    TLMessageInfoFrame *MessageInfoFrame() const { return m_infoFrame; }

    void onGroupFrameInitial(quint64 group_id);
    void onGroupFrameInterfaceRefresh(quint64 group_id);
    void onSetReportNumber(int count);
    void MarkMapToRefit(bool mark);
    // When marked, clears the mark and lets the small map show all its markers anew.
    void RefitMapIfMarked();
    bool IsMarkedToRefit() const { return m_refit; }

signals:
    void SigMediaPlayinfo(MediaPlayInfo info);
    void SigMediaCloseinfo(MediaPlayInfo info);
    void SigClearWidgetNotice(ClearWidgetNotice notice);
    void SigViewChecklist(QString alert_type);
    void SigSendInfoRes(qulonglong group_id);
    void SigForwardNewInfo(BLLForwardNewsInfoStructOut info);
    void SigForwardCalendarInfo(BLLForwardCalendarInfoStructOut info);
    void SigGroupInfoProcess(qulonglong group_id, int action);
    void SigShowReportGroup(qlonglong group_id, QString group_name);
    void SigSendInfo(NoticeToForwardStruct tag);

private:
    void readState(quint64 group_id);

    MessageGroupStateInfoStruct m_state;
    TLMessageInfoFrame *m_infoFrame;
    bool m_refit = false;
};
