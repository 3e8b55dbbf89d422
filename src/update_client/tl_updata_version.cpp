/*
 * Downloads an update package and then its signature while showing the progress in a small window.
 * onUpdate opens the target file and StartGet sends the request; package data is written as it
 * arrives, and onDownload handles the end of both requests, with m_fetchingSignature telling which
 * one it was. A timer ends a download that has stopped moving. Outcomes meet in Finish, which lets
 * only the first one through and deletes the files on failure before it signals.
 */
#include "tl_updata_version.h"

#include "tl_file_download.h"
#include "tl_log_line.h"
#include "tl_url_for_log.h"

#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Three minutes.
constexpr int kInactivityMs = 180000;

// Shared by all windows; while it is empty, Now() uses the system clock.
std::function<qint64()> g_clock;

qint64 Now()
{
    return g_clock ? g_clock() : QDateTime::currentMSecsSinceEpoch();
}

// The detached signature lies beside the package: its path with ".sig"
// added, the query kept (it may say which package or grant the download),
// the fragment dropped. Appending to the whole address would put the suffix
// into the query's last value instead.
QString SignatureAddress(const QString &packageAddress)
{
    QUrl address(packageAddress);
    // The path is taken and set back in encoded form, so existing percent escapes keep their
    // meaning. "/a/p.deb?v=7#x" becomes "/a/p.deb.sig?v=7".
    address.setPath(address.path(QUrl::FullyEncoded) + QStringLiteral(".sig"), QUrl::TolerantMode);
    address.setFragment(QString());
    return address.toString(QUrl::FullyEncoded);
}

} // namespace

void TLUpdataVersion::SetClock(std::function<qint64()> clock)
{
    g_clock = std::move(clock);
}

TLUpdataVersion::TLUpdataVersion(QWidget *parent)
    : BasicWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::Window);
    setFixedSize(420, 300);
    SetTitle(tr("Update"));
    SetMinButtonVisible(false);
    const double scale = GetDpiScale();
    QFont base = font();
    base.setPixelSize(14);
    setFont(base);

    auto *logo = new QPushButton(GetContentWidget());
    logo->setFlat(true);
    logo->setStyleSheet(QStringLiteral("border: none;"));
    logo->setFocusPolicy(Qt::NoFocus);
    const QSize logoSize(ScaleTruncated(92, scale), ScaleTruncated(26, scale));
    logo->setIcon(QIcon(QPixmap(QStringLiteral(":/common/tolvaren_logo_horizontal.png"))
                            .scaled(logoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    logo->setIconSize(logoSize);
    logo->setFixedSize(logoSize);

    m_progress = new QProgressBar(GetContentWidget());
    m_progress->setFixedHeight(16);
    // Counted in thousandths, matching perMille in onPercentage.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setStyleSheet(QStringLiteral(
        "QProgressBar { border-radius: 8px; background-color: rgb(219, 219, 219); }QProgressBar::chunk { border:2px; "
        "background-color: rgb(5, 153, 233); border-radius: 8px;}"));

    QFont labelFont = base;
    labelFont.setPixelSize(ScaleTruncated(14, scale));
    auto *downloading = new QLabel(tr("Downloading..."), GetContentWidget());
    downloading->setFont(labelFont);
    m_percentage = new QLabel(QStringLiteral("0%"), GetContentWidget());
    m_percentage->setFont(labelFont);
    auto *row = new QHBoxLayout;
    row->setSpacing(ScaleTruncated(10, scale));
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    row->addWidget(downloading);
    row->addWidget(m_percentage);
    row->addStretch();

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setSpacing(0);
    layout->setContentsMargins(ScaleTruncated(30, scale), 0, ScaleTruncated(30, scale), 0);
    layout->addSpacing(ScaleTruncated(30, scale));
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(m_progress);
    layout->addSpacing(ScaleTruncated(20, scale));
    layout->addLayout(row);
    layout->addStretch();

    m_inactivity = new QTimer(this);
    // The timer repeats: a tick that finds recent progress does nothing, and the next one checks
    // again.
    m_inactivity->setInterval(kInactivityMs);
    connect(m_inactivity, &QTimer::timeout, this, &TLUpdataVersion::onDownloadTimeout);
    connect(this, &BasicWidget::CloseWnd, this, &TLUpdataVersion::onCloseUI);
    showNormal();
    activateWindow();
}

TLUpdataVersion::~TLUpdataVersion()
{
    // Keeps the reply's progress and data signals from reaching a window that is being destroyed.
    if (m_reply)
        m_reply->disconnect(this);
    delete m_file; // an uncommitted download is dropped
}

// Also called by onDownload to start over with the second address. It goes back to the package
// stage and drops the old file object, but leaves m_fallbackUsed and m_finished alone, so a
// restart neither earns another fallback nor reopens a finished attempt.
void TLUpdataVersion::onUpdate(QString url, QString ip_url, QString file_path)
{
    TL_LOG_INFO << "TLUpdataVersion::onUpdate" << UrlForLog(QUrl(url)) << file_path;
    m_url = url;
    m_ipUrl = ip_url;
    m_filePath = file_path;
    m_fetchingSignature = false;
    delete m_file;
    m_file = new QSaveFile(m_filePath);
    // Owner-only, and never an execute bit.
    if (!m_file->open(QIODevice::WriteOnly)) {
        TL_LOG_INFO << "read file error";
        Finish(false);
        return;
    }
    m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    StartGet(m_url);
}

void TLUpdataVersion::StartGet(const QString &url)
{
    const QString scheme = url.section(QLatin1Char(':'), 0, 0);
    TL_LOG_INFO << "scheme:" << scheme;
    if (scheme != QLatin1String("https"))
        TL_LOG_INFO << "QNetworkRequest:" << UrlForLog(QUrl(url));
    const QNetworkRequest request = FileDownloadRequest(QUrl(url));
    // One manager serves both requests. Its finished signal is connected once; connecting it per
    // request would run onDownload several times for one reply.
    if (!m_manager) {
        m_manager = new QNetworkAccessManager(this);
        connect(m_manager, &QNetworkAccessManager::finished, this, &TLUpdataVersion::onDownload);
    }
    m_reply = m_manager->get(request);
    // Only the package is streamed to disk and moves the bar; the signature is read whole in
    // onDownload.
    if (!m_fetchingSignature) {
        connect(m_reply, &QNetworkReply::downloadProgress, this, &TLUpdataVersion::onPercentage);
        connect(m_reply, &QIODevice::readyRead, this, [this] {
            if (!m_reply || !m_file || m_fetchingSignature)
                return;
            const QByteArray chunk = m_reply->readAll();
            // A full disk ends the download at once, as a failure.
            if (m_file->write(chunk) != chunk.size()) {
                TL_LOG_INFO << "read file error";
                // Aborting finishes the reply, which leads onDownload into its failure branch.
                // m_file may be deleted when the call returns, so nothing after it may use the
                // file.
                m_reply->abort();
            }
        });
    }
    // Each request starts with a fresh allowance, so the signature does not inherit the package's
    // waiting time.
    m_lastProgressMs = Now();
    m_inactivity->start();
}

void TLUpdataVersion::onPercentage(qint64 received, qint64 total)
{
    // An unknown size is reported as -1, and 0 would divide by zero below.
    if (total <= 0)
        return;
    m_lastProgressMs = Now();
    // For 3,000,000 of 40,000,000 bytes this gives 75: the bar stands at 75 of 1000 and the label
    // says "7%". Below 50, that is 5%, the display is left unchanged.
    const qint64 perMille = received * 1000 / total;
    if (perMille < 50)
        return;
    m_progress->setValue(static_cast<int>(perMille));
    m_progress->repaint();
    m_percentage->setText(QStringLiteral("%1%").arg(perMille / 10));
}

void TLUpdataVersion::onDownloadTimeout()
{
    // Ticks come every 180 s, so a stall is noticed at the first tick more than 180 s after the
    // last progress. With progress last seen at 100 s, the tick at 180 s passes and the one at 360
    // s closes the window.
    if (Now() <= m_lastProgressMs + kInactivityMs)
        return;
    TL_LOG_INFO << "onDownloadTimeout";
    onCloseUI();
}

void TLUpdataVersion::onCloseUI()
{
    // onDownload has normally reported the failure by the time abort() returns, and the Finish
    // below then does nothing. Without a running reply, that Finish is the one that reports.
    if (m_reply)
        m_reply->abort(); // delivered to onDownload as cancelled
    close();
    Finish(false);
}

void TLUpdataVersion::onDownload(QNetworkReply *reply)
{
    m_inactivity->stop();
    const QNetworkReply::NetworkError error = reply->error();
    TL_LOG_INFO << "download:" << QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    // Holds the package bytes that readyRead has not yet taken, or the entire signature.
    const QByteArray rest = reply->readAll();
    // Deferred deletion keeps the reply valid for the checks further down.
    reply->deleteLater();
    if (reply == m_reply)
        m_reply.clear();
    // A reply that ends after the outcome was reported must not restart anything or touch the
    // files.
    if (m_finished)
        return;
    // Other network errors do not lead to the second address. If the name fails only at the
    // signature, the package is fetched again too, so both come from the same address.
    if (error == QNetworkReply::HostNotFoundError && !m_fallbackUsed && !m_ipUrl.isEmpty()) {
        // The second address once; a second unknown name ends the attempt.
        m_fallbackUsed = true;
        onUpdate(m_ipUrl, m_ipUrl, m_filePath);
        return;
    }
    if (!ReplyBroughtFile(reply)) {
        close();
        Finish(false);
        return;
    }
    if (!m_fetchingSignature) {
        // The save file renames even after a failed flush: checked first.
        if (m_file->write(rest) != rest.size() || !m_file->flush() || !m_file->commit()) {
            TL_LOG_INFO << "read file error";
            close();
            Finish(false);
            return;
        }
        TL_LOG_INFO << "read file ok" << m_filePath;
        // Set before StartGet, which reads the flag to decide whether to connect the streaming
        // handlers.
        m_fetchingSignature = true;
        StartGet(SignatureAddress(m_url));
        return;
    }
    QFile signature(m_filePath + QStringLiteral(".sig"));
    const bool written = signature.open(QIODevice::WriteOnly) && signature.write(rest) == rest.size();
    signature.close();
    close();
    // A signature that was not fully written counts as a failure and takes the finished package
    // with it.
    Finish(written);
}

void TLUpdataVersion::Finish(bool ok)
{
    if (m_finished)
        return;
    // Set before the signals go out, so a receiver that closes the window cannot cause a second
    // report.
    m_finished = true;
    m_inactivity->stop();
    if (ok) {
        emit SigSuccess(m_filePath);
        return;
    }
    // The files are deleted before the signal, so the receiver is not left to clean up after a
    // failed download.
    DiscardFiles();
    emit SigNoSuccess();
}

void TLUpdataVersion::DiscardFiles()
{
    // Deleting an uncommitted save file discards its temporary data; the removals below cover a
    // package already committed and its signature.
    delete m_file;
    m_file = nullptr;
    // The path is empty if the window closes before onUpdate; the second removal would then aim at
    // a file called just ".sig".
    if (!m_filePath.isEmpty()) {
        QFile::remove(m_filePath);
        QFile::remove(m_filePath + QStringLiteral(".sig"));
    }
}
