/*
 * Shows a group's reports on New, Open and Closed tabs, with a chooser of report types that takes
 * their place when a report is created. open_tips is the local copy from which the new and open
 * lists and their unread counts are drawn, by processing state; closed reports are read from
 * BLLController at each refill. Pages are built when first needed, so slots test them for null.
 * Controller signals arrive for any group, and handlers drop those that do not match this group,
 * its vip id or an awaited request id. After a change the order is reload open_tips, update the
 * rows, then recount the unread.
 */
#include "tl_message_tip_list_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_report_item.h"
#include "tl_message_tip_create_type_list.h"
#include "tl_message_tip_neworopen_type_item.h"
#include "tl_message_tip_type_close_list.h"
#include "tl_message_tip_type_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

namespace {

// The name picks both pictures: "open" gives tip_blue_open.png for the checked tab and
// tip_gray_open.png for the others. A new tab therefore needs both files in the resources.
TLMessageReportItem *NewTab(const QString &text, const char *name, QWidget *parent)
{
    const QIcon checked(QStringLiteral(":/message/tip_blue_%1.png").arg(QLatin1String(name)));
    const QIcon unchecked(QStringLiteral(":/message/tip_gray_%1.png").arg(QLatin1String(name)));
    return new TLMessageReportItem(checked, unchecked, text, 110, 30, parent, 27, 27);
}

} // namespace

TLMessageTipListFrame::TLMessageTipListFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , new_tab(NewTab(tr("New"), "new", this))
    , open_tab(NewTab(tr("Open"), "open", this))
    , closed_tab(NewTab(tr("Closed"), "close", this))
    , create_button(new BasicButton(tr("Create"), 0, 1))
    , delete_button(new BasicButton(tr("Delete"), 0, 1))
    , tab_bar(new QWidget(this))
    , deleting_indicator(new QWidget(this))
    , content_layout_(nullptr)
    , spinner_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
{
    // Registration by name lets the frame's signals carry these structs through queued
    // connections.
    qRegisterMetaType<ChatTipEventViewStruct>("ChatTipEventViewStruct");
    qRegisterMetaType<TipTypeCreateStruct>("TipTypeCreateStruct");
    new_tab->SetChecked(true);
    open_tab->SetChecked(false);
    closed_tab->SetChecked(false);
    auto *tabs = new QHBoxLayout();
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addSpacing(ScaleTruncated(5, dpi_scale_));
    for (TLMessageReportItem *tab : {new_tab, open_tab, closed_tab})
        tabs->addWidget(tab, 0, Qt::AlignBottom);
    tabs->addStretch();

    // Deleting applies to ticked closed reports, so the button stays hidden until the Closed tab
    // and disabled until a row is ticked.
    delete_button->SetEnabled(false);
    delete_button->hide();

    auto *movieLabel = new QLabel(deleting_indicator);
    movieLabel->setFixedSize(ScaleRounded(25, dpi_scale_), ScaleRounded(25, dpi_scale_));
    // The movie itself is scaled, because a QLabel shows its frames at their own size unless told
    // to scale its contents.
    spinner_->setScaledSize(movieLabel->size());
    movieLabel->setMovie(spinner_);
    auto *deletingText = new QLabel(tr("Deleting..."), deleting_indicator);
    deletingText->setFixedSize(ScaleRounded(70, dpi_scale_), ScaleRounded(35, dpi_scale_));
    QFont font;
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    deletingText->setFont(font);
    deletingText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    deletingText->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    auto *indicatorLayout = new QHBoxLayout(deleting_indicator);
    indicatorLayout->setSpacing(ScaleTruncated(5, dpi_scale_));
    indicatorLayout->setContentsMargins(0, 0, 0, 0);
    indicatorLayout->addWidget(movieLabel);
    indicatorLayout->addWidget(deletingText);
    deleting_indicator->hide();

    tab_bar->setAttribute(Qt::WA_StyledBackground);
    tab_bar->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240); border: none;"));
    tab_bar->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    auto *barLayout = new QHBoxLayout(tab_bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addLayout(tabs);
    barLayout->addStretch();
    barLayout->addWidget(create_button);
    barLayout->addWidget(delete_button);
    barLayout->addWidget(deleting_indicator);
    barLayout->addSpacing(ScaleTruncated(10, dpi_scale_));

    auto *content = new QWidget(this);
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("background-color:white;"));
    content_layout_ = new QVBoxLayout(content);
    content_layout_->setSpacing(0);
    content_layout_->setContentsMargins(0, 0, 0, 0);
    auto *own = new QVBoxLayout(this);
    own->setSpacing(0);
    own->setContentsMargins(0, 0, 0, 0);
    own->addWidget(tab_bar);
    own->addWidget(content);

    connect(new_tab, &TLMessageReportItem::OnMousePressed, this, &TLMessageTipListFrame::onNewTipList);
    connect(open_tab, &TLMessageReportItem::OnMousePressed, this, &TLMessageTipListFrame::onOpenTipList);
    connect(closed_tab, &TLMessageReportItem::OnMousePressed, this, &TLMessageTipListFrame::onCloseTipList);
    connect(create_button, &QPushButton::clicked, this, &TLMessageTipListFrame::onCreateTipList);
    connect(delete_button, &QPushButton::clicked, this, &TLMessageTipListFrame::onDeleteTip);
    BLLController *bll = BLLController::GetInstance();
    connect(bll, &BLLController::SigCallbackCloseTipListRes, this, &TLMessageTipListFrame::onSigCallbackCloseTipListRes);
    connect(bll, &BLLController::SigCallbackTipUpdateInfo, this, &TLMessageTipListFrame::onSigCallbackTipUpdateInfo);
    connect(bll, &BLLController::SigCallbackTipDeleteRes, this, &TLMessageTipListFrame::onSigCallbackTipDeleteRes);
    connect(bll, &BLLController::SigCallbackTipTemplateFileUpdate, this,
            &TLMessageTipListFrame::onSigCallbackTipTemplateFileUpdate);
    // Queued, as are the two below: the handler runs from the event loop, after the code that
    // emitted the signal has gone on.
    connect(bll, &BLLController::SigCallbackNoticeGroupModifyInfo, this,
            &TLMessageTipListFrame::onSigCallbackNoticeGroupModifyInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigCallbackNoticeGroupReportMessageReadInfo, this,
            &TLMessageTipListFrame::onCallbackNoticeGroupReportMessageReadInfo, Qt::QueuedConnection);
    connect(bll, &BLLController::SigBllCallbackTipReadFlagUpdate, this,
            &TLMessageTipListFrame::onBllCallbackTipReadFlagUpdate, Qt::QueuedConnection);
}

TLMessageTipListFrame::~TLMessageTipListFrame() = default;

// The two member pointers are all that differs between the New and Open pages: which frame signal
// passes a view request on, and which slot lowers that tab's unread count. The list gets its own
// copy of group, so a later change must be copied again, as onInitialization does.
TLMessageTipTypeList *TLMessageTipListFrame::NewTypeList(void (TLMessageTipListFrame::*signal)(ChatTipEventViewStruct),
                                                         void (TLMessageTipListFrame::*readSlot)(qulonglong, int))
{
    auto *list = new TLMessageTipTypeList(this);
    connect(list, &TLMessageTipTypeList::SigTipViewInfo, this, signal);
    connect(list, &TLMessageTipTypeList::SigTipIsRead, this, readSlot);
    list->group = group;
    content_layout_->addWidget(list);
    return list;
}

// Safe to call again, since an existing list is left as it is. The rows come from open_tips as it
// stands; nothing is reloaded here.
void TLMessageTipListFrame::initNewTipList()
{
    if (new_list)
        return;
    new_list = NewTypeList(&TLMessageTipListFrame::SigNewTipTypeView, &TLMessageTipListFrame::onNewSigTipIsRead);
    onShowNewTip();
}

// Clearing first keeps old reports out, whatever the call does with a list that already has
// entries. Rows and counts do not follow by themselves: callers refill the lists or update single
// rows afterwards.
void TLMessageTipListFrame::ReloadOpenTips()
{
    open_tips.clear();
    BLLController::GetInstance()->BllGetOpenTipList(GroupId(), &open_tips);
}

// Rebuilds a page from the reports in one processing state, 1 for New and 2 for Open. Both headers
// start hidden and come back with the first report of their type, so an empty section shows no
// heading. A report whose tip_type is neither 0 nor 1 gets no row.
void TLMessageTipListFrame::FillList(TLMessageTipTypeList *list, int state)
{
    list->ClearList();
    list->tip_header->hide();
    list->bully_header->hide();
    for (const GroupOpenTipList &tip : qAsConst(open_tips)) {
        if (tip.tip_processing_state != state)
            continue;
        if (tip.tip_type == 0) {
            list->tip_header->show();
            list->AddTipReport(tip);
        } else if (tip.tip_type == 1) {
            list->bully_header->show();
            list->AddBullyReport(tip);
        }
    }
    // Runs last because it needs the new rows to be in place.
    list->onTipUpdataUread();
}

void TLMessageTipListFrame::onShowNewTip()
{
    if (new_list)
        FillList(new_list, 1);
}

void TLMessageTipListFrame::onShowOpenTip()
{
    if (open_list)
        FillList(open_list, 2);
}

// Draws what the controller holds now and sends no request. RequestClosedList asks for newer data,
// and its answer leads back here. Until the Closed tab has been opened once there is no page and
// nothing happens.
void TLMessageTipListFrame::onShowCloseTip()
{
    if (!closed_list)
        return;
    closed_list->ClearList();
    closed_list->tip_header->hide();
    closed_list->bully_header->hide();
    QList<CloseTipListMemberInfo> tips;
    BLLController::GetInstance()->BllGetCloseTipList(GroupId(), &tips);
    for (const CloseTipListMemberInfo &tip : qAsConst(tips)) {
        if (tip.tip_type == 0) {
            closed_list->tip_header->show();
            closed_list->AddTipReport(tip);
        } else if (tip.tip_type == 1) {
            closed_list->bully_header->show();
            closed_list->AddBullyReport(tip);
        }
    }
}

// Hides the headings left without reports after a row was removed. It counts open_tips and not the
// rows, so open_tips must be up to date first. It never shows a heading: if one report of type 0
// remains in the state, the bully heading goes and the tip heading stays as it was.
void TLMessageTipListFrame::onTipOrBullyIsClear(uchar state)
{
    TL_LOG_INFO << "onTipOrBullyIsClear: " << state;
    TLMessageTipTypeList *list = state == 1 ? new_list : state == 2 ? open_list : nullptr;
    if (!list)
        return;
    bool tips = false;
    bool bullies = false;
    for (const GroupOpenTipList &tip : qAsConst(open_tips)) {
        if (tip.tip_processing_state != state)
            continue;
        tips = tips || tip.tip_type == 0;
        bullies = bullies || tip.tip_type == 1;
        if (tips && bullies)
            break;
    }
    if (!tips)
        list->tip_header->hide();
    if (!bullies)
        list->bully_header->hide();
    TL_LOG_INFO << "onTipOrBullyIsClear: exit";
}

// Counts from zero, which also corrects any drift from the slots that only subtract. Unread
// reports in states 1, 1 and 2 plus a read one in state 2 give 2 for New and 1 for Open.
void TLMessageTipListFrame::onInitializationUnread()
{
    new_unread = 0;
    open_unread = 0;
    for (const GroupOpenTipList &tip : qAsConst(open_tips)) {
        if (tip.tip_is_read)
            continue;
        if (tip.tip_processing_state == 1)
            ++new_unread;
        else if (tip.tip_processing_state == 2)
            ++open_unread;
    }
    TL_LOG_INFO << "onInitializationUnread: " << new_unread << open_unread;
    new_tab->SetUnreadNumber(new_unread);
    open_tab->SetUnreadNumber(open_unread);
    for (TLMessageTipTypeList *list : {new_list, open_list}) {
        if (list)
            list->onTipUpdataUread();
    }
}

// Lowers the count by what the list reports as read, without going through open_tips. A negative
// number is dropped, as subtracting it would raise the count.
void TLMessageTipListFrame::onNewSigTipIsRead(qulonglong group_id, int number)
{
    TL_LOG_INFO << "onNewSigTipIsRead: " << group_id << number;
    if (number < 0)
        return;
    new_unread -= number;
    new_tab->SetUnreadNumber(new_unread);
    emit SigTipIsRead(group_id);
}

void TLMessageTipListFrame::onOpenSigTipIsRead(qulonglong group_id, int number)
{
    TL_LOG_INFO << "onOpenSigTipIsRead: " << group_id << number;
    if (number < 0)
        return;
    // Held at 0: with 2 unread and 3 reported as read, the tab shows 0 and not -1.
    open_unread = qMax(0, open_unread - number);
    open_tab->SetUnreadNumber(open_unread);
    emit SigTipIsRead(group_id);
}

// Does not touch new_unread itself; that count follows when the list emits SigTipIsRead.
void TLMessageTipListFrame::onClearNewUnread(qint64 tip_id)
{
    if (new_list)
        new_list->MarkTipRead(tip_id);
}

void TLMessageTipListFrame::onClearOpenUnread(qint64 tip_id)
{
    if (open_list)
        open_list->MarkTipRead(tip_id);
}

// Sets all three tabs at each call, so exactly one of them ends up checked.
void TLMessageTipListFrame::CheckTab(TLMessageReportItem *tab)
{
    for (TLMessageReportItem *t : {new_tab, open_tab, closed_tab})
        t->SetChecked(t == tab);
}

// The chooser is hidden and not destroyed, so its types are still there when it is next shown.
void TLMessageTipListFrame::CloseChooser()
{
    if (chooser)
        chooser->hide();
}

void TLMessageTipListFrame::onNewTipList()
{
    CheckTab(new_tab);
    if (open_list)
        open_list->hide();
    if (closed_list)
        closed_list->hide();
    CloseChooser();
    if (new_list)
        new_list->show();
    create_button->show();
    delete_button->hide();
}

void TLMessageTipListFrame::onOpenTipList()
{
    CheckTab(open_tab);
    if (new_list)
        new_list->hide();
    if (closed_list)
        closed_list->hide();
    CloseChooser();
    // Built and filled on the first visit. Later visits show it as it is, because the update slots
    // keep it current even while it is hidden.
    if (!open_list) {
        open_list = NewTypeList(&TLMessageTipListFrame::SigOpenTipTypeView, &TLMessageTipListFrame::onOpenSigTipIsRead);
        onShowOpenTip();
    }
    open_list->show();
    create_button->hide();
    delete_button->hide();
}

// An id of 0 means no answer will come, so it is not kept. The list is shared with deletions, and
// each answer slot takes out its own id.
void TLMessageTipListFrame::RequestClosedList()
{
    quint64 id = 0;
    BLLController::GetInstance()->BllCloseTipListReq(GroupId(), &id);
    if (id != 0)
        pending_requests.append(static_cast<qint64>(id));
}

void TLMessageTipListFrame::onCloseTipList()
{
    if (!closed_list) {
        closed_list = new TLMessageTipTypeCloseList(this);
        connect(closed_list, &TLMessageTipTypeCloseList::SigTipCloseView, this, &TLMessageTipListFrame::SigCloseTipTypeView);
        connect(closed_list, &TLMessageTipTypeCloseList::SigTipDeleteNumber, this,
                &TLMessageTipListFrame::onSigTipDeleteNumber);
        content_layout_->addWidget(closed_list);
    }
    // Copied at each visit, since the page may have been built before group last changed.
    closed_list->group = group;
    // The reports already held are shown at once; the request that follows brings a second refill
    // when its answer arrives.
    onShowCloseTip();
    RequestClosedList();
    CheckTab(closed_tab);
    if (new_list)
        new_list->hide();
    if (open_list)
        open_list->hide();
    CloseChooser();
    closed_list->show();
    create_button->hide();
    delete_button->show();
    // The rows were just rebuilt, so nothing is ticked; onSigTipDeleteNumber enables the button
    // later.
    delete_button->SetEnabled(false);
}

// The way back from the chooser. It lands on the New tab, the one on which the Create button is
// offered.
void TLMessageTipListFrame::onShowTabsBar()
{
    CheckTab(new_tab);
    CloseChooser();
    if (open_list)
        open_list->hide();
    if (closed_list)
        closed_list->hide();
    tab_bar->show();
    if (new_list)
        new_list->show();
    create_button->show();
    delete_button->hide();
}

// The chooser must be assigned before onUpdataTipList runs, since that returns at once without
// one. A second call keeps the existing chooser.
void TLMessageTipListFrame::CreateChooser()
{
    if (chooser)
        return;
    chooser = new TLMessageTipCreateTypeList(this);
    connect(chooser, &TLMessageTipCreateTypeList::SigTipTypeCreate, this, &TLMessageTipListFrame::SigTipTypeCreate);
    connect(chooser, &TLMessageTipCreateTypeList::SigBacktoReportList, this, &TLMessageTipListFrame::onShowTabsBar);
    content_layout_->addWidget(chooser);
    onUpdataTipList();
}

void TLMessageTipListFrame::onCreateTipList()
{
    // The casts give the pages one common type, which the braced list needs in order to be
    // deduced.
    for (QWidget *page : {static_cast<QWidget *>(new_list), static_cast<QWidget *>(open_list),
                          static_cast<QWidget *>(closed_list)}) {
        if (page)
            page->hide();
    }
    tab_bar->hide();
    CreateChooser();
    chooser->show();
}

// Offers a type when the group defines it and a template file for it is known. Both sections are
// emptied first, so running it again after a template update leaves no duplicates.
void TLMessageTipListFrame::onUpdataTipList()
{
    if (!chooser)
        return;
    BLLController *bll = BLLController::GetInstance();
    QList<TipTemplateFileName> templates;
    // A group without a vip id uses the ordinary templates; one with an id uses those kept for
    // that id.
    if (group.vip_id.isEmpty())
        bll->BllGetOrdinaryTipTemplateFileName(&templates);
    else
        bll->BllGetVipTipTemplateFileName(group.vip_id.toUtf8(), &templates);
    chooser->tip_header->hide();
    chooser->bully_header->hide();
    chooser->ClearBullyTypes();
    chooser->ClearTipTypes();
    for (const TipDefineInfo &define : qAsConst(group.tip_define)) {
        // A show_flag other than 0 keeps the type out of the chooser.
        if (define.show_flag != 0)
            continue;
        for (const TipTemplateFileName &entry : qAsConst(templates)) {
            // File name and type must both match. A definition of type 0 whose file is known only
            // as a type 1 template adds nothing.
            if (entry.report_file_name != define.file_name || entry.tip_tpl_type != define.define_type)
                continue;
            TipTypeCreateStruct type;
            type.vip_id = entry.vip_id;
            type.report_file_name = entry.report_file_name;
            type.timestamp = entry.timestamp;
            type.url = entry.url;
            // The file's details come from the template, but type and display name come from the
            // group's definition.
            type.tip_tpl_type = define.define_type;
            type.type_name = define.type;
            if (define.define_type == 0) {
                chooser->tip_header->show();
                chooser->AddTipType(type);
            } else if (define.define_type == 1) {
                chooser->bully_header->show();
                chooser->AddBullyType(type);
            }
            // The first match wins, so a template listed twice still gives one entry per
            // definition.
            break;
        }
    }
}

void TLMessageTipListFrame::onSigCallbackTipTemplateFileUpdate(TipEntryFileUpdateStructOut info)
{
    // Templates belong to a vip id and not to one group, so that is what is compared. A failed
    // update leaves the chooser as it was.
    if (info.update_status && info.vip_id == group.vip_id)
        onUpdataTipList();
}

void TLMessageTipListFrame::NewCreatReportType(const FastAlertReportTypeInfoStructOut &type)
{
    if (chooser)
        chooser->SelectTypeByName(type.report_type_name);
}

// A member with role_type 0 is held on the chooser: the lists, the tab bar and the back button are
// all hidden, which leaves no way to the reports. For other roles the back button is restored, in
// case the chooser was built while the role was 0; the page on view is not changed.
void TLMessageTipListFrame::onInitializationpurview()
{
    TL_LOG_INFO << "onInitializationpurview: " << group.role_type;
    if (group.role_type != 0) {
        if (chooser) {
            chooser->back_button->show();
            chooser->back_label->show();
        }
        return;
    }
    CreateChooser();
    for (QWidget *page : {static_cast<QWidget *>(new_list), static_cast<QWidget *>(open_list),
                          static_cast<QWidget *>(closed_list)}) {
        if (page)
            page->hide();
    }
    tab_bar->hide();
    chooser->show();
    chooser->back_button->hide();
    chooser->back_label->hide();
}

// Call it when group has changed. An existing chooser is refilled first, while one built by
// onInitializationpurview fills itself. Only pages that exist get the new group here, as later
// ones copy it when they are created. The report rows are not refilled.
void TLMessageTipListFrame::onInitialization()
{
    TL_LOG_INFO << "onInitialization";
    onUpdataTipList();
    onInitializationpurview();
    if (new_list)
        new_list->group = group;
    if (open_list)
        open_list->group = group;
    if (closed_list)
        closed_list->group = group;
    TL_LOG_INFO << "onInitialization: exit";
}

void TLMessageTipListFrame::onBllCallbackTipReadFlagUpdate(BllCallbackTipReadFlagUpdateStructOut tag)
{
    if (tag.group_id != GroupId())
        return;
    // Reloaded before the loop, so that the ids are looked up among current reports and the
    // recount at the end sees the new flags.
    ReloadOpenTips();
    for (const TipReadFlagInfo &flag : qAsConst(tag.array)) {
        for (const GroupOpenTipList &tip : qAsConst(open_tips)) {
            if (tip.tip_id != flag.tip_id)
                continue;
            // Both lists are told, whichever state the report is in. A read_flag other than 0 or 1
            // changes no row.
            for (TLMessageTipTypeList *list : {new_list, open_list}) {
                if (!list)
                    continue;
                if (flag.read_flag == 1)
                    list->SetTipRead(tip.tip_id, tip.tip_name);
                else if (flag.read_flag == 0)
                    list->SetTipUnread(tip.tip_id, tip.tip_name);
            }
            // Ids are taken as unique in open_tips, so the search ends at the first hit. An id not
            // found there is skipped.
            break;
        }
    }
    onInitializationUnread();
}

// Follows the same course as the read flag update, except that these ids carry no flag and can
// only mark rows as read.
void TLMessageTipListFrame::onCallbackNoticeGroupReportMessageReadInfo(BllNoticeGroupReportMessageReadInfoStructOut tag)
{
    if (tag.group_id != GroupId())
        return;
    ReloadOpenTips();
    for (const TipReportReadState &read : qAsConst(tag.report_ids)) {
        for (const GroupOpenTipList &tip : qAsConst(open_tips)) {
            if (tip.tip_id != read.report_id)
                continue;
            for (TLMessageTipTypeList *list : {new_list, open_list}) {
                if (list)
                    list->SetTipRead(tip.tip_id, tip.tip_name);
            }
            break;
        }
    }
    onInitializationUnread();
}

void TLMessageTipListFrame::onSigCallbackTipUpdateInfo(CallbackTipUpdateInfoStructOut info)
{
    if (info.group_id != GroupId())
        return;
    TL_LOG_INFO << "onSigCallbackTipUpdateInfo: " << info.member_array.size();
    // A single report with status 2 or 3 is handled row by row, which leaves the other rows alone.
    // Anything else, such as several reports at once, falls through to the full rebuild at the
    // end.
    if (info.member_array.size() == 1
        && (info.member_array.first().tip_status == 2 || info.member_array.first().tip_status == 3)) {
        const TipUpdateMemberInfo member = info.member_array.first();
        // The earlier state has to be noted before ReloadOpenTips replaces the list, because it
        // tells which page holds the old row.
        int previous = 0;
        bool found = false;
        for (int i = 0; i < open_tips.size(); ++i) {
            if (open_tips.at(i).tip_id == member.tip_id) {
                previous = open_tips.at(i).tip_processing_state;
                open_tips.removeAt(i);
                found = true;
                break;
            }
        }
        ReloadOpenTips();
        // Status 3 takes the report off the page it was on and adds it nowhere. The heading check
        // follows the reload, so the removed report no longer keeps its heading up.
        if (member.tip_status == 3) {
            if (new_list && previous == 1) {
                new_list->onDeleteTip(member.tip_id, member.tip_name);
                onTipOrBullyIsClear(1);
            }
            if (open_list && previous == 2) {
                open_list->onDeleteTip(member.tip_id, member.tip_name);
                onTipOrBullyIsClear(2);
            }
            onInitializationUnread();
            return;
        }
        // A report leaving the New page: if 42 was in state 1 and arrives with status 2, its row
        // goes from the new list, and the refilled open list shows it once the reloaded copy says
        // state 2.
        if (new_list && previous == 1) {
            new_list->onDeleteTip(member.tip_id, member.tip_name);
            onTipOrBullyIsClear(1);
            onShowOpenTip();
        }
        // A report that was already open keeps its row and turns unread, unless the reloaded copy
        // says it has been read.
        if (open_list && previous == 2) {
            for (const GroupOpenTipList &tip : qAsConst(open_tips)) {
                if (tip.tip_id == member.tip_id && tip.tip_is_read)
                    return;
            }
            TL_LOG_INFO << "Tip-Unread: " << member.tip_id;
            open_list->SetTipUnread(member.tip_id, member.tip_name);
        }
        // With no earlier state to go by, the open list is refilled and the closed list requested
        // again.
        if (!found) {
            onShowOpenTip();
            RequestClosedList();
        }
        onInitializationUnread();
        return;
    }
    TL_LOG_INFO << "onSigCallbackTipUpdateInfo: state " << info.state;
    // The full rebuild: both lists and the counts are drawn from open_tips, so the reload has to
    // come first.
    ReloadOpenTips();
    onShowNewTip();
    onShowOpenTip();
    onInitializationUnread();
    TL_LOG_INFO << "onSigCallbackTipUpdateInfo: exit";
}

// The number passed is ignored; the list is asked for its ticked ids, so the button follows what
// would really be deleted.
void TLMessageTipListFrame::onSigTipDeleteNumber(int)
{
    delete_button->SetEnabled(closed_list && !closed_list->CheckedTipIds().isEmpty());
}

void TLMessageTipListFrame::EndDeleting()
{
    spinner_->stop();
    deleting_indicator->hide();
    // The user may have moved to another tab during the wait, and the Delete button belongs to the
    // Closed tab alone.
    if (closed_tab->IsChecked())
        delete_button->show();
}

// The indicator takes the button's place until EndDeleting, which runs either below, when nothing
// was sent, or when the answer arrives.
void TLMessageTipListFrame::onDeleteTip()
{
    if (!closed_list)
        return;
    TL_LOG_INFO << "onDeleteTip";
    spinner_->start();
    deleting_indicator->show();
    delete_button->hide();
    BllTipDeleteStructIn in;
    in.group_id = GroupId();
    in.delete_tip = closed_list->CheckedTipIds();
    quint64 id = 0;
    BLLController::GetInstance()->BllTipDelete(in, &id);
    if (id != 0) {
        pending_requests.append(static_cast<qint64>(id));
    } else {
        // No answer will come for id 0, so the wait is ended here, before the message box goes up.
        EndDeleting();
        ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                            QMessageBox::Ok, this);
    }
    TL_LOG_INFO << "onDeleteTip: exit";
}

void TLMessageTipListFrame::onSigCallbackTipDeleteRes(tagCallbackCommonRes res)
{
    // removeOne both checks and forgets the id, so an answer to someone else's request, or a
    // second answer to this one, stops here.
    if (!pending_requests.removeOne(static_cast<qint64>(res.res_seq_id)))
        return;
    TL_LOG_INFO << "onSigCallbackTipDeleteRes: " << res.result;
    EndDeleting();
    // A result of 1 is success: the closed reports are read again and the button waits for a new
    // tick. On any other result the rows are left alone, so the user can try again with the same
    // choice.
    if (res.result == 1) {
        delete_button->SetEnabled(false);
        onShowCloseTip();
        return;
    }
    ShowModalMessageBox(tr("Notification"), tr("Sorry, failed to delete the report."), QMessageBox::Ok, this);
}

void TLMessageTipListFrame::onSigCallbackCloseTipListRes(CallbackCloseTipListResStructOut res)
{
    // The group is tested first, so an answer for another group does not take an id out of
    // pending_requests.
    if (res.group_id != GroupId() || !pending_requests.removeOne(res.res_seq_id))
        return;
    // If the request failed, the rows drawn earlier stay on view.
    if (res.state)
        onShowCloseTip();
}

// Refills the Closed page alone, from what the controller holds, and does nothing while that page
// has not been built.
void TLMessageTipListFrame::onSigCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag)
{
    if (tag.group_id == GroupId())
        onShowCloseTip();
}
