// The Roster window's report of one section: encoded on a worker thread,
// posted to the web-entry address, handed to the library when that fails.
#include "roster.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_busy_film.h"
#include "tl_basic_moive.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_paths.h"
#include "tl_secret_store.h"
#include "tl_signed_in_identity.h"
#include "tl_submit_data_thread.h"
#include "tl_url_for_log.h"
#include "ui_roster.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSettings>
#include <QSslConfiguration>
#include <QTimer>
#include <QTreeWidgetItem>
#include <QUrl>
#include <QUrlQuery>

namespace {

int g_guardMs = 120000;

const QString kFormContentType = QStringLiteral("application/x-www-form-urlencoded");

QString FailureText()
{
    return QObject::tr("Sorry, failed to submit due to network error. Please try again later.");
}

// "Result" 1, as a number or a numeric text, confirms a report.
bool Confirmed(const QByteArray &reply)
{
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    if (!document.isObject())
        return false;
    const QJsonValue result = document.object().value(QLatin1String("Result"));
    return result.isString() ? result.toString().toInt() == 1 : result.toInt() == 1;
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
    *data = WebEntryFormBody("checkdata",
                             RosterReportJson(input, comment, sender, prefix, students.student_arr, checkedKeys));
}

void Roster::endWorker()
{
    if (!worker_)
        return;
    // A superseded worker finishes on its own and is deleted then; its
    // result goes nowhere.
    disconnect(worker_, &TLSubmitDataThread::finishEncode, this, &Roster::onFinishEncode);
    worker_ = nullptr;
}

void Roster::onUpdateComment(QString comment)
{
    endWorker();
    submitted_ = reportInput();
    worker_ = new TLSubmitDataThread(comment, submitted_);
    connect(worker_, &TLSubmitDataThread::finishEncode, this, &Roster::onFinishEncode);
    connect(worker_, &QThread::finished, worker_, &QObject::deleteLater);
    worker_->start();
    submit_timer_->start(g_guardMs);
    ui_->loading->show();
    ui_->loading->raise();
    ui_->loading->Spinner()->SetPlaying(true);
}

QString Roster::submissionUrl() const
{
    QSettings settings(GetGlobalUserIniPath(), QSettings::IniFormat);
    const QString user = settings.value(QStringLiteral("WebEntry/username"), QStringLiteral("webentry")).toString();
    QUrl url(url_);
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("method"), QStringLiteral("checkRoster"));
    query.addQueryItem(QStringLiteral("username"), QString::fromLatin1(QUrl::toPercentEncoding(user)));
    query.addQueryItem(QStringLiteral("password"),
                       QString::fromLatin1(QUrl::toPercentEncoding(ReadSecret(QStringLiteral("WebEntry/password")))));
    query.addQueryItem(QStringLiteral("workspace"), QString::fromLatin1(QUrl::toPercentEncoding(workspace_)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

void Roster::onFinishEncode(QByteArray data)
{
    if (sender() != worker_)
        return;
    worker_ = nullptr;
    report_body_ = data;
    const QUrl url(submissionUrl());
    TL_LOG_INFO << "roster report to" << UrlForLog(url);
    if (url.scheme() != QLatin1String("https")) {
        // A report carries personal data and the web-entry password: never over plain http.
        TL_LOG_INFO << "not an https address; nothing sent.";
        endSubmission(false);
        return;
    }
    QNetworkRequest request(url);
    QSslConfiguration tls = request.sslConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, kFormContentType);
    request.setTransferTimeout(30000);
    current_reply_ = network_->post(request, report_body_);
    connect(current_reply_, &QNetworkReply::finished, this, &Roster::onGetReply);
}

void Roster::onGetReply()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    reply->deleteLater();
    if (reply != current_reply_)
        return;
    current_reply_ = nullptr;
    TL_LOG_INFO << "roster report reply:" << reply->error();
    if (reply->error() != QNetworkReply::NoError || !Confirmed(reply->readAll())) {
        submitHttpDataReq();
        return;
    }
    reportSucceeded();
    endSubmission(true);
}

void Roster::submitHttpDataReq()
{
    BllSubmitHttpDataStructIn request;
    request.url = submissionUrl();
    request.content_data = QString::fromUtf8(report_body_);
    request.http_header = kFormContentType;
    http_id_ = 0;
    BLLController::GetInstance()->BllSubmitHttpData(request, &http_id_);
    TL_LOG_INFO << "roster report handed to the library:" << http_id_;
    if (http_id_ <= 0)
        endSubmission(false);
}

void Roster::onCallbackSubmitHttpDataStatus(BllCallbackSubmitHttpDataStatusStructOut tag)
{
    if (http_id_ <= 0 || tag.http_id != http_id_)
        return;
    const bool success = tag.status == 1 && Confirmed(tag.response_data.toUtf8());
    if (success)
        reportSucceeded();
    endSubmission(success);
}

void Roster::onSendTimeout()
{
    TL_LOG_INFO << "roster report: no answer in time.";
    if (QNetworkReply *reply = current_reply_) {
        current_reply_ = nullptr;
        reply->abort();
    }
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
