/*
 * Shows one member's report as a row of rich text with two buttons. SetMemberInfo stores the
 * record, builds its markup once into html_ and displays it; resizeEvent reuses that same string.
 * Button clicks leave as signals without arguments, so a receiver reads Member() from the row to
 * learn whom they concern.
 */
#include "tl_checkin_option_details_item.h"

#include "tl_basic_button.h"
#include "tl_checkin_texts.h"
#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_highly_adaptive.h"

#include <QHBoxLayout>
#include <QResizeEvent>

namespace {

QString Escaped(const QString &text)
{
    // Turns <, >, & and double quotes into entities, so a member named "<b>" is shown by that name
    // and does not change the markup.
    return text.toHtmlEscaped();
}

// Only the pixel size goes through arg(); the text is joined on afterwards, so a "%1" typed in a
// comment is not taken for a place marker.
QString Paragraph(const QString &text, double pixels)
{
    return QStringLiteral("<p><font style=\"color: rgb(84,84,84); font-size: %1px; font-family: \"Microsoft YaHei\";\">")
               .arg(QString::number(pixels))
        + Escaped(text) + QStringLiteral("</font></p>");
}

} // namespace

CheckinOptionDetailsItem::CheckinOptionDetailsItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , text_(new TLTextHighlyAdaptive(this))
    , chat_button_(new BasicButton(4, -1, this))
    , report_button_(new BasicButton(4, -1, this))
{
    const double s = dpi_scale_;
    text_->SetFontPixelSizeScaled(15);
    text_->SetFixedWidthScaled(480, false);
    chat_button_->setIcon(QIcon(QStringLiteral(":/common/small_chat_bubble_hollow.png")));
    chat_button_->SetScaledIconSize(QSize(21, 20));
    chat_button_->SetScaledFixedSize(21, 20);
    SetRichTextToolTip(chat_button_, tr("Private Chat"));
    report_button_->setIcon(QIcon(QStringLiteral(":/message/option_edit.svg")));
    report_button_->SetScaledIconSize(QSize(21, 20));
    report_button_->SetScaledFixedSize(23, 22);
    for (BasicButton *button : {chat_button_, report_button_}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setFocusPolicy(Qt::NoFocus);
        button->setStyleSheet(QStringLiteral("border: none;"));
    }
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, ScaleRounded(10, s), 0);
    row->setSpacing(0);
    row->addWidget(text_);
    row->addStretch();
    row->addWidget(chat_button_, 0, Qt::AlignVCenter);
    row->addSpacing(ScaleRounded(15, s));
    row->addWidget(report_button_, 0, Qt::AlignVCenter);
    LayOutCheckinRow(this, row, 5);
    connect(chat_button_, &QPushButton::clicked, this, &CheckinOptionDetailsItem::onPrivateChatFlag);
    connect(report_button_, &QPushButton::clicked, this, &CheckinOptionDetailsItem::onHelpReport);
}

// Font sizes are multiplied by the scale here because they are written into the markup: at scale
// 1.5 the 14 pixel lines become 21 and the time 15.
QString CheckinOptionDetailsItem::MemberHtml(const CheckInOptionMemberInfo &member, double scale)
{
    QString html;
    // Trimming serves only the test. A name of blanks gives no paragraph, while any other name is
    // shown with its blanks kept.
    if (!member.member_name.trimmed().isEmpty())
        html += QStringLiteral("<p>") + Escaped(member.member_name) + QStringLiteral("</p>");
    // Somebody who answered for himself has equal ids and gets no "Reported by" line.
    if (!member.report_by_member_name.isEmpty() && member.report_by_member_id != member.member_id)
        html += Paragraph(tr("Reported by: %1").arg(member.report_by_member_name), 14 * scale);
    if (!member.comment.trimmed().isEmpty())
        html += Paragraph(tr("Comment: %1").arg(member.comment), 14 * scale);
    html += Paragraph(FormatCheckinTime(member.report_time), 10 * scale);
    return html;
}

void CheckinOptionDetailsItem::SetMemberInfo(const CheckInOptionMemberInfo &member)
{
    member_ = member;
    html_ = MemberHtml(member, dpi_scale_);
    text_->setHtml(html_);
}

QString CheckinOptionDetailsItem::GetSendTimer(qlonglong msecs)
{
    return FormatCheckinTime(msecs);
}

void CheckinOptionDetailsItem::onPrivateChatFlag()
{
    emit SigPrivateChat();
}

void CheckinOptionDetailsItem::onHelpReport()
{
    emit SigHelpReport();
}

void CheckinOptionDetailsItem::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // The 80 units kept back cover the buttons (21 and 23 wide), the 15 between them and the right
    // margin of 10, 69 in all, with some to spare. At scale 1 a row 500 wide leaves 420 for the
    // text; qMax stops a very narrow row from asking for a negative width.
    text_->setFixedWidth(qMax(0, event->size().width() - ScaleRounded(80, dpi_scale_)));
    text_->setHtml(html_);
}
