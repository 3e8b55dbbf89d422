#include "tl_tip_chat_fram.h"

#include "bridge/tl_bllcontroller.h"
#include "message/tl_message_notice_info_frame.h"
#include "tl_basic_button.h"
#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

TLTipChatFram::TLTipChatFram(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , title(new BasicDpiAwareWidget<QLabel>(this))
{
    auto *bar = new QWidget(this);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240);border: none;"));
    bar->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    auto *back = new BasicButton(4, 10, bar);
    back->setFixedSize(ScaleRounded(25, dpi_scale_), ScaleRounded(12, dpi_scale_));
    back->setIcon(QIcon(QPixmap(QStringLiteral(":/message/back_to_report_list.png"))
                            .scaledToHeight(ScaleRounded(12, dpi_scale_) * 2, Qt::SmoothTransformation)));
    back->setIconSize(QSize(ScaleRounded(12, dpi_scale_), ScaleRounded(12, dpi_scale_)));
    back->setStyleSheet(QStringLiteral("border: none;"));
    back->setCursor(Qt::PointingHandCursor);
    auto *backLabel = new TLLabel(bar);
    backLabel->setText(tr("Report Details"));
    QFont font;
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    backLabel->setFont(font);
    backLabel->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    backLabel->setCursor(Qt::PointingHandCursor);
    title->setTextFormat(Qt::PlainText);
    title->setFont(font);
    title->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, ScaleTruncated(10, dpi_scale_), 0);
    barLayout->addWidget(back);
    barLayout->addWidget(backLabel);
    barLayout->addStretch();
    barLayout->addWidget(title);
    barLayout->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    connect(back, &QPushButton::clicked, this, &TLTipChatFram::SigBackToReportDetails);
    connect(backLabel, &TLLabel::clicked, this, &TLTipChatFram::SigBackToReportDetails);
}

TLTipChatFram::~TLTipChatFram()
{
    OpenTipChatGroups.remove(chat_group_id);
}

void TLTipChatFram::SetChatGroup(qint64 chatGroupId, qint64 ownerGroupId)
{
    OpenTipChatGroups.remove(chat_group_id);
    chat_group_id = chatGroupId;
    owner_group_id = ownerGroupId;
    OpenTipChatGroups.insert(chat_group_id, owner_group_id);
}

void TLTipChatFram::SetChatGroupName(const QString &name)
{
    title->setText(ElideTextToWidth(name, ScaleTruncated(300, dpi_scale_), title->font()));
    SetRichTextToolTip(title, name);
}

void TLTipChatFram::SetReport(qint64 reportId, qint64 userId)
{
    report_id = reportId;
    my_user_id = userId;
    if (conversation)
        return;
    MessageGroupStateInfoStruct state;
    BLLController::GetInstance()->BllGetNoticeGroupStateInfo(static_cast<quint64>(chat_group_id), &state);
    conversation = new TLMessageNoticeInfoFrame(this);
    conversation->SetGroupInfo(state);
    conversation->SetMyUserId(userId);
    conversation->onAddChatMemberAllmermber(0);
    conversation->onInitialization();
    static_cast<QVBoxLayout *>(layout())->addWidget(conversation, 1);
}
