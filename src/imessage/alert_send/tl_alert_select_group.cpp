/*
 * Shows the chosen groups' names as a scrolling list in a small window with an OK button. Each
 * name becomes a row whose label shows it elided, with the whole name as tool tip. OK and the
 * frame's close signal both lead to close(), and closing ends the window's life.
 */
#include "tl_alert_select_group.h"

#include "tl_alert_group_row_name.h"
#include "tl_alert_view_parts.h"
#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_rich_text_tool_tip.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

TLAlertSelectGroupItem::TLAlertSelectGroupItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label_(new BasicDpiAwareWidget<QLabel>(this))
{
    name_label_->SetScaledFont(PixelFont(14));
    name_label_->setFixedHeight(ScaleRounded(35, dpi_scale_));
    name_label_->setFixedWidth(ScaleRounded(300, dpi_scale_));
    name_label_->setStyleSheet(QStringLiteral("color: #32383e;"));
    name_label_->setAlignment(Qt::AlignVCenter);
    name_label_->setTextFormat(Qt::PlainText);
    LayListRow(this, name_label_, ViewLine(this, dpi_scale_, QStringLiteral("background: rgb(219,219,219);")), 0,
               dpi_scale_);
}

TLAlertSelectGroupItem::~TLAlertSelectGroupItem() = default;

void TLAlertSelectGroupItem::SetGroupName(const QString &name)
{
    // 280 is measured in the unscaled 14 px font and stays below the label's unscaled width of
    // 300, so the elided text fits with some room left.
    ShowGroupRowPlainName(name_label_, GroupRowDisplayName(name, 280));
    SetRichTextToolTip(name_label_, name);
}

TLAlertSelectGroup::TLAlertSelectGroup(QWidget *parent)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics(), false)
    , rows_layout_(new QVBoxLayout)
{
    // The window flag makes this a window of its own although it has a parent; without it, it
    // would be drawn inside that parent.
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Selected Groups"));
    SetFrameFixedSize(352, 369);

    rows_layout_->setContentsMargins(ScaleRounded(10, dpi_scale_), 0, 0, 0);
    rows_layout_->setSpacing(0);
    QScrollArea *scroll = RowsScrollArea(GetContentWidget(), rows_layout_, QStringLiteral("background-color: white;"), 0);
    auto *ok = new BasicButton(tr("OK"), 0, 4, GetContentWidget());
    QHBoxLayout *buttons = CentredButtons({ok}, 0, dpi_scale_);
    auto *column = new QVBoxLayout(GetContentWidget());
    column->setSpacing(ScaleRounded(10, dpi_scale_));
    column->setContentsMargins(ScaleRounded(10, dpi_scale_), 0, ScaleRounded(10, dpi_scale_), ScaleRounded(10, dpi_scale_));
    column->addWidget(scroll);
    column->addLayout(buttons);
    connect(ok, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
}

TLAlertSelectGroup::~TLAlertSelectGroup() = default;

void TLAlertSelectGroup::SetGroupNames(const QList<QString> &names)
{
    // Rows are added to those already there, so a second call extends the list. Equal names get a
    // row each.
    for (const QString &name : names) {
        auto *item = new TLAlertSelectGroupItem(this);
        item->SetGroupName(name);
        rows_layout_->addWidget(item);
        items_ << item;
    }
}

void TLAlertSelectGroup::closeEvent(QCloseEvent *event)
{
    BasicWidget::closeEvent(event);
    // Deletion waits for the event loop because the close may come from the OK button's own click,
    // still running inside this window. The window must therefore be made with new, and pointers
    // to it must not be used after closing.
    deleteLater();
}
