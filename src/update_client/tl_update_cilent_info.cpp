/*
 * Receives update notices, shows and stores them, and carries an accepted update from download to
 * the desktop's package installer. A notice fills the global UpdateNotice and, for a client
 * update, the settings file as well; at sign-in the stored notice is restored or cleared,
 * depending on the advertised version. onUpdata starts one download window at a time, whose two
 * signals lead to onSuccess or onNoSuccess. Both release the window, and onSuccess checks the
 * package before opening it.
 */
#include "tl_update_cilent_info.h"

#include "bridge/tl_auth_state_codes.h"
#include "bridge/tl_bllcontroller.h"
#include "tl_file_opener.h"
#include "tl_ini_format.h"
#include "tl_log_line.h"
#include "tl_message_boxes.h"
#include "tl_paths.h"
#include "tl_timed_sound.h"
#include "tl_updata_version.h"
#include "tl_update_notice.h"
#include "tl_update_package_signature.h"
#include "tl_url_for_log.h"
#include "tl_version_info.h"
#include "ui_update.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QRegularExpression>
#include <QSettings>
#include <QTimer>
#include <QUrl>

// The latest notice received, or the stored one read back at sign-in.
UpdateNoticeInfo UpdateNotice;

namespace {

constexpr int kNoticeSoundMs = 2000;

TLUpdateCilentInfo *g_instance = nullptr;

// Leaves "Update/version_name" alone, since onClientVersionInfo has just written it for the next
// comparison.
void ClearStoredNotice(QSettings &settings)
{
    for (const char *key : {"Update/type", "Update/title", "Update/info_list", "Update/url", "Update/ip_url"})
        settings.setValue(QLatin1String(key), QString());
    settings.setValue(QStringLiteral("Update/sound"), 0);
}

// The notice's lines in ascending order, exchanged into place one position at a time.
QString DisplayText(QStringList lines)
{
    // The comparison is by character code, not by number: a line starting with "10" comes before
    // one starting with "2". Lines are parted by an empty line.
    for (int i = 0; i < lines.size(); ++i)
        for (int j = i + 1; j < lines.size(); ++j)
            if (lines.at(j) < lines.at(i))
                lines.swapItemsAt(i, j);
    return lines.join(QStringLiteral("\n\n"));
}

} // namespace

TLUpdateCilentInfo *TLUpdateCilentInfo::GetInstance()
{
    if (!g_instance)
        g_instance = new TLUpdateCilentInfo;
    return g_instance;
}

bool TLUpdateCilentInfo::HasInstance()
{
    return g_instance != nullptr;
}

TLUpdateCilentInfo::TLUpdateCilentInfo()
{
    BLLController *controller = BLLController::GetInstance();
    connect(controller, &BLLController::SigCallbackTolvarenNotification, this,
            &TLUpdateCilentInfo::onSigCallbackTolvarenNotification);
    connect(controller, &BLLController::SigUserAuthState, this, &TLUpdateCilentInfo::OnUserAuthRes);
}

TLUpdataVersion *TLUpdateCilentInfo::DownloadWindow() const
{
    return m_download;
}

QString TLUpdateCilentInfo::InstallerAddress()
{
    SettingsFile settings(GetGlobalUserIniPath());
    // Read from the settings file and not from UpdateNotice, so the address is also there after a
    // restart. It is empty when no notice is stored.
    return settings.value(QStringLiteral("Update/ip_url")).toString().trimmed();
}

bool TLUpdateCilentInfo::IsUpdaterDownload(const QString &fileName)
{
    // Accepts "TolvarenSetup_3.deb" and "TolvarenSetup_3.deb.sig"; at least one digit is required.
    // onUpdata deletes by this pattern, so it has to stay in step with the name built there.
    static const QRegularExpression own(QStringLiteral("^TolvarenSetup_[0-9]+\\.deb(\\.sig)?$"));
    return own.match(fileName).hasMatch();
}

void TLUpdateCilentInfo::onSigCallbackTolvarenNotification(CallbackTolvarenNotificationStructOut tag)
{
    TL_LOG_INFO << "TLUpdateCilentInfo::onSigCallbackTolvarenNotification" << tag.type;
    // Filled before the dialog is refreshed below, as RefreshContent is handed no data.
    UpdateNotice.type = tag.type;
    UpdateNotice.title = tag.title;
    UpdateNotice.info_list = tag.summary;
    UpdateNotice.url = tag.url;
    UpdateNotice.ip_url = tag.ip_url;
    UpdateNotice.sound = tag.sound;

    if (tag.sound != 0) {
        // A player that still exists belongs to a notice of the last two seconds; a new notice
        // then neither restarts nor prolongs the sound.
        if (!m_player) {
            m_player = new QMediaPlayer(this);
            m_player->setMedia(QUrl(QStringLiteral("qrc:/audio/type.mp3")));
            m_player->play();
        }
        if (!m_soundTimer) {
            m_soundTimer = new QTimer(this);
            m_soundTimer->setInterval(kNoticeSoundMs);
            connect(m_soundTimer, &QTimer::timeout, this, &TLUpdateCilentInfo::onBeepInfor);
            m_soundTimer->start();
        }
    }

    if (tag.type == QLatin1String("client_update")) {
        TL_LOG_INFO << "client update:" << tag.title << UrlForLog(QUrl(tag.ip_url));
        UI_Update *dialog = UI_Update::getInstance();
        dialog->RefreshContent();
        dialog->showNormal();
        dialog->activateWindow();
        // Stored so that onClientVersionInfo can bring the notice back at a later sign-in. Notices
        // of other types are only displayed.
        SettingsFile settings(GetGlobalUserIniPath());
        settings.setValue(QStringLiteral("Update/type"), tag.type);
        settings.setValue(QStringLiteral("Update/title"), tag.title);
        settings.setValue(QStringLiteral("Update/info_list"), tag.summary);
        settings.setValue(QStringLiteral("Update/url"), tag.url);
        settings.setValue(QStringLiteral("Update/ip_url"), tag.ip_url);
        settings.setValue(QStringLiteral("Update/sound"), tag.sound);
        return;
    }
    if (!m_versionInfo) {
        m_versionInfo = new TLVersionInfo(nullptr);
        m_versionInfo->SetTitle(tag.title);
    }
    m_versionInfo->onShowInfo(DisplayText(tag.summary));
}

void TLUpdateCilentInfo::onBeepInfor()
{
    // Both members become null here, which lets the next notice sound again.
    ReleaseTimedSound(m_player, m_soundTimer);
}

void TLUpdateCilentInfo::OnUserAuthRes(CallbackUserAuthStateStructOut tag)
{
    TL_LOG_INFO << "AuthRes enter";
    // The advertised version is looked up only when the user has come online; other states are
    // ignored.
    if (tag.auth_state == kUserIsNowOnline) {
        BllGetBasicInfoStructOut info;
        BLLController::GetInstance()->BllGetBasicInfo(&info);
        onClientVersionInfo(info.version_name, info.url);
    }
    TL_LOG_INFO << "AuthRes exit";
}

void TLUpdateCilentInfo::onClientVersionInfo(QString version, QString url)
{
    TL_LOG_INFO << "client info:" << version << UrlForLog(QUrl(url));
    SettingsFile settings(GetGlobalUserIniPath());
    // Read before the new value is written, or the comparison below would always find them equal.
    const QString previous = settings.value(QStringLiteral("Update/version_name"), QString()).toString();
    settings.setValue(QStringLiteral("Update/version_name"), version);
    // A stored notice survives only while the same version is advertised. If the service moves
    // from A to B, the notice is cleared; if B is advertised again at the next sign-in, whatever
    // was stored in between is restored. An empty version always clears.
    if (version.trimmed().isEmpty() || version != previous) {
        ClearStoredNotice(settings);
        return;
    }
    UpdateNotice.type = settings.value(QStringLiteral("Update/type")).toString();
    UpdateNotice.title = settings.value(QStringLiteral("Update/title")).toString();
    UpdateNotice.info_list = settings.value(QStringLiteral("Update/info_list")).toStringList();
    UpdateNotice.url = settings.value(QStringLiteral("Update/url")).toString();
    UpdateNotice.ip_url = settings.value(QStringLiteral("Update/ip_url")).toString();
    UpdateNotice.sound = settings.value(QStringLiteral("Update/sound"), 0).toInt();
}

void TLUpdateCilentInfo::onUpdata(QString url, QString ip_url)
{
    // The download under way goes on; its package, once written, is not
    // removed with the earlier ones while its signature is still coming.
    if (m_download)
        return;
    QString folder;
    BLLController::GetInstance()->BllGetCacheFolderPath(&folder);
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden)) {
        // Other files in the cache folder are left alone. Name and folder are simply joined, so
        // the folder path has to end with a separator.
        if (IsUpdaterDownload(name))
            QFile::remove(folder + name);
    }
    QString path;
    // Normally 1 is free after the clean-up; if "TolvarenSetup_1.deb" could not be removed, 2 is
    // tried next, and so on.
    for (int n = 1;; ++n) {
        path = QStringLiteral("%1TolvarenSetup_%2.deb").arg(folder).arg(n);
        if (!QFileInfo::exists(path))
            break;
    }
    m_download = new TLUpdataVersion(nullptr);
    // Connected before onUpdate, which can report failure while still running if the target file
    // cannot be opened.
    connect(m_download, &TLUpdataVersion::SigSuccess, this, &TLUpdateCilentInfo::onSuccess);
    connect(m_download, &TLUpdataVersion::SigNoSuccess, this, &TLUpdateCilentInfo::onNoSuccess);
    m_download->onUpdate(url, ip_url, path);
}

void TLUpdateCilentInfo::onSuccess(QString file_path)
{
    // Deferred, because the window is still inside the emission that called this slot.
    if (m_download)
        m_download->deleteLater();
    m_download = nullptr;
    QString folder;
    BLLController::GetInstance()->BllGetCacheFolderPath(&folder);
    // Canonical paths resolve symbolic links, so a link in the cache that points elsewhere does
    // not count as being there. A missing folder yields an empty path, hence the test for it; a
    // file in a subfolder is refused too.
    const QString canonical = QFileInfo(file_path).canonicalFilePath();
    const QString cache = QFileInfo(folder).canonicalFilePath();
    const bool inCache = !cache.isEmpty() && QFileInfo(canonical).absolutePath() == cache;
    const QString signature = file_path + QStringLiteral(".sig");
    const bool verified = TLUpdatePackageSignature::VerifyFile(file_path, signature);
    const bool runnable = IsRunnableFile(file_path);
    TL_LOG_INFO << "package check: verified" << verified << "in cache" << inCache << "runnable" << runnable;
    // The signature, the place and the lack of runnability must all be right before the desktop
    // gets the file. Otherwise the package and its signature are deleted before the failure is
    // shown.
    if (!verified || !inCache || runnable) {
        QFile::remove(file_path);
        QFile::remove(signature);
        onNoSuccess();
        return;
    }
    // The desktop's package installer asks the user and installs with the system's rights.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(canonical))) {
        TL_LOG_INFO << "no handler for the package";
        onNoSuccess();
        return;
    }
    emit SigSuccess();
}

void TLUpdateCilentInfo::onNoSuccess()
{
    // Null when onSuccess calls this, as it has already released the window.
    if (m_download)
        m_download->deleteLater();
    // Cleared before the message appears, since onUpdata refuses to start while it is set.
    m_download = nullptr;
    ShowMessageBox(tr("Notification"), tr("Sorry, failed to update new version. Please try again later."));
}
