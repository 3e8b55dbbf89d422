#pragma once

#include "records/tl_notice_embedded_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "records/tl_conversation_records.h"

#include <QWidget>

class TLMessageNoticeInfoFrame;
class TLMessageTipRoportFram;

// The workspace inside a group frame: its tabs, the conversation (which may
// be absent) and the report page.
class TLMessageInfoFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageInfoFrame(QWidget *parent);
    ~TLMessageInfoFrame() override;

    TLMessageNoticeInfoFrame *NoticeFrame() const { return m_noticeFrame; }
    TLMessageTipRoportFram *ReportPage() const { return m_reportPage; }
    // Whether the workspace's Chat tab is the selected one.
    bool IsChatTabSelected() const;
    void onShowReportProcess();
    // Shares the channel news item in the group chat.
    void ForwardNewsIntoGroup(const BLLForwardNewsInfoStructOut &info);
    // Every chat view marks the voice message as playing or stopped.
    void ShowAudioPlaying(const MediaPlayInfo &info);
    void ShowAudioStopped(const MediaPlayInfo &info);

private:
    TLMessageNoticeInfoFrame *m_noticeFrame = nullptr;
    TLMessageTipRoportFram *m_reportPage;
};
