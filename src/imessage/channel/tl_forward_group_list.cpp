/*
 * Keeps one row per group in two places at once: the layout holds the order on screen, the hash
 * holds membership by group id. AddGroup fills both, SortRows rearranges only the layout, and Rows
 * reads the layout back, while choosing and searching walk the hash, whose order means nothing.
 * The "No result found." label shares the layout with the rows, so code that walks the layout has
 * to tell the two apart.
 */
#include "tl_forward_group_list.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_channel_forward_group_item.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"

#include <QRadioButton>

#include <algorithm>

TLForwardGroupList::TLForwardGroupList(QWidget *parent)
    : BasicDpiAwareWidget<QScrollArea>(parent)
    , no_result_label_(new BasicDpiAwareWidget<QLabel>(tr("No result found.")))
    , list_layout_(new BasicDpiAwareLayout<QVBoxLayout>())
{
    const double s = dpi_scale_;
    auto *listContent = new QWidget(this);
    listContent->setStyleSheet(QStringLiteral("background-color: white;"));
    auto *contentLayout = new QVBoxLayout(listContent);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addLayout(list_layout_);
    // The stretch below the rows takes the spare height, so a short list stays at the top.
    contentLayout->addStretch(2);
    list_layout_->SetScaledContentsMargins(5, 0, 5, 0);
    list_layout_->setSpacing(0);
    no_result_label_->setParent(listContent);
    no_result_label_->setFixedHeight(ScaleTruncated(35, s));
    QFont labelFont(font());
    labelFont.setPixelSize(ScaleTruncated(14, s));
    no_result_label_->setFont(labelFont);
    no_result_label_->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    no_result_label_->hide();
    list_layout_->addWidget(no_result_label_, 0, Qt::AlignHCenter);

    setWidget(listContent);
    // The content follows the width of the viewport; with the horizontal bar off, anything wider
    // could not be reached.
    setWidgetResizable(true);
    setStyleSheet(QStringLiteral("border: none;"));
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

TLChannelForwardGroupItem *TLForwardGroupList::AddGroup(const AllGroupInfo &group)
{
    // A repeated id yields null and leaves the existing row as it was, so callers must test the
    // result before connecting to it.
    if (rows_.contains(group.group_id))
        return nullptr;
    // Each row has a parent of its own until the layout takes it, so the
    // radio buttons are not exclusive by themselves: KeepOnlyChoice is.
    auto *row = new TLChannelForwardGroupItem(this);
    // Subtype 8 is tested first, so such a group gets the circle icon even when it has a logo
    // path.
    if (group.group_subtype == 8)
        row->SetIcon(QStringLiteral(":/platform/group_icon_circle.png"));
    else if (group.vip_logo_path.isEmpty())
        row->SetIcon(QStringLiteral(":/platform/group_icon_default.png"));
    else
        row->SetIcon(group.vip_logo_path);
    QLabel *label = row->NameLabel();
    // The row shows a name cut to the label's width; the tool tip and SetGroup get the full one.
    row->SetName(ElideTextToWidth(group.group_name, label->width(), label->font()));
    SetRichTextToolTip(label, group.group_name);
    row->SetGroup(qulonglong(group.group_id), group.group_subtype, group.group_name, group.vip_id, group.vip_logo_path,
                  group.extended_group_type);
    list_layout_->addWidget(row);
    rows_.insert(group.group_id, row);
    return row;
}

void TLForwardGroupList::SortRows()
{
    QList<TLChannelForwardGroupItem *> rows = Rows();
    // Taking a widget out of a layout neither deletes nor hides it. The label stays in, so it
    // keeps its place ahead of the rows added back below.
    for (TLChannelForwardGroupItem *row : qAsConst(rows))
        list_layout_->removeWidget(row);
    std::stable_sort(rows.begin(), rows.end(), [](const TLChannelForwardGroupItem *a, const TLChannelForwardGroupItem *b) {
        return a->SortKey() < b->SortKey();
    });
    for (TLChannelForwardGroupItem *row : qAsConst(rows))
        list_layout_->addWidget(row);
}

QList<TLChannelForwardGroupItem *> TLForwardGroupList::Rows(bool visibleOnly) const
{
    QList<TLChannelForwardGroupItem *> rows;
    for (int index = 0; index < list_layout_->count(); ++index) {
        // The cast gives null for the label, which is how it is kept out of the result.
        auto *row = qobject_cast<TLChannelForwardGroupItem *>(list_layout_->itemAt(index)->widget());
        // isHidden() tells whether the row itself was hidden, so the answer holds even while the
        // window is not on screen.
        if (row && (!visibleOnly || !row->isHidden()))
            rows << row;
    }
    return rows;
}

TLChannelForwardGroupItem *TLForwardGroupList::ChosenRow() const
{
    for (TLChannelForwardGroupItem *row : qAsConst(rows_)) {
        if (row->RadioButton()->isChecked())
            return row;
    }
    return nullptr;
}

void TLForwardGroupList::KeepOnlyChoice(const QRadioButton *chosen)
{
    // With null for the button, every row is cleared.
    for (TLChannelForwardGroupItem *row : qAsConst(rows_)) {
        if (row->RadioButton() != chosen)
            row->RadioButton()->setChecked(false);
    }
}

void TLForwardGroupList::Search(const QString &searched_text)
{
    no_result_label_->hide();
    if (searched_text.isEmpty()) {
        for (TLChannelForwardGroupItem *row : qAsConst(rows_)) {
            row->show();
            row->RestoreName();
        }
        return;
    }
    bool matched = false;
    // MatchSearch stands left of the || so that it runs for each row; the other way round, rows
    // after the first match would keep their old state.
    for (TLChannelForwardGroupItem *row : qAsConst(rows_))
        matched = row->MatchSearch(searched_text) || matched;
    if (!matched)
        no_result_label_->show();
}

bool TLForwardGroupList::IsUsersGroup(qint64 group_id)
{
    // The list is fetched anew at each call, so the answer does not depend on the rows shown.
    QList<AllGroupInfo> groups;
    BLLController::GetInstance()->BllGetAllGroupList(&groups);
    return std::any_of(groups.cbegin(), groups.cend(), [group_id](const AllGroupInfo &group) { return group.group_id == group_id; });
}
