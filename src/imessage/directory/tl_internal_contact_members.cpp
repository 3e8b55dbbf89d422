/*
 * Downloads the internal directory and walks it on a worker thread, asking the library for the
 * members of its sub-departments. A finished download starts the walk, and the end of the walk
 * emits FinishInitContact; a failed download emits the same signal at once, so listeners cannot
 * tell the outcomes apart by it. The single instance owns the thread and the download wait, and
 * the stopped flag is what ends a walk early.
 */
#include "tl_internal_contact_members.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_download_wait.h"
#include "tl_log_line.h"

namespace {

TLInternalContactMembers *g_members = nullptr;

} // namespace

QList<ContactorMemebrInfo> SubDepartmentMembers(const QString &deptId, const QString &subDeptId)
{
    BllGetInternalContactorSubDeptMemberStructIn request;
    request.dept_id = deptId;
    request.sub_dept_id = subDeptId;
    BllGetInternalContactorSubDeptMemberStructOut members;
    BLLController::GetInstance()->BllGetInternalContactorSubDeptMember(request, &members);
    return members.memebr_arr;
}

// Runs on the worker thread. The instance exists by then, because StartLoadMembers() is what
// starts the thread, so GetInstance() creates nothing here.
void TLMemberLoadThread::run()
{
    TLInternalContactMembers::GetInstance()->loadMembers();
}

// The parent matters on the first call alone, which creates the instance and connects the
// library's signals once.
TLInternalContactMembers *TLInternalContactMembers::GetInstance(QObject *parent)
{
    if (!g_members) {
        g_members = new TLInternalContactMembers(parent);
        BLLController *controller = BLLController::GetInstance();
        connect(controller, &BLLController::SigCallbackContactInternalDownloadFinishInfo, g_members,
                &TLInternalContactMembers::onDownloadFinish);
        connect(controller, &BLLController::SigCallbackContactInternalDownloadFailInfo, g_members,
                &TLInternalContactMembers::onDownloadFail);
    }
    return g_members;
}

TLInternalContactMembers::TLInternalContactMembers(QObject *parent)
    : QObject(parent)
    , downloadWait(new TLDownloadWait(this, [this] { onDownloadFail(); }))
{
}

// Does nothing if the instance was never made. The flag is set before the wait so that the walk
// can leave its loops; the caller still blocks until the library call in progress returns.
void TLInternalContactMembers::StopWalking()
{
    if (!g_members)
        return;
    g_members->stopped.store(true);
    g_members->downloadWait->stop();
    if (g_members->loadThread)
        g_members->loadThread->wait();
}

TLInternalContactMembers::~TLInternalContactMembers()
{
    if (loadThread)
        loadThread->deleteLater();
}

void TLInternalContactMembers::StartLoadMembers()
{
    if (stopped.load())
        return;
    if (!loadThread) {
        loadThread = new TLMemberLoadThread;
        // The thread object is reused for later walks, so connecting where it is made gives one
        // onFinishInit() per walk.
        connect(loadThread, &QThread::finished, this, &TLInternalContactMembers::onFinishInit);
    }
    // A request during a walk starts no second one; the running walk's finish signal serves both.
    if (loadThread->isRunning())
        return;
    loadThread->start(QThread::InheritPriority);
}

bool TLInternalContactMembers::IsWalking() const
{
    return loadThread && loadThread->isRunning();
}

bool TLInternalContactMembers::StartDownloadMembers()
{
    bool accepted = false;
    BLLController::GetInstance()->BllDownloadInternalContactor(&accepted);
    // A download the library did not take is never reported.
    if (accepted)
        downloadWait->Begin();
    return accepted;
}

// The replies are used just to find the next ids and are not kept; the member lists are dropped as
// well.
void TLInternalContactMembers::loadMembers()
{
    TL_LOG_INFO << "start.";
    BLLController *controller = BLLController::GetInstance();
    BllGetInternalContactorStructOut contactor;
    controller->BllGetInternalContactor(&contactor);
    BllGetInternalContactorDeptStructOut departments;
    controller->BllGetInternalContactorDept(&departments);
    for (const ContactDeptInfo &department : qAsConst(departments.contact_dept_arr)) {
        if (stopped.load())
            break;
        BllGetInternalContactorSubDeptStructOut reply;
        controller->BllGetInternalContactorSubDept(department.id.toUtf8(), &reply);
        for (const ContactDeptInfo &sub : qAsConst(reply.sub_dept)) {
            // This leaves the inner loop alone; the check at the top of the outer loop then ends
            // the walk.
            if (stopped.load())
                break;
            if (sub.id.trimmed().isEmpty())
                continue;
            TL_LOG_INFO << sub.id << sub.name;
            SubDepartmentMembers(department.id, sub.id);
        }
    }
    TL_LOG_INFO << "end.";
}

void TLInternalContactMembers::onDownloadFinish()
{
    TL_LOG_INFO << "download contact finish.";
    downloadWait->stop();
    StartLoadMembers();
}

// Also reached from the download wait's callback, so a download that is never answered ends like a
// reported failure.
void TLInternalContactMembers::onDownloadFail()
{
    TL_LOG_INFO << "download contact fail.";
    downloadWait->stop();
    emit FinishInitContact();
}

void TLInternalContactMembers::onFinishInit()
{
    TL_LOG_INFO << "init contact finish.";
    emit FinishInitContact();
}
