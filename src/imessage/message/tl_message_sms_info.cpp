/*
 * Provides a window for writing a group SMS and a read-only window that shows one. In the first,
 * the text and the two receiver boxes together decide whether Send is enabled, and sending emits
 * the text with a choice number that TLShowSMSInfo::SetSmsInfo reads the same way. Receiver counts
 * and member lists come from BLLController by signal: a request's sequence number goes into
 * pending_, and a reply is used only if TakePending finds its number there. The group id must be
 * set before such a request. Closing goes through Reset and deletes the window.
 */
#include "tl_message_sms_info.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_data_loading.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_email_sms_member_ui.h"
#include "tl_pain_text_edit.h"
#include "tl_receiver_choice_parts.h"
#include "tl_text_length_limit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

constexpr int kSmsType = 1;
constexpr int kMaximumSmsBytes = 256;
// The editor's own cap stands far above the SMS limit; the cut to 256 bytes is made in onTextInfo.
constexpr int kEditorBytes = 20000;

// The label has no parent, so the caller must put it into a layout that takes it over. An empty
// style keeps the default look.
QLabel *TextLabel(const QString &text, double s, const QString &style = QString())
{
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(ScaleTruncated(14, s));
    label->setFont(font);
    label->setFixedHeight(ScaleTruncated(20, s));
    if (!style.isEmpty())
        label->setStyleSheet(style);
    return label;
}

QWidget *Separator(double s)
{
    auto *line = new QWidget;
    line->setFixedHeight(ScaleTruncated(2, s));
    line->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240)"));
    return line;
}

QLabel *ToLabel(double s)
{
    QLabel *to = TextLabel(QCoreApplication::translate("TLMessageSmSInfo", "To:"), s,
                           QStringLiteral("color: rgb(84,84,84)"));
    to->setFocusPolicy(Qt::NoFocus);
    return to;
}

} // namespace

// The child widgets are created without parents and join the window's widget tree through the
// layouts, so one left out of them would leak.
TLMessageSmSInfo::TLMessageSmSInfo(QWidget *parent)
    : BasicWidget(parent, false, true, true)
    , text_(new TLPainTextEdit)
    , group_users_box_(new BasicDpiAwareWidget<QCheckBox>)
    , sms_members_box_(new BasicDpiAwareWidget<QCheckBox>)
    , group_users_count_(new QLabel)
    , sms_members_count_(new QLabel)
    , group_users_list_(new BasicDpiAwareWidget<QPushButton>)
    , sms_members_list_(new BasicDpiAwareWidget<QPushButton>)
    , send_button_(new BasicButton(tr("Send"), 0, 4))
{
    const double s = dpi_scale_;
    setWindowFlags(windowFlags() | Qt::Window);
    // Closed from its title bar or after sending, it is gone with its connections.
    setAttribute(Qt::WA_DeleteOnClose);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(500, 544);
    SetTitle(tr("Send SMS"));
    SetMinButtonVisible(false);
    HideMaxButton();

    auto *left = new QWidget;
    left->setFixedWidth(ScaleTruncated(460, s));
    auto *column = new QVBoxLayout(left);
    column->setSpacing(0);
    column->setContentsMargins(0, ScaleTruncated(10, s), 0, ScaleTruncated(5, s));
    column->addWidget(ToLabel(s));
    column->addSpacing(ScaleTruncated(5, s));
    column->addWidget(Separator(s));
    column->addSpacing(ScaleTruncated(10, s));
    column->addLayout(ReceiverChoiceRow(group_users_box_, tr("All Group Users"), group_users_count_, group_users_list_, s));
    column->addSpacing(ScaleTruncated(10, s));
    column->addWidget(Separator(s));
    column->addSpacing(ScaleTruncated(10, s));
    column->addLayout(ReceiverChoiceRow(sms_members_box_, tr("SMS Members"), sms_members_count_, sms_members_list_, s));
    column->addSpacing(ScaleTruncated(10, s));
    column->addWidget(Separator(s));
    column->addSpacing(ScaleTruncated(10, s));
    column->addWidget(text_);
    column->addSpacing(ScaleTruncated(10, s));
    column->addWidget(send_button_, 0, Qt::AlignHCenter);
    // Set before the signals are connected, so no handler runs; the counts are therefore matched
    // by hand: the ticked box shows its count, the other's is hidden.
    group_users_box_->setChecked(true);
    sms_members_count_->hide();

    text_->SetFontPixelSizeScaled(14);
    text_->SetMaxLength(kEditorBytes);
    text_->setStyleSheet(QStringLiteral(
        "background-color: rgb(245, 245, 245);border-style:inset;border-width: 1px; border-color: rgb(219, 219, "
        "219); border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    text_->setPlaceholderText(tr("Please enter SMS information"));
    text_->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical {margin: 0px 0px 0px 0px;border: none;background-color: rgb(245, 245, "
                       "245); width: 15px;background-border-radius: 6px;}"));
    send_button_->SetEnabled(false);

    auto *content = new QHBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(ScaleTruncated(20, s), ScaleTruncated(5, s), ScaleTruncated(20, s),
                                ScaleTruncated(10, s));
    content->addWidget(left);
    // BuildRightPanel also fills right_panel_, loading_ and member_list_, so it must run before
    // the hide below and before a list is asked for.
    content->addWidget(BuildRightPanel());
    right_panel_->hide();

    connect(send_button_, &QPushButton::clicked, this, &TLMessageSmSInfo::onSendInfo);
    connect(text_, &QPlainTextEdit::textChanged, this, &TLMessageSmSInfo::onTextInfo);
    connect(group_users_list_, &QPushButton::clicked, this, &TLMessageSmSInfo::onShowAllGroupUserMember);
    connect(sms_members_list_, &QPushButton::clicked, this, &TLMessageSmSInfo::onShowSMSExtMemebr);
    connect(this, &BasicWidget::CloseWnd, this, &TLMessageSmSInfo::onCloseUI);
    connect(group_users_box_, &QCheckBox::stateChanged, this, &TLMessageSmSInfo::onGroupMemberCheckbox);
    connect(sms_members_box_, &QCheckBox::stateChanged, this, &TLMessageSmSInfo::onExtMemberCheckbox);
    BLLController *controller = BLLController::GetInstance();
    // Queued delivery runs these slots from the event loop, after the requesting method has stored
    // its sequence number; a direct call could arrive before that and be dropped as unknown.
    // Queued arguments are copied, so their types must be known to Qt's meta-type system.
    connect(controller, &BLLController::SigCallbackSmsOrEmailReceiversInfoRes, this,
            &TLMessageSmSInfo::onCallbackSmsOrEmailReceiversInfoRes, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackNoticeGroupExtSmsOrEmailMemberUpdate, this,
            &TLMessageSmSInfo::onCallbackNoticeGroupExtSmsOrEmailMemberUpdate, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackNoticeGroupExtAllGroupMemberUpdate, this,
            &TLMessageSmSInfo::onCallbackNoticeGroupExtAllGroupMemberUpdate, Qt::QueuedConnection);
}

TLMessageSmSInfo::~TLMessageSmSInfo() = default;

QWidget *TLMessageSmSInfo::BuildRightPanel()
{
    const ReceiverListPanel parts = BuildReceiverListPanel(tr("SMS Members"), this, dpi_scale_);
    right_panel_ = parts.panel;
    panel_title_ = parts.title;
    panel_count_ = parts.count;
    loading_ = parts.loading;
    member_list_ = parts.members;
    connect(parts.back, &QPushButton::clicked, this, &TLMessageSmSInfo::onReturn);
    return right_panel_;
}

// Asks for the counts beside both boxes. The controller writes the sequence number into seq; 0 is
// taken to mean that there is no reply to wait for.
void TLMessageSmSInfo::showGroupMemberNumber()
{
    BllSmsOrEmailReceiversInfoReqStructIn request;
    request.group_id = group_id_;
    request.type = kSmsType;
    quint64 seq = 0;
    BLLController::GetInstance()->BllSmsOrEmailReceiversInfoReq(request, &seq);
    TL_LOG_INFO << "SMS receiver counts asked, seq" << seq;
    if (seq != 0)
        pending_.append(seq);
}

// Finding a number also removes it, so a second reply with it is ignored. The controller is
// shared, so replies asked for elsewhere can arrive here as well and fail this check.
bool TLMessageSmSInfo::TakePending(qint64 seq_id)
{
    return pending_.removeOne(static_cast<quint64>(seq_id));
}

void TLMessageSmSInfo::onCallbackSmsOrEmailReceiversInfoRes(SmsOrEmailReceiversInfoResStructOut tag)
{
    if (!TakePending(tag.res_seq_id))
        return;
    TL_LOG_INFO << "SMS receiver counts: result" << tag.result << "group" << tag.group_id << "SMS members"
                << tag.avaliable_sms_members_nums << "of" << tag.all_sms_members_nums;
    // A result other than 1 leaves the old counts standing, though its number is already used up.
    // With 3 receivers available out of 10 a label reads "(3/10)".
    if (tag.result != 1)
        return;
    group_users_count_->setText(tr("(%1/%2)").arg(tag.avaliable_group_members_sms_nums).arg(tag.all_group_members_nums));
    sms_members_count_->setText(tr("(%1/%2)").arg(tag.avaliable_sms_members_nums).arg(tag.all_sms_members_nums));
}

void TLMessageSmSInfo::onShowAllGroupUserMember()
{
    onShowExtMember(1);
}

void TLMessageSmSInfo::onShowSMSExtMemebr()
{
    onShowExtMember(2);
}

// kind 1 lists all group users, 2 the SMS members. The two requests go to different controller
// methods, and their answers come back through different signals, whose slots pass the same kind
// on to ShowMembers.
void TLMessageSmSInfo::onShowExtMember(int kind)
{
    list_kind_ = kind;
    // onReturn leaves the layout at SetFixedSize, which holds the content at its size hint; it is
    // loosened before the frame widens from 500 to 850 for the panel.
    GetContentWidget()->layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    SetFrameFixedSize(850, 544);
    member_list_->hide();
    loading_->show();
    loading_->SetSpinnerPlaying(true);
    right_panel_->show();
    BllGetGroupExtAllGroupMemberStructIn request;
    request.group_id = group_id_;
    request.type = kSmsType;
    request.member_role = 0;
    quint64 seq = 0;
    if (kind == 1) {
        panel_count_->setText(group_users_count_->text());
        panel_title_->setText(tr("All Group Users"));
        BLLController::GetInstance()->BllGetGroupExtAllGroupMember(request, &seq);
    } else if (kind == 2) {
        panel_count_->setText(sms_members_count_->text());
        panel_title_->setText(tr("SMS Members"));
        BLLController::GetInstance()->BllGetGroupExtSmsOrEmailMember(request, &seq);
    } else {
        return;
    }
    if (seq != 0)
        pending_.append(seq);
}

// The pending check comes first, so a foreign reply neither stops the spinner nor replaces the
// list while this window still waits.
void TLMessageSmSInfo::ShowMembers(const BllSmsOrEmailReceiversMemberStructOut &record, int kind)
{
    if (!TakePending(record.res_seq_id))
        return;
    TL_LOG_INFO << "SMS receivers of group" << record.group_id << ":" << record.has_permission.size()
                << record.no_permission.size() << record.unsubscrib.size();
    loading_->hide();
    loading_->SetSpinnerPlaying(false);
    member_list_->show();
    member_list_->SetMemberMode(0);
    member_list_->UpdateMemberFilter(record, kind);
}

void TLMessageSmSInfo::onCallbackNoticeGroupExtAllGroupMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag)
{
    ShowMembers(tag, 1);
}

void TLMessageSmSInfo::onCallbackNoticeGroupExtSmsOrEmailMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag)
{
    ShowMembers(tag, 2);
}

// Undoes the widening of onShowExtMember. The panel is only hidden, so its widgets stay for the
// next list, and a reply still pending is accepted and fills the hidden list.
void TLMessageSmSInfo::onReturn()
{
    GetContentWidget()->layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetFrameFixedSize(500, 544);
    right_panel_->hide();
}

// Runs after changes of the text, whether typed, pasted or made by Reset. For example, 86
// characters of three bytes each make 258 bytes and are cut to 85, or 255 bytes.
void TLMessageSmSInfo::onTextInfo()
{
    const QString text = text_->toPlainText();
    QString kept = text;
    if (TextLength(text, LengthUnit::Utf8Bytes) > kMaximumSmsBytes) {
        // One cut to the longest prefix that fits, without a chain of change signals.
        kept = LongestPrefixWithin(text, kMaximumSmsBytes, LengthUnit::Utf8Bytes);
        {
            const QSignalBlocker quiet(text_);
            const QSignalBlocker quietDocument(text_->document());
            text_->setPlainText(kept);
        }
        // setPlainText puts the cursor at the start; typing must go on at the end.
        text_->moveCursor(QTextCursor::End);
    }
    send_button_->SetEnabled(!kept.isEmpty() && (group_users_box_->isChecked() || sms_members_box_->isChecked()));
}

// Shared by both boxes; box is the one that changed. With text present, unticking one box while
// the other stays ticked leaves Send as it was, and unticking the last one disables it. Blank text
// disables it whatever the boxes say.
void TLMessageSmSInfo::CheckboxChanged(QCheckBox *box, QLabel *count, QCheckBox *other, int state)
{
    count->setVisible(state == Qt::Checked);
    const bool hasText = !text_->toPlainText().trimmed().isEmpty();
    if (box->isChecked() && hasText)
        send_button_->SetEnabled(true);
    else if (!(other->isChecked() && hasText))
        send_button_->SetEnabled(false);
}

void TLMessageSmSInfo::onGroupMemberCheckbox(int state)
{
    CheckboxChanged(group_users_box_, group_users_count_, sms_members_box_, state);
}

void TLMessageSmSInfo::onExtMemberCheckbox(int state)
{
    CheckboxChanged(sms_members_box_, sms_members_count_, group_users_box_, state);
}

void TLMessageSmSInfo::onSendInfo()
{
    const bool all = group_users_box_->isChecked();
    const bool sms = sms_members_box_->isChecked();
    // 0 stands for all group users, 1 for SMS members, 2 for both. Neither box ticked would also
    // give 0, but Send is disabled then.
    choice_ = all && sms ? 2 : sms ? 1 : 0;
    const QString text = text_->toPlainText();
    TL_LOG_DEBUG << "send SMS to receivers" << choice_;
    emit SigSendSMS(text, choice_);
    // The text is copied and the signal sent before this, since Reset empties the editor and puts
    // the boxes back. close() only schedules the deletion, so the members stay valid until control
    // returns to the event loop.
    Reset();
    close();
}

// The setters fire the connected slots, so the counts and Send follow by themselves. The text is
// cleared last: onTextInfo then sees it empty and disables Send.
void TLMessageSmSInfo::Reset()
{
    choice_ = 0;
    sms_members_box_->setChecked(false);
    group_users_box_->setChecked(true);
    text_->clear();
}

// Blank text is dropped without a question. Otherwise the answer comes by signal: Ok closes
// through onChooseOk, and Cancel, which has no slot here, leaves the window and its text as they
// are.
void TLMessageSmSInfo::onCloseUI()
{
    if (text_->toPlainText().trimmed().isEmpty()) {
        Reset();
        close();
        return;
    }
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to quit editing?"),
                                                    QMessageBox::Ok | QMessageBox::Cancel, this, 0);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageSmSInfo::onChooseOk);
}

void TLMessageSmSInfo::onChooseOk()
{
    Reset();
    close();
}

void TLMessageSmSInfo::closeEvent(QCloseEvent *event)
{
    Reset();
    BasicWidget::closeEvent(event);
}

TLShowSMSInfo::TLShowSMSInfo(QWidget *parent)
    : BasicWidget(parent, false, true, true)
    , text_view_(new BasicDpiAwareWidget<QTextEdit>)
    , group_users_label_(TextLabel(QString(), GetDpiScaleFactor()))
    , sms_members_label_(TextLabel(tr("SMS Members"), GetDpiScaleFactor()))
{
    const double s = dpi_scale_;
    // Opened anew for every SMS row; nothing keeps a closed one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(500, 544);
    SetTitle(tr("SMS"));
    SetMinButtonVisible(false);
    HideMaxButton();
    // An explicit hide holds when the window is shown, so no receiver label appears until
    // SetSmsInfo chooses.
    group_users_label_->hide();
    sms_members_label_->hide();
    auto *first = new QHBoxLayout;
    first->setSpacing(0);
    first->addWidget(ToLabel(s));
    first->addSpacing(ScaleTruncated(5, s));
    first->addWidget(group_users_label_);
    auto *second = new QHBoxLayout;
    second->setSpacing(0);
    second->addSpacing(ScaleTruncated(25, s));
    second->addWidget(sms_members_label_);
    auto *receivers = new QVBoxLayout;
    receivers->setSpacing(0);
    receivers->setAlignment(Qt::AlignLeft);
    receivers->addLayout(first);
    receivers->addLayout(second);

    text_view_->setReadOnly(true);
    QFont font = text_view_->font();
    font.setPixelSize(ScaleTruncated(14, s));
    text_view_->setFont(font);
    text_view_->setStyleSheet(QStringLiteral(
        "background-color: transparent;border-style:solid;border-width: 1px; border-color: rgb(219, 219, 219); "
        "border-radius: 6px;padding-left:5px; padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    text_view_->verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical {margin: 0px 0px 0px 0px;border: none;background-color: white; width: "
                       "15px;border-radius: 3px;}"));
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(20, s), ScaleTruncated(5, s), ScaleTruncated(20, s),
                               ScaleTruncated(10, s));
    layout->addLayout(receivers);
    layout->addSpacing(ScaleTruncated(10, s));
    layout->addWidget(Separator(s));
    layout->addSpacing(ScaleTruncated(10, s));
    layout->addWidget(text_view_);
    connect(this, &BasicWidget::CloseWnd, this, &TLShowSMSInfo::onCloseUI);
}

TLShowSMSInfo::~TLShowSMSInfo() = default;

// Choice 0 shows "All Group Users", 1 puts "SMS Members" in the same first label, and 2 shows both
// rows. Another value hides both labels but still sets the text. setPlainText shows markup in a
// message as literal characters.
void TLShowSMSInfo::SetSmsInfo(int choice, const QString &text)
{
    group_users_label_->setVisible(choice == 0 || choice == 1 || choice == 2);
    group_users_label_->setText(choice == 1 ? tr("SMS Members") : tr("All Group Users"));
    sms_members_label_->setVisible(choice == 2);
    text_view_->setPlainText(text);
}

void TLShowSMSInfo::onCloseUI()
{
    close();
}
