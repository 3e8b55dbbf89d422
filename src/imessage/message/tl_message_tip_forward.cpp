/*
 * Runs one forward dialog from request to close. onGetTipForwardList asks BLLController for the
 * candidate groups, and the answer, matched by request id, fills the list and shows the window if
 * some group other than the current one can be chosen. Choosing a row enables the button and the
 * comment box, and sending hands the target and comment to the owner through a signal. Each ending
 * closes the window and calls deleteLater, so an instance serves a single forward.
 */
#include "tl_message_tip_forward.h"

#include "bridge/tl_bllcontroller.h"
#include "channel/tl_channel_forward_group_item.h"
#include "channel/tl_forward_group_list.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_text_edit.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

TLMessageTipForward::TLMessageTipForward(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , group_list(new TLForwardGroupList(nullptr))
    , send_button(new BasicButton(tr("Send"), 0, 1))
    , comment_edit(new TLTextEdit())
{
    // Registration by name lets SigSendInfo carry this struct through a queued connection too.
    qRegisterMetaType<TipForwardStruct>("TipForwardStruct");
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Forward Report"));
    SetFrameFixedSize(450, 600);
    // Nothing is chosen yet; onCheckBox enables the button and reveals the comment box together.
    send_button->SetEnabled(false);
    const double scale = GetDpiScaleFactor();
    auto *separator = new QWidget();
    separator->setAttribute(Qt::WA_StyledBackground);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    comment_edit->SetMaxLength(512);
    QFont font;
    font.setPixelSize(ScaleTruncated(14, scale));
    comment_edit->setFont(font);
    comment_edit->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border: 1px; border-color: rgb(219, 219, 219); border-radius: 6px;"
        "padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    comment_edit->setPlaceholderText(tr("Please enter comments"));
    comment_edit->setFixedHeight(ScaleTruncated(150, scale));
    comment_edit->hide();
    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(ScaleTruncated(20, scale), ScaleTruncated(5, scale), ScaleTruncated(20, scale),
                                ScaleTruncated(10, scale));
    content->addWidget(separator);
    content->addWidget(group_list);
    content->addWidget(comment_edit);
    content->addSpacing(ScaleTruncated(10, scale));
    content->addWidget(send_button, 0, Qt::AlignHCenter);
    connect(this, &BasicWidget::CloseWnd, this, &TLMessageTipForward::onCancel);
    connect(send_button, &QPushButton::clicked, this, &TLMessageTipForward::onSendInfo);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackTipForwardListRes, this,
            &TLMessageTipForward::onSigCallbackTipForwardListRes);
}

TLMessageTipForward::~TLMessageTipForward() = default;

// The signal goes out before the close, while the dialog still exists for its listeners.
// deleteLater waits for the event loop, so a caller may still finish its own lines after this
// returns.
void TLMessageTipForward::EndWith(int error)
{
    emit SigGetGroupError(error);
    close();
    deleteLater();
}

void TLMessageTipForward::onGetTipForwardList(qint64 tip_id, qint64 group_id)
{
    TL_LOG_INFO << "onGetTipForwardList: " << group_id;
    current_group_ = group_id;
    quint64 id = 0;
    BLLController::GetInstance()->BllTipForwardList(tip_id, &id);
    // The id stays 0 when the request did not go out. No answer can then be matched, so the dialog
    // ends here.
    request_id_ = static_cast<qint64>(id);
    if (request_id_ == 0)
        EndWith(1);
    TL_LOG_INFO << "onGetTipForwardList: exit";
}

void TLMessageTipForward::onSigCallbackTipForwardListRes(CallbackTipForwardListResStructOut res)
{
    // The controller's signal reaches every open dialog, so only the awaited id counts. The test
    // for 0 keeps an answer with seq 0 from matching when nothing is awaited.
    if (request_id_ == 0 || res.seq != request_id_)
        return;
    // Cleared before anything else, so a repeated answer with the same seq is dropped.
    request_id_ = 0;
    TL_LOG_INFO << "onSigCallbackTipForwardListRes: " << res.result;
    // Sent before the result is looked at, so the owner hears that the wait is over on failure as
    // well.
    emit GetTipForwardRes();
    if (res.result == 254) {
        EndWith(255);
        return;
    }
    TL_LOG_INFO << "onSigCallbackTipForwardListRes: groups " << res.forward_list.size();
    // With current group 7, an answer of {7} ends with 0, while {7, 9} goes on and yields one row,
    // for 9.
    if (res.forward_list.isEmpty()
        || (res.forward_list.size() == 1 && res.forward_list.first().group_id == current_group_)) {
        EndWith(0);
        return;
    }
    QList<AllGroupInfo> groups;
    BLLController::GetInstance()->BllGetAllGroupList(&groups);
    for (const TipForwardListItemStruct &target : qAsConst(res.forward_list)) {
        if (target.group_id == current_group_)
            continue;
        // Stays at its defaults when the group is not in the local list; the row still gets its id
        // and name from the answer below.
        AllGroupInfo info;
        for (const AllGroupInfo &group : qAsConst(groups)) {
            if (group.group_id == target.group_id) {
                info = group;
                break;
            }
        }
        info.group_id = target.group_id;
        info.group_name = target.group_name;
        if (TLChannelForwardGroupItem *row = group_list->AddGroup(info))
            connect(row->RadioButton(), &QRadioButton::clicked, this, &TLMessageTipForward::onCheckBox);
    }
    group_list->SortRows();
    showNormal();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    move((area.width() - width()) / 2, (area.height() - height()) / 2);
    TL_LOG_INFO << "onSigCallbackTipForwardListRes: exit";
}

void TLMessageTipForward::onCheckBox(bool checked)
{
    // Choice and comment go together: unticking the row disables sending and hides the box again.
    send_button->SetEnabled(checked);
    comment_edit->setVisible(checked);
    if (!checked)
        return;
    // sender() is known only while a row's signal is being delivered, so this slot cannot be
    // called directly to make a choice.
    group_list->KeepOnlyChoice(qobject_cast<QRadioButton *>(sender()));
    // Showing the comment box takes height from the list. The short wait lets the layout settle,
    // so the scroll range read later is the new one.
    QTimer::singleShot(10, this, &TLMessageTipForward::onShowCheckItem);
}

void TLMessageTipForward::onShowCheckItem()
{
    const QList<TLChannelForwardGroupItem *> rows = group_list->Rows(true);
    // This also keeps the division by the row count below from meeting zero.
    if (rows.isEmpty())
        return;
    int i = 0;
    for (int k = 0; k < rows.size(); ++k) {
        if (rows.at(k)->RadioButton()->isChecked()) {
            i = k;
            break;
        }
    }
    QScrollBar *bar = group_list->verticalScrollBar();
    // Scrolls in proportion to the middle of the chosen row: index 4 of 10 rows with a maximum of
    // 200 gives 4.5 * 200 / 10 = 90.
    bar->setValue(static_cast<int>((i + 0.5) * bar->maximum() / rows.size()));
}

// The row and the text are read before the window closes. Without a chosen row the dialog just
// closes and SigSendInfo is not sent.
void TLMessageTipForward::onSendInfo()
{
    if (TLChannelForwardGroupItem *row = group_list->ChosenRow()) {
        TipForwardStruct tag;
        tag.dst_group_name = row->group_name;
        tag.dst_group_id = static_cast<qint64>(row->group_id);
        tag.comments = comment_edit->toPlainText().trimmed();
        emit SigSendInfo(tag);
    }
    close();
    deleteLater();
}

// Ends without SigSendInfo or SigGetGroupError, so neither signal tells the owner of a cancel.
void TLMessageTipForward::onCancel()
{
    close();
    deleteLater();
}
