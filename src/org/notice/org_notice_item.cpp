#include "org_notice_item.h"

#include "bridge/tl_bllcontroller.h"
#include "message/tl_package_bubble.h"
#include "notice.h"
#include "tl_audio_play.h"
#include "tl_basic_pop_text_menu.h"
#include "tl_basic_pop_text_menu_item.h"
#include "tl_bubble_base.h"
#include "tl_file_opener.h"
#include "tl_image_view.h"
#include "tl_log_line.h"
#include "tl_media_busy_state.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_signed_in_identity.h"
#include "tl_speech_bubble.h"
#include "tl_video_play.h"
#include "x264support.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVBoxLayout>

using tolvaren::basic::bubble::BasicSpeechBubble;
namespace bubble = tolvaren::basic::bubble;

namespace {

constexpr int kTextNotice = 0;
constexpr int kVoiceNotice = 1;
constexpr int kVideoNotice = 2;
constexpr int kPictureNotice = 3;
constexpr int kFileNotice = 4;
constexpr int kVoicePlaying = 3;
constexpr int kFileContent = 9;

QString ThumbnailOf(const QString &video)
{
    return QStringLiteral("%1_thumb.jpg").arg(video);
}

void ShowNetworkUnavailable()
{
    ShowMessageBox(QCoreApplication::translate("OrgNoticeItem", "Notification"),
                   QCoreApplication::translate("OrgNoticeItem", "Network unavailable, please check your network settings."));
}

} // namespace

bool MakePictureThumbnail(const QString &source, const QString &target)
{
    const int dot = source.lastIndexOf(QLatin1Char('.'));
    const QString format = dot < 0 ? QString() : source.mid(dot + 1);
    if (format.isEmpty())
        return false;
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QPixmap picture;
    if (!picture.loadFromData(file.readAll()))
        return false;
    if (picture.height() > 320)
        picture = picture.scaledToHeight(320, Qt::FastTransformation);
    return picture.save(target, format.toUtf8().constData());
}

OrgNoticeItem::OrgNoticeItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , bubble(new BasicSpeechBubble(this, bubble::Text))
    , timeLabel(new QLabel(this))
    , rowLayout(new QVBoxLayout(this))
{
    setMinimumWidth(ScaleTruncated(787, dpi_scale_));
    bubble->SetMaximumTextWidth(textWidth());
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    timeLabel->setTextFormat(Qt::PlainText);
    connect(bubble, &BasicSpeechBubble::SigBubbleBodyRightClicked, this, &OrgNoticeItem::onSigBubbleBodyRightClicked);
    connect(bubble, &BasicSpeechBubble::SigBubbleBodyClicked, this, &OrgNoticeItem::onShowMessageInfo);
    connect(bubble, &BasicSpeechBubble::SigBubblePlaceHolderClicked, this, &OrgNoticeItem::onShowMessageInfo);
    if (Notice::HasInstance()) {
        Notice *notice = Notice::GetInstance();
        connect(this, &OrgNoticeItem::AddSendNotice, notice, &Notice::onAddSendNotice);
        connect(this, &OrgNoticeItem::SendNoticeFailed, notice, &Notice::onSendNoticeFailed);
        connect(this, &OrgNoticeItem::removeNotice, notice, &Notice::onRemoveNotice);
    }
}

OrgNoticeItem::~OrgNoticeItem()
{
    if (playingVoice && TLAudioPlay::IsCreated())
        TLAudioPlay::GetInstance()->StopAndRelease();
}

// Four fifths of the row in unscaled pixels; a row not laid out yet counts
// with its least width.
int OrgNoticeItem::textWidth() const
{
    return static_cast<int>(qMax(width(), minimumWidth()) * 4 / 5 / dpi_scale_);
}

bool OrgNoticeItem::isOwn() const
{
    return info.sender_short_num == GetMyShortnum();
}

void OrgNoticeItem::showTime(const QString &format)
{
    timeLabel->setText(QDateTime::fromSecsSinceEpoch(info.time).toString(format));
}

void OrgNoticeItem::setNoticeInfo(const OrgNoticeItemInfo &notice)
{
    info = notice;
    const bool own = isOwn();
    if (info.notice_type == kTextNotice) {
        bubble->hide();
        packageBubble = new TLPackageBubble(this);
        packageBubble->SetupContent(1, own ? 2 : 1, 0, false);
        packageBubble->SetMaximumTextWidth(textWidth());
        connect(packageBubble, &TLPackageBubble::SigBubbleRightClicked, this, &OrgNoticeItem::onSigBubbleBodyRightClicked);
        connect(packageBubble, &TLPackageBubble::SigResendClicked, this, &OrgNoticeItem::onResendOrgNotice);
    }
    if (own) {
        setupLayoutOfMyself();
    } else {
        setupLayout();
        const QString name = info.sender_name.trimmed();
        senderLabel->setText(!name.isEmpty()                ? name
                             : info.sender_short_num == 0 ? tr("Administrator")
                                                          : QString::number(info.sender_short_num));
    }
    if (info.notice_type == kTextNotice) {
        bubble->SetText(info.msg_info, true);
        packageBubble->SetPackageText(info.msg_info, 0);
    }
    showTime(tr("MM/dd/yyyy HH:mm:ss"));
}

void OrgNoticeItem::styleTimeLabel(Qt::Alignment side)
{
    QFont small = timeLabel->font();
    small.setPixelSize(ScaleTruncated(11, dpi_scale_));
    timeLabel->setFont(small);
    timeLabel->setFixedHeight(ScaleTruncated(15, dpi_scale_));
    timeLabel->setObjectName(QStringLiteral("explain"));
    timeLabel->setAlignment(side | Qt::AlignVCenter);
}

void OrgNoticeItem::setupLayoutOfMyself()
{
    styleTimeLabel(Qt::AlignRight);
    setupBubble(true);
    auto *bubbleRow = new QHBoxLayout;
    bubbleRow->setSpacing(ScaleTruncated(2, dpi_scale_));
    bubbleRow->setContentsMargins(0, 0, ScaleTruncated(20, dpi_scale_), 0);
    bubbleRow->addStretch();
    bubbleRow->addWidget(bubble, 0, Qt::AlignRight | Qt::AlignVCenter);
    if (packageBubble)
        bubbleRow->addWidget(packageBubble, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto *timeRow = new QHBoxLayout;
    timeRow->setContentsMargins(0, 0, ScaleTruncated(30, dpi_scale_), 0);
    timeRow->addStretch();
    timeRow->addWidget(timeLabel);
    auto *stack = new QVBoxLayout;
    stack->setSpacing(0);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addLayout(bubbleRow);
    stack->addLayout(timeRow);
    rowLayout->addLayout(stack);
    rowLayout->setAlignment(stack, Qt::AlignRight);
}

void OrgNoticeItem::setupLayout()
{
    senderLabel = new QLabel(this);
    senderLabel->setTextFormat(Qt::PlainText);
    senderLabel->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    senderLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    senderLabel->setFixedHeight(ScaleTruncated(20, dpi_scale_));
    styleTimeLabel(Qt::AlignLeft);
    setupBubble(false);
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    column->setContentsMargins(ScaleTruncated(20, dpi_scale_), 0, 0, 0);
    column->addWidget(senderLabel);
    column->addSpacing(ScaleTruncated(4, dpi_scale_));
    column->addWidget(bubble, 0, Qt::AlignLeft | Qt::AlignVCenter);
    if (packageBubble)
        column->addWidget(packageBubble, 0, Qt::AlignLeft | Qt::AlignVCenter);
    auto *timeColumn = new QVBoxLayout;
    timeColumn->setContentsMargins(ScaleTruncated(30, dpi_scale_), 0, 0, 0);
    timeColumn->addWidget(timeLabel);
    rowLayout->addLayout(column);
    rowLayout->addLayout(timeColumn);
    rowLayout->setAlignment(timeColumn, Qt::AlignLeft);
}

void OrgNoticeItem::showVideoThumbnail(bool remake)
{
    const QString thumb = ThumbnailOf(info.file_path);
    if (remake)
        QFile::remove(thumb);
    if (!QFileInfo::exists(thumb))
        X264Support::GetInstance()->ZR_ExtractMp4LastPic(info.file_path, thumb);
    bubble->SetPicture(thumb);
}

void OrgNoticeItem::setupBubble(bool own)
{
    if (own && !info.send_ok)
        setFailedStatus(true);
    const bool present = QFileInfo::exists(info.file_path);
    switch (info.notice_type) {
    case kVoiceNotice:
        bubble->SetBubbleKind(bubble::Audio);
        if (present)
            bubble->SetDuration(static_cast<unsigned>(X264Support::GetInstance()->ZR_GetMp4FileDuration(info.file_path)));
        break;
    case kVideoNotice:
        bubble->SetBubbleKind(bubble::Video);
        if (present) {
            if (own)
                bubble->SetPicture(ThumbnailOf(info.file_path));
            else
                showVideoThumbnail(false);
        }
        break;
    case kPictureNotice:
        bubble->SetBubbleKind(bubble::Image);
        if (present)
            bubble->SetPicture(info.file_path);
        break;
    case kFileNotice:
        bubble->SetBubbleKind(bubble::Attachment);
        bubble->SetContentType(kFileContent);
        break;
    default:
        break;
    }
    bubble->SetColorScheme(own ? bubble::LightBlue : bubble::LightGrey);
    bubble->SetDirection(own ? 1 : 0);
    if (!(own && info.notice_type == kTextNotice) && !present && info.notice_type != kTextNotice) {
        bubble->SetState(bubble::NewMessage | bubble::Placeholder);
        listenToDownloads();
    }
}

void OrgNoticeItem::listenToDownloads()
{
    if (downloadsBound)
        return;
    downloadsBound = true;
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackOrgMMNoticeDownloadStatus, this,
            &OrgNoticeItem::onDownloadNoticeFileStatus);
    connect(controller, &BLLController::SigCallbackOrgMMNoticeDownloadPercentage, this,
            &OrgNoticeItem::onDownloadNoticeFilePercentage);
}

qint64 OrgNoticeItem::sendOrgNotice(const OrgNoticeItemInfo &notice)
{
    setNoticeInfo(notice);
    emit AddSendNotice(info);
    return info.notice_type == kTextNotice ? sendOrgTextNotice() : sendOrgMMNotice();
}

void OrgNoticeItem::storeSendIds(qint64 req, qint64 db)
{
    reqSeqId = req;
    dbSeqId = db;
    info.sql_id = dbSeqId;
    info.resend = true;
}

qint64 OrgNoticeItem::sendOrgTextNotice()
{
    BllOrgTextNoticeSendStructIn request;
    request.msg_info = info.msg_info;
    request.group_name = info.group_name;
    request.group_id = info.group_id;
    if (info.resend)
        request.sql_id = info.sql_id;
    request.dispatch_pc = 0;
    request.time = info.time;
    showTime(tr("MM/dd/yyyy hh:mm:ss"));
    if (!textResultBound) {
        textResultBound = true;
        connect(BLLController::GetInstance(), &BLLController::SigCallbackOrgTextNoticeSendRes, this,
                &OrgNoticeItem::onTextNoticeSendRes);
    }
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllOrgTextNoticeSend(request, &ids);
    storeSendIds(static_cast<qint64>(ids.req_seq_id), static_cast<qint64>(ids.db_seq_id));
    if (reqSeqId != 0) {
        packageBubble->SetStatusIconVisible(false);
        packageBubble->SetSendingAnimation(true);
    } else {
        emit SendNoticeFailed(info);
        setFailedStatus(true);
    }
    return info.sql_id;
}

qint64 OrgNoticeItem::sendOrgMMNotice()
{
    info.file_size = static_cast<qint32>(QFileInfo(info.file_path).size());
    BllOrgMMNoticeSendStructIn request;
    request.group_id = info.group_id;
    request.notice_type = info.notice_type;
    request.file_name = info.file_name;
    request.file_path = info.file_path;
    request.file_size = info.file_size;
    if (info.resend)
        request.sql_id = info.sql_id;
    request.time = info.time;
    showTime(tr("MM/dd/yyyy hh:mm:ss"));
    if (!mediaResultBound) {
        mediaResultBound = true;
        BLLController *controller = BLLController::GetInstance();
        connect(controller, &BLLController::SigCallbackOrgMMNoticeSendRes, this, &OrgNoticeItem::onOrgMMNoticeSendRes);
        connect(controller, &BLLController::SigCallbackOrgMMNoticeSendPercentage, this,
                &OrgNoticeItem::onOrgMMNoticeSendPercentage);
    }
    NoticeReqReturnStruct ids;
    BLLController::GetInstance()->BllOrgMMNoticeSend(request, &ids);
    storeSendIds(static_cast<qint64>(ids.req_seq_id), static_cast<qint64>(ids.db_seq_id));
    if (reqSeqId != 0) {
        bubble->SetState(bubble::Sending);
        bubble->SetProgress(5);
    } else {
        emit SendNoticeFailed(info);
        setFailedStatus(true);
    }
    return info.sql_id;
}

void OrgNoticeItem::sendResult(qint64 resSeqId, int result, qint64 time, const qint64 *noticeId)
{
    if (resSeqId != reqSeqId || reqSeqId == 0)
        return;
    TL_LOG_INFO << resSeqId << result << time;
    setFailedStatus(result != 1);
    emit SendNoticeFailed(info);
    if (result != 1)
        return;
    info.time = static_cast<qint64>(static_cast<quint32>(time));
    if (noticeId)
        info.notice_id = *noticeId;
    showTime(tr("MM/dd/yyyy hh:mm:ss"));
    emit AddSendNotice(info);
}

void OrgNoticeItem::onTextNoticeSendRes(CallbackOrgTextNoticeSendResStructOut tag)
{
    sendResult(tag.res_seq_id, tag.result, tag.time, nullptr);
}

void OrgNoticeItem::onOrgMMNoticeSendRes(CallbackOrgMMNoticeSendResStructOut tag)
{
    sendResult(tag.res_seq_id, tag.result, tag.time, &tag.notice_id);
}

void OrgNoticeItem::onOrgMMNoticeSendPercentage(CallbackOrgMMNoticeSendPercentageStructOut tag)
{
    if (tag.req_seq_id == reqSeqId && reqSeqId != 0)
        bubble->SetProgress(qMax(5.0, tag.percentage));
}

void OrgNoticeItem::setFailedStatus(bool failed)
{
    if (info.notice_type == kTextNotice) {
        if (packageBubble) {
            packageBubble->SetSendingAnimation(false);
            packageBubble->SetStatusIconVisible(failed);
        }
        return;
    }
    bubble->SetProgress(100);
    bubble->ClearState(bubble::Sending);
    if (!failed) {
        bubble->ClearState(bubble::Failed);
        return;
    }
    bubble->SetState(bubble::Failed);
    if (!resendBound) {
        resendBound = true;
        connect(bubble, &BasicSpeechBubble::SigBubbleStatusBarClicked, this, &OrgNoticeItem::onResendOrgNotice);
    }
}

void OrgNoticeItem::onResendOrgNotice()
{
    if (!IsClientOnline()) {
        ShowNetworkUnavailable();
        return;
    }
    bubble->ClearState(bubble::Failed);
    if (info.notice_type == kTextNotice)
        sendOrgTextNotice();
    else
        sendOrgMMNotice();
}

void OrgNoticeItem::onShowMessageInfo()
{
    if (info.notice_type == kTextNotice)
        return;
    if (!QFileInfo::exists(info.file_path)) {
        onMediaBtnClicked();
        return;
    }
    if (info.notice_type == kVoiceNotice && playingVoice && TLAudioPlay::IsCreated()) {
        TL_LOG_INFO << "stop play audio.";
        bubble->ClearState(bubble::Playing);
        TLAudioPlay::GetInstance()->StopAndRelease();
        return;
    }
    if (MediaBusyState == kVoicePlaying && TLAudioPlay::IsCreated())
        TLAudioPlay::GetInstance()->StopAndRelease();
    else if (MediaBusyState != 0)
        return;
    switch (info.notice_type) {
    case kVoiceNotice:
        if (TLAudioPlay::IsCreated()) {
            bubble->ClearState(bubble::Playing);
            TLAudioPlay::GetInstance()->StopAndRelease();
            break;
        }
        playingVoice = true;
        bubble->SetState(bubble::Playing);
        connect(TLAudioPlay::GetInstance(), &TLAudioPlay::SigAudioPlayClose, this, &OrgNoticeItem::onAudioPlayClose,
                Qt::UniqueConnection);
        TLAudioPlay::GetInstance()->onNoticePaly(info.file_path);
        break;
    case kVideoNotice: {
        TLVideoplay *player = TLVideoplay::GetInstance();
        player->PlayVideo(info.file_path);
        player->showNormal();
        break;
    }
    case kPictureNotice:
        TLImageDialog::GetInstance()->ShowImage(info.file_path);
        break;
    case kFileNotice:
        // Only a file that lies in the client's folders and runs nothing opens.
        OpenReceivedFile(QFileInfo(info.file_path).absoluteFilePath());
        break;
    default:
        break;
    }
}

void OrgNoticeItem::onAudioPlayClose()
{
    playingVoice = false;
    bubble->ClearState(bubble::Playing);
}

void OrgNoticeItem::startDownloadState()
{
    downloading = true;
    bubble->ClearState(bubble::Failed);
    bubble->SetState(bubble::Sending);
    bubble->SetProgress(5);
}

void OrgNoticeItem::onMediaBtnClicked()
{
    TL_LOG_INFO << downloading;
    if (downloading)
        return;
    if (!IsClientOnline()) {
        ShowNetworkUnavailable();
        return;
    }
    BllStartDownloadCalendarImageStructIn request;
    request.group_id = info.group_id;
    request.sql_id = info.sql_id;
    BLLController::GetInstance()->BllStartDownloadOrgNotice(request, &downloadId);
    if (downloadId > 0) {
        listenToDownloads();
        startDownloadState();
    } else {
        ShowNetworkUnavailable();
    }
}

void OrgNoticeItem::onReDownloadFile()
{
    if (downloading)
        return;
    if (!IsClientOnline()) {
        ShowNetworkUnavailable();
        return;
    }
    startDownloadState();
    BllStartDownloadCalendarImageStructIn request;
    request.group_id = info.group_id;
    request.sql_id = info.sql_id;
    BLLController::GetInstance()->BllStartDownloadOrgNotice(request, &downloadId);
    if (downloadId <= 0) {
        // Not taken: say so and show the failed bar again.
        downloading = false;
        downloadId = 0;
        bubble->ClearState(bubble::Sending);
        bubble->SetProgress(100);
        bubble->SetState(bubble::Failed);
        ShowNetworkUnavailable();
    }
}

void OrgNoticeItem::onDownloadNoticeFilePercentage(CallbackDownloadOrgNoticePercentageStructOut tag)
{
    if (tag.http_id == downloadId && downloadId != 0)
        bubble->SetProgress(qMax(5.0, tag.percentage));
}

void OrgNoticeItem::onDownloadNoticeFileStatus(CallbackDownloadOrgNoticeStatusStructOut tag)
{
    if (tag.http_id != downloadId || downloadId == 0)
        return;
    downloadId = 0;
    downloading = false;
    TL_LOG_INFO << tag.http_id << tag.result << tag.file_path;
    if (tag.result != 1) {
        if (!redownloadBound) {
            redownloadBound = true;
            connect(bubble, &BasicSpeechBubble::SigBubbleStatusBarClicked, this, &OrgNoticeItem::onReDownloadFile);
        }
        bubble->ClearState(bubble::Sending);
        bubble->SetProgress(100);
        bubble->SetState(bubble::Failed);
        return;
    }
    bubble->SetProgress(100);
    bubble->ClearState(bubble::Sending | bubble::Failed | bubble::NewMessage | bubble::Placeholder);
    info.file_path = tag.file_path;
    if (info.notice_type == kPictureNotice)
        bubble->SetPicture(info.file_path);
    else if (info.notice_type == kVoiceNotice)
        bubble->SetDuration(static_cast<unsigned>(X264Support::GetInstance()->ZR_GetMp4FileDuration(info.file_path)));
    else if (info.notice_type == kVideoNotice)
        showVideoThumbnail(true);
    if (!TLImageDialog::IsCreated() && !TLAudioPlay::IsCreated() && !TLVideoplay::IsCreated())
        onShowMessageInfo();
}

void OrgNoticeItem::onSigBubbleBodyRightClicked()
{
    auto *menu = new BasicPopTextMenu(nullptr, true);
    menu->SetItemSpacing(0);
    menu->SetItemHeight(30);
    menu->SetItemContentsMargins(35, 0, 35, 0);
    QFont font = menu->font();
    font.setPixelSize(14);
    menu->SetItemFont(font);
    int items = 0;
    if (info.notice_type == kTextNotice) {
        auto *copy = new BasicPopTextMenuItem(menu, this, SLOT(onCopyMsgInfo()));
        copy->SetText(tr("Copy"));
        menu->AddItem(copy);
        ++items;
    }
    auto *remove = new BasicPopTextMenuItem(menu, this, SLOT(onMessageDelete()));
    remove->SetText(tr("Delete"));
    menu->AddItem(remove);
    ++items;
    menu->SetScaledFixedSize(115, 30 * items + 10);
    menu->move(QCursor::pos());
    menu->show();
}

void OrgNoticeItem::onCopyMsgInfo()
{
    if (!packageBubble)
        return;
    const QString selected = packageBubble->GetSelectedText();
    QApplication::clipboard()->setText(selected.isEmpty() ? packageBubble->GetPlainText() : selected);
}

void OrgNoticeItem::onMessageDelete()
{
    BLLController::GetInstance()->BllDeleteOrgNotice(QList<qint64>{info.sql_id});
    emit removeNotice(info);
    hide();
    deleteLater();
}

void OrgNoticeItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    if (packageBubble)
        packageBubble->SetMaximumTextWidth(textWidth());
}
