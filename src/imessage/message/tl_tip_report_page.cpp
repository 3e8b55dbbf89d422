/*
 * Loads a report's form into a stacked view and, on the tabbed page, adds the history of how it
 * was handled. A load drops the old view, makes a new one and asks the controller, which either
 * returns the content directly or reports it later through a queued signal; download_wait limits
 * that wait. Both paths lead to ShowReportContent, and a failure goes to ShowInLoadingArea. The
 * ids in report and the number in process_request decide which late answers still count, so they
 * must stay in step with what is on screen. The history view is made on the first visit to its
 * tab.
 */
#include "tl_tip_report_page.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_basic_moive.h"
#include "tl_download_wait.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_message_report_detail.h"
#include "tl_message_report_item.h"
#include "tl_message_tip_report_process.h"
#include "tl_online_state.h"
#include "report_form/tl_report_form_frame.h"
#include "tl_xml_document.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QStackedWidget>

TLTipReportPage::TLTipReportPage(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , loading_area(new QWidget(this))
    , spinner(new TLBasicMoive(this))
    , failure_label(new TLLabel(this))
    , refused_label(new QLabel(this))
    , content_stack(new QStackedWidget(this))
    , download_wait(new TLDownloadWait(this, [this] { ShowInLoadingArea(failure_label); },
                                       TLDownloadWait::Notice::ByTheView))
{
    // Qt needs the type registered to store it as an argument of a queued call.
    qRegisterMetaType<ChatTipEventViewStruct>("ChatTipEventViewStruct");
    failure_label->setCursor(Qt::ArrowCursor);
    QFont font;
    font.setPixelSize(ScaleTruncated(15, dpi_scale_));
    failure_label->setFont(font);
    failure_label->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    failure_label->setText(
        tr("Loading failed. Click <a href=\"Reload\" style=\"color:rgb(5, 153, 233);\">Reload</a> to refresh."));
    failure_label->hide();
    refused_label->setFont(font);
    refused_label->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    refused_label->setTextFormat(Qt::PlainText);
    refused_label->setText(tr("Sorry, this report's form cannot be shown."));
    refused_label->hide();
    auto *loading = new QHBoxLayout(loading_area);
    loading->setSpacing(0);
    loading->addStretch();
    loading->addWidget(spinner);
    loading->addWidget(failure_label);
    loading->addWidget(refused_label);
    loading->addStretch();
    content_stack->setContentsMargins(0, 0, 0, 0);
    content_stack->hide();
    // Retrying hangs on the label's clicked signal, not on the address in the link. The refused
    // label gets no such connection, so it offers no retry.
    connect(failure_label, &TLLabel::clicked, this, &TLTipReportPage::onRetryLoading);
    // Queued, so that an answer emitted while BllGetTipFilePath is still running is handled after
    // Begin. Handled directly, its stop would come first and the wait would then start for a
    // download already finished.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackDownloadTipFileStatus, this,
            &TLTipReportPage::onSigCallbackDownloadTipFileStatus, Qt::QueuedConnection);
}

TLTipReportPage::~TLTipReportPage() = default;

// The bar comes back without a layout and without click handlers; both are left to the caller. The
// button handed out is a BasicButton behind a QWidget pointer, and TLTipReportTabsPage casts it
// back, so its type must not change here alone.
QWidget *TLTipReportPage::NewHeaderBar(QWidget **backButton, TLLabel **backLabel)
{
    auto *bar = new QWidget(this);
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("background: rgb(240, 240, 240);border: none;"));
    bar->setFixedHeight(ScaleTruncated(35, dpi_scale_));
    auto *button = new BasicButton(4, 10, bar);
    button->setFixedSize(ScaleRounded(25, dpi_scale_), ScaleRounded(12, dpi_scale_));
    // The picture is scaled to twice the icon's height, 24 pixels for an icon of 12, and the icon
    // size below brings it down when drawn.
    button->setIcon(QIcon(QPixmap(QStringLiteral(":/message/back_to_report_list.png"))
                              .scaledToHeight(ScaleRounded(12, dpi_scale_) * 2, Qt::SmoothTransformation)));
    button->setIconSize(QSize(ScaleRounded(12, dpi_scale_), ScaleRounded(12, dpi_scale_)));
    button->setStyleSheet(QStringLiteral("border: none;"));
    button->setCursor(Qt::PointingHandCursor);
    auto *label = new TLLabel(bar);
    label->setText(tr("Report List"));
    QFont font;
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    label->setCursor(Qt::PointingHandCursor);
    *backButton = button;
    *backLabel = label;
    return bar;
}

// To be called once per page, because both pageWidget and this page receive their layout here and
// a widget can hold just one.
void TLTipReportPage::LayOutActionPage(QWidget *pageWidget, QWidget *header, QWidget *actions, QStackedWidget *stack)
{
    auto *line = new QWidget(pageWidget);
    line->setAttribute(Qt::WA_StyledBackground);
    line->setFixedHeight(ScaleTruncated(2, dpi_scale_));
    line->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    auto *page = new QVBoxLayout(pageWidget);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(header);
    // The loading area and the content take the same stretch. A hidden widget gets no room in a
    // layout, so when one of them is hidden the other fills the middle and the actions stay at the
    // bottom.
    page->addWidget(loading_area, 1);
    page->addWidget(content_stack, 1);
    page->addWidget(line);
    page->addSpacing(ScaleTruncated(15, dpi_scale_));
    page->addWidget(actions);
    page->addSpacing(ScaleTruncated(15, dpi_scale_));
    stack->addWidget(pageWidget);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stack);
}

void TLTipReportPage::onGetTipReportFile(ChatTipEventViewStruct tag)
{
    // Every load starts from a clean view that knows its own report.
    DropReportView();
    spinner->SetPlaying(true);
    spinner->show();
    failure_label->hide();
    refused_label->hide();
    loading_area->show();
    report_view = new TLMessageTipReportView(0, this);
    report_view->context.group_id = tag.group_id;
    report_view->context.tip_id = tag.tip_id;
    content_stack->addWidget(report_view);
    // Reload loads from this copy, and download answers are compared with its ids.
    report = tag;
    BllGetTipFilePathStructIn in;
    in.group_id = tag.group_id;
    in.tip_id = tag.tip_id;
    in.url = tag.tip_url;
    BllGetTipFileContentStructOut out;
    // Status 0 means the content is already in out. With other statuses the spinner keeps running
    // until the download signal arrives or the wait gives up.
    BLLController::GetInstance()->BllGetTipFilePath(in, &out);
    TL_LOG_INFO << "onGetTipReportFile: " << out.file_status;
    // The end of a download may never be reported: the wait is bounded.
    if (out.file_status == 0)
        ShowReportContent(out.file_content);
    else
        download_wait->Begin();
}

void TLTipReportPage::ShowReportContent(const QString &content)
{
    // A queued answer can arrive after DropReportView. That leaves report as it was, so the ids
    // still match and this check alone stops the answer.
    if (!report_view)
        return;
    if (!report_view->ShowReport(content)) {
        TL_LOG_WARN << "the report's form does not read";
        // A broken form is a failed load that Reload fetches again; one refused
        // for its shape stays refused.
        ShowInLoadingArea(IsXmlRefusedForItsShape(content) ? static_cast<QWidget *>(refused_label) : failure_label);
        return;
    }
    // Hiding the area hides the spinner with it. ShowInLoadingArea hides the spinner itself, which
    // is why a new load has to show both again.
    spinner->SetPlaying(false);
    loading_area->hide();
    content_stack->show();
    content_stack->setCurrentWidget(report_view);
    FocusReadReport(report_view);
}

// Expects one of the two labels; with another widget both would be hidden and the area left empty.
void TLTipReportPage::ShowInLoadingArea(QWidget *shown)
{
    spinner->SetPlaying(false);
    spinner->hide();
    failure_label->setVisible(shown == failure_label);
    refused_label->setVisible(shown == refused_label);
    loading_area->show();
    content_stack->hide();
}

void TLTipReportPage::onSigCallbackDownloadTipFileStatus(CallbackDownloadTipFileStatusStructOut tag)
{
    // The controller is shared, so its signal also reports downloads that belong to other reports.
    // Both ids must match.
    if (tag.group_id != report.group_id || tag.tip_id != report.tip_id)
        return;
    TL_LOG_INFO << "onSigCallbackDownloadTipFileStatus: " << tag.status;
    // Stopped before the status is looked at; otherwise the wait could run out later and put the
    // failure text over a report already shown.
    download_wait->stop();
    if (tag.status == 0) {
        ShowReportContent(tag.file_content);
        return;
    }
    ShowInLoadingArea(failure_label);
}

void TLTipReportPage::onRetryLoading()
{
    // When offline the failure text stays in place, so the user can click it again once the
    // network is back.
    if (!IsClientOnline()) {
        ShowModalMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."),
                            QMessageBox::Ok, this);
        return;
    }
    failure_label->hide();
    spinner->show();
    onGetTipReportFile(report);
}

void TLTipReportPage::DropReportView()
{
    download_wait->stop();
    spinner->SetPlaying(false);
    content_stack->hide();
    // Taking the view out of the stack does not delete it. Deletion waits for the event loop, in
    // case one of the view's own handlers is still running, and the null pointer tells later calls
    // that no view is left.
    if (report_view) {
        content_stack->removeWidget(report_view);
        report_view->deleteLater();
        report_view = nullptr;
    }
}

// Handling steps come first and forwards after them, each in the order received; the two are not
// merged by time.
QList<TipProcessRecord> TipProcessRecords(const CallbackTipProcessInfoResStructOut &info)
{
    QList<TipProcessRecord> records;
    for (const TipProcessRecordInfo &step : info.new_tip_process_record) {
        TipProcessRecord record;
        record.member_name = step.process_member_name;
        // Status 3 reads as closed and 5 as open; other values leave the action empty and the row
        // still shows its comment.
        record.action = step.process_status == 3 ? QObject::tr("Closed")
            : step.process_status == 5          ? QObject::tr("Open")
                                                : QString();
        record.comment = step.process_comment;
        record.time = step.process_time;
        records.append(record);
    }
    for (const TipForwardRecordInfo &forward : info.new_tip_forward_record) {
        TipProcessRecord record;
        record.member_name = forward.process_member_name;
        record.comment = forward.process_comment;
        record.time = forward.process_time;
        record.forward_group_name = forward.forward_group_name;
        // Tells whether the report came from another group: for group 10, a forward whose source
        // is 12 gives 1 and one whose source is 10 gives 0.
        record.forward_from = forward.tip_from_group_id != info.group_id ? 1 : 0;
        records.append(record);
    }
    return records;
}

TLTipReportTabsPage::TLTipReportTabsPage(QWidget *parent, bool keepFailed)
    : TLTipReportPage(parent)
    , details_tab(new TLMessageReportOpenHeaderItem(tr("Report Details"), this))
    , process_tab(new TLMessageReportOpenHeaderItem(tr("Process History"), this))
    , keep_failed_(keepFailed)
{
    QWidget *backButton = nullptr;
    TLLabel *backLabel = nullptr;
    header_bar = NewHeaderBar(&backButton, &backLabel);
    auto *bar = new QHBoxLayout(header_bar);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    auto *back = new QHBoxLayout();
    back->setSpacing(0);
    back->setContentsMargins(0, 0, 0, 0);
    back->addWidget(backButton);
    back->addWidget(backLabel);
    bar->addLayout(back);
    bar->addStretch();
    bar->addWidget(details_tab, 0, Qt::AlignBottom);
    bar->addWidget(process_tab, 0, Qt::AlignBottom);
    bar->addSpacing(ScaleTruncated(5, dpi_scale_));
    details_tab->SetChecked(true);
    process_tab->SetChecked(false);
    // The cast is valid because NewHeaderBar makes this button as a BasicButton.
    connect(static_cast<BasicButton *>(backButton), &QPushButton::clicked, this, &TLTipReportTabsPage::onBackToReportList);
    connect(backLabel, &TLLabel::clicked, this, &TLTipReportTabsPage::onBackToReportList);
    connect(details_tab, &TLReportTabItem::OnMousePressed, this, &TLTipReportTabsPage::onShowTipReportView);
    connect(process_tab, &TLReportTabItem::OnMousePressed, this, &TLTipReportTabsPage::onShowTipReportProcess);
    // Queued, so the answer is handled after onGetTipReportProcessInfo has stored the request
    // number. An answer handled during the call would not match and would be dropped.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackTipProcessInfoRes, this,
            &TLTipReportTabsPage::onSigCallbackTipProcessInfoRes, Qt::QueuedConnection);
}

TLTipReportTabsPage::~TLTipReportTabsPage() = default;

void TLTipReportTabsPage::onGetTipReportFile(ChatTipEventViewStruct tag)
{
    // The history kept belongs to the report shown before.
    if (tag.group_id != report.group_id || tag.tip_id != report.tip_id) {
        process_info = CallbackTipProcessInfoResStructOut();
        process_request = 0;
    }
    // Has to follow the comparison above, since the base method overwrites report. A reload of the
    // same report thus keeps its history and a request still under way.
    TLTipReportPage::onGetTipReportFile(tag);
}

void TLTipReportTabsPage::onGetTipReportProcessInfo()
{
    process_tab->SetUnreadNumber(0);
    quint64 id = 0;
    BLLController::GetInstance()->BllTipProcessInfo(report.group_id, report.tip_id, &id);
    TL_LOG_INFO << "onGetTipReportProcessInfo: " << id;
    // With an id of 0 there is no answer to wait for, so the view is filled from the history
    // already kept, which may be empty.
    if (id != 0) {
        process_request = static_cast<qint64>(id);
        return;
    }
    if (process_view)
        onShowTipReportProcessInfo();
}

void TLTipReportTabsPage::onSigCallbackTipProcessInfoRes(CallbackTipProcessInfoResStructOut res)
{
    // Only the latest request counts; an answer to one replaced or forgotten since is dropped.
    // Clearing the number next makes a repeated answer fail the same test.
    if (process_request == 0 || res.seq != process_request)
        return;
    process_request = 0;
    TL_LOG_INFO << "onSigCallbackTipProcessInfoRes: " << res.result;
    if (res.group_id != report.group_id)
        return;
    // A failed answer replaces the kept history only if the page was made with keepFailed.
    // Otherwise the earlier records stay and are shown again below.
    if (res.result == 1 || keep_failed_)
        process_info = res;
    if (process_view)
        onShowTipReportProcessInfo();
}

void TLTipReportTabsPage::onShowTipReportView()
{
    details_tab->SetChecked(true);
    process_tab->SetChecked(false);
    // Only the page of the stack changes. If the form is still loading, the stack stays as visible
    // or hidden as it was.
    if (report_view)
        content_stack->setCurrentWidget(report_view);
}

void TLTipReportTabsPage::onShowTipReportProcess()
{
    details_tab->SetChecked(false);
    process_tab->SetChecked(true);
    // The history is requested on the first visit; later visits just switch to the view.
    if (!process_view) {
        process_view = new TLMessageTipReportProcess(this);
        connect(process_view, &TLMessageTipReportProcess::SigRetryLoading, this,
                &TLTipReportTabsPage::onGetTipReportProcessInfo);
        content_stack->addWidget(process_view);
        // Comes after process_view is set, because without a request under way the list is filled
        // inside this call.
        onGetTipReportProcessInfo();
    }
    // A load that is running or has failed leaves the stack hidden, and the history must be
    // visible even then.
    content_stack->show();
    content_stack->setCurrentWidget(process_view);
}

void TLTipReportTabsPage::onShowTipReportProcessInfo()
{
    TL_LOG_INFO << "onShowTipReportProcessInfo";
    if (!process_view)
        return;
    process_view->ClearProcessList();
    process_view->SetProcessList(TipProcessRecords(process_info));
}

void TLTipReportTabsPage::DeleteTipReportView()
{
    DropReportView();
    // Forgetting the number makes a late history answer go unused. With process_view null as well,
    // the next visit to the tab asks for the history again.
    process_request = 0;
    details_tab->SetChecked(true);
    process_tab->SetChecked(false);
    if (process_view) {
        content_stack->removeWidget(process_view);
        process_view->deleteLater();
        process_view = nullptr;
    }
}

void TLTipReportTabsPage::onBackToReportList()
{
    // The views go first, so whoever handles the signal finds the page already cleared.
    DeleteTipReportView();
    emit SigBackToReportList();
}
