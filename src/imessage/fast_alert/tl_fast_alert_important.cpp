#include "tl_fast_alert_important.h"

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
    QFont font = name_label_->font();
    font.setPixelSize(14);
    name_label_->SetScaledFont(font);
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

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(ScaleRounded(5, dpi_scale_));
    row->addWidget(name_label_);
    row->addWidget(arrow_, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto *line = new QWidget(this);
    line->setFixedHeight(ScaleRounded(1, dpi_scale_));
    line->setStyleSheet(QStringLiteral("background: #dadada;"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(ScaleRounded(5, dpi_scale_));
    column->addLayout(row);
    column->addSpacing(ScaleRounded(5, dpi_scale_));
    column->addWidget(line);
    setCursor(Qt::PointingHandCursor);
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
    auto *scroll = new QScrollArea(this);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    auto *content = new QWidget(scroll);
    content->setStyleSheet(QStringLiteral("background-color: white;"));
    rows_layout_->setContentsMargins(ScaleRounded(16, dpi_scale_), 0, ScaleRounded(10, dpi_scale_), 0);
    rows_layout_->setSpacing(0);
    auto *contentColumn = new QVBoxLayout(content);
    contentColumn->setContentsMargins(0, 0, 0, 0);
    contentColumn->setSpacing(0);
    contentColumn->addLayout(rows_layout_);
    contentColumn->addStretch(2);
    scroll->setWidget(content);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(scroll);
}

TLFastAlertImportant::~TLFastAlertImportant() = default;

void TLFastAlertImportant::ClearItems()
{
    for (FastAlertImportantItem *row : qAsConst(rows_)) {
        rows_layout_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
}

void TLFastAlertImportant::SetItemList(QList<QString> names)
{
    ClearItems();
    std::sort(names.begin(), names.end(), GroupNameLessThan);
    for (int i = 0; i < names.size(); ++i) {
        auto *row = new FastAlertImportantItem(this);
        connect(row, &FastAlertImportantItem::SigItemClicked, this, &TLFastAlertImportant::SigItemClicked);
        row->SetText(names.at(i));
        rows_layout_->addWidget(row);
        rows_.insert(i, row);
    }
}

QList<FastAlertImportantItem *> TLFastAlertImportant::Items() const
{
    QList<FastAlertImportantItem *> items;
    for (qint64 i = 0; i < rows_.size(); ++i)
        items << rows_.value(i);
    return items;
}
