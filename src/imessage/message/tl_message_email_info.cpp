#include "tl_message_email_info.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_shadow_parameters.h"
#include "tl_data_loading.h"
#include "tl_line_edit.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_message_email_sms_member_ui.h"
#include "tl_pain_text_edit.h"
#include "tl_receiver_choice_parts.h"
#include "tl_signed_in_identity.h"
#include "tl_text_highly_adaptive.h"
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

constexpr int kEmailType = 2;
constexpr int kMaximumTextBytes = 2048;
constexpr int kMaximumSubjectBytes = 255;
constexpr int kEditorBytes = 20000;

QFont PixelFont(const QFont &base, double s)
{
    QFont font = base;
    font.setPixelSize(ScaleTruncated(14, s));
    return font;
}

QWidget *Line(double s)
{
    auto *line = new QWidget;
    line->setFixedHeight(ScaleTruncated(1, s));
    line->setStyleSheet(QStringLiteral("background-color: rgb(240,240,240)"));
    return line;
}

} // namespace

TLSendEmail::TLSendEmail(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
    , subject_(new TLLineEdit)
    , text_(new TLPainTextEdit)
    , group_users_box_(new BasicDpiAwareWidget<QCheckBox>)
    , email_members_box_(new BasicDpiAwareWidget<QCheckBox>)
    , group_users_count_(new QLabel)
    , email_members_count_(new QLabel)
    , group_users_list_(new BasicDpiAwareWidget<QPushButton>)
    , email_members_list_(new BasicDpiAwareWidget<QPushButton>)
    , send_button_(new BasicButton(tr("Send"), 0, 4))
{
    const double s = dpi_scale_;
    const QFont font14 = PixelFont(font(), s);
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(500, 544);
    SetTitle(tr("Send Email"));
    SetMinButtonVisible(false);
    HideMaxButton();

    auto *to = new QLabel(tr("To:"));
    to->setFont(font14);
    to->setFixedHeight(ScaleTruncated(20, s));

    auto *subjectLabel = new QLabel(tr("Subject:"));
    subjectLabel->setFont(font14);
    subject_->setFont(font14);
    subject_->setFixedHeight(ScaleTruncated(30, s));
    subject_->setPlaceholderText(tr("Please enter Email subject"));
    subject_->SetMaxLength(kMaximumSubjectBytes, false);
    auto *subjectRow = new QHBoxLayout;
    subjectRow->setSpacing(0);
    subjectRow->addWidget(subjectLabel);
    subjectRow->addSpacing(ScaleTruncated(5, s));
    subjectRow->addWidget(subject_);

    text_->SetFontPixelSizeScaled(14);
    text_->SetMaxLength(kEditorBytes);
    text_->setPlaceholderText(tr("Please enter Email information"));

    auto *left = new QWidget;
    left->setFixedWidth(ScaleTruncated(460, s));
    auto *column = new QVBoxLayout(left);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, ScaleTruncated(5, s));
    column->addWidget(to);
    const auto block = [&](auto add) {
        column->addSpacing(ScaleTruncated(10, s));
        column->addWidget(Line(s));
        column->addSpacing(ScaleTruncated(10, s));
        add();
    };
    block([&] { column->addLayout(ReceiverChoiceRow(group_users_box_, tr("All Group Users"), group_users_count_, group_users_list_, s)); });
    block([&] { column->addLayout(ReceiverChoiceRow(email_members_box_, tr("Email Members"), email_members_count_, email_members_list_, s)); });
    block([&] { column->addLayout(subjectRow); });
    block([&] { column->addWidget(text_); });
    column->addSpacing(ScaleTruncated(10, s));
    column->addWidget(send_button_, 0, Qt::AlignHCenter);
    send_button_->SetEnabled(false);
    group_users_box_->setChecked(true);
    email_members_count_->hide();

    auto *content = new QHBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(ScaleTruncated(20, s), ScaleTruncated(5, s), ScaleTruncated(20, s),
                                ScaleTruncated(10, s));
    content->addWidget(left);
    content->addWidget(BuildSidePanel());
    side_panel_->hide();

    connect(subject_, &TLLineEdit::SigTextIsExist, this, &TLSendEmail::onTitelChanged);
    connect(text_, &QPlainTextEdit::textChanged, this, &TLSendEmail::onTextInfoChange);
    connect(group_users_box_, &QCheckBox::stateChanged, this, &TLSendEmail::onGroupMemberCheckbox);
    connect(email_members_box_, &QCheckBox::stateChanged, this, &TLSendEmail::onEmailMemberCheckbox);
    connect(send_button_, &QPushButton::clicked, this, &TLSendEmail::onSendEmailInfo);
    connect(group_users_list_, &QPushButton::clicked, this, &TLSendEmail::onShowAllGroupUserMember);
    connect(email_members_list_, &QPushButton::clicked, this, &TLSendEmail::onShowEmailExtMemebr);
    connect(this, &BasicWidget::CloseWnd, this, &TLSendEmail::onCloseUI);
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackSmsOrEmailReceiversInfoRes, this,
            &TLSendEmail::onCallbackSmsOrEmailReceiversInfoRes, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackNoticeGroupExtAllGroupMemberUpdate, this,
            &TLSendEmail::onCallbackNoticeGroupExtAllGroupMemberUpdate, Qt::QueuedConnection);
    connect(controller, &BLLController::SigCallbackNoticeGroupExtSmsOrEmailMemberUpdate, this,
            &TLSendEmail::onCallbackNoticeGroupExtSmsOrEmailMemberUpdate, Qt::QueuedConnection);
    // The signature below a few empty lines, once everything listens.
    text_->setPlainText(QStringLiteral("\n\n\n\n") + GetMyFullName());
}

TLSendEmail::~TLSendEmail() = default;

QWidget *TLSendEmail::BuildSidePanel()
{
    const ReceiverListPanel parts = BuildReceiverListPanel(tr("Email Members"), nullptr, dpi_scale_);
    side_panel_ = parts.panel;
    panel_title_ = parts.title;
    panel_count_ = parts.count;
    loading_ = parts.loading;
    member_list_ = parts.members;
    connect(parts.back, &QPushButton::clicked, this, &TLSendEmail::onReturn);
    return side_panel_;
}

quint8 TLSendEmail::ReceiverMode() const
{
    const bool all = group_users_box_->isChecked();
    const bool email = email_members_box_->isChecked();
    if (all && email)
        return 2;
    return email ? 1 : 0;
}

void TLSendEmail::ApplySendRule()
{
    const bool anyBox = group_users_box_->isChecked() || email_members_box_->isChecked();
    send_button_->SetEnabled(anyBox && subject_exists_ && !cached_text_.trimmed().isEmpty());
}

void TLSendEmail::onTitelChanged(bool exists)
{
    subject_exists_ = exists;
    ApplySendRule();
}

void TLSendEmail::onTextInfoChange()
{
    const QString text = text_->toPlainText();
    if (TextLength(text, LengthUnit::Utf8Bytes) > kMaximumTextBytes) {
        // Cut once, quietly, to the longest prefix that fits.
        const QString kept = LongestPrefixWithin(text, kMaximumTextBytes, LengthUnit::Utf8Bytes);
        {
            const QSignalBlocker quiet(text_);
            const QSignalBlocker quietDocument(text_->document());
            text_->setPlainText(kept);
        }
        text_->moveCursor(QTextCursor::End);
        cached_text_ = kept;
    } else {
        cached_text_ = text;
    }
    ApplySendRule();
}

void TLSendEmail::onGroupMemberCheckbox(int state)
{
    group_users_count_->setVisible(state == Qt::Checked);
    ApplySendRule();
}

void TLSendEmail::onEmailMemberCheckbox(int state)
{
    email_members_count_->setVisible(state == Qt::Checked);
    ApplySendRule();
}

void TLSendEmail::Reset()
{
    text_->clear();
    subject_->clear();
    email_members_box_->setChecked(false);
    group_users_box_->setChecked(true);
}

void TLSendEmail::onSendEmailInfo()
{
    const quint8 mode = ReceiverMode();
    emit SigSendEmail(subject_->text(), text_->toPlainText(), mode);
    Reset();
    close();
    deleteLater();
}

void TLSendEmail::KeepPending(quint64 seqId)
{
    if (seqId != 0)
        pending_ << static_cast<qint64>(seqId);
}

bool TLSendEmail::TakePending(qint64 seqId)
{
    return pending_.removeOne(seqId);
}

void TLSendEmail::showGroupMemberNumber()
{
    BllSmsOrEmailReceiversInfoReqStructIn in;
    in.group_id = group_id_;
    in.type = kEmailType;
    quint64 seqId = 0;
    BLLController::GetInstance()->BllSmsOrEmailReceiversInfoReq(in, &seqId);
    TL_LOG_INFO << "showGroupMemberNumber: " << seqId;
    KeepPending(seqId);
}

void TLSendEmail::onCallbackSmsOrEmailReceiversInfoRes(SmsOrEmailReceiversInfoResStructOut tag)
{
    if (!TakePending(tag.res_seq_id))
        return;
    TL_LOG_INFO << "EmailReceiversInfoRes: " << tag.all_group_members_nums << tag.avaliable_group_members_email_nums
                << tag.all_email_members_nums << tag.avaliable_email_members_nums;
    if (tag.result != 1)
        return;
    group_users_count_->setText(tr("(%1/%2)").arg(tag.avaliable_group_members_email_nums).arg(tag.all_group_members_nums));
    email_members_count_->setText(tr("(%1/%2)").arg(tag.avaliable_email_members_nums).arg(tag.all_email_members_nums));
}

void TLSendEmail::onShowAllGroupUserMember()
{
    onShowExtMemebr(1);
}

void TLSendEmail::onShowEmailExtMemebr()
{
    onShowExtMemebr(2);
}

void TLSendEmail::onShowExtMemebr(int type)
{
    panel_kind_ = type;
    layout()->setSizeConstraint(QLayout::SetMinAndMaxSize);
    SetFrameFixedSize(850, 544);
    member_list_->hide();
    loading_->show();
    loading_->SetSpinnerPlaying(true);
    side_panel_->show();
    BllGetGroupExtAllGroupMemberStructIn in;
    in.group_id = group_id_;
    in.type = kEmailType;
    in.member_role = 0;
    quint64 seqId = 0;
    if (type == 1) {
        panel_count_->setText(group_users_count_->text());
        panel_title_->setText(tr("All Group Users"));
        BLLController::GetInstance()->BllGetGroupExtAllGroupMember(in, &seqId);
    } else if (type == 2) {
        panel_count_->setText(email_members_count_->text());
        panel_title_->setText(tr("Email Members"));
        BLLController::GetInstance()->BllGetGroupExtSmsOrEmailMember(in, &seqId);
    }
    KeepPending(seqId);
}

void TLSendEmail::FillMemberList(const BllSmsOrEmailReceiversMemberStructOut &record, int type, const char *what)
{
    if (!TakePending(record.res_seq_id))
        return;
    TL_LOG_INFO << what << record.group_id << record.has_permission.size() << record.no_permission.size()
                << record.unsubscrib.size();
    loading_->hide();
    loading_->SetSpinnerPlaying(false);
    member_list_->show();
    member_list_->SetMemberMode(1);
    member_list_->UpdateMemberFilter(record, type);
}

void TLSendEmail::onCallbackNoticeGroupExtAllGroupMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag)
{
    FillMemberList(tag, 1, "ExtAllGroupMemberUpdate: ");
}

void TLSendEmail::onCallbackNoticeGroupExtSmsOrEmailMemberUpdate(BllSmsOrEmailReceiversMemberStructOut tag)
{
    FillMemberList(tag, 2, "ExtSmsOrEmailMemberUpdate: ");
}

void TLSendEmail::onReturn()
{
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    SetFrameFixedSize(500, 544);
    side_panel_->hide();
}

void TLSendEmail::onCloseUI()
{
    if (!cached_text_.trimmed().isEmpty() || !subject_->text().trimmed().isEmpty()) {
        UI_MessageBoxModal *box = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to quit editing?"),
                                                        QMessageBox::Ok | QMessageBox::Cancel, this, 0);
        connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLSendEmail::onChooseOk);
        return;
    }
    Reset();
    close();
}

void TLSendEmail::onChooseOk()
{
    Reset();
    close();
}

void TLSendEmail::closeEvent(QCloseEvent *event)
{
    Reset();
    BasicWidget::closeEvent(event);
}

// Showing an e-mail.

TLShowEmailInfo::TLShowEmailInfo(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0), false)
    , first_receiver_(new QLabel(tr("All Group Users")))
    , second_receiver_(new QLabel(tr("Email Members")))
    , subject_(new TLTextHighlyAdaptive)
    , text_(new BasicDpiAwareWidget<QTextEdit>)
{
    const double s = dpi_scale_;
    const QFont font14 = PixelFont(font(), s);
    setWindowFlags(windowFlags() | Qt::Window);
    SetFrameFixedSize(500, 544);
    SetTitle(tr("Email"));
    SetMinButtonVisible(false);
    HideMaxButton();

    auto *to = new QLabel(tr("To:"));
    to->setFixedHeight(ScaleTruncated(20, s));
    to->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    for (QLabel *label : {to, first_receiver_, second_receiver_})
        label->setFont(font14);
    first_receiver_->hide();
    second_receiver_->hide();
    auto *firstLine = new QHBoxLayout;
    firstLine->setAlignment(Qt::AlignLeft);
    firstLine->addWidget(to);
    firstLine->addSpacing(ScaleTruncated(5, s));
    firstLine->addWidget(first_receiver_);
    auto *secondLine = new QHBoxLayout;
    secondLine->setAlignment(Qt::AlignLeft);
    secondLine->addSpacing(ScaleTruncated(25, s));
    secondLine->addWidget(second_receiver_);

    auto *subjectLabel = new QLabel(tr("Subject:"));
    subjectLabel->setFont(font14);
    subjectLabel->setFixedHeight(ScaleTruncated(20, s));
    subjectLabel->setAlignment(Qt::AlignVCenter);
    subjectLabel->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    subject_->SetFontPixelSizeScaled(14);
    subject_->SetFixedWidthScaled(400, false);
    subject_->setFixedHeight(ScaleTruncated(30, s));
    subject_->setFocusPolicy(Qt::NoFocus);
    subject_->setTextInteractionFlags(Qt::NoTextInteraction);
    subject_->setStyleSheet(QStringLiteral("background-color: transparent;border-style:solid;border-width: 1px; "
                                           "border-color: rgb(219, 219, 219); border-radius: 6px;padding-left:10px; "
                                           "padding-right:10px;"));
    auto *subjectRow = new QHBoxLayout;
    subjectRow->addWidget(subjectLabel, 0, Qt::AlignTop);
    subjectRow->addSpacing(ScaleTruncated(5, s));
    subjectRow->addWidget(subject_);

    text_->setReadOnly(true);
    text_->setFont(font14);
    text_->setStyleSheet(QStringLiteral("background-color: transparent;border-style:solid;border-width: 1px; "
                                        "border-color: rgb(219, 219, 219); border-radius: 6px;padding-left:5px; "
                                        "padding-top: 1px; padding-bottom: 1px; padding-right:0px;"));
    text_->verticalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:vertical {margin: 0px 0px 0px 0px;border: "
                                                             "none;background-color: white; width: 15px;border-radius: "
                                                             "3px;}"));

    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(ScaleTruncated(20, s), ScaleTruncated(5, s), ScaleTruncated(20, s),
                                ScaleTruncated(10, s));
    content->addLayout(firstLine);
    content->addLayout(secondLine);
    content->addSpacing(ScaleTruncated(10, s));
    content->addWidget(Line(s));
    content->addSpacing(ScaleTruncated(10, s));
    content->addLayout(subjectRow);
    content->addSpacing(ScaleTruncated(10, s));
    content->addWidget(text_);
    connect(this, &BasicWidget::CloseWnd, this, &TLShowEmailInfo::onCloseUI);
}

TLShowEmailInfo::~TLShowEmailInfo() = default;

void TLShowEmailInfo::SetEmailInfo(const QString &subject, const QString &text, int mode)
{
    first_receiver_->setVisible(mode == 0 || mode == 1 || mode == 2);
    second_receiver_->setVisible(mode == 2);
    if (mode == 1)
        first_receiver_->setText(tr("Email Members"));
    // The service's texts are shown as written, never read as markup.
    subject_->setPlainText(subject);
    text_->setPlainText(text);
}

void TLShowEmailInfo::onCloseUI()
{
    close();
}
