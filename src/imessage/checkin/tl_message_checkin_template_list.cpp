/*
 * Shows the check-in templates of a group on two pages, index 0 for ordinary templates and index 1
 * for safety check-ins, and lets the user search, open, edit or delete them. GetCheckinListReq
 * clears the rows and asks for both lists in one request; the answer builds the rows, sorts each
 * page, updates the hints and applies the search text again. Deletion runs from a confirmation box
 * to a request and then to its answer. List and delete requests share pending_, and rows_ maps
 * template ids to widgets while columns_ holds their visible order.
 */
#include "tl_message_checkin_template_list.h"

#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_checkin_template_list_item.h"
#include "tl_checkin_texts.h"
#include "tl_checkin_top_bar.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "tl_pinyin.h"
#include "tl_subscribe_searching_ui.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kYesNoButtons = 1; // No, Yes

} // namespace

// Builds the page without requesting anything; the lists stay empty until GetCheckinListReq is
// called or the login state triggers it.
TLMessageCheckinTemplateList::TLMessageCheckinTemplateList(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , new_template_(new BasicButton(tr("New Template"), 0, 3))
    , spinner_box_(new QWidget(this))
    , spinner_(new TLBasicMoive(spinner_box_))
    , content_(new QWidget(this))
    , tab_row_(new QWidget(content_))
    , template_tab_(new TLLabel(tab_row_))
    , safety_tab_(new TLLabel(tab_row_))
    , search_(new TLSubscribeSearchingUI(content_))
    , explain_(new QLabel(content_))
    , pages_(new QStackedWidget(content_))
    , empty_hint_(new QLabel)
{
    const double s = dpi_scale_;
    QStackedLayout *overlay = nullptr;
    QWidget *bar = MakeCheckinTopBar(tr("New Check In"), this, &overlay);
    BasicButton *back_button = nullptr;
    TLLabel *back_link = nullptr;
    // The suffix after @ makes this source text distinct for translation and must not be shown. It
    // is removed from the result of tr, so an untranslated text also ends up as "Ongoing List".
    QHBoxLayout *bar_row = AddCheckinBackControls(
        bar, overlay, tr("Ongoing List@TLMessageCheckinTemplateList").remove(QStringLiteral("@TLMessageCheckinTemplateList")),
        &back_button, &back_link);
    bar_row->addWidget(new_template_);

    auto *spinner_row = new QHBoxLayout(spinner_box_);
    spinner_row->addStretch();
    spinner_row->addWidget(spinner_);
    spinner_row->addStretch();
    spinner_box_->hide();

    tab_row_->setFixedHeight(ScaleRounded(38, s));
    auto *tabs = new QHBoxLayout(tab_row_);
    tabs->setContentsMargins(0, 0, 0, ScaleRounded(8, s));
    for (TLLabel *tab : {template_tab_, safety_tab_}) {
        SetCheckinPixelFont(tab, 14);
        tab->setFixedHeight(ScaleRounded(25, s));
        tab->setAlignment(Qt::AlignCenter);
        tab->setCursor(Qt::PointingHandCursor);
    }
    template_tab_->setText(tr("Check In Template"));
    safety_tab_->setText(tr("Safety Check In"));
    auto *tab_line = MakeCheckinLine(tab_row_);
    tab_line->setFixedSize(1, ScaleRounded(30, s));
    tabs->addWidget(template_tab_, 1);
    tabs->addWidget(tab_line);
    tabs->addWidget(safety_tab_, 1);
    // Stays hidden until an answer brings safety check-ins; without them there is nothing to
    // switch to.
    tab_row_->hide();

    explain_->setObjectName(QStringLiteral("explain"));
    SetCheckinPixelFont(explain_, 12);
    explain_->setFixedHeight(ScaleRounded(20, s));
    explain_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    explain_->hide();

    empty_hint_->setTextFormat(Qt::RichText);
    SetCheckinPixelFont(empty_hint_, 14);
    empty_hint_->setStyleSheet(QStringLiteral("color: rgb(84, 84, 84);"));
    empty_hint_->setWordWrap(true);
    empty_hint_->setText(tr("Click <font style=\"font-weight:bold;\">New Template</font> to bulid a new "
                            "<font style=\"font-weight:bold;\">Check In</font> report."));
    // The loop index is the tab number used throughout, and pages are added in that order, so
    // setCurrentIndex(tab) in SetCurrentTab picks the matching page.
    for (int tab = 0; tab < 2; ++tab) {
        auto *page = new QWidget;
        auto *page_column = new QVBoxLayout(page);
        page_column->setContentsMargins(0, 0, 0, 0);
        page_column->setSpacing(0);
        separators_[tab] = MakeCheckinLine(page);
        separators_[tab]->hide();
        page_column->addWidget(separators_[tab]);
        if (tab == 0)
            page_column->addWidget(empty_hint_);
        // Rows get a layout of their own. SortPage can then take them out and append them again
        // without moving the separator or the hint above them.
        columns_[tab] = new QVBoxLayout;
        columns_[tab]->setSpacing(0);
        page_column->addLayout(columns_[tab]);
        // Takes up the spare height, so a few rows stay at the top instead of spreading over the
        // page.
        page_column->addStretch();
        auto *scroll = new QScrollArea;
        scroll->setStyleSheet(QStringLiteral("border: none; background:white;"));
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setWidgetResizable(true);
        scroll->setWidget(page);
        pages_->addWidget(scroll);
    }

    auto *content_column = new QVBoxLayout(content_);
    content_column->setContentsMargins(ScaleRounded(8, s), 0, 0, 0);
    content_column->setSpacing(0);
    content_column->addWidget(tab_row_);
    auto *search_row = new QHBoxLayout;
    search_row->setContentsMargins(0, 0, ScaleRounded(8, s), 0);
    search_row->addWidget(search_);
    content_column->addLayout(search_row);
    content_column->addWidget(explain_);
    content_column->addSpacing(ScaleRounded(10, s));
    content_column->addWidget(pages_, 1);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(ScaleRounded(2, s));
    column->addWidget(bar, 0, Qt::AlignTop);
    column->addSpacing(ScaleRounded(8, s));
    column->addWidget(spinner_box_);
    column->addWidget(content_, 1);

    connect(back_button, &QPushButton::clicked, this, &TLMessageCheckinTemplateList::SigBackList);
    connect(back_link, &TLLabel::clicked, this, &TLMessageCheckinTemplateList::SigBackList);
    connect(new_template_, &QPushButton::clicked, this, &TLMessageCheckinTemplateList::onCreateTemplate);
    connect(template_tab_, &TLLabel::clicked, this, &TLMessageCheckinTemplateList::onDefaultTemplateClicked);
    connect(safety_tab_, &TLLabel::clicked, this, &TLMessageCheckinTemplateList::onSafetyTemplateClicked);
    connect(search_, &TLSubscribeSearchingUI::SigSearchingInfo, this, &TLMessageCheckinTemplateList::onSearchingInfo);
    BLLController *bll = BLLController::GetInstance();
    // Queued, so an answer is handled from the event loop, when the method that sent the request
    // has already stored its sequence number.
    connect(bll, &BLLController::SigCallbackCheckInTplListRes, this, &TLMessageCheckinTemplateList::onCheckInTplListRes,
            Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackCheckInTplDeleteRes, this,
            &TLMessageCheckinTemplateList::onCheckInTplDeleteRes, Qt::QueuedConnection);
    connect(bll, &BLLController::SigUserAuthState, this, &TLMessageCheckinTemplateList::OnUserAuthState,
            Qt::QueuedConnection);
    // Comes last because it needs both pages in pages_ and sets the texts and colours that depend
    // on the tab.
    SetCurrentTab(0);
}

TLMessageCheckinTemplateList::~TLMessageCheckinTemplateList() = default;

// Reads the rows from the layout and so returns them in visible order. Layout items that hold no
// row widget are skipped.
QList<CheckinTemplateListItem *> TLMessageCheckinTemplateList::RowsOf(int tab) const
{
    QList<CheckinTemplateListItem *> rows;
    for (int i = 0; i < columns_[tab]->count(); ++i) {
        if (auto *row = qobject_cast<CheckinTemplateListItem *>(columns_[tab]->itemAt(i)->widget()))
            rows.append(row);
    }
    return rows;
}

// Only changes what is visible and sends no request, since both lists come in the same answer. New
// templates can be started from tab 0 only.
void TLMessageCheckinTemplateList::SetCurrentTab(int tab)
{
    current_tab_ = tab;
    new_template_->setVisible(tab == 0);
    pages_->setCurrentIndex(tab);
    template_tab_->setStyleSheet(tab == 0 ? QStringLiteral("color: #0599e9") : QStringLiteral("color: #808080"));
    safety_tab_->setStyleSheet(tab == 1 ? QStringLiteral("color: #0599e9") : QStringLiteral("color: #808080"));
    explain_->setText(tab == 0 ? tr("Please select an existing check in template to start with.")
                               : tr("Please select an existing safety check in to start with."));
    search_->SetPlaceholderText(tab == 0 ? tr("Search Check In Template") : tr("Search Safety Check In"));
    // The explanation asks the user to select an entry, so it is hidden while the tab has none.
    explain_->setVisible(!rows_[tab].isEmpty());
}

// Hides tabs, search and lists together while a request runs, so no row can be clicked in that
// time; the top bar stays usable.
void TLMessageCheckinTemplateList::SetBusy(bool busy)
{
    spinner_->SetPlaying(busy);
    spinner_box_->setVisible(busy);
    content_->setVisible(!busy);
}

void TLMessageCheckinTemplateList::ClearRows()
{
    for (int tab = 0; tab < 2; ++tab) {
        for (CheckinTemplateListItem *row : qAsConst(rows_[tab])) {
            columns_[tab]->removeWidget(row);
            // Deletion is deferred because a row may still be inside its own signal. Clearing the
            // map below makes SendingRow reject such a row from then on.
            row->deleteLater();
        }
        rows_[tab].clear();
    }
    explain_->setVisible(!rows_[current_tab_].isEmpty());
}

// Goes busy and drops the old rows before asking, so the answer fills empty pages.
void TLMessageCheckinTemplateList::GetCheckinListReq()
{
    SetBusy(true);
    ClearRows();
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInTplListReq(static_cast<qint64>(group_info_.group_id), &seq);
    // Zero means nothing was sent and no answer will come, so the busy state has to be ended here.
    if (seq == 0) {
        SetBusy(false);
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    pending_.append(seq);
}

void TLMessageCheckinTemplateList::SortPage(int tab)
{
    // Taking a widget out of the layout does not delete it, so the same row objects are appended
    // again in sorted order.
    QList<CheckinTemplateListItem *> rows = RowsOf(tab);
    for (CheckinTemplateListItem *row : rows)
        columns_[tab]->removeWidget(row);
    std::stable_sort(rows.begin(), rows.end(), [](CheckinTemplateListItem *a, CheckinTemplateListItem *b) {
        // Compares the pinyin of the subjects, which puts Chinese titles in order by sound.
        // Lowering the case first gives "Beta" and "beta" the same key, and the stable sort keeps
        // such rows in their present order.
        return ToPinyin(a->Entry().check_in_tpl_subject.toLower()) < ToPinyin(b->Entry().check_in_tpl_subject.toLower());
    });
    for (CheckinTemplateListItem *row : rows)
        columns_[tab]->addWidget(row);
}

// Has to run after each change to rows_. The hint about creating a template belongs to page 0
// alone, so it appears there even when safety check-ins exist.
void TLMessageCheckinTemplateList::UpdateEmptyState()
{
    const bool has_templates = !rows_[0].isEmpty();
    separators_[0]->setVisible(has_templates);
    empty_hint_->setVisible(!has_templates);
    separators_[1]->setVisible(!rows_[1].isEmpty());
    explain_->setVisible(!rows_[current_tab_].isEmpty());
}

void TLMessageCheckinTemplateList::onCheckInTplListRes(CallbackCheckInTplListResStructOut tag)
{
    // Other parts of the client may cause the same signal, so only answers to requests sent from
    // here are used.
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    SetBusy(false);
    // The rows were cleared when the request was sent, so after a failure the lists stay empty.
    if (tag.result != 1)
        return;
    // The tab row is about to be hidden. If the safety tab were left open, the user would have no
    // way back to the templates.
    if (tag.safety_check_in_list.isEmpty())
        SetCurrentTab(0);
    tab_row_->setVisible(!tag.safety_check_in_list.isEmpty());
    // The user's own id decides about private templates below: with state 1, creator 7 and user 9,
    // SetEditable gets false. Entries in any other state don't reach that call.
    UserBasicInfoStruct user;
    BLLController::GetInstance()->GetUserBasicInfo(&user);
    for (const CheckInTplInfo &entry : tag.check_in_tpl_list) {
        // A template id that is already present keeps its first row; a second one would replace
        // the map entry and leave the older widget in the layout with nothing pointing to it.
        if (rows_[0].contains(entry.check_in_tpl_id))
            continue;
        auto *row = new CheckinTemplateListItem(this, false);
        connect(row, &CheckinTemplateListItem::SigEdit, this, &TLMessageCheckinTemplateList::onEditTemplate);
        connect(row, &CheckinTemplateListItem::SigDelete, this, &TLMessageCheckinTemplateList::onDeleteTemplate);
        connect(row, &CheckinTemplateListItem::SigView, this, &TLMessageCheckinTemplateList::onViewTemplate);
        row->SetEntry(entry, 0);
        // A private template may only be changed by its creator.
        if (entry.private_tpl_state == 1)
            row->SetEditable(user.user_id == entry.check_in_creator_id);
        columns_[0]->addWidget(row);
        rows_[0].insert(entry.check_in_tpl_id, row);
    }
    SortPage(0);
    for (const CheckInTplInfo &entry : tag.safety_check_in_list) {
        if (rows_[1].contains(entry.check_in_tpl_id))
            continue;
        auto *row = new CheckinTemplateListItem(this, true);
        // Only viewing is connected for safety check-ins, so edit and delete have no effect on
        // them here.
        connect(row, &CheckinTemplateListItem::SigView, this, &TLMessageCheckinTemplateList::onViewTemplate);
        row->SetEntry(entry, 1);
        columns_[1]->addWidget(row);
        rows_[1].insert(entry.check_in_tpl_id, row);
    }
    SortPage(1);
    UpdateEmptyState();
    // New rows start unfiltered, so text still standing in the search box has to be applied to
    // them.
    onSearchingInfo(search_->GetSearchText().trimmed());
}

// Filters both pages, not just the visible one, so the result is already right when the user
// changes tabs. An empty text shows every row with its plain title.
void TLMessageCheckinTemplateList::onSearchingInfo(QString searched_text)
{
    for (int tab = 0; tab < 2; ++tab) {
        for (CheckinTemplateListItem *row : qAsConst(rows_[tab])) {
            // Taken from the entry and not from the displayed title, which may carry the
            // highlighting of an earlier search.
            const QString title = row->Entry().check_in_tpl_subject;
            if (searched_text.isEmpty()) {
                row->SetTitle(title, false);
                row->show();
                continue;
            }
            QString highlighted;
            const bool matched = CheckinTemplateListItem::getHighlightStr(title, searched_text, &highlighted);
            row->setVisible(matched);
            if (matched)
                row->SetTitle(highlighted, true);
        }
    }
}

// Returns the row whose signal is being handled, or null if it is not on the wanted page; a
// negative tab accepts both pages. It relies on sender(), so it is only useful in slots run by a
// row's signal.
CheckinTemplateListItem *TLMessageCheckinTemplateList::SendingRow(int tab) const
{
    auto *row = qobject_cast<CheckinTemplateListItem *>(sender());
    if (!row)
        return nullptr;
    for (int t = 0; t < 2; ++t) {
        // Compares the pointer as well as the id: after a reload, a new row may carry the same id
        // as an old one that still waits for deletion.
        if ((tab < 0 || tab == t) && rows_[t].value(row->Entry().check_in_tpl_id) == row)
            return row;
    }
    return nullptr;
}

void TLMessageCheckinTemplateList::onCreateTemplate()
{
    if (IsClientOnline())
        emit SigCreateTemplate();
    else
        ShowCheckinNetworkUnavailable(this);
}

// Limited to page 0, as safety check-ins are not edited here. The creator id goes along with the
// template id.
void TLMessageCheckinTemplateList::onEditTemplate()
{
    CheckinTemplateListItem *row = SendingRow(0);
    if (!row)
        return;
    if (IsClientOnline())
        emit SigEditTemplate(row->Entry().check_in_tpl_id, row->Entry().check_in_creator_id);
    else
        ShowCheckinNetworkUnavailable(this);
}

void TLMessageCheckinTemplateList::onViewTemplate()
{
    // Viewing works on both pages, hence -1; the row's kind is sent along so the receiver can tell
    // them apart.
    CheckinTemplateListItem *row = SendingRow(-1);
    if (!row)
        return;
    if (IsClientOnline())
        emit SigViewTemplate(row->Entry().check_in_tpl_id, row->Kind());
    else
        ShowCheckinNetworkUnavailable(this);
}

void TLMessageCheckinTemplateList::onDeleteTemplate()
{
    CheckinTemplateListItem *row = SendingRow(0);
    if (!row)
        return;
    // The ids are copied now because the answer comes later through the box. By then the row may
    // be gone, sender() would be the box, and the current group may be another one.
    delete_group_id_ = static_cast<qint64>(group_info_.group_id);
    delete_tpl_id_ = row->Entry().check_in_tpl_id;
    UI_MessageBoxModal *box = ShowModalMessageBoxEx(tr("Notification"), tr("Are you sure you want to delete this template?"),
                                                    QMessageBox::Ok | QMessageBox::Cancel, this, kYesNoButtons);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageCheckinTemplateList::onDeleteTemplateReq);
}

// Runs only after the user has confirmed, and uses the ids stored by onDeleteTemplate. The row
// stays in place until the answer reports success.
void TLMessageCheckinTemplateList::onDeleteTemplateReq()
{
    SetBusy(true);
    BllCheckInTplDeleteReqStructIn in;
    in.group_id = delete_group_id_;
    in.check_in_tpl_id = delete_tpl_id_;
    quint64 seq = 0;
    BLLController::GetInstance()->BllCheckInTplDeleteReq(in, &seq);
    if (seq == 0) {
        SetBusy(false);
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    pending_.append(seq);
}

void TLMessageCheckinTemplateList::onCheckInTplDeleteRes(CallbackCheckInTplDeleteResStructOut tag)
{
    if (!pending_.contains(static_cast<quint64>(tag.res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(tag.res_seq_id));
    SetBusy(false);
    // The row was not touched yet, so after a failure the list simply appears again unchanged.
    if (tag.result != 1) {
        ShowCheckinNotification(tr("Failed to delete this template. Please try again."), this);
        return;
    }
    // Removes the map entry and returns its row in one step. An id that is no longer listed gives
    // null, and nothing is deleted.
    if (CheckinTemplateListItem *row = rows_[0].take(tag.check_in_tpl_id)) {
        columns_[0]->removeWidget(row);
        row->deleteLater();
    }
    // Brings the hint back when the last template is gone: going from one row to none hides the
    // separator and explanation and shows the hint.
    UpdateEmptyState();
}

// Fetches the list again on state 125 and ignores other states.
void TLMessageCheckinTemplateList::OnUserAuthState(CallbackUserAuthStateStructOut tag)
{
    if (tag.auth_state == 125)
        GetCheckinListReq();
}

void TLMessageCheckinTemplateList::onDefaultTemplateClicked()
{
    SetCurrentTab(0);
}

void TLMessageCheckinTemplateList::onSafetyTemplateClicked()
{
    SetCurrentTab(1);
}
