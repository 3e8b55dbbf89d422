/*
 * Moves one stacked widget between the report lists, the form for filing a report and the views
 * that show one report. A create request waits in pending_type while its template file is looked
 * up or downloaded, and the template's content then decides between an outside web page and the
 * form. The way back to the lists runs through ShowListFrame, which empties the report views
 * first. Until InitTipListFrame has run, list_frame is null and the calls that need the lists skip
 * that part. The owner has to set group_info beforehand, since pages copy it when they are opened.
 */
#include "tl_message_tip_roport_fram.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_moive.h"
#include "tl_basic_overlay_layout.h"
#include "tl_busy_film.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "report_form/tl_message_report_preview.h"
#include "tl_message_tip_close_view.h"
#include "tl_message_tip_create_type_report.h"
#include "tl_message_tip_list_frame.h"
#include "tl_message_tip_new_view.h"
#include "tl_message_tip_open_view.h"
#include "tl_report_tip_file_widget.h"
#include "tl_regular_file.h"
#include "report_form/tl_report_xml.h"
#include "tl_web_address_opener.h"
#include "tl_xml_document.h"

#include <QDomDocument>
#include <QStackedWidget>
#include <QUrl>

// Clears the output before reading, so a false return leaves it empty. True means only that the
// file parsed: a root element other than Tips, or Tips without a url attribute, gives true with an
// empty string, and the caller goes on to the form.
bool ReadTipLineAddress(const QString &file_name, QString *url)
{
    url->clear();
    QByteArray content;
    QDomDocument document;
    if (!ReadRegularFile(file_name, kMaxReportFileBytes, &content) || !ParseXmlDocument(content, &document, true))
        return false;
    const QDomElement root = document.documentElement();
    if (root.tagName() == QLatin1String("Tips"))
        *url = root.attribute(QStringLiteral("url"));
    return true;
}

// Both conditions must hold: a file URL fails on its scheme, and an https URL without a host fails
// on the second test.
bool IsTipLineAddressAllowed(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http")) && !url.host().isEmpty();
}

TLMessageTipRoportFram::TLMessageTipRoportFram(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , stack(new QStackedWidget())
    , sending_box(new TLMessageTipRoportFramShadow(nullptr))
{
    // Registered by name so that these structs can travel as arguments of queued signals.
    qRegisterMetaType<TipTypeCreateStruct>("TipTypeCreateStruct");
    qRegisterMetaType<ChatTipEventViewStruct>("ChatTipEventViewStruct");
    sending_box->hide();
    auto *layout = new BasicOverlayLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
    layout->addWidget(sending_box);
    // The controller is one shared instance, so this slot also hears of downloads that another
    // part asked for; it compares each status with pending_type.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackDownloadTipTempFileStatus, this,
            &TLMessageTipRoportFram::onSigCallbackDownloadTipTempFileStatus);
}

TLMessageTipRoportFram::~TLMessageTipRoportFram() = default;

// Runs its body once; a later group change goes through UpdateTipListGroupInfo. The signals are
// connected before the initialization calls at the end, so anything emitted during them is
// received.
void TLMessageTipRoportFram::InitTipListFrame()
{
    if (list_frame)
        return;
    list_frame = new TLMessageTipListFrame(this);
    list_frame->group = group_info;
    connect(list_frame, &TLMessageTipListFrame::SigCloseTipTypeView, this, &TLMessageTipRoportFram::onShowTipCloseView);
    connect(list_frame, &TLMessageTipListFrame::SigNewTipTypeView, this, &TLMessageTipRoportFram::onShowTipNewView);
    connect(list_frame, &TLMessageTipListFrame::SigOpenTipTypeView, this, &TLMessageTipRoportFram::onShowTipOpenView);
    connect(list_frame, &TLMessageTipListFrame::SigTipTypeCreate, this,
            &TLMessageTipRoportFram::onProcessCreateTypeReport);
    connect(list_frame, &TLMessageTipListFrame::SigTipIsRead, this,
            [this](qulonglong groupId) { emit SigTipIsRead(groupId); });
    stack->addWidget(list_frame);
    open_tips.clear();
    // The query uses the group id held at this moment, and the result must reach the list frame
    // before the initialization calls below.
    BLLController::GetInstance()->BllGetOpenTipList(static_cast<qint64>(group_info.group_id), &open_tips);
    list_frame->open_tips = open_tips;
    list_frame->onInitializationUnread();
    list_frame->initNewTipList();
    list_frame->onInitializationpurview();
}

// Without a list frame nothing is lost, because InitTipListFrame reads group_info itself. The open
// reports are not fetched again here.
void TLMessageTipRoportFram::UpdateTipListGroupInfo()
{
    if (!list_frame)
        return;
    list_frame->group = group_info;
    list_frame->onInitialization();
}

// The flag is raised in onShowTipOpenView and ShowReportDetails. The other changes of page lower
// it, either here directly or through ShowListFrame.
void TLMessageTipRoportFram::ClearOpenViewFlag()
{
    if (open_view)
        open_view->on_screen = false;
}

void TLMessageTipRoportFram::ShowListFrame()
{
    // Leaving a report by any road leaves nothing of it for the next one.
    ClearOpenViewFlag();
    if (new_view)
        new_view->DeleteTipReportView();
    if (open_view)
        open_view->DeleteTipReportView();
    if (close_view)
        close_view->DeleteTipReportView();
    if (list_frame)
        stack->setCurrentWidget(list_frame);
}

void TLMessageTipRoportFram::onShowTipListFrame()
{
    ShowListFrame();
}

// The create page's back signal ends here, so leaving the form also empties the report views.
void TLMessageTipRoportFram::onShowTipCreateFrame()
{
    ShowListFrame();
    if (list_frame)
        list_frame->onCreateTipList();
}

void TLMessageTipRoportFram::onShowBackTipNewFrame()
{
    ShowListFrame();
    if (list_frame)
        list_frame->onShowTabsBar();
}

// No page is opened here directly: the list frame is switched to its create list first and then
// given the type.
void TLMessageTipRoportFram::NewCreatReportType(const FastAlertReportTypeInfoStructOut &type)
{
    TL_LOG_INFO << "NewCreatReportType";
    ShowListFrame();
    if (!list_frame)
        return;
    list_frame->onCreateTipList();
    list_frame->NewCreatReportType(type);
}

// The box is fitted to the frame's current size and raised above the stack. Its spinner plays only
// between this call and onCloseUIMessageSendingBox.
void TLMessageTipRoportFram::onShowUIMessageSendingBox()
{
    sending_box->resize(size());
    sending_box->show();
    sending_box->raise();
    sending_box->Spinner()->SetPlaying(true);
}

void TLMessageTipRoportFram::onCloseUIMessageSendingBox()
{
    sending_box->hide();
    sending_box->Spinner()->SetPlaying(false);
}

// Hides the stack alone; the sending box is its sibling and keeps its own visibility.
void TLMessageTipRoportFram::onSetReportUiVisibel(bool visible)
{
    stack->setVisible(visible);
}

void TLMessageTipRoportFram::onProcessCreateTypeReport(TipTypeCreateStruct type)
{
    // The box must go up before the lookup. A template already on disk is handled inside the next
    // call, which closes the box again; in the reverse order it would stay up.
    onShowUIMessageSendingBox();
    onIsParloweReport(type);
}

void TLMessageTipRoportFram::onIsParloweReport(TipTypeCreateStruct type)
{
    // Stored before the lookup because both the direct path and the download callback read the
    // request from pending_type.
    pending_type = type;
    BllGetTipTemplatePreviewFilePathStructIn in;
    in.vip_id = type.vip_id;
    in.report_file_name = type.report_file_name;
    in.timestamp = type.timestamp;
    in.url = type.url;
    BllGetTipTemplatePreviewFilePathStructOut out;
    BLLController::GetInstance()->BllGetTipTemplatePreviewFilePath(in, &out);
    // Status 0 means the file can be read now. With another status the request stays pending until
    // onSigCallbackDownloadTipTempFileStatus brings a matching result.
    if (out.file_status == 0)
        onAnalysisReportXml(out.file_path);
}

// Empties the request and closes the box before the message appears, so a late status for the same
// template no longer matches while the message is up.
void TLMessageTipRoportFram::EndTemplateFetch(bool failed)
{
    pending_type = TipTypeCreateStruct();
    onCloseUIMessageSendingBox();
    if (failed)
        ShowModalMessageBox(tr("Notification"),
                            tr("Sorry, failed to download the report file due to network. Please try again later."),
                            QMessageBox::Ok, this);
}

void TLMessageTipRoportFram::onSigCallbackDownloadTipTempFileStatus(CallbackDownloadTipTempFileStatusStructOut tag)
{
    // An empty file name in pending_type means that nothing is awaited. Otherwise the file name
    // and the vip_id must both match, so a status for another template leaves the box and the
    // request alone.
    if (pending_type.report_file_name.isEmpty() || tag.report_file_name != pending_type.report_file_name
        || tag.vip_id != pending_type.vip_id)
        return;
    if (tag.status == 0) {
        onAnalysisReportXml(tag.file_path);
        return;
    }
    EndTemplateFetch(true);
}

void TLMessageTipRoportFram::onAnalysisReportXml(QString file_name)
{
    QString url;
    // The location is tested first, so a path outside the library cache is never opened here.
    if (!IsInLibraryCache(file_name) || !ReadTipLineAddress(file_name, &url)) {
        // An unreadable template ends like a failed download.
        TL_LOG_WARN << "onAnalysisReportXml: the template does not read";
        EndTemplateFetch(true);
        return;
    }
    onCloseUIMessageSendingBox();
    if (!url.isEmpty()) {
        // fromUserInput gives a bare host name the http scheme, so an address written without one
        // can still pass the check below.
        const QUrl address = QUrl::fromUserInput(url);
        if (IsTipLineAddressAllowed(address))
            OpenWebAddressOutside(address);
        else
            TL_LOG_WARN << "onAnalysisReportXml: refused the tip line address with scheme" << address.scheme();
        pending_type = TipTypeCreateStruct();
        return;
    }
    // OpenCreatePage takes its argument by reference, so pending_type may be emptied only after it
    // returns.
    OpenCreatePage(pending_type);
    pending_type = TipTypeCreateStruct();
}

// The page is built and connected once and then reused, so each opening writes the group, type and
// title again. These go in before onReadReportFile, which comes last.
void TLMessageTipRoportFram::OpenCreatePage(const TipTypeCreateStruct &type)
{
    ClearOpenViewFlag();
    if (!create_page) {
        create_page = new TLMessageTipCreateTypeReport(this);
        connect(create_page, &TLMessageTipCreateTypeReport::SigBackCreateFrame, this,
                &TLMessageTipRoportFram::onShowTipCreateFrame);
        stack->addWidget(create_page);
    }
    create_page->onAddReportPreview();
    stack->setCurrentWidget(create_page);
    create_page->group = group_info;
    create_page->report_type = type;
    create_page->form->media_width = 540;
    create_page->form->group_id = static_cast<qint64>(group_info.group_id);
    create_page->SetTitle(type.type_name);
    create_page->onReadReportFile();
}

// Opens the form for the given type straight away, with no template lookup, and leaves
// pending_type as it is.
void TLMessageTipRoportFram::onShowCreateTypeReport(TipTypeCreateStruct type)
{
    OpenCreatePage(type);
}

// The connections sit inside the null test, since repeating them would make one signal call its
// slot several times. The group is written on each call because the view outlives a change of
// group_info. The caller loads the report and makes the view current.
TLMessageTipNewView *TLMessageTipRoportFram::NewView()
{
    if (!new_view) {
        new_view = new TLMessageTipNewView(this);
        connect(new_view, &TLMessageTipNewView::SigBackToReportList, this, &TLMessageTipRoportFram::onShowTipListFrame);
        connect(new_view, &TLMessageTipNewView::SigShowReportGroup, this, &TLMessageTipRoportFram::SigShowReportGroup);
        stack->addWidget(new_view);
    }
    new_view->group = group_info;
    return new_view;
}

TLMessageTipOpenView *TLMessageTipRoportFram::OpenView()
{
    if (!open_view) {
        open_view = new TLMessageTipOpenView(this);
        connect(open_view, &TLMessageTipOpenView::SigBackToReportList, this, &TLMessageTipRoportFram::onShowTipListFrame);
        connect(open_view, &TLMessageTipOpenView::SigClearUnread, this, &TLMessageTipRoportFram::onClearUnread);
        connect(open_view, &TLMessageTipOpenView::SigShowReportGroup, this, &TLMessageTipRoportFram::SigShowReportGroup);
        stack->addWidget(open_view);
    }
    open_view->group = group_info;
    return open_view;
}

// Unlike NewView and OpenView, this writes no group into the view and forwards no
// SigShowReportGroup.
TLMessageTipCloseView *TLMessageTipRoportFram::CloseView()
{
    if (!close_view) {
        close_view = new TLMessageTipCloseView(this);
        connect(close_view, &TLMessageTipCloseView::SigBackToReportList, this, &TLMessageTipRoportFram::onShowTipListFrame);
        stack->addWidget(close_view);
    }
    return close_view;
}

void TLMessageTipRoportFram::onShowTipNewView(ChatTipEventViewStruct tag)
{
    ClearOpenViewFlag();
    TLMessageTipNewView *view = NewView();
    view->onGetTipReportFile(tag);
    stack->setCurrentWidget(view);
}

// ClearOpenViewFlag is not needed here, as the flag ends up true anyway. The report and its
// history are requested before the page is shown.
void TLMessageTipRoportFram::onShowTipOpenView(ChatTipEventViewStruct tag)
{
    TLMessageTipOpenView *view = OpenView();
    view->onGetTipReportFile(tag);
    view->onGetTipReportProcessInfo();
    view->on_screen = true;
    stack->setCurrentWidget(view);
}

void TLMessageTipRoportFram::onShowTipCloseView(ChatTipEventViewStruct tag)
{
    ClearOpenViewFlag();
    TLMessageTipCloseView *view = CloseView();
    view->onGetTipReportFile(tag);
    stack->setCurrentWidget(view);
}

void TLMessageTipRoportFram::onClearUnread(quint64 tip_id)
{
    if (list_frame)
        list_frame->onClearOpenUnread(static_cast<qint64>(tip_id));
}

// States 1, 2 and 3 lead to the new, open and closed view; another value stops at the lists. State
// 2 with report id 77, for example, selects the open list, loads report 77 and its history, shows
// the view and clears the unread mark of 77. State 4 returns first, so the current page stays.
void TLMessageTipRoportFram::ShowReportDetails(const BllCallbackReportDetailsResStructOut &details)
{
    if (details.report_state == 4)
        return;
    ChatTipEventViewStruct tag;
    tag.tip_name = details.spare_text;
    tag.tip_id = details.report_id;
    tag.group_id = details.group_id;
    tag.tip_url = details.report_details_xml_url;
    tag.send_time = details.last_op_time;
    tag.tip_type = details.report_tpl_type;
    // Has to come before a view is filled, because it deletes the report held by each existing
    // view.
    ShowListFrame();
    if (!list_frame)
        return;
    list_frame->onShowTabsBar();
    switch (details.report_state) {
    case 1: {
        list_frame->onNewTipList();
        TLMessageTipNewView *view = NewView();
        view->onGetTipReportFile(tag);
        stack->setCurrentWidget(view);
        list_frame->onClearNewUnread(tag.tip_id);
        break;
    }
    case 2: {
        list_frame->onOpenTipList();
        TLMessageTipOpenView *view = OpenView();
        view->onGetTipReportFile(tag);
        view->onGetTipReportProcessInfo();
        view->on_screen = true;
        stack->setCurrentWidget(view);
        list_frame->onClearOpenUnread(tag.tip_id);
        break;
    }
    case 3: {
        list_frame->onCloseTipList();
        TLMessageTipCloseView *view = CloseView();
        view->onGetTipReportFile(tag);
        stack->setCurrentWidget(view);
        break;
    }
    default:
        break;
    }
}
