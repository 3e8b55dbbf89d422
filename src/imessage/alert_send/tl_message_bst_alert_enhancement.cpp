/*
 * Lets the user pick which groups receive a broadcast alert, with a search field, a tag filter and
 * a select-all box over one list of rows. SetGroupInfo() starts a request through the shared
 * controller; the matching reply builds the rows, puts the user's current group first and locked,
 * rebuilds the filter popup and then applies the preselected groups. Rows live both in
 * m_groupList, which gives the display order, and in m_rows, which is keyed by group id. Filter
 * and search merely hide rows, so a checked row stays selected while it is out of sight.
 */
#include "tl_message_bst_alert_enhancement.h"

#include "bridge/tl_bllcontroller.h"
#include "message/tl_group_name_order.h"
#include "tl_alert_select_group.h"
#include "tl_basic_button.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_bst_alert_filter_item.h"
#include "tl_combox_popup.h"
#include "tl_data_loading.h"
#include "tl_dropdown_box.h"
#include "tl_label.h"
#include "tl_message_alert_send_group_item.h"
#include "tl_subscribe_searching_ui.h"
#include "tl_text_helpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Returned without a parent; the layout it is added to adopts it.
QWidget *Separator()
{
    auto *line = new QWidget();
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: rgb(219,219,219);"));
    return line;
}

// The font is taken by value, so the caller's font keeps its size.
QFont PixelFont(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// Group names in pinyin order, as the chat lists sort them.
QStringList SortedByPinyin(QStringList names)
{
    std::sort(names.begin(), names.end(), GroupNameLessThan);
    return names;
}

} // namespace

// Sets up the page and its connections but loads nothing; the first request is sent by
// SetGroupInfo(). The widgets made here without a parent are adopted when their layouts are
// attached to the page.
TLMessageBstAlertEnhancement::TLMessageBstAlertEnhancement(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_alertToRow(new BasicDpiAwareWidget<QWidget>())
    , m_countLink(new TLLabel())
    , m_next(new BasicButton(tr("Next"), 0, 4))
    , m_back(new BasicButton(tr("Back"), 2, 4))
    , m_filterRow(new BasicDpiAwareWidget<QWidget>())
    , m_dropdown(new TLCustomizeDropdownBox(nullptr, 2))
    , m_selectAllRow(new BasicDpiAwareWidget<QWidget>())
    , m_selectAll(new BasicDpiAwareWidget<QCheckBox>())
    , m_noMatch(new BasicDpiAwareWidget<QLabel>(tr("No matching data found.")))
    , m_scroll(new BasicDpiAwareWidget<QScrollArea>())
    , m_loading(new TLDataLoading(0, 0, 60, 60, nullptr, true))
    , m_groupList(new QVBoxLayout())
    , m_search(new TLSubscribeSearchingUI())
{
    const double scale = dpi_scale_;
    const auto scaled = [scale](int value) { return ScaleTruncated(value, scale); };

    // Filter row.
    m_filterRow->setFixedHeight(scaled(30));
    // Stays hidden until a reply brings at least one filter tag.
    m_filterRow->hide();
    auto *filterLabel = new BasicDpiAwareWidget<QLabel>(tr("Filter:"));
    filterLabel->SetScaledFont(PixelFont(font(), 14));
    filterLabel->SetScaledFixedSize(50, 30);
    m_dropdown->SetScaledFixedSize(340, 30);
    m_dropdown->SetPlaceholderState(false);
    auto *filterLayout = new QHBoxLayout(m_filterRow);
    filterLayout->setContentsMargins(0, 0, 0, 0);
    filterLayout->setSpacing(0);
    filterLayout->addWidget(filterLabel);
    filterLayout->addWidget(m_dropdown);
    filterLayout->addStretch();

    // Buttons.
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(scaled(20));
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addStretch();

    // Select all.
    m_selectAllRow->setFixedHeight(scaled(36));
    auto *selectAllLabel = new BasicDpiAwareWidget<QLabel>(tr("Select All"));
    selectAllLabel->SetScaledFont(PixelFont(font(), 15));
    selectAllLabel->SetScaledFixedSize(375, 35);
    selectAllLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_selectAll->setCursor(Qt::PointingHandCursor);
    m_selectAll->setFixedWidth(scaled(20));
    m_selectAll->setObjectName(QStringLiteral("common_check_box"));
    m_selectAll->setStyleSheet(
        QStringLiteral("QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }").arg(scaled(14)));
    auto *selectAllLine = new QHBoxLayout();
    selectAllLine->setSpacing(0);
    selectAllLine->setContentsMargins(0, 0, 0, 0);
    selectAllLine->addWidget(selectAllLabel);
    selectAllLine->addWidget(m_selectAll, 0, Qt::AlignLeft);
    auto *selectAllLayout = new QVBoxLayout(m_selectAllRow);
    selectAllLayout->setContentsMargins(0, 0, 0, 0);
    selectAllLayout->setSpacing(0);
    selectAllLayout->addLayout(selectAllLine);
    selectAllLayout->addWidget(Separator());

    // Group list.
    auto *content = new QWidget();
    content->setStyleSheet(QStringLiteral("background-color: white;"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setStyleSheet(QStringLiteral("border: none;"));
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(scaled(20), 0, 0, 0);
    contentLayout->setSpacing(0);
    m_groupList->setContentsMargins(scaled(10), 0, 0, 0);
    m_groupList->setSpacing(0);
    m_noMatch->SetScaledFont(PixelFont(font(), 14));
    m_noMatch->setFixedHeight(scaled(35));
    m_noMatch->setStyleSheet(QStringLiteral("color: rgb(84,84,84)"));
    m_noMatch->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_noMatch->hide();
    // The label sits in the same layout as the group rows, so code that walks this layout has to
    // skip it, as Rows() does.
    m_groupList->addWidget(m_noMatch);
    contentLayout->addLayout(m_groupList);
    contentLayout->addStretch(2);
    m_scroll->setWidget(content);

    m_loading->setContentsMargins(0, 0, 0, scaled(100));
    m_loading->hide();
    m_search->setContentsMargins(0, 0, 0, 0);
    m_search->SetPlaceholderText(tr("Search"));

    // Alert to.
    m_alertToRow->setFixedHeight(scaled(35));
    auto *alertTo = new BasicDpiAwareWidget<QLabel>(tr("Alert to: "));
    alertTo->SetScaledFont(PixelFont(font(), 14));
    alertTo->setFixedHeight(scaled(35));
    alertTo->setStyleSheet(QStringLiteral("colr: #32383e;"));
    alertTo->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_countLink->SetScaledFont(PixelFont(font(), 14));
    m_countLink->setFixedHeight(scaled(35));
    m_countLink->setStyleSheet(QStringLiteral("color:rgb(5, 153, 233);"));
    m_countLink->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    auto *alertToLayout = new QHBoxLayout(m_alertToRow);
    alertToLayout->setContentsMargins(0, 0, 0, 0);
    alertToLayout->setSpacing(scaled(2));
    alertToLayout->addWidget(alertTo);
    alertToLayout->addWidget(m_countLink);
    alertToLayout->addStretch();

    auto *header = new QVBoxLayout();
    header->setSpacing(scaled(5));
    header->setContentsMargins(scaled(20), 0, scaled(20), 0);
    header->addWidget(m_search);
    header->addWidget(m_alertToRow);
    header->addWidget(Separator());
    header->addSpacing(scaled(5));
    header->addWidget(m_filterRow);
    header->addWidget(m_selectAllRow);

    auto *page = new QVBoxLayout(this);
    page->setSpacing(scaled(5));
    page->setContentsMargins(0, scaled(1), 0, scaled(10));
    page->addLayout(header);
    page->addWidget(m_scroll);
    page->addWidget(m_loading);
    page->addSpacing(scaled(5));
    page->addLayout(buttons);

    // clicked reacts to the user alone. If toggled were used, the setChecked() in
    // updataSelectAll() would come back as an order to check or clear all the visible rows.
    connect(m_selectAll, &QCheckBox::clicked, this, &TLMessageBstAlertEnhancement::onRadioChecked);
    connect(m_next, &QPushButton::clicked, this, &TLMessageBstAlertEnhancement::onSendAlert);
    connect(m_back, &QPushButton::clicked, this, &TLMessageBstAlertEnhancement::SigAlertBack);
    // The queued connection delivers the reply from the event loop, after onRetryLoading() has
    // stored the sequence id, even if the signal is raised during the request itself. It also
    // brings the reply to the thread this page lives in.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackBroadcastAlertGroupListRes, this,
            &TLMessageBstAlertEnhancement::onBroadcastAlertGroupListRes, Qt::QueuedConnection);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageBstAlertEnhancement::onRetryLoading);
    connect(m_search, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLMessageBstAlertEnhancement::onSearchingInfo);
    connect(m_dropdown, &TLCustomizeDropdownBox::SigClicked, this, &TLMessageBstAlertEnhancement::onShowVipCodeBoxPop);
    connect(m_countLink, &TLLabel::clicked, this, &TLMessageBstAlertEnhancement::onShowSelectGroup);
}

TLMessageBstAlertEnhancement::~TLMessageBstAlertEnhancement() = default;

// Walks the layout to give the rows in display order, which m_rows does not promise. The cast
// yields null for the no-match label and for items without a widget, so both are left out.
QList<TLMessageAlertSendGroupItem *> TLMessageBstAlertEnhancement::Rows() const
{
    QList<TLMessageAlertSendGroupItem *> rows;
    for (int index = 0; index < m_groupList->count(); ++index)
        if (auto *row = qobject_cast<TLMessageAlertSendGroupItem *>(m_groupList->itemAt(index)->widget()))
            rows.append(row);
    return rows;
}

// The rows are the keys of m_filterRows, so their order there does not follow the popup; sorting
// by Index() restores it, with "All Groups" first.
QList<TLBstAlertFilterItem *> TLMessageBstAlertEnhancement::FilterRows() const
{
    QList<TLBstAlertFilterItem *> rows = m_filterRows.keys();
    std::sort(rows.begin(), rows.end(),
              [](const TLBstAlertFilterItem *a, const TLBstAlertFilterItem *b) { return a->Index() < b->Index(); });
    return rows;
}

// The state has to be stored before onRetryLoading(), which reads the group id for the request
// and, when the reply comes, the name for the locked row.
void TLMessageBstAlertEnhancement::SetGroupInfo(const MessageGroupStateInfoStruct &state)
{
    m_search->onSearchingEditClear();
    m_groupState = state;
    onRetryLoading();
}

// Just stores the groups. They are applied when a reply has built the rows, so call this before
// that reply is handled.
void TLMessageBstAlertEnhancement::SetSelectedGroups(const QList<BroadcastAlertGroupInfo> &groups)
{
    m_preselected = groups;
}

// Leaves out the user's current group although its row is checked, and includes checked rows that
// a filter or search has hidden. The result comes in the order of m_rows, not in name order.
QList<BroadcastAlertGroupInfo> TLMessageBstAlertEnhancement::GetSelectedGroups() const
{
    QList<BroadcastAlertGroupInfo> selected;
    for (TLMessageAlertSendGroupItem *row : m_rows)
        if (row->IsChecked() && !row->GetGroupInfo().is_own_group)
            selected.append(row->GetGroupInfo());
    return selected;
}

void TLMessageBstAlertEnhancement::showFailed()
{
    m_scroll->hide();
    m_loading->show();
    m_loading->SetSpinnerPlaying(false);
    m_loading->ShowLoadFailed(true);
}

// Serves the first load as well as a retry. Rows are discarded and built anew, so ticks made by
// hand are lost, while the groups in m_preselected are applied again.
void TLMessageBstAlertEnhancement::onRetryLoading()
{
    for (TLMessageAlertSendGroupItem *row : qAsConst(m_rows)) {
        // Each row leaves the layout at once because deleteLater() keeps it alive for a while, and
        // Rows() would otherwise still return it.
        m_groupList->removeWidget(row);
        row->deleteLater();
    }
    m_rows.clear();
    m_selectAll->setChecked(false);
    m_scroll->hide();
    m_loading->show();
    m_loading->ShowLoadFailed(false);
    m_loading->SetSpinnerPlaying(true);
    // Zero marks a request that was not started: if the call leaves seq untouched, no reply is
    // awaited and the page goes straight to the failed state with its retry.
    quint64 seq = 0;
    BLLController::GetInstance()->BllBroadcastAlertGroupListReq(qint64(m_groupState.group_id), &seq);
    if (seq != 0)
        m_pendingIds.append(qint64(seq));
    else
        showFailed();
}

void TLMessageBstAlertEnhancement::onBroadcastAlertGroupListRes(CallbackBroadcastAlertGroupListResStructOut tag)
{
    // The controller's signal reaches every page connected to it, so a reply whose id is not
    // pending here belongs to another requester.
    if (!m_pendingIds.contains(tag.res_seq_id))
        return;
    m_pendingIds.removeAll(tag.res_seq_id);
    if (tag.result != 1) {
        showFailed();
        return;
    }
    m_loading->hide();
    m_loading->SetSpinnerPlaying(false);
    m_scroll->show();
    m_filterTags = tag.all_filters;
    m_filterRow->setVisible(!m_filterTags.isEmpty());
    setCursor(Qt::WaitCursor);

    QList<BroadcastAlertGroupInfo> entries = tag.group_list;
    // The flag is cleared on each received entry, so the entry prepended below is the only one
    // that counts as the current group.
    for (BroadcastAlertGroupInfo &entry : entries)
        entry.is_own_group = false;
    // The stable sort keeps groups that compare equal by name in the order in which the reply
    // listed them.
    std::stable_sort(entries.begin(), entries.end(), [](const BroadcastAlertGroupInfo &a, const BroadcastAlertGroupInfo &b) {
        return GroupNameLessThan(a.group_name, b.group_name);
    });
    BroadcastAlertGroupInfo own;
    own.group_id = qint64(m_groupState.group_id);
    own.group_name = m_groupState.group_name;
    own.is_own_group = true;
    // The current group goes in after sorting, so it heads the list whatever its name. Being
    // first, it also wins over a received entry with the same id: for current group 7 and a reply
    // of 3, 7 and 9, the rows are 7, 3 and 9, and 7 is the locked one.
    entries.prepend(own);
    for (const BroadcastAlertGroupInfo &entry : qAsConst(entries))
        if (!m_rows.contains(entry.group_id))
            addRow(entry);

    // Order matters here: the popup resets the filter and makes all rows visible, then the
    // preselection is applied, and the title is counted last so that it includes those ticks.
    buildFilterPopup();
    setCursor(Qt::ArrowCursor);
    updataAlertGroupChecked();
    UpdataTitle();
}

void TLMessageBstAlertEnhancement::addRow(const BroadcastAlertGroupInfo &entry)
{
    auto *row = new TLMessageAlertSendGroupItem(this, 1);
    connect(row, &TLMessageAlertSendGroupItem::SigChecked, this, &TLMessageBstAlertEnhancement::onChecked);
    // The current group is checked and locked, so neither a click nor select-all can take it out.
    if (entry.is_own_group) {
        row->SetCheckEnabled(false);
        row->SetChecked(true);
    }
    row->SetGroupInfo(entry);
    m_groupList->addWidget(row);
    // Registered under its id last. From here on the filter, the search, the count and the
    // duplicate test in the reply handler see the row.
    m_rows.insert(entry.group_id, row);
}

// The popup is created once and reused, while its rows are replaced on each successful reply
// because the tags may differ. It ends by resetting the choice to "All Groups".
void TLMessageBstAlertEnhancement::buildFilterPopup()
{
    if (!m_filterPopup) {
        m_filterPopup = new TLBasicComboxPopup(this);
        connect(m_filterPopup, &TLBasicComboxPopup::SigFocusOutEvent, this,
                &TLMessageBstAlertEnhancement::closeBasicComboxPopup);
    }
    for (TLBstAlertFilterItem *row : m_filterRows.keys())
        row->deleteLater();
    m_filterRows.clear();
    // "All Groups" is put in front after the tags are sorted, so it holds index 0, which
    // onItemClicked() and onSearchingInfo() take to mean no filter.
    const QStringList texts = QStringList{tr("All Groups")} + SortedByPinyin(m_filterTags);
    for (int index = 0; index < texts.size(); ++index) {
        auto *row = new TLBstAlertFilterItem(m_filterPopup, index == 0);
        row->SetFilterText(texts.at(index));
        row->SetIndex(index);
        m_filterPopup->RowLayout()->addWidget(row);
        m_filterRows.insert(row, index);
        connect(row, &TLBstAlertFilterItem::SigClicked, this, &TLMessageBstAlertEnhancement::onItemClicked);
    }
    m_dropdown->SetText(tr("All Groups"));
    m_filterIndex = 0;
    applyFilter(QString());
}

void TLMessageBstAlertEnhancement::onShowVipCodeBoxPop()
{
    if (!m_filterPopup)
        return;
    const double scale = dpi_scale_;
    const int rows = m_filterRows.size();
    // Heights before scaling: 3 rows give 29 * 3 + 10 = 97, and from 9 rows on the popup stays at
    // 240.
    const int height = rows > 8 ? 240 : 29 * rows + 10;
    m_filterPopup->setFixedSize(m_dropdown->width(), ScaleTruncated(height, scale));
    // The popup is placed in screen coordinates, so the dropdown's lower left corner, plus a small
    // gap, is mapped to global first.
    const QPoint corner = m_dropdown->mapToGlobal(QPoint(0, m_dropdown->height() + ScaleTruncated(3, scale)));
    m_filterPopup->move(corner);
    m_filterPopup->show();
    m_filterPopup->activateWindow();
    m_filterPopup->setFocus();
}

void TLMessageBstAlertEnhancement::closeBasicComboxPopup()
{
    if (m_filterPopup) {
        m_filterPopup->close();
        m_filterPopup->hide();
    }
}

void TLMessageBstAlertEnhancement::onItemClicked()
{
    // sender() identifies the chosen row, so this slot works only when a row's signal invokes it;
    // a direct call finds no sender and returns.
    auto *row = qobject_cast<TLBstAlertFilterItem *>(sender());
    if (!row)
        return;
    closeBasicComboxPopup();
    // The popup's mouse-inside flag is cleared by its leave event as it hides.
    m_dropdown->SetText(ElideTextToWidth(row->FilterText(), ScaleTruncated(300, dpi_scale_),
                                         PixelFont(font(), ScaleTruncated(14, dpi_scale_))));
    // The dropdown may show a shortened text, so the tooltip carries the full tag.
    m_dropdown->SetRichToolTip(row->FilterText());
    m_filterIndex = row->Index();
    // The index decides, not the text, so a tag that happens to read "All Groups" still filters.
    // The full tag is passed on, since the shortened one might match nothing.
    applyFilter(m_filterIndex == 0 ? QString() : row->FilterText());
}

// An empty tag shows every row. The row of the current group is created without tags, so choosing
// a tag hides it, though it stays checked. Select-all is worked out again because it depends on
// which rows are visible.
void TLMessageBstAlertEnhancement::applyFilter(const QString &tag)
{
    m_filterTag = tag;
    for (TLMessageAlertSendGroupItem *row : qAsConst(m_rows))
        row->setVisible(tag.isEmpty() || row->GetGroupInfo().group_filter_tags.contains(tag));
    updataSelectAll();
}

// A search runs over all rows whatever filter is chosen, and the filter and select-all rows are
// hidden meanwhile. When the text is emptied, names and rows are restored and the earlier filter
// is applied again.
void TLMessageBstAlertEnhancement::onSearchingInfo(QString searched_text)
{
    m_noMatch->hide();
    m_filterRow->setVisible(searched_text.isEmpty() && !m_filterTags.isEmpty());
    bool matched = false;
    for (TLMessageAlertSendGroupItem *row : qAsConst(m_rows)) {
        if (!searched_text.isEmpty()) {
            // The row is asked first and the earlier result comes second. The other way round, the
            // first hit would short-circuit the test and the remaining rows would not be searched.
            matched = row->SearchGroupName(searched_text) || matched;
        } else {
            row->show();
            row->RestoreGroupName();
        }
    }
    if (!searched_text.isEmpty() && !matched)
        m_noMatch->show();
    m_selectAllRow->setVisible(searched_text.isEmpty());
    // The loop above has just shown every row, so the remembered filter has to hide the
    // non-matching ones again; this also refreshes select-all.
    if (searched_text.isEmpty() && !m_filterTags.isEmpty())
        applyFilter(m_filterIndex == 0 ? QString() : m_filterTag);
}

// Counts hidden rows and the locked current group too. With two other groups checked the link
// reads 3, while GetSelectedGroups() returns 2.
void TLMessageBstAlertEnhancement::UpdataTitle()
{
    int checked = 0;
    for (TLMessageAlertSendGroupItem *row : qAsConst(m_rows))
        checked += row->IsChecked() ? 1 : 0;
    m_countLink->setText(tr("%1 selected groups").arg(checked));
}

void TLMessageBstAlertEnhancement::onChecked(bool)
{
    UpdataTitle();
    updataSelectAll();
}

// Acts on the rows that the current filter leaves in view and skips locked ones, so ticks under
// another tag are kept.
void TLMessageBstAlertEnhancement::onRadioChecked(bool checked)
{
    for (TLMessageAlertSendGroupItem *row : qAsConst(m_rows))
        if (!row->isHidden() && row->IsCheckEnabled())
            row->SetChecked(checked);
    UpdataTitle();
}

// The box is ticked when no visible row is unchecked; hidden rows do not count, so it can change
// with the filter alone. With no visible row at all it ends up ticked.
void TLMessageBstAlertEnhancement::updataSelectAll()
{
    bool all = true;
    for (TLMessageAlertSendGroupItem *row : qAsConst(m_rows))
        if (!row->isHidden() && !row->IsChecked())
            all = false;
    m_selectAll->setChecked(all);
}

void TLMessageBstAlertEnhancement::updataAlertGroupChecked()
{
    for (const BroadcastAlertGroupInfo &group : qAsConst(m_preselected)) {
        // value() gives null for a preselected group that the reply did not contain, and such a
        // group is skipped.
        TLMessageAlertSendGroupItem *row = m_rows.value(group.group_id);
        if (row && !row->IsChecked() && !row->GetGroupInfo().is_own_group)
            row->SetChecked(true);
    }
}

void TLMessageBstAlertEnhancement::onSendAlert()
{
    // The signal carries no data; the selection is available through GetSelectedGroups().
    emit SigAlertNext();
}

// The current group is listed first from m_groupState and left out of the loop, so it appears once
// and is not sorted among the others. The names are sorted here because m_rows does not hold them
// in name order.
void TLMessageBstAlertEnhancement::onShowSelectGroup()
{
    auto *window = new TLAlertSelectGroup(this);
    QStringList names;
    for (TLMessageAlertSendGroupItem *row : qAsConst(m_rows))
        if (row->IsChecked() && !row->GetGroupInfo().is_own_group)
            names.append(row->GetGroupInfo().group_name);
    window->SetGroupNames(QStringList{m_groupState.group_name} + SortedByPinyin(names));
    window->showNormal();
}
