/*
 * Shows the names of a list of groups in a scrolling window, one row per group id. SetAlertScope
 * stores the list and starts a short timer; its slot drops the old rows, sorts a copy of the list
 * by name, builds the new rows and puts the count in the title. The layout holds the order of the
 * rows, while the hash by group id keeps out duplicates. Closing the window also deletes it.
 */
#include "tl_message_alert_info_group_list.h"

#include "alert_send/tl_alert_view_parts.h"
#include "tl_dpi_scale.h"
#include "tl_group_name_order.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TLMessageAlertInfoGroupItem::TLMessageAlertInfoGroupItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label_(new BasicDpiAwareWidget<QLabel>(this))
{
    name_label_->SetScaledFont(PixelFont(14));
    name_label_->setFixedHeight(ScaleRounded(35, dpi_scale_));
    name_label_->setFixedWidth(ScaleRounded(410, dpi_scale_));
    name_label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Plain text shows a group name with markup characters as it is written; by default a label
    // guesses whether to render it.
    name_label_->setTextFormat(Qt::PlainText);
    LayListRow(this, name_label_, ViewLine(this, dpi_scale_, QStringLiteral("background: rgb(219,219,219);")), 20,
               dpi_scale_);
}

TLMessageAlertInfoGroupItem::~TLMessageAlertInfoGroupItem() = default;

void TLMessageAlertInfoGroupItem::SetGroupName(const QString &name)
{
    // The name is cut to 400, ten less than the label's unscaled width of 410, and the tool tip
    // carries the whole of it.
    name_label_->setText(ElideTextToWidth(name, 400, PixelFont(14)));
    SetRichTextToolTip(name_label_, name);
}

TLMessageAlertInfoGroupList::TLMessageAlertInfoGroupList(QWidget *parent)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics(), false)
    , rows_layout_(new QVBoxLayout)
{
    const double s = dpi_scale_;
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetTitle(tr("Group List"));
    SetFrameFixedSize(450, 600);

    rows_layout_->setSpacing(0);
    rows_layout_->setContentsMargins(0, 0, 0, 0);
    QScrollArea *scroll = RowsScrollArea(GetContentWidget(), rows_layout_, QStringLiteral("background-color: white;"), 2);
    QWidget *line = ViewLine(GetContentWidget(), s, QStringLiteral("background: rgb(219,219,219);"));
    auto *lineRow = new QHBoxLayout;
    lineRow->setContentsMargins(0, 0, ScaleRounded(20, s), 0);
    lineRow->addWidget(line);
    auto *content = new QVBoxLayout(GetContentWidget());
    content->setSpacing(0);
    content->setContentsMargins(ScaleRounded(20, s), ScaleRounded(1, s), 0, ScaleRounded(10, s));
    content->addLayout(lineRow);
    content->addWidget(scroll);
    connect(this, &BasicWidget::CloseWnd, this, &TLMessageAlertInfoGroupList::CloseUI);
}

TLMessageAlertInfoGroupList::~TLMessageAlertInfoGroupList() = default;

void TLMessageAlertInfoGroupList::SetAlertScope(bool prompt_window, const QString &alert_group_name,
                                                qint64 alert_group_id, const QList<AlertGroupItem> &alert_scope)
{
    prompt_window_ = prompt_window;
    alert_group_name_ = alert_group_name;
    alert_group_id_ = alert_group_id;
    alert_scope_ = alert_scope;
    // The timer has this window as its context, so a window destroyed within the 20 ms gets no
    // call.
    QTimer::singleShot(20, this, &TLMessageAlertInfoGroupList::onTimer);
}

void TLMessageAlertInfoGroupList::onTimer()
{
    setCursor(Qt::WaitCursor);
    // Old rows go first, so a second SetAlertScope replaces the list; ids left in rows_ would make
    // the loop skip their groups.
    DropRows(rows_layout_, rows_);
    QList<AlertGroupItem> groups = alert_scope_;
    // Names that compare equal keep the order in which they came.
    std::stable_sort(groups.begin(), groups.end(), [](const AlertGroupItem &a, const AlertGroupItem &b) {
        return GroupNameLessThan(a.group_name, b.group_name);
    });
    for (const AlertGroupItem &group : qAsConst(groups)) {
        if (rows_.contains(group.group_id))
            continue;
        auto *row = new TLMessageAlertInfoGroupItem(this);
        row->SetGroupName(group.group_name);
        rows_layout_->addWidget(row);
        rows_.insert(group.group_id, row);
    }
    setCursor(Qt::ArrowCursor);
    SetTitle(tr("Group List (%1)").arg(alert_scope_.size()));
}

QList<TLMessageAlertInfoGroupItem *> TLMessageAlertInfoGroupList::Rows() const
{
    return RowsOf<TLMessageAlertInfoGroupItem>(rows_layout_);
}

void TLMessageAlertInfoGroupList::CloseUI()
{
    close();
    // Deletion waits for the event loop, because this slot can run inside a signal the window
    // itself is emitting.
    deleteLater();
}
