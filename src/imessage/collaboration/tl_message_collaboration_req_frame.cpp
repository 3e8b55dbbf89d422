/*
 * Runs the page on which a sub-task's report is loaded, filled in and submitted. LoadReport sends
 * two requests, one for the report and one for the task's status; onReplyRes sorts the answers by
 * request number, and once both are in ShowForm builds the form and decides whether it may be
 * edited. A submission goes from the confirmation through onReportSend to SubmitAnswers, which has
 * a worker write the answers into the XML and then passes the result on. m_sendingNow,
 * m_resultLate and the guard timer tie the later result to that submission, also when it comes
 * after the guard gave up.
 */
#include "tl_message_collaboration_req_frame.h"

#include "bridge/tl_bllcontroller.h"
#include "decoders/tl_task_detail_getters.h"
#include "decoders/tl_task_status_getters.h"
#include "records/tl_task_encoders.h"
#include "tl_basic_button.h"
#include "tl_basic_overlay_layout.h"
#include "tl_collaboration_user.h"
#include "tl_crewly_net_info.h"
#include "tl_data_loading.h"
#include "tl_label.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "report_form/tl_report_form_frame.h"
#include "tl_task_details_texts.h"
#include "tl_task_rich_boxes.h"
#include "tl_taskm_tpl_view_frame.h"
#include "tl_xml_document.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QMovie>
#include <QResizeEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent>

namespace {

// The one failure result with a message of its own; any other result except 1 ends in the general
// error message.
constexpr int kSubmitAlreadyCompleted = 20511;
// Given to the form as it stands, without the display scale that the sizes in the constructor go
// through.
constexpr int kFormMediaWidth = 540;

// The size is set in pixels, not points, so that text grows by the same factor as the fixed widget
// sizes around it.
QFont PixelFont(int pixels, double scale)
{
    QFont font;
    font.setPixelSize(ScaleRounded(pixels, scale));
    return font;
}

} // namespace

// The second argument is ignored: the kind of report comes with LoadReport. The header's children
// are created in the initialiser list with m_header as parent, so m_header must stay declared
// before them in the class.
TLMessageCollaborationReqFrame::TLMessageCollaborationReqFrame(QWidget *parent, int)
    : BasicDpiAwareWidget<QWidget>(parent)
    , m_header(new QWidget(this))
    , m_back(new BasicButton(4, -1, m_header))
    , m_backLabel(new TLLabel(m_header))
    , m_title(new QLabel(tr("Sub-task Report"), m_header))
    , m_submit(new BasicButton(tr("Submit"), 0, 2, m_header))
    , m_spinner(new QLabel(m_header))
    , m_movie(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
    , m_sending(new QLabel(tr("Sending..."), m_header))
    , m_loading(new TLDataLoading(0, 0, 30, 30, this, true))
    , m_refused(new QLabel(tr("Sorry, this report's form cannot be shown."), this))
    , m_guard(new QTimer(this))
{
    // The result signal is connected as queued below, and Qt can only store the struct for later
    // delivery when its type is registered under this name.
    qRegisterMetaType<BllCallbackSubmitTaskMReportStructOut>("BllCallbackSubmitTaskMReportStructOut");
    const double s = GetDpiScale();
    m_header->setFixedHeight(ScaleRounded(35, s));
    m_header->setAttribute(Qt::WA_StyledBackground);
    m_header->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    m_back->setFixedSize(ScaleRounded(25, s), ScaleRounded(12, s));
    m_back->setIcon(QIcon(QStringLiteral(":/message/back_to_report_list.png")));
    m_back->setIconSize(QSize(ScaleRounded(12, s), ScaleRounded(12, s)));
    m_back->setStyleSheet(QStringLiteral("border: none;"));
    m_backLabel->setText(tr("Sub-task Details"));
    m_backLabel->setFixedWidth(ScaleRounded(120, s));
    m_backLabel->setFont(PixelFont(14, s));
    m_backLabel->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    m_title->setFont(PixelFont(14, s));
    m_title->setStyleSheet(QStringLiteral("color: #32383e;"));
    // Stays hidden until ShowForm finds the form editable and whole.
    m_submit->hide();
    m_sending->setFixedSize(ScaleRounded(70, s), ScaleRounded(35, s));
    m_sending->setFont(PixelFont(14, s));
    m_sending->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    m_sending->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_sending->hide();
    m_movie->setScaledSize(QSize(ScaleRounded(25, s), ScaleRounded(25, s)));
    m_spinner->setFixedSize(ScaleRounded(25, s), ScaleRounded(25, s));
    m_spinner->setMovie(m_movie);
    m_spinner->hide();

    auto *bar = new BasicOverlayLayout(m_header);
    bar->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    bar->setSpacing(0);
    bar->addWidget(m_back);
    bar->setAlignment(m_back, Qt::AlignLeft | Qt::AlignVCenter);
    bar->addWidget(m_backLabel);
    bar->setAlignment(m_backLabel, Qt::AlignLeft | Qt::AlignVCenter);
    bar->SetWidgetOffset(m_backLabel, ScaleRounded(25, s));
    bar->addWidget(m_title);
    bar->setAlignment(m_title, Qt::AlignCenter);
    // Submit and "Sending..." get the same alignment and offset and so the same place in the bar;
    // SetSending sees to it that they are not shown together.
    for (QWidget *right : {static_cast<QWidget *>(m_submit), static_cast<QWidget *>(m_sending)}) {
        bar->addWidget(right);
        bar->setAlignment(right, Qt::AlignRight | Qt::AlignVCenter);
        bar->SetWidgetOffset(right, -ScaleRounded(10, s));
    }
    bar->addWidget(m_spinner);
    bar->setAlignment(m_spinner, Qt::AlignRight | Qt::AlignVCenter);
    // Puts the spinner left of the "Sending..." text, so the label's fixed size must be set before
    // its width is read here: at scale 1 the offset is -(15 + 70) = -85.
    bar->SetWidgetOffset(m_spinner, -(ScaleRounded(15, s) + m_sending->width()));

    m_loading->setContentsMargins(0, 0, 0, 0);
    m_loading->hide();
    auto *page = new QVBoxLayout(this);
    page->setSpacing(0);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_header, 0, Qt::AlignTop);
    page->addWidget(m_loading, 1, Qt::AlignVCenter);
    m_refused->setFont(PixelFont(14, s));
    m_refused->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    m_refused->setTextFormat(Qt::PlainText);
    m_refused->setAlignment(Qt::AlignCenter);
    m_refused->hide();
    page->addWidget(m_refused, 1);

    m_guard->setSingleShot(true);
    connect(m_guard, &QTimer::timeout, this, [this] {
        // A timeout that finds no submission under way must not report an error.
        if (!m_sendingNow)
            return;
        TL_LOG_INFO << "the report submission got no answer in time";
        EndSending();
        // Set before the message box opens, so that a result arriving from now on is recognised as
        // late instead of being dropped.
        m_resultLate = true;
        ShowMessageBox(tr("Notification"), tr("An error occurred. Please try again."));
    });
    connect(m_back, &QPushButton::clicked, this, &TLMessageCollaborationReqFrame::onBackReportDetails);
    connect(m_backLabel, &TLLabel::clicked, this, &TLMessageCollaborationReqFrame::onBackReportDetails);
    connect(m_submit, &QPushButton::clicked, this, &TLMessageCollaborationReqFrame::onSubmit);
    connect(m_loading, &TLDataLoading::SigRetryLoading, this, &TLMessageCollaborationReqFrame::onRetryLoading);
    // The sender is shared by the whole program, so answers to other pages' requests arrive here
    // as well; onReplyRes drops those whose number it did not note.
    connect(TLCrewlyNetInfo::GetInstance(), &TLCrewlyNetInfo::SigReplyRes, this,
            &TLMessageCollaborationReqFrame::onReplyRes);
    // Queued, so the slot runs from this page's own event loop whichever thread the result is
    // emitted on, and never in the middle of the call that submits.
    connect(BLLController::GetInstance(), &BLLController::SigCallbackSubmitTaskMReportRes, this,
            &TLMessageCollaborationReqFrame::onCallbackSubmitTaskMReportRes, Qt::QueuedConnection);
}

TLMessageCollaborationReqFrame::~TLMessageCollaborationReqFrame() = default;

// Only getTaskMStatusById has a body of its own, with the task's id; any other method name gets
// the sub-task body. The number returned for the request goes into the caller's list, and that
// entry is what later tells onReplyRes which kind of answer it holds.
void TLMessageCollaborationReqFrame::SendRequest(const QString &method, QList<int> *pending)
{
    QByteArray body;
    if (method == QLatin1String("getTaskMStatusById")) {
        BllGetTaskMStatusByIdReqStructIn in;
        in.groupId = m_info.group_id;
        in.taskMId = m_info.taskm_id;
        in.userId = GetMyUserId();
        encodeBllGetTaskMStatusByIdReqStructIn(body, in);
    } else {
        BllGetSubtaskReportDetailReqStructIn in;
        in.groupId = m_info.group_id;
        in.subtaskId = m_info.task_id;
        in.userId = GetMyUserId();
        encodeBllGetSubtaskReportDetailReqStructIn(body, in);
    }
    pending->append(TLCrewlyNetInfo::GetInstance()->CrewlyNetInfoReq(method, body));
}

void TLMessageCollaborationReqFrame::LoadReport(const BllTaskMReportInfoStruct &info, int kind)
{
    // Both states count alike: 0 is still waiting, 1 arrived well, 2 failed. They are reset before
    // the requests go out, so that setDataLoadingStatus waits for two fresh answers.
    m_reportState = 0;
    m_statusState = 0;
    m_info = info;
    m_kind = kind;
    // A reload forgets what earlier loads still wait for.
    m_unReportIds.clear();
    m_reportIds.clear();
    m_statusIds.clear();
    SetDataLoadingVisibel(true);
    m_loading->ShowLoadFailed(false);
    if (kind == 1)
        SendRequest(QStringLiteral("getSubtaskReportDetail"), &m_reportIds);
    else
        SendRequest(QStringLiteral("getSubtaskUnReportDetail"), &m_unReportIds);
    SendRequest(QStringLiteral("getTaskMStatusById"), &m_statusIds);
}

void TLMessageCollaborationReqFrame::onRetryLoading()
{
    // Here the argument refers to m_info itself, so LoadReport must not clear m_info before it has
    // read the argument.
    LoadReport(m_info, m_kind);
}

void TLMessageCollaborationReqFrame::onReplyRes(QByteArray data, int seq_id)
{
    // removeAll both tests and uses up the number, so an answer is handled once. Because
    // LoadReport empties the lists, an answer to an earlier load matches nothing and cannot
    // overwrite the newer report.
    if (m_unReportIds.removeAll(seq_id) > 0) {
        BllGetSubtaskUnReportDetailResStructOut res;
        decodeBllGetSubtaskUnReportDetailResStructOut(data.constData(), &res);
        TL_LOG_INFO << "getSubtaskUnReportDetailRes" << res.resultDesc;
        m_reportState = res.resultCode == 1 ? 1 : 2;
        if (res.resultCode == 1) {
            m_reportXml = res.reportContent;
            // An empty name in the answer keeps the one LoadReport was given; the name is used
            // later as the form's title and in the messages.
            m_info.task_name = res.subtaskName.isEmpty() ? m_info.task_name : res.subtaskName;
        }
    } else if (m_statusIds.removeAll(seq_id) > 0) {
        BllGetTaskMStatusByIdResStructOut res;
        decodeBllGetTaskMStatusByIdResStructOut(data.constData(), &res);
        TL_LOG_INFO << "getTaskMStatusByIdRes" << res.resultDesc;
        m_statusState = res.resultCode == 1 ? 1 : 2;
        if (res.resultCode == 1)
            m_taskStatus = res.taskMStatus;
    } else if (m_reportIds.removeAll(seq_id) > 0) {
        BllGetSubtaskReportDetailResStructOut res;
        decodeBllGetSubtaskReportDetailResStructOut(data.constData(), &res);
        TL_LOG_INFO << "getSubtaskReportDetailRes" << res.resultDesc;
        m_reportState = res.resultCode == 1 ? 1 : 2;
        if (res.resultCode == 1)
            m_reportXml = res.reportContent;
    } else {
        // Not an answer this page waits for: the states stay untouched and nothing is redrawn.
        return;
    }
    setDataLoadingStatus();
}

// Called after each accepted answer. If the report arrives first, the states are 1 and 0 and
// nothing happens; if the status then fails they are 1 and 2 and the failure panel appears. Even a
// failure is shown only when both answers are in.
void TLMessageCollaborationReqFrame::setDataLoadingStatus()
{
    if (m_reportState == 0 || m_statusState == 0)
        return;
    if (m_reportState == 2 || m_statusState == 2) {
        SetDataLoadFail(true);
        return;
    }
    ShowForm();
}

void TLMessageCollaborationReqFrame::ShowForm()
{
    // Answers recorded for an earlier form would make the writer hold back equal answers of the
    // new one, so they are forgotten before the form is replaced.
    m_opened.clear();
    m_editable = false;
    if (m_form) {
        layout()->removeWidget(m_form);
        // Deleted from the event loop, not at once, so the old form can outlive this call and
        // still emit; the lambdas below therefore compare the form they captured with m_form.
        m_form->deleteLater();
    }
    m_form = new TLTaskmTplViewFrame(2, this);
    m_form->media_width = kFormMediaWidth;
    m_form->group_id = m_info.group_id;
    m_form->taskm_id = m_info.taskm_id;
    m_form->task_id = m_info.task_id;
    m_form->SetReportTitle(m_info.task_name);
    m_form->reportExists = m_kind;
    // All three must hold: the task's status is 1, the user may report, and the sub-task is not
    // completed. Otherwise the same form opens read-only.
    const bool editable = m_taskStatus == 1 && m_info.can_report && !m_info.is_completed;
    m_form->readOnly = editable ? 0 : 1;
    // Index 1 is right below the header and above the loading and refusal panels. The form's
    // settings are made before the next call because reading the report may already build the form
    // whole.
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, m_form, 1);
    if (!m_form->onReadReportFile(m_reportXml)) {
        // What cannot be read cannot be answered. A broken form is a failed
        // load that Reload fetches again; one refused for its shape stays refused.
        if (IsXmlRefusedForItsShape(m_reportXml))
            ShowRefusedForm();
        else
            SetDataLoadFail(true);
        return;
    }
    SetDataLoadFail(false);
    if (!editable)
        FocusReadReport(m_form);
    // Set only after the report was read: a form that failed or was refused leaves it false, and
    // Back then leaves without asking.
    m_editable = editable;
    // What a submitted report answers as it opens, field by field as each
    // slice of a long form comes and before the user can touch it: a submit
    // keeps the report's own value wherever the user changed nothing, and
    // leaving it unchanged asks nothing.
    if (editable && m_kind == 1) {
        // Takes the fields that exist already; the connections below take the rest as the slices
        // come. WriteAt keeps the first value seen for a field, so repeating the walk does not
        // replace it.
        RecordOpenedAnswers();
        if (!m_form->IsBuilt()) {
            const auto record = [this, form = m_form] {
                if (form == m_form)
                    RecordOpenedAnswers();
            };
            connect(m_form, &TLTaskmTplViewFrame::SigSliceBuilt, this, record);
            // Qt calls slots in the order they were connected: this one records the last fields
            // before the connection below shows Submit, and before a SubmitAnswers connected later
            // by onReportSend reads the form.
            connect(m_form, &TLTaskmTplViewFrame::SigBuilt, this, record);
        }
    }
    // A long form is submitted only whole.
    m_submit->setVisible(editable && m_form->IsBuilt());
    if (editable && !m_form->IsBuilt()) {
        connect(m_form, &TLTaskmTplViewFrame::SigBuilt, this, [this, form = m_form] {
            // When Back's "Submit" has already started sending, the button stays hidden;
            // SetSending brings it back when the sending ends.
            if (form == m_form && !m_sendingNow)
                m_submit->show();
        });
    }
}

void TLMessageCollaborationReqFrame::ShowRefusedForm()
{
    // Of the form, the loading panel and the refusal label one at most is to be seen; both methods
    // below hide this label first, so the next load clears it.
    m_form->hide();
    m_loading->hide();
    m_loading->SetSpinnerPlaying(false);
    m_refused->show();
}

void TLMessageCollaborationReqFrame::SetDataLoadingVisibel(bool visible)
{
    m_refused->hide();
    // There is no form yet during the first load.
    if (m_form)
        m_form->setVisible(!visible);
    m_loading->setVisible(visible);
    m_loading->SetSpinnerPlaying(visible);
}

void TLMessageCollaborationReqFrame::SetDataLoadFail(bool failed)
{
    m_refused->hide();
    if (m_form)
        m_form->setVisible(!failed);
    m_loading->setVisible(failed);
    // The spinner stops in either case: the panel now shows a failure or is hidden.
    m_loading->SetSpinnerPlaying(false);
    m_loading->ShowLoadFailed(failed);
}

void TLMessageCollaborationReqFrame::onSubmit()
{
    // A single uncompleted earlier sub-task is enough to block. This comes before the network
    // test, so a blocked user gets this message even when offline.
    if (m_info.pre_task_uncompleted_num >= 1) {
        ShowMessageBox(tr("Notification"), tr("You cannot submit the report for this sub-task until all previous "
                                              "sub-task(s) are completed."));
        return;
    }
    if (!IsClientOnline()) {
        ShowMessageBox(tr("Notification"), tr("Network unavailable, please check your network settings."));
        return;
    }
    UI_MessageBoxModal *box = ShowTaskConfirmation(
        tr("Submit Sub-task"),
        tr("Are you sure you want to submit the report for this sub-task (%1)?").arg(TaskBoldName(m_info.task_name)),
        tr("Submit"), tr("Cancel"), this);
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, &TLMessageCollaborationReqFrame::onReportSend);
}

void TLMessageCollaborationReqFrame::onBackReportDetails()
{
    // Asked whenever the answers may have changed, the form whole or still
    // building (Submit comes with the whole form); found from the form alone,
    // whatever the size of the report.
    const bool unchanged = m_editable && m_kind == 1 && AnswerSteps(m_form).IsEmpty();
    // With earlier sub-tasks uncompleted a submission would be blocked anyway, so the question is
    // skipped.
    if (!m_editable || m_info.pre_task_uncompleted_num >= 1 || unchanged) {
        emit SigBackReportDetails();
        return;
    }
    const QString submit = (QStringLiteral("<font style=\"font-weight:bold;\">") + tr("Submit") +
                            QStringLiteral("</font> "))
                               .trimmed();
    UI_MessageBoxModal *box = ShowTaskConfirmation(
        tr("Sub-task"), tr("You have not submitted the report yet. Click %1 to save the changes.").arg(submit),
        tr("Submit"), tr("No"), this);
    connect(box, &UI_MessageBoxModal::SigChooseCancel, this, &TLMessageCollaborationReqFrame::SigBackReportDetails);
    // Leaving by "Submit" checks as the Submit button does.
    connect(box, &UI_MessageBoxModal::SigChooseOk, this, [this] {
        // Tested again because things may have changed while the box was open. onSubmit then shows
        // the fitting message; if nothing blocks, the report goes without a second confirmation.
        if (m_info.pre_task_uncompleted_num >= 1 || !IsClientOnline()) {
            onSubmit();
            return;
        }
        onReportSend();
    });
}

void TLMessageCollaborationReqFrame::onReportSend()
{
    TL_LOG_INFO << "onReportSend";
    // Comes first: it disables the page, so the answers cannot change while the rest of the form
    // is built, and SubmitAnswers does nothing unless a submission is under way.
    SetSending(true);
    // A form still building (left by Back's "Submit") goes whole, with the
    // answers of its last fields.
    if (!m_form->IsBuilt()) {
        // The connection outlives this submission; the unique flag keeps another attempt on the
        // same form from adding a second one and sending twice.
        connect(m_form, &TLTaskmTplViewFrame::SigBuilt, this, &TLMessageCollaborationReqFrame::SubmitAnswers,
                Qt::UniqueConnection);
        return;
    }
    SubmitAnswers();
}

void TLMessageCollaborationReqFrame::SubmitAnswers()
{
    if (!m_sendingNow)
        return;
    // The answers are taken from the form here and written into the report
    // on a worker, so that a report of many megabytes holds no window.
    auto *writing = new QFutureWatcher<QString>(this);
    // Connected before setFuture, so that a worker finishing at once is not missed. The watcher is
    // a child of the page: if the page is destroyed, the lambda is not run and nothing is
    // submitted.
    connect(writing, &QFutureWatcher<QString>::finished, this, [this, writing] {
        // The watcher is still emitting its signal here, so it may only be deleted later.
        writing->deleteLater();
        if (!m_sendingNow)
            return;
        BllSubmitTaskMReportStructIn in;
        in.group_id = m_info.group_id;
        in.taskm_id = m_info.taskm_id;
        in.task_id = m_info.task_id;
        in.tip_xml_content = writing->result();
        BLLController::GetInstance()->BllSubmitTaskMReport(in);
        // The wait for the result starts with the request.
        m_guard->start(m_guardMs);
        TL_LOG_INFO << "onReportSend: exit";
    });
    // AnswerSteps runs here, on the window's thread, before the worker starts; the worker gets its
    // own copies of the steps and the XML and touches no widget.
    writing->setFuture(QtConcurrent::run(WriteReportAnswers, m_reportXml, AnswerSteps(m_form)));
}

void TLMessageCollaborationReqFrame::SetSending(bool sending)
{
    m_sendingNow = sending;
    // Disabling the page also disables the form and the buttons inside it. A form must exist by
    // now, as its build state is read for the Submit button.
    setEnabled(!sending);
    m_submit->setVisible(!sending && m_form->IsBuilt());
    m_back->setVisible(!sending);
    m_backLabel->setVisible(!sending);
    m_sending->setVisible(sending);
    m_spinner->setVisible(sending);
    if (sending)
        m_movie->start();
    else
        m_movie->stop();
}

void TLMessageCollaborationReqFrame::EndSending()
{
    m_guard->stop();
    SetSending(false);
}

void TLMessageCollaborationReqFrame::onCallbackSubmitTaskMReportRes(BllCallbackSubmitTaskMReportStructOut tag)
{
    // The result signal is not addressed to one page, so all three ids must match before it is
    // taken as this report's.
    if (tag.group_id != m_info.group_id || tag.taskm_id != m_info.taskm_id || tag.task_id != m_info.task_id)
        return;
    const bool late = !m_sendingNow;
    // Neither waiting nor given up: no submission of this page is open for this result.
    if (late && !m_resultLate)
        return;
    m_resultLate = false;
    if (late) {
        // The guard said it failed: a report filed after all is told, a
        // failure was told already.
        TL_LOG_INFO << "submission result after the guard:" << tag.result;
        // After a timeout the user has already seen an error, so a late failure ends silently
        // here, while a late 1 is announced and then leaves the page like a timely one.
        if (tag.result != 1)
            return;
        ShowMessageBox(tr("Notification"), tr("The report has been submitted."));
    }
    // The page is unlocked before anything is shown or emitted, so after a failure the user finds
    // the answers still there and can submit again.
    EndSending();
    if (tag.result == 1) {
        emit SigBackReportDetails();
        return;
    }
    if (tag.result == kSubmitAlreadyCompleted) {
        ShowTaskNotice(tr("Submit Sub-task"),
                       tr("Failed to submit. The task (%1) has already been completed.").arg(TaskBoldName(m_info.task_name)),
                       this);
        return;
    }
    ShowMessageBox(tr("Notification"), tr("An error occurred. Please try again."));
}

void TLMessageCollaborationReqFrame::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    const int height = static_cast<int>(event->size().height() / GetDpiScale());
    // The height is first freed of the display scale, then the margin is scaled again: 900 pixels
    // at scale 1.5 are 600, (600 - 60) / 2 is 270, and the bottom margin becomes 405. Below a
    // height of 60 the margin is 0 instead of negative.
    m_loading->setContentsMargins(0, 0, 0, ScaleRounded(qMax(0, (height - 60) / 2), GetDpiScale()));
}
