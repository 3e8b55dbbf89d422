/*
 * Keeps a single live controller and ties it to a business library loaded from the application's
 * folder. Construction loads the library, resolves its exports and hands over the callback table,
 * in that order. Callbacks and the static emitters reach the object through a shared atomic
 * pointer, which stays null until construction has finished. GetUnInstance first blocks later
 * loads, then unloads the library, clears the entry points and drops the pointer. A controller
 * whose library failed to load, or that was created after the tear-down, still exists as an object
 * with null entry points.
 */
#include "bridge/tl_bllcontroller.h"

#include "bridge/tl_auth_state_codes.h"
#include "bridge/tl_bll_record_types.h"
#include "tl_log_line.h"
#include "tl_signed_in_identity.h"

#include <QCoreApplication>

#include <atomic>

namespace {

// Read by callbacks on the library's threads, written on the GUI thread.
std::atomic<BLLController *> g_instance{nullptr};
// Once the orderly tear-down has begun the library is never loaded again.
std::atomic<bool> g_tornDown{false};

// The names wrap string literals, so the returned view stays valid without a copy. A code outside
// the list gives kUnknown; PrintAuthState writes the number beside it, so such codes can still be
// told apart.
QLatin1String authStateName(int state)
{
    switch (state) {
    case kClientTarnAddrErr: return QLatin1String("kClientTarnAddrErr");
    case kOfflineLogined: return QLatin1String("kOfflineLogined");
    case kXmppProtcolBase: return QLatin1String("kXmppProtcolBase");
    case kStreamConflict: return QLatin1String("kStreamConflict");
    case kStreamTimeout: return QLatin1String("kStreamTimeout");
    case kStreamVersionError: return QLatin1String("kStreamVersionError");
    case kStreamClosed: return QLatin1String("kStreamClosed");
    case kStreamErr: return QLatin1String("kStreamErr");
    case kSaslAuthPasswordNotVerified: return QLatin1String("kSaslAuthPasswordNotVerified");
    case kSaslAuthAccountNotExist: return QLatin1String("kSaslAuthAccountNotExist");
    case kSaslAuthAccountInvalid: return QLatin1String("kSaslAuthAccountInvalid");
    case kSaslAuthBizAccountAlreadyBinded: return QLatin1String("kSaslAuthBizAccountAlreadyBinded");
    case kSaslTermAndPrivacyNotAccepted: return QLatin1String("kSaslTermAndPrivacyNotAccepted");
    case kSaslAuthFailed: return QLatin1String("kSaslAuthFailed");
    case kResourceBindingFailed: return QLatin1String("kResourceBindingFailed");
    case kUserIsNowOnline: return QLatin1String("kUserIsNowOnline");
    case kUserDisconnected: return QLatin1String("kUserDisconnected");
    case kXmppInternalError: return QLatin1String("kXmppInternalError");
    default: return QLatin1String("kUnknown");
    }
}

} // namespace

BLLController *BLLController::GetInstance(QObject *parent)
{
    // This load and the store below are separate steps, so the first call belongs on the GUI
    // thread.
    BLLController *controller = g_instance.load();
    if (controller)
        return controller;
    TL_LOG_INFO << "BLLController::GetInstance";
    const bool loadLibrary = !g_tornDown.load();
    if (!loadLibrary)
        TL_LOG_INFO << "tear-down has begun, the business library stays unloaded.";
    controller = new BLLController(parent, loadLibrary);
    // Stored after the constructor returns: a callback that arrives during registration finds null
    // and its signal is dropped, at a time when no view can be connected yet.
    g_instance.store(controller);
    return controller;
}

void BLLController::GetUnInstance()
{
    TL_LOG_INFO << "BLLController::GetUnInstance";
    // Set ahead of the early return, so the library stays unloaded even if no controller existed
    // yet.
    g_tornDown.store(true);
    BLLController *controller = g_instance.load();
    if (!controller)
        return;
    // Addresses resolved from the library must not be called once it is unloaded, so the entry
    // points are cleared with it. Nulling the member also keeps the destructor from deleting the
    // object a second time.
    if (controller->m_library) {
        controller->m_library->unload();
        controller->m_library->deleteLater();
        controller->m_library = nullptr;
        controller->forgetEntryPoints();
    }
    controller->deleteLater();
    g_instance.store(nullptr);
}

BLLController *BLLController::liveInstance()
{
    return g_instance.load();
}

BLLController::BLLController(QObject *parent, bool loadLibrary)
    : QObject(parent)
{
    registerBridgeRecordTypes();

    SignedInIdentitySource identity;
    // Looks the controller up at call time instead of capturing this, so the source may outlive
    // the controller; with none alive it returns the record's default.
    identity.account = [] {
        BllGetMyAccountStructOut account;
        if (BLLController *controller = liveInstance())
            controller->BllGetMyAccount(&account);
        return account.user_account;
    };
    identity.shortNumber = [] {
        UserBasicInfoStruct info;
        if (BLLController *controller = liveInstance())
            controller->GetUserBasicInfo(&info);
        return info.short_num;
    };
    SetSignedInIdentitySource(identity);

    if (!loadLibrary)
        return;
    m_library = new QLibrary(QCoreApplication::applicationDirPath() + QStringLiteral("/Corvane"));
    if (!m_library->load()) {
        TL_LOG_INFO << "load Corvane.dll failed.";
        delete m_library;
        m_library = nullptr;
        return;
    }
    // Fills the array that entryPoint reads a few lines below, so it has to precede the
    // registration.
    ResolveExports();
    InitCallbackTable();
    // The library keeps its own copy; ours stays unchanged until destruction.
    if (auto registerCallbacks = entryPoint<CorvaneRegisterExport>(BllExport::RegisterBllCallback))
        registerCallbacks(m_callbackTable);
}

BLLController::~BLLController()
{
    delete m_library;
}

void BLLController::ResolveExports()
{
    // The order of kBllExportNames has to agree with bllExportIndex, which entryPoint uses for the
    // lookup. resolve gives null for a symbol the library lacks and the loop goes on, so an absent
    // export affects just its own requests.
    for (int index = 0; index < kBllExportCount; ++index)
        m_entryPoints[index] = m_library->resolve(kBllExportNames[index]);
}

void BLLController::forgetEntryPoints()
{
    m_entryPoints.fill(nullptr);
}

void BLLController::PrintAuthState(int state)
{
    TL_LOG_INFO << "user auth state: " << state << authStateName(state);
}

void BLLController::EmitForwardNewsInfoReq(const BLLForwardNewsInfoStructOut &info)
{
    emitOnInstance(&BLLController::SigForwardNewsInfoReq, info);
}

void BLLController::EmitForwardCalendarInfoReq(const BLLForwardCalendarInfoStructOut &info)
{
    emitOnInstance(&BLLController::SigForwardCalendarInfoReq, info);
}

void BLLController::EmitNoticeForwardInfoReq(const NoticeToForwardStruct &info)
{
    emitOnInstance(&BLLController::SigNoticeForwardInfoReq, info);
}

void BLLController::EmitForwardNewsInfoRes(const NoticeInfoStruct &info)
{
    emitOnInstance(&BLLController::SigForwardNewsInfoRes, info);
}

void BLLController::EmitForwardCalendarInfoRes(const NoticeInfoStruct &info)
{
    emitOnInstance(&BLLController::SigForwardCalendarInfoRes, info);
}

void BLLController::EmitDeleteNoticeReq(const BllDeleteNoticeReqStruct &request)
{
    emitOnInstance(&BLLController::SigDeleteNoticeReq, request);
}

void BLLController::EmitTriggerReportReq(const CallbackCheckInReportResStructOut &report)
{
    emitOnInstance(&BLLController::SigTriggerReportReq, report);
}

void BLLController::EmitIsLockScreen(const bool &locked)
{
    emitOnInstance(&BLLController::SigIsLockScreen, locked);
}

void BLLController::EmitIsZeroPoint()
{
    emitOnInstance(&BLLController::SigIsZeroPoint);
}
