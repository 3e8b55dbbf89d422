/*
 * Shows a group's assessment page in an embedded view and carries out the page's requests to save
 * files. LoadAssessment gathers user, addresses and role, builds a fresh view with its bridge
 * object and loads the address; onLoadFinished then allows the next load. A requested file passes
 * the online, origin, address and duplicate checks and the save dialog before StartDownload hands
 * it to the shared download manager. pending_downloads_ ties the page's file id to the manager's
 * number, so that a finished download finds its way back to the page through TellStage.
 */
#include "tl_message_assess_web.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_assess_web_channel.h"
#include "tl_log_line.h"
#include "tl_message_box_modal.h"
#include "tl_message_boxes.h"
#include "tl_online_state.h"
#include "message/tl_save_file_choice.h"
#include "tl_service_page_address.h"
#include "tl_service_page_views.h"
#include "tl_url_for_log.h"
#include "tl_web_network_access_manager.h"
#include "tl_web_view.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Compared with >= against the whole path, folder included, so 254 characters is the longest
// accepted.
constexpr int kMaximumPathLength = 255;

// Returns a reference that callers also assign through; the static is built on the first call and
// shared by all instances.
QString &saveFolder()
{
    static QString folder;
    return folder;
}

bool SameOrigin(const QUrl &a, const QUrl &b)
{
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && a.port(443) == b.port(443);
}

} // namespace

TLMessageAssessWeb::TLMessageAssessWeb(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent), layout_(new QVBoxLayout(this))
{
    layout_->setSpacing(0);
    layout_->setContentsMargins(0, 0, 0, 0);
    // The manager announces every download to every connected view; onDownloadResult picks out
    // this view's own by number.
    connect(TLWebNetworkAccessManager::GetInstance(), &TLWebNetworkAccessManager::SigDownloadResult, this,
            &TLMessageAssessWeb::onDownloadResult);
    connect(BLLController::GetInstance(), &BLLController::SigCallbackAssessmentToDoNumsUpdate, this,
            &TLMessageAssessWeb::onCallbackAssessmentToDoNumsUpdate, Qt::QueuedConnection);
}

TLMessageAssessWeb::~TLMessageAssessWeb()
{
    RemoveViews();
}

QString TLMessageAssessWeb::SaveFolder()
{
    return saveFolder();
}

void TLMessageAssessWeb::SetSaveFolder(const QString &folder)
{
    saveFolder() = folder;
}

// A role_type other than 0 counts as manager. A manager gets viewType 0 for the list and 2 for one
// assessment; anyone else gets 1 for both. The result carries the session token, so log it through
// UrlForLog.
QUrl TLMessageAssessWeb::AssessmentAddress(const QString &base, const AssessmentLoadRequest &request, qint64 user_id,
                                           const QString &token, int role_type)
{
    const bool manager = role_type != 0;
    const int viewType = request.list ? (manager ? 0 : 1) : (manager ? 2 : 1);
    QList<QPair<QString, QString>> pairs{{QStringLiteral("groupId"), QString::number(request.group_id)},
                                         {QStringLiteral("userId"), QString::number(user_id)},
                                         {QStringLiteral("token"), token},
                                         {QStringLiteral("resourceId"), QStringLiteral("5")}};
    if (!request.list)
        pairs.append({QStringLiteral("assessmentId"), QString::number(request.assessment_id)});
    pairs.append({QStringLiteral("viewType"), QString::number(viewType)});
    return ServicePageAddress(base, pairs);
}

void TLMessageAssessWeb::LoadAssessment(const AssessmentLoadRequest &request)
{
    // A request made during a load is dropped, not queued.
    if (loading_)
        return;
    loading_ = true;
    setCursor(Qt::WaitCursor);
    BLLController *controller = BLLController::GetInstance();
    UserBasicInfoStruct user;
    controller->GetUserBasicInfo(&user);
    BllGetTolvarenApiUrlStructOut addresses;
    controller->BllGetTolvarenApiUrl(&addresses);
    MessageGroupStateInfoStruct state;
    controller->BllGetNoticeGroupStateInfo(static_cast<quint64>(request.group_id), &state);
    // The old view goes before the new address is known, so a refused address leaves an empty view
    // rather than the previous page.
    CreateWebView();
    const QString base =
        request.assessment_type == 2 ? addresses.threat_assessment_main_url : addresses.site_assessment_main_url;
    // Kept after loading as well, because OnLoadedOrigin compares the view's current address with
    // it.
    address_ = AssessmentAddress(base, request, user.user_id, addresses.online_token, state.role_type);
    group_id_ = request.group_id;
    assessment_id_ = request.assessment_id;
    if (address_.isEmpty()) {
        TL_LOG_INFO << "assessment page not loaded, not https:" << UrlForLog(base);
        // Without a Load no loadFinished signal follows, so the handler is called by hand;
        // otherwise loading_ would stay true and block later loads.
        onLoadFinished(false);
        return;
    }
    TL_LOG_INFO << "assessment page:" << UrlForLog(address_);
    WebView()->Load(address_);
}

void TLMessageAssessWeb::RemoveViews()
{
    // Each view's bridge is its child and goes with it.
    RemoveServicePageViews(layout_, &views_);
}

void TLMessageAssessWeb::CreateWebView()
{
    RemoveViews();
    TLWebView *view = AddServicePageView(this, layout_, &views_, dpi_scale_);
    // As a child of the view the bridge is deleted with it, and the QPointer channel_ then turns
    // null by itself.
    channel_ = new TLWebChannel(view);
    // Queued, so the page's call returns before the handler runs, which may wait on a save dialog.
    connect(channel_, &TLWebChannel::SigDownLoadClick, this, &TLMessageAssessWeb::onDownLoadClick,
            Qt::QueuedConnection);
    // Published before LoadAssessment calls Load, so the object is in place when the page starts.
    view->PublishObject(QStringLiteral("Assessment"), channel_);
    connect(view, &TLWebView::loadFinished, this, &TLMessageAssessWeb::onLoadFinished);
}

void TLMessageAssessWeb::onLoadFinished(bool ok)
{
    TL_LOG_INFO << "assessment page loaded:" << ok;
    setCursor(Qt::ArrowCursor);
    loading_ = false;
}

// Checks where the view is now, not where it was sent: a page that has moved to another host, port
// or scheme gets false, as does a missing view or an empty address.
bool TLMessageAssessWeb::OnLoadedOrigin() const
{
    const TLWebView *view = WebView();
    return view && !address_.isEmpty() && SameOrigin(view->Url(), address_);
}

// Each early return tells the page a final stage, 2 for failure or 4 for cancel, except for a
// duplicate id or when this widget is gone.
void TLMessageAssessWeb::onDownLoadClick(QString Id, QString file_url, QString file_name)
{
    if (!IsClientOnline()) {
        TellStage(Id, 2);
        return;
    }
    // Only the page the view loaded may save, and only from an https address.
    const QUrl file(file_url);
    if (!OnLoadedOrigin() || file.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0 ||
        file.host().isEmpty()) {
        TL_LOG_INFO << "assessment file refused:" << Id << UrlForLog(file_url);
        TellStage(Id, 2);
        return;
    }
    // The download already running will report under the same id, so a repeated click needs no
    // stage of its own.
    if (pending_downloads_.contains(Id))
        return;
    TL_LOG_INFO << "assessment file save:" << Id;
    if (saveFolder().isEmpty())
        saveFolder() = QStringLiteral("%1/Desktop").arg(QDir::homePath());
    // Keeps the last path part: "a/b/report.pdf" becomes "report.pdf", so a folder in the page's
    // name does not affect the proposed path.
    const QString bareName = QFileInfo(file_name).fileName();
    // The group's pages may go while the user chooses.
    const QPointer<TLMessageAssessWeb> self(this);
    const QString chosen = AskSaveFilePath(this, QStringLiteral("%1/%2").arg(saveFolder(), bareName));
    if (!self)
        return;
    if (chosen.isEmpty()) {
        TellStage(Id, 4);
        return;
    }
    // "C:/Files/report.pdf" leaves "C:/Files". The folder is remembered here even if the path is
    // then found too long or the replacement is cancelled.
    saveFolder() = chosen.left(chosen.lastIndexOf(QLatin1Char('/')));
    const QString path = WithFileSuffix(chosen, bareName);
    if (path.size() >= kMaximumPathLength) {
        ShowModalMessageBox(tr("Notification"), tr("Sorry, the file name exceeded the maximum length."), QMessageBox::Ok,
                            this);
        TellStage(Id, 2);
        return;
    }
    // The dialog asked about the chosen name only; a name the suffix made is asked about here.
    if (path != chosen && QFileInfo::exists(path)) {
        UI_MessageBoxModal *box = ShowModalMessageBox(
            tr("Notification"), tr("%1 already exists. Do you want to replace it?").arg(QFileInfo(path).fileName()),
            QMessageBox::Ok | QMessageBox::Cancel, this);
        // The answer comes later by signal, so the pending list is checked again: the same id may
        // have started downloading in the meantime.
        connect(box, &UI_MessageBoxModal::SigChooseOk, this, [this, Id, file_url, path] {
            if (!pending_downloads_.contains(Id))
                StartDownload(Id, file_url, path);
        });
        connect(box, &UI_MessageBoxModal::SigChooseCancel, this, [this, Id] { TellStage(Id, 4); });
        return;
    }
    StartDownload(Id, file_url, path);
}

void TLMessageAssessWeb::StartDownload(const QString &id, const QString &file_url, const QString &path)
{
    // The final 0 asks the manager to pick the number. Inserting after the call is early enough,
    // since the manager queues even an immediate refusal and the result cannot arrive before the
    // entry exists.
    const quint64 seq = TLWebNetworkAccessManager::GetInstance()->WebNetworkDownLoad(file_url, path, 0, 0);
    pending_downloads_.insert(id, seq);
    TL_LOG_INFO << "assessment file download" << seq << "for" << id;
    TellStage(id, 3);
}

void TLMessageAssessWeb::onDownloadResult(qulonglong seq_id, bool result)
{
    TL_LOG_INFO << "web download" << seq_id << "ended:" << result;
    for (auto it = pending_downloads_.begin(); it != pending_downloads_.end(); ++it) {
        if (it.value() == seq_id) {
            // Copied before the erase, which destroys the key that the iterator refers to.
            const QString id = it.key();
            pending_downloads_.erase(it);
            onBackWebDownloadResult(id, result);
            return;
        }
    }
}

void TLMessageAssessWeb::onBackWebDownloadResult(QString id, bool result)
{
    TellStage(id, result ? 1 : 2);
}

void TLMessageAssessWeb::TellStage(const QString &id, int stage)
{
    TL_LOG_INFO << "assessment file" << id << "stage" << stage;
    if (TLWebView *view = WebView()) {
        // The id is the page's own text: passed as a string literal, never as code.
        QString quoted = QStringLiteral("%1|%2").arg(id).arg(stage);
        // Backslashes are doubled first; done later, that would also double those added before
        // quotes and line breaks. The id a'b at stage 3 gives onDownLoadEnd('a\'b|3').
        quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\''), QStringLiteral("\\'"));
        quoted.replace(QLatin1Char('\n'), QStringLiteral("\\n")).replace(QLatin1Char('\r'), QStringLiteral("\\r"));
        view->RunJavaScript(QStringLiteral("onDownLoadEnd('%1')").arg(quoted));
    }
}

void TLMessageAssessWeb::onCallbackAssessmentToDoNumsUpdate(BllCallbackAssessmentToDoNumsUpdateStructOut tag)
{
    // Updates for other groups are ignored; group_id_ is set by LoadAssessment and is 0 before the
    // first load.
    if (tag.group_id != group_id_)
        return;
    TL_LOG_INFO << "assessments to do in group" << tag.group_id << ":" << tag.todo_nums;
    if (TLWebView *view = WebView())
        view->RunJavaScript(QStringLiteral("AssessmentToDoNumsUpdate()"));
}
