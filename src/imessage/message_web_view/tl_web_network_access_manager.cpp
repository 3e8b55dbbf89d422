/*
 * Downloads files over https into given paths and announces each outcome by number through
 * SigDownloadResult. WebNetworkDownLoad starts a request and records it in downloads_, keyed by
 * its reply; onPercentage refreshes the record's time, and onDownload removes it, then restarts,
 * writes the file or reports failure. A repeating timer aborts downloads whose time is too old.
 * restarts_ counts tries by number, because every try has a new reply.
 */
#include "tl_web_network_access_manager.h"

#include "tl_file_download.h"
#include "tl_log_line.h"
#include "tl_url_for_log.h"
#include "tl_whole_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

TLWebNetworkAccessManager *g_manager = nullptr;

QString ErrorName(QNetworkReply::NetworkError error)
{
    return QString::fromLatin1(QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error));
}

} // namespace

TLWebNetworkAccessManager *TLWebNetworkAccessManager::GetInstance()
{
    if (!g_manager)
        g_manager = new TLWebNetworkAccessManager;
    return g_manager;
}

bool TLWebNetworkAccessManager::HasInstance()
{
    return g_manager != nullptr;
}

void TLWebNetworkAccessManager::GetUnInstance()
{
    if (!g_manager)
        return;
    g_manager->deleteLater();
    // Cleared at once although deletion is deferred, so a GetInstance call in between creates a
    // new manager.
    g_manager = nullptr;
}

TLWebNetworkAccessManager::TLWebNetworkAccessManager()
    : sweep_timer_(new QTimer(this)), now_([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    sweep_timer_->setInterval(kSweepIntervalMs);
    connect(sweep_timer_, &QTimer::timeout, this, &TLWebNetworkAccessManager::onDownloadTimeout);
    sweep_timer_->start();
}

TLWebNetworkAccessManager::~TLWebNetworkAccessManager()
{
    // Nothing reports back into a manager that is going.
    for (QNetworkAccessManager *access : findChildren<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly))
        access->disconnect(this);
    const QList<QNetworkReply *> replies = downloads_.keys();
    downloads_.clear();
    for (QNetworkReply *reply : replies) {
        reply->disconnect(this);
        reply->close();
    }
    // A successor may already be in place after GetUnInstance; its pointer must not be cleared.
    if (g_manager == this)
        g_manager = nullptr;
}

quint64 TLWebNetworkAccessManager::WebNetworkDownLoad(const QString &url, const QString &file_path, int type,
                                                      quint64 seq_id)
{
    TL_LOG_DEBUG << "web download" << UrlForLog(url);
    // A restart passes its old number, so the caller's number stays valid across tries; 0 takes
    // the next one.
    const quint64 id = seq_id != 0 ? seq_id : ++sequence_;
    const QUrl address(url);
    TL_LOG_INFO << "web download scheme" << url.left(url.indexOf(QLatin1Char(':')));
    // The files come from the service's pages, which carry the session: https only.
    if (address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 || address.host().isEmpty()) {
        TL_LOG_INFO << "web download refused, not https:" << UrlForLog(url);
        // Queued, so the caller has the returned number before the failure for it arrives.
        QMetaObject::invokeMethod(this, [this, id] { emit SigDownloadResult(id, false); }, Qt::QueuedConnection);
        return id;
    }
    // Each download has its own access manager, which onDownload deletes together with the reply.
    auto *access = new QNetworkAccessManager(this);
    connect(access, &QNetworkAccessManager::finished, this, &TLWebNetworkAccessManager::onDownload);
    QNetworkReply *reply = access->get(FileDownloadRequest(address));
    connect(reply, &QNetworkReply::downloadProgress, this, &TLWebNetworkAccessManager::onPercentage);
    downloads_.insert(reply, WebDownloadInfo{id, url, file_path, type, now_()});
    return id;
}

void TLWebNetworkAccessManager::onDownload(QNetworkReply *reply)
{
    TL_LOG_INFO << "web download finished:" << ErrorName(reply->error());
    // Taken out before anything is emitted, so handlers and the timer no longer find this
    // download.
    const WebDownloadInfo info = downloads_.take(reply);
    // Deletion waits for the event loop, so error() and readAll() below can still use the reply.
    reply->deleteLater();
    // The reply's own manager is done with it.
    if (QObject *access = reply->manager())
        access->deleteLater();
    if (reply->error() == QNetworkReply::HostNotFoundError) {
        const int restarts = restarts_.value(info.seq_id, 0);
        // Only an unknown host is tried again, after a pause, making at most one try more than
        // kMaximumRestarts. Nothing is announced until the last try ends.
        if (info.seq_id != 0 && restarts < kMaximumRestarts) {
            restarts_.insert(info.seq_id, restarts + 1);
            QTimer::singleShot(kRestartPauseMs, this, [this, info] {
                WebNetworkDownLoad(info.url, info.file_path, info.type, info.seq_id);
            });
            return;
        }
        restarts_.remove(info.seq_id);
        emit SigDownloadResult(info.seq_id, false);
        return;
    }
    restarts_.remove(info.seq_id);
    if (!ReplyBroughtFile(reply)) {
        emit SigDownloadResult(info.seq_id, false);
        return;
    }
    TL_LOG_INFO << "web download into" << info.file_path;
    // Written whole or not at all: a full disk leaves the file as it was.
    const bool result =
        QFileInfo(info.file_path).absoluteDir().exists() && WriteWholeFile(info.file_path, reply->readAll());
    TL_LOG_INFO << (result ? "read file ok" : "read file error");
    emit SigDownloadResult(info.seq_id, result);
}

void TLWebNetworkAccessManager::onPercentage(qlonglong reply, qlonglong reply1)
{
    // The parameters are byte counts despite their names: received first, then the total.
    const qint64 received = reply;
    const qint64 total = reply1;
    // An unknown total arrives as -1; leaving here also avoids a division by zero.
    if (total <= 0)
        return;
    auto *source = qobject_cast<QNetworkReply *>(sender());
    if (!source)
        return;
    WebDownloadInfo &info = downloads_[source];
    info.time = now_();
    // Integer division rounds down: 2 of 3 bytes gives 666, then 66 percent.
    const int percent = static_cast<int>((received * 1000 / total) / 10);
    emit SigPercentage(info.seq_id, percent);
}

void TLWebNetworkAccessManager::onDownloadTimeout()
{
    const qint64 now = now_();
    // Collected first and aborted afterwards: abort() emits finished at once, and onDownload then
    // removes the entry from downloads_, which would upset a running iteration.
    QList<QNetworkReply *> stalled;
    for (auto it = downloads_.cbegin(); it != downloads_.cend(); ++it) {
        if (now - it.value().time > kStallLimitMs) {
            TL_LOG_INFO << "web download" << it.value().seq_id << "made no progress; cancelled";
            stalled << it.key();
        }
    }
    for (QNetworkReply *reply : qAsConst(stalled))
        reply->abort();
}
