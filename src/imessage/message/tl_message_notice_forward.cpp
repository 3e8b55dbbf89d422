/*
 * Lets the user choose one group and hands the notice on to it. The caller supplies the notice
 * through SetForwardInfo and the rows through LoadForwardGroups; a click on a row's radio button
 * reaches onCheckBox, which enables Send and clears the other choices. onSendInfo then writes the
 * chosen group into the stored notice and emits it. Sending and cancelling both close the window
 * and schedule its deletion, so one window serves one forward at most.
 */
#include "tl_message_notice_forward.h"

#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_forward_group_item.h"
#include "channel/tl_forward_group_list.h"
#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_log_line.h"
#include "tl_subscribe_searching_ui.h"

#include <QRadioButton>
#include <QVBoxLayout>

TLMessageNoticeForward::TLMessageNoticeForward(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
    , send_button_(new BasicButton(tr("Send"), 0, 4, GetContentWidget()))
    , search_box_(new TLSubscribeSearchingUI(GetContentWidget()))
    , list_(new TLForwardGroupList(GetContentWidget()))
{
    const double s = dpi_scale_;
    // Qt has to know the type by name before SigSendInfo can carry it over a queued connection.
    qRegisterMetaType<NoticeToForwardStruct>("NoticeToForwardStruct");
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Forward to"));
    SetFrameFixedSize(450, 600);
    send_button_->SetEnabled(false);

    search_box_->SetScaledContentsMargins(10, 0, 10, 0);

    auto *layout = new BasicDpiAwareLayout<QVBoxLayout>(GetContentWidget());
    layout->setSpacing(0);
    layout->SetScaledContentsMargins(20, 5, 20, 10);
    layout->addWidget(search_box_);
    layout->addSpacing(ScaleTruncated(2, s));
    layout->addWidget(list_);
    layout->addSpacing(ScaleTruncated(10, s));
    layout->addWidget(send_button_, 0, Qt::AlignHCenter);

    connect(this, &BasicWidget::CloseWnd, this, &TLMessageNoticeForward::onCancel);
    connect(send_button_, &QPushButton::clicked, this, &TLMessageNoticeForward::onSendInfo);
    connect(search_box_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLMessageNoticeForward::onSearchingInfo);
}

TLMessageNoticeForward::~TLMessageNoticeForward() = default;

// Groups whose extended_group_type is 1 are listed only for kind 1. With kind 2, for example, they
// are left out and the other groups stay.
void TLMessageNoticeForward::LoadForwardGroups(QString vip_id, uchar kind)
{
    setCursor(Qt::WaitCursor);
    QList<AllGroupInfo> groups;
    BLLController::GetInstance()->BllGetForwardGroupList(vip_id, &groups);
    // A template chat takes forwarded texts only.
    for (const AllGroupInfo &group : qAsConst(groups))
        if (kind == 1 || group.extended_group_type != 1)
            AddGroup(group);
    setCursor(Qt::ArrowCursor);
}

void TLMessageNoticeForward::AddGroup(const AllGroupInfo &group)
{
    TLChannelForwardGroupItem *row = list_->AddGroup(group);
    if (!row)
        return;
    connect(row->RadioButton(), &QRadioButton::clicked, this, &TLMessageNoticeForward::onCheckBox);
    list_->SortRows();
}

QList<TLChannelForwardGroupItem *> TLMessageNoticeForward::Rows() const
{
    return list_->Rows();
}

QLabel *TLMessageNoticeForward::NoResultLabel() const
{
    return list_->NoResultLabel();
}

// Listens to clicked, which Qt emits for user clicks but not for setChecked, so unchecking other
// buttons from code does not come back here. sender() names the clicked button only while a signal
// is being delivered; a direct call would pass null on.
void TLMessageNoticeForward::onCheckBox(bool checked)
{
    send_button_->SetEnabled(checked);
    if (!checked)
        return;
    list_->KeepOnlyChoice(qobject_cast<QRadioButton *>(sender()));
}

void TLMessageNoticeForward::onSearchingInfo(QString searched_text)
{
    list_->Search(searched_text);
}

void TLMessageNoticeForward::onSendInfo()
{
    close();
    if (const TLChannelForwardGroupItem *row = list_->ChosenRow())
        forward_info_.group_id = static_cast<qint64>(row->group_id);
    if (forward_info_.group_id != 0) {
        const qint64 chosen = forward_info_.group_id;
        // The rows were loaded earlier, so membership is checked again at the moment of sending.
        // Group id 0 means no group, and nothing is emitted.
        if (TLForwardGroupList::IsUsersGroup(chosen))
            emit SigSendInfo(forward_info_);
        else
            TL_LOG_INFO << "the chosen group is no longer the user's" << chosen;
    }
    deleteLater();
}

void TLMessageNoticeForward::onCancel()
{
    close();
    deleteLater();
}
