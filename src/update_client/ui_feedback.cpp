/*
 * Hosts the feedback web page and sends the client's zipped logs alongside it. Shortly after
 * opening, an attempt starts: a worker thread zips the logs, the archive is posted over https, and
 * the outcome is stored as a JSON status. The page's submit click and that outcome may come in
 * either order, so whichever is second triggers the handover to the page. An attempt number and
 * the current reply pointer keep results of ended attempts out, and a timer bounds each attempt.
 */
#include "ui_feedback.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_application_info.h"
#include "tl_log_file_zip_thread.h"
#include "tl_log_line.h"
#include "tl_signed_in_identity.h"
#include "tl_url_for_log.h"
#include "tl_web_page_panel.h"
#include "tl_web_view.h"
#include "ui_feedback_web_channel.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

UI_Feedback *g_instance = nullptr;

// Covers zipping and upload together, 130 seconds in all.
constexpr int kSendTimeoutMs = 130000;
// Used in both the request header and the body, which must agree for the server to find the parts.
const QByteArray kBoundary = QByteArrayLiteral("---------------------------cH2gL6ei4Ef1KM7cH2KM7ae0ei4gL2");
// Two quotation marks stand for a value the client does not have.
const QString kNoValue = QStringLiteral("\"\"");

QString OrNoValue(const QString &value)
{
    return value.isEmpty() ? kNoValue : value;
}

} // namespace

// The mode and parent count only when the window is created; an existing window keeps its own.
// Showing it is left to the caller.
UI_Feedback *UI_Feedback::getInstance(int mode, QWidget *parent)
{
    TL_LOG_INFO << "UI_Feedback::getInstance";
    if (!g_instance)
        g_instance = new UI_Feedback(mode, parent);
    return g_instance;
}

bool UI_Feedback::HasInstance()
{
    return g_instance != nullptr;
}

UI_Feedback::UI_Feedback(int mode, QWidget *parent)
    : BasicDialog(parent, false, true, true, BasicShadowParameters(80, 65, 0, 20))
    , m_mode(mode)
{
    SetTitle(tr("Feedback"));
    SetScaledFixedSize(460, 560);

    m_page = new TLWebPagePanel(GetContentWidget());
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_page);
    m_channel = new UI_FeedbackWebChannel(this);
    // Published before the first load, so that the page can find the object when its scripts run.
    m_page->View()->PublishObject(QStringLiteral("feedback"), m_channel);
    // Queued, so the channel's call has returned before the window acts on it.
    connect(m_channel, &UI_FeedbackWebChannel::SigSubmitClick, this, &UI_Feedback::onSubmitClick, Qt::QueuedConnection);
    connect(m_channel, &UI_FeedbackWebChannel::SigSubmitState, this, &UI_Feedback::onSubmitState, Qt::QueuedConnection);

    LoadFeedbackPage();
    connect(this, &BasicDialog::CloseWnd, this, &UI_Feedback::onClose);
    // The logs are prepared without waiting for a submit click. If the window is destroyed first,
    // the call is dropped.
    QTimer::singleShot(20, this, &UI_Feedback::onStratLoadLogFile);
}

UI_Feedback::~UI_Feedback()
{
    // After onClose a newer window may already be registered, and its pointer must stay.
    if (g_instance == this)
        g_instance = nullptr;
    if (!m_archivePath.trimmed().isEmpty())
        QFile::remove(m_archivePath);
}

// Mode 1 describes the last sign-in, mode 2 the current user, and other modes get the page address
// without a query. In mode 2 the group and domain numbers are joined as text: 12 and 3 give "123",
// 12 and 0 give "12", and a user_id of 0 gives the no-value mark.
QUrl UI_Feedback::FeedbackPageUrl(int mode)
{
    BllGetUrlByTypeStructOut urls;
    BLLController::GetInstance()->BllGetUrlByType(&urls);
    QUrl url(urls.feedback_web, QUrl::TolerantMode);
    QString account;
    QString ws;
    if (mode == 1) {
        BllGetLastLoginUserInfoStructOut last;
        BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
        account = OrNoValue(last.account);
        // Needs both an account and a group; an empty domain simply adds nothing.
        ws = !last.account.isEmpty() && !last.biz_group_id.isEmpty() ? last.biz_group_id + last.biz_domain_id : kNoValue;
    } else if (mode == 2) {
        UserBasicInfoStruct user;
        BLLController::GetInstance()->GetUserBasicInfo(&user);
        account = user.account;
        if (user.user_id == 0)
            ws = kNoValue;
        else if (user.biz_domain_id == 0)
            ws = QString::number(user.biz_group_id);
        else
            ws = QString::number(user.biz_group_id) + QString::number(user.biz_domain_id);
    } else {
        return url;
    }
    return WithFeedbackQuery(url, account, ws);
}

QUrl UI_Feedback::WithFeedbackQuery(QUrl url, const QString &account, const QString &ws)
{
    QUrlQuery query(url);
    const auto add = [&query](const QString &key, const QString &value) {
        // Encoded first, because QUrlQuery would leave a plus sign as it is and servers commonly
        // read that as a space. "a+b" is sent as "a%2Bb". Items already in the address are kept.
        query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(value)));
    };
    add(QStringLiteral("account"), account);
    add(QStringLiteral("ws"), ws);
    add(QStringLiteral("resource_id"), QStringLiteral("5"));
    url.setQuery(query);
    return url;
}

QTimer *UI_Feedback::SendTimer() const
{
    return m_sendTimer;
}

void UI_Feedback::LoadFeedbackPage()
{
    m_page->LoadPage(FeedbackPageUrl(m_mode));
}

void UI_Feedback::onClose()
{
    TL_LOG_INFO << "UI_Feedback::onClose";
    TL_LOG_INFO << "UI_Feedback::getUnInstance";
    // Cleared before the deferred deletion, so a getInstance call in between creates a new window.
    if (g_instance == this)
        g_instance = nullptr;
    close();
    deleteLater();
}

void UI_Feedback::onSubmitState(bool state)
{
    TL_LOG_INFO << "UI_Feedback::onSubmitState" << state;
}

void UI_Feedback::onSubmitClick()
{
    if (!m_page->IsOnLoadedOrigin()) {
        TL_LOG_INFO << "submit from another origin ignored";
        return;
    }
    // Stays set until a status reaches onFeedbackSendStatus or is handed over below.
    m_submitPending = true;
    if (!m_statusReady || m_status.isEmpty())
        return; // the running attempt's status goes to the page
    // A missing or non-numeric Result reads as 0 and so counts as a failure.
    const int result = QJsonDocument::fromJson(m_status.toUtf8()).object().value(QLatin1String("Result")).toInt();
    if (result == 1) {
        m_submitPending = false;
        HandStatusToPage(m_status);
        return;
    }
    // The last attempt failed, so the click starts another. The pending flag is still set, which
    // sends the new outcome to the page.
    onStratLoadLogFile();
}

void UI_Feedback::onFeedbackSendStatus(QString json)
{
    TL_LOG_INFO << "feedback status:" << json;
    // Kept even when nobody waits for it, for a later click to pick up.
    m_status = json;
    m_statusReady = true;
    if (!m_submitPending)
        return;
    m_submitPending = false;
    HandStatusToPage(json);
}

void UI_Feedback::HandStatusToPage(const QString &json)
{
    if (!m_page->IsOnLoadedOrigin()) {
        TL_LOG_INFO << "the page left its origin; no status handed over";
        return;
    }
    // The JSON text goes in as a JavaScript object literal, for example
    // submitFeedback({"DownloadUrl":"","Result":0}).
    m_page->View()->RunJavaScript(QStringLiteral("submitFeedback(%1)").arg(json));
}

QString UI_Feedback::getFeedbackSendStatusJson(int result, QString url)
{
    // The object's keys come out sorted, which is the page's order.
    const QJsonObject status{{QStringLiteral("DownloadUrl"), url}, {QStringLiteral("Result"), result}};
    return QString::fromUtf8(QJsonDocument(status).toJson(QJsonDocument::Compact));
}

void UI_Feedback::printAppInfo()
{
    for (const ApplicationInfoLine &line : ApplicationInfoLines(tr("yyyy/MM/dd hh:mm:ss")))
        LogApplicationInfoLine(TL_LOG_INFO, line);
}

void UI_Feedback::onStratLoadLogFile()
{
    // Makes a click during this attempt wait instead of acting on the previous status.
    m_statusReady = false;
    // Logged before the worker starts, so the archive can contain these lines.
    printAppInfo();
    if (m_sendTimer) {
        m_sendTimer->stop();
        m_sendTimer->deleteLater();
    }
    m_sendTimer = new QTimer(this);
    m_sendTimer->setInterval(kSendTimeoutMs);
    connect(m_sendTimer, &QTimer::timeout, this, &UI_Feedback::onSendTimeout);
    // The timer repeats by default; onSendTimeout ends it through ResetUpload.
    m_sendTimer->start();

    QString account = GetLoginnedAccount();
    if (account.trimmed().isEmpty()) {
        BllGetLastLoginUserInfoStructOut last;
        BLLController::GetInstance()->BllGetLastLoginUserInfo(&last);
        account = last.user;
    }
    // Has no parent, so closing the window does not destroy a thread that is still running; it
    // deletes itself when finished.
    auto *worker = new TLLogFileZipThread(account);
    // The worker ends on its own; a window closed meanwhile drops its result,
    // and so does a newer attempt.
    const quint64 attempt = ++m_attempt;
    // With the window as context the lambda runs in the window's thread. Example: attempt 1 times
    // out and onSendTimeout raises the count to 2; when the archive of attempt 1 arrives, 1
    // differs from 2 and the file is deleted.
    connect(worker, &TLLogFileZipThread::finishZipFile, this, [this, attempt](const QString &file_path) {
        if (attempt != m_attempt) {
            TL_LOG_INFO << "archive of an earlier attempt dropped";
            QFile::remove(file_path);
            return;
        }
        onFinishZipLogFile(file_path);
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start(QThread::InheritPriority);
}

void UI_Feedback::ResetUpload()
{
    // The attempt's bound is the upload's too: a transfer past it is cut,
    // and its end is not taken for a reply.
    if (QNetworkReply *upload = m_upload) {
        // Cleared before abort(), which emits finished: onPostReply must find that the reply is no
        // longer the current one and drop it.
        m_upload = nullptr;
        upload->abort();
    }
    // The path is not cleared, so a later call may try again; removing an absent file merely
    // returns false.
    if (!m_archivePath.trimmed().isEmpty())
        QFile::remove(m_archivePath);
    if (m_sendTimer) {
        m_sendTimer->stop();
        m_sendTimer->deleteLater();
        m_sendTimer = nullptr;
    }
}

// Each delimiter line is kBoundary with two more dashes in front, and the closing one has two
// behind it as well. The empty line after Content-Type separates the part's headers from the
// archive bytes.
QByteArray UI_Feedback::UploadBody(const QString &fileName, const QByteArray &archive)
{
    QByteArray body;
    body += "--" + kBoundary + "\r\n";
    body += QStringLiteral("Content-Disposition: form-data; name=\"file\"; filename=\"%1\"\r\n").arg(fileName).toUtf8();
    body += "Content-Type: application/octet-stream\r\n\r\n";
    body += archive;
    body += "\r\n";
    body += "--" + kBoundary + "--\r\n";
    return body;
}

// Each early exit resets the attempt and reports result 0, so a waiting submit click still gets an
// answer.
void UI_Feedback::onFinishZipLogFile(QString file_path)
{
    m_archivePath = file_path;
    TL_LOG_INFO << "feedback file:" << file_path;
    if (file_path.trimmed().isEmpty()) {
        ResetUpload();
        onFeedbackSendStatus(getFeedbackSendStatusJson(0, QString()));
        return;
    }
    QFile file(file_path);
    if (!file.open(QIODevice::ReadOnly)) {
        ResetUpload();
        TL_LOG_INFO << "open file error!";
        onFeedbackSendStatus(getFeedbackSendStatusJson(0, QString()));
        return;
    }
    // Read whole into memory, so the upload does not depend on the file once it is posted.
    const QByteArray archive = file.readAll();
    file.close();

    BllGetUrlByTypeStructOut urls;
    BLLController::GetInstance()->BllGetUrlByType(&urls);
    const QUrl target(urls.feedback_attach, QUrl::TolerantMode);
    auto *manager = new QNetworkAccessManager(this);
    connect(manager, &QNetworkAccessManager::finished, this, &UI_Feedback::onPostReply);
    connect(manager, &QNetworkAccessManager::finished, manager, &QObject::deleteLater);
    if (target.scheme() != QLatin1String("https")) {
        // Logs are personal data: never sent unencrypted.
        TL_LOG_INFO << "not an https upload address:" << UrlForLog(target);
        ResetUpload();
        onFeedbackSendStatus(getFeedbackSendStatusJson(0, QString()));
        // Nothing was posted, so the finished signal that normally deletes the manager will not
        // come.
        manager->deleteLater();
        return;
    }
    QNetworkRequest request(target);
    const QByteArray body = UploadBody(QFileInfo(file_path).fileName(), archive);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("multipart/form-data; boundary=") + kBoundary);
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    // Marks this reply as the current one, which onPostReply and ResetUpload rely on.
    m_upload = manager->post(request, body);
}

void UI_Feedback::onPostReply(QNetworkReply *reply)
{
    TL_LOG_INFO << "PostReply: " << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
    if (reply != m_upload) {
        TL_LOG_INFO << "the reply of an ended attempt dropped";
        reply->deleteLater();
        return;
    }
    // Must come before ResetUpload, which would otherwise abort the reply whose body is read next.
    m_upload = nullptr;
    ResetUpload();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    TL_LOG_INFO << "feedback reply:" << QString::fromUtf8(body);
    // A body that is not a JSON object gives an empty one, hence Result 0 and no address; a
    // transfer that failed without a body is reported as a failure this way.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    TL_LOG_INFO << "Msg" << object.value(QLatin1String("Msg")).toString();
    onFeedbackSendStatus(getFeedbackSendStatusJson(object.value(QLatin1String("Result")).toInt(),
                                                   object.value(QLatin1String("DownloadUrl")).toString()));
}

void UI_Feedback::onSendTimeout()
{
    // The attempt ends with its bound: an archive still being made for it
    // comes too late to be uploaded.
    ++m_attempt;
    ResetUpload();
    // If a click is waiting, the page learns of the failure now. Otherwise the status is kept, and
    // the next click starts a new attempt.
    onFeedbackSendStatus(getFeedbackSendStatusJson(0, QString()));
}
