/*
 * Fills a scrolling page with one clickable row per name and reports the name of the row that was
 * chosen. TLFastAlertImportant sorts the names, builds the rows and passes each row's
 * SigItemClicked on as its own signal, so a listener connects once to the page and not to rows
 * that are replaced at each refill. The rows are held twice, in rows_layout_ for display and in
 * rows_ by position, and both must change together.
 */
#include "tl_fast_alert_important.h"

#include "alert_send/tl_alert_view_parts.h"
#include "message/tl_group_name_order.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

FastAlertImportantItem::FastAlertImportantItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label_(new BasicDpiAwareWidget<QLabel>(this))
    , arrow_(new BasicDpiAwareWidget<QPushButton>(this))
{
    name_label_->SetScaledFont(PixelFont(14));
    name_label_->setMinimumHeight(ScaleRounded(30, dpi_scale_));
    name_label_->setFixedWidth(ScaleRounded(380, dpi_scale_));
    name_label_->setWordWrap(true);
    name_label_->setStyleSheet(QStringLiteral("color: #32383e;"));
    name_label_->setAlignment(Qt::AlignVCenter);
    // Names come from the service.
    name_label_->setTextFormat(Qt::PlainText);
    arrow_->setObjectName(QStringLiteral("msg_list_icon"));
    arrow_->SetScaledFixedSize(10, 10);
    arrow_->SetScaledIconSize(QSize(10, 10));
    arrow_->setFocusPolicy(Qt::NoFocus);
    arrow_->setCursor(Qt::PointingHandCursor);

    // Label, gap and arrow take 380 + 5 + 10 = 395 pixels before scaling; a longer name wraps
    // within its 380.
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ScaleRounded(5, dpi_scale_));
    row->addWidget(name_label_);
    row->addWidget(arrow_, 0, Qt::AlignRight | Qt::AlignVCenter);
    LayListRow(this, row, ViewLine(this, dpi_scale_, QStringLiteral("background: #dadada;")), 0, dpi_scale_);
    setCursor(Qt::PointingHandCursor);
    // The button accepts its own mouse presses, so they don't reach mousePressEvent; without this
    // connection a click on the arrow would choose nothing.
    connect(arrow_, &QPushButton::clicked, this, &FastAlertImportantItem::onItemClicked);
}

FastAlertImportantItem::~FastAlertImportantItem() = default;

void FastAlertImportantItem::SetText(const QString &name)
{
    name_label_->setText(name);
    name_ = name;
    SetRichTextToolTip(name_label_, name);
}

void FastAlertImportantItem::onItemClicked()
{
    emit SigItemClicked(name_);
}

void FastAlertImportantItem::mousePressEvent(QMouseEvent *)
{
    emit SigItemClicked(name_);
}

TLFastAlertImportant::TLFastAlertImportant(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , rows_layout_(new QVBoxLayout)
{
    rows_layout_->setContentsMargins(ScaleRounded(16, dpi_scale_), 0, ScaleRounded(10, dpi_scale_), 0);
    rows_layout_->setSpacing(0);
    QScrollArea *scroll = RowsScrollArea(this, rows_layout_, QStringLiteral("background-color: white;"), 2);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll);
}

TLFastAlertImportant::~TLFastAlertImportant() = default;

void TLFastAlertImportant::ClearItems()
{
    DropRows(rows_layout_, rows_);
}

void TLFastAlertImportant::SetItemList(QList<QString> names)
{
    ClearItems();
    // names is a by-value copy, so sorting leaves the caller's list as it was.
    std::sort(names.begin(), names.end(), GroupNameLessThan);
    for (int i = 0; i < names.size(); ++i) {
        auto *row = new FastAlertImportantItem(this);
        connect(row, &FastAlertImportantItem::SigItemClicked, this, &TLFastAlertImportant::SigItemClicked);
        row->SetText(names.at(i));
        rows_layout_->addWidget(row);
        // The key is the sorted position and not the name, so equal names each keep a row.
        rows_.insert(i, row);
    }
}

QList<FastAlertImportantItem *> TLFastAlertImportant::Items() const
{
    QList<FastAlertImportantItem *> items;
    // QHash has no order of its own, so the rows are looked up by key from 0 to size - 1.
    for (qint64 i = 0; i < rows_.size(); ++i)
        items << rows_.value(i);
    return items;
}
