#pragma once

#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_org_events.h"
#include "org_notice_item_info.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class TLPackageBubble;
class QVBoxLayout;

namespace tolvaren::basic::bubble {
class BasicSpeechBubble;
}

// One notice of a notice-group conversation: a text in a package bubble or
// a media notice in a speech bubble, with the sender (other users) and the
// time. It sends an outgoing notice and shows the result, downloads and
// opens a notice's file, resends a failed notice, and offers Copy and Delete.
class OrgNoticeItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit OrgNoticeItem(QWidget *parent = nullptr);
    ~OrgNoticeItem() override;

    void setNoticeInfo(const OrgNoticeItemInfo &notice);
    // Shows and sends a new outgoing notice; returns its local record id.
    qint64 sendOrgNotice(const OrgNoticeItemInfo &notice);

    const OrgNoticeItemInfo &Info() const { return info; }
    tolvaren::basic::bubble::BasicSpeechBubble *Bubble() const { return bubble; }
    TLPackageBubble *PackageBubble() const { return packageBubble; }
    QLabel *SenderLabel() const { return senderLabel; }
    QLabel *TimeLabel() const { return timeLabel; }
    qint64 DownloadId() const { return downloadId; }
    bool IsDownloading() const { return downloading; }

signals:
    void AddSendNotice(OrgNoticeItemInfo notice);
    void SendNoticeFailed(OrgNoticeItemInfo notice);
    void removeNotice(OrgNoticeItemInfo notice);

public slots:
    void onShowMessageInfo();
    void onMediaBtnClicked();
    void onReDownloadFile();
    void onResendOrgNotice();
    void onSigBubbleBodyRightClicked();
    void onCopyMsgInfo();
    void onMessageDelete();
    void onAudioPlayClose();
    void onTextNoticeSendRes(CallbackOrgTextNoticeSendResStructOut tag);
    void onOrgMMNoticeSendRes(CallbackOrgMMNoticeSendResStructOut tag);
    void onOrgMMNoticeSendPercentage(CallbackOrgMMNoticeSendPercentageStructOut tag);
    void onDownloadNoticeFileStatus(CallbackDownloadOrgNoticeStatusStructOut tag);
    void onDownloadNoticeFilePercentage(CallbackDownloadOrgNoticePercentageStructOut tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isOwn() const;
    int textWidth() const;
    void styleTimeLabel(Qt::Alignment side);
    void setupLayoutOfMyself();
    void setupLayout();
    void setupBubble(bool own);
    void setFailedStatus(bool failed);
    qint64 sendOrgTextNotice();
    qint64 sendOrgMMNotice();
    void storeSendIds(qint64 reqSeqId, qint64 dbSeqId);
    void sendResult(qint64 resSeqId, int result, qint64 time, const qint64 *noticeId);
    void showVideoThumbnail(bool remake);
    void listenToDownloads();
    void startDownloadState();
    void showTime(const QString &format);

    OrgNoticeItemInfo info;
    qint64 reqSeqId = 0;
    qint64 dbSeqId = 0;
    qint64 downloadId = 0;
    bool downloading = false;
    bool playingVoice = false;
    tolvaren::basic::bubble::BasicSpeechBubble *bubble;
    TLPackageBubble *packageBubble = nullptr;
    QLabel *senderLabel = nullptr;
    QLabel *timeLabel;
    QVBoxLayout *rowLayout;
    bool resendBound = false;
    bool redownloadBound = false;
    bool mediaResultBound = false;
    bool textResultBound = false;
    bool downloadsBound = false;
};

// Writes a thumbnail of the picture: at most 320 px high, in the source's format.
bool MakePictureThumbnail(const QString &source, const QString &target);
