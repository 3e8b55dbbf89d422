/*
 * Shows one selectable filter text with a hover colour and reports a press through SigClicked.
 * Presses arrive by two routes, the label's own clicked signal and mousePressEvent of the row, and
 * both end in the same signal, so a listener needs only that one. The signal carries no data; the
 * receiver reads Index or FilterText from the row.
 */
#include "tl_bst_alert_filter_item.h"

#include "tl_label.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QVBoxLayout>

TLBstAlertFilterItem::TLBstAlertFilterItem(QWidget *parent, bool separator)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_name(new TLLabel())
{
    const double scale = dpi_scale_;
    m_name->setFixedHeight(ScaleTruncated(28, scale));
    QFont font = m_name->font();
    font.setPixelSize(14);
    m_name->SetScaledFont(font);
    m_name->setTextFormat(Qt::PlainText);
    m_name->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_name->setStyleSheet(
        QStringLiteral("padding-left:%1px;color: rgb(84,84,84);").arg(QString::number(5 * scale, 'g')));
    auto *line = new QWidget();
    // A height of 0 hides the line but keeps the layout the same for rows without a separator.
    line->setFixedHeight(separator ? 1 : 0);
    line->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_name);
    layout->addWidget(line);
    connect(m_name, &TLLabel::clicked, this, &TLBstAlertFilterItem::onItemNameClicked);
}

TLBstAlertFilterItem::~TLBstAlertFilterItem() = default;

void TLBstAlertFilterItem::SetFilterText(const QString &text)
{
    // The full text is kept because the label may hold a shortened one; FilterText and the tool
    // tip must give the whole name.
    m_text = text;
    QFont measure = m_name->font();
    measure.setPixelSize(12);
    m_name->setText(ElideTextToWidth(text, 280, measure));
    SetRichTextToolTip(m_name, text);
}

void TLBstAlertFilterItem::onItemNameClicked()
{
    emit SigClicked();
}

void TLBstAlertFilterItem::mousePressEvent(QMouseEvent *)
{
    emit SigClicked();
}

void TLBstAlertFilterItem::enterEvent(QEvent *)
{
    // The sheet has no selector, so it reaches the label as well, whose own sheet sets no
    // background. The separator keeps the grey of its own sheet.
    setStyleSheet(QStringLiteral("background-color: #cce8ff;"));
}

void TLBstAlertFilterItem::leaveEvent(QEvent *)
{
    setStyleSheet(QStringLiteral("background-color: none;"));
}
