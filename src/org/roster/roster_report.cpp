// The Roster window's report of one section: encoded on a worker thread,
// then submitted through the web-entry transport.
#include "roster.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_busy_film.h"
#include "tl_basic_moive.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_signed_in_identity.h"
#include "tl_submit_data_thread.h"
#include "tl_web_entry_transport.h"
#include "ui_roster.h"

#include <QDateTime>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

int g_guardMs = 120000;

QString FailureText()
{
    return QObject::tr("Sorry, failed to submit due to network error. Please try again later.");
}

} // namespace

void Roster::setSubmitGuardInterval(int milliseconds)
{
    g_guardMs = milliseconds;
}

RosterReportInput Roster::reportInput() const
{
    RosterReportInput input;
    QTreeWidgetItem *item = current_period_item_;
    if (!item || !item->parent())
        return input;
    auto value = [item](int column) { return item->data(column, Qt::UserRole).toString(); };
    input.unitId = value(0);
    input.staffId = value(1);
    input.sectionId = value(2);
    input.period = value(3);
    input.subject = value(5);
    input.grade = value(6);
    input.room = value(7);
    input.courseName = value(9);
    input.courseNumber = value(14);
    input.staffFirstName = item->parent()->data(2, Qt::UserRole).toString();
    input.staffLastName = item->parent()->data(3, Qt::UserRole).toString();
    input.dayType = day_type_;
    return input;
}

void Roster::encodeData(const QString &comment, const RosterReportInput &input, QByteArray *data)
{
    if (input.isEmpty())
        return;
    BLLController *controller = BLLController::GetInstance();
    ProfileInfoStruct profile;
    controller->BllGetProfile(&profile);
    const QString time = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    const RosterReportSender sender{GetLoginnedAccount(), profile.role_group, profile.unit_id, time};

    QList<RosterCheckStudentInfo> marks;
    controller->BllGetRosterCheckByPeriodId({QString(), input.unitId, input.staffId, input.sectionId, QString()}, &marks);
    QStringList checkedKeys;
    for (const RosterCheckStudentInfo &mark : qAsConst(marks))
        checkedKeys << mark.unit_id + QLatin1Char(',') + mark.staff_id + QLatin1Char(',') + mark.section_id
                           + QLatin1Char(',') + mark.student_id;
    BllGetRosterSectionStudentStructOut students;
    controller->BllGetRosterSectionStudent({input.unitId, input.staffId, input.sectionId}, &students);
    const QString prefix = students.uint_id + QLatin1Char(',') + students.staff_id + QLatin1Char(',')
                           + students.section_id + QLatin1Char(',');
    *data = TLWebEntryTransport::FormBody("checkdata",
                                          RosterReportJson(input, comment, sender, prefix, students.student_arr, checkedKeys));
}

void Roster::startWorker(const QString &comment)
{
    worker_ = new TLSubmitDataThread(comment, submitted_);
    connect(worker_, &TLSubmitDataThread::finishEncode, this, &Roster::onFinishEncode);
    connect(worker_, &QThread::finished, worker_, &QObject::deleteLater);
    worker_->start();
}

void Roster::endWorker()
{
    queued_comment_.reset();
    if (!worker_)
        return;
    // Its result goes nowhere. It reads from the business library, so the
    // short encoding ends here, before the library can go; the thread object
    // deletes itself once finished.
    disconnect(worker_, &TLSubmitDataThread::finishEncode, this, &Roster::onFinishEncode);
    worker_->wait();
    worker_ = nullptr;
}

void Roster::onUpdateComment(QString comment)
{
    const RosterReportInput input = reportInput();
    // The section can go while the comment is written (the previous report's
    // success clears it): no section, no report.
    if (input.isEmpty()) {
        ShowMessageBox(tr("Notification"), tr("Please select the roster to report."));
        return;
    }
    submitted_ = input;
    // A worker still encoding is never waited for here: the window stays
    // answered while it ends, and only one reads from the library at a time.
    if (worker_)
        queued_comment_ = comment;
    else
        startWorker(comment);
    submit_timer_->start(g_guardMs);
    ui_->loading->show();
    ui_->loading->raise();
    ui_->loading->Spinner()->SetPlaying(true);
}

void Roster::onFinishEncode(QByteArray data)
{
    if (sender() != worker_)
        return;
    worker_ = nullptr;
    if (queued_comment_) {
        const QString comment = *queued_comment_;
        queued_comment_.reset();
        startWorker(comment);
        return;
    }
    transport_->submit(TLWebEntryTransport::SubmissionUrl(url_, QStringLiteral("checkRoster"), workspace_), data);
}

void Roster::onReportEnd(bool confirmed)
{
    // The guard already told the user it failed; only a success is news.
    if (!confirmed && !submit_timer_->isActive()) {
        TL_LOG_INFO << "roster report failed after its time-out";
        return;
    }
    if (confirmed)
        reportSucceeded();
    endSubmission(confirmed);
}

void Roster::onSendTimeout()
{
    TL_LOG_INFO << "roster report: no answer in time.";
    // A hand-over to the library already made is still heard.
    transport_->abandonDirectPost();
    endSubmission(false);
}

void Roster::endSubmission(bool success)
{
    submit_timer_->stop();
    ui_->loading->hide();
    ui_->loading->Spinner()->SetPlaying(false);
    ShowMessageBox(tr("Notification"), success ? tr("The report has been submitted.") : FailureText());
}

void Roster::reportSucceeded()
{
    // Exactly the section the report was started for; its marks live under
    // the empty period.
    checked_keys_.clear();
    bool result = false;
    BLLController::GetInstance()->BllRosterRemovByPeriod(
        {QString(), submitted_.unitId, submitted_.staffId, submitted_.sectionId, QString()}, &result);
    TL_LOG_INFO << "operation result: " << result;
    emit clearItem();
    checked_keys_.clear();
    onPreiodTreeItemClicked(nullptr, 0);
}
