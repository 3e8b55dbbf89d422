#pragma once

#include "bridge/tl_bll_exports.h"
#include "bridge/tl_bll_log_site.h"
#include "bridge/tl_user_basic_info.h"
#include "decoders/tl_account_client_decoders.h"
#include "decoders/tl_account_events.h"
#include "decoders/tl_address_permission_getters.h"
#include "decoders/tl_fast_alert_decoders.h"
#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_request_replies.h"
#include "records/tl_account_records.h"
#include "records/tl_alert_records.h"
#include "records/tl_notice_embedded_records.h"
#include "records/tl_notice_records.h"
#include "tl_bll_callback_table.h"

#include <QByteArray>
#include <QLibrary>
#include <QMutex>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

// The only door between the views and the business library: it loads the
// library by name, resolves its exports, registers the callback table, sends
// every request as compact JSON and re-emits every callback as a signal.
class BLLController : public QObject
{
    Q_OBJECT

public:
    static BLLController *GetInstance(QObject *parent = nullptr);
    static void GetUnInstance();

    // Names the authentication state code in the log.
    static void PrintAuthState(int state);

    // Views reach each other through these without holding pointers.
    static void EmitForwardNewsInfoReq(const BLLForwardNewsInfoStructOut &info);
    static void EmitForwardCalendarInfoReq(const BLLForwardCalendarInfoStructOut &info);
    static void EmitNoticeForwardInfoReq(const NoticeForwardInfoSturct &info);
    static void EmitDeleteNoticeReq(const BllDeleteNoticeReqStruct &request);
    static void EmitIsLockScreen(const bool &locked);
    static void EmitIsZeroPoint();

    // Starting, stopping and signing in.
    int BllTLLogicInit(const BllTLLogicInitStructIn &in);
    void BllTLLogicUninit();
    void BllLogin(const QString &user, const QString &password, int netType, bool privacyAccepted,
                  bool autoLogin, int authType, const QString &token);
    void BllLoginWithAccount(const BllLoginWithAccountStructIn &in);
    void BllCancelLogin();
    void BllLogout();

    // The client's connection settings.
    void BllAppResumeActive(bool active);
    void BllNetworkStateChange(int netType, bool connected);
    void BllSetProxyConfig(const BllSetProxyConfigStructIn &in);
    void BllSetDNSInfo(const QString &domain, const QString &ip, const QString &backupDomain, const QString &backupIp);
    void BllSetUserConfig(bool rememberPassword, const QString &domain, bool autoRun, bool notDisturb);
    // 3 with a connected wired adapter, else 1 with a connected wireless one, else 4.
    static int GetNetWorkType();

    // Client-wide facts.
    void BllGetBasicInfo(BllGetBasicInfoStructOut *out);
    void GetUserBasicInfo(UserBasicInfoStruct *info);
    void BllGetMyAccount(BllGetMyAccountStructOut *out);
    void BllGetLastLoginUserInfo(BllGetLastLoginUserInfoStructOut *out);
    void BllGetUrlByType(BllGetUrlByTypeStructOut *out);
    void BllGetTolvarenApiUrl(BllGetTolvarenApiUrlStructOut *out);
    void BllGetCacheFolderPath(QString *folderPath);
    void BllGetIpAddrByDomain(const QString &domain, QString *ip);

    // Alerts and alert groups.
    void BllAlertSend(const BllAlertSendStructIn &in, NoticeReqReturnStruct *ids);
    void BllAlertGroupCreateReq(const BllAlertGroupCreateReqStructIn &in, quint64 *req_seq_id);
    void BllGetAlertGroupList(BllGetAlertGroupListStructOut *out);

    // Notice pages and clearing.
    void BllGetHistoryNotice(BllGetHistoryNoticeStructIn in);
    void BllClearNotice(qint64 group_id);

    // The library's callbacks, one per slot of the callback table.
    static void callbackRegisterUrlUpdate(const char *json);
    static void callbackRequestTimeout(const char *json);
    static void callbackUserAuthState(const char *json);
    static void callbackClientAppUpdate(const char *json);
    static void callbackFeedbackSendStatus(const char *json);
    static void callbackSilenceModeChangeInfo(const char *json);
    static void callbackBasicInfoUpdate(const char *json);
    static void callbackLoginInfo(const char *json);
    static void callbackStunTurnAddrRes(const char *json);

signals:
    void SigForwardNewsInfoReq(BLLForwardNewsInfoStructOut info);
    void SigForwardCalendarInfoReq(BLLForwardCalendarInfoStructOut info);
    void SigNoticeForwardInfoReq(NoticeForwardInfoSturct info);
    void SigDeleteNoticeReq(BllDeleteNoticeReqStruct request);
    void SigIsLockScreen(bool locked);
    void SigIsZeroPoint();

    void SigUserAuthState(CallbackUserAuthStateStructOut tag);
    void SigCallbackLoginInfo(BllCallbackLoginInfoStructOut tag);
    void SigClientVersionInfo(QString ver, QString url);
    void SigCallbackRegisterUrlUpdate(BllGetUrlByTypeStructOut tag);
    void SigCallbackBasicInfoUpdate();
    void SigCallbackSilenceModeChangeInfo(uchar slince_mode);
    void SigCallbackFeedbackSendStatus(int status);
    // The library gave up waiting for the answer to this request.
    void SigCallbackRequestTimeout(qint64 req_seq_id);

private:
    BLLController(QObject *parent, bool loadLibrary);
    ~BLLController() override;

    // The controller that callbacks and emitters reach; null before the
    // first GetInstance and after GetUnInstance.
    static BLLController *liveInstance();

    void ResolveExports();
    void InitCallbackTable();
    void forgetEntryPoints();

    template <typename Fn>
    Fn entryPoint(BllExport which) const
    {
        return reinterpret_cast<Fn>(m_entryPoints[bllExportIndex(which)]);
    }

    // The text a Text, Send or NoArg export returns; null when its entry is
    // missing. NoArg exports ignore the request.
    const char *callForText(BllExport which, const QByteArray *request) const;
    // Hands a text the library returned back to it; null is never handed back.
    void releaseText(const char *text) const;

    // The request shapes. Each behaves as if the library returned no text
    // when the export is missing.
    void sequencedRequest(const BllLogSite &site, BllExport which, const QByteArray &request, quint64 *req_seq_id) const;
    enum class SendPointerCheck { Logged, Skipped };
    void sequencedSend(const BllLogSite &site, BllExport which, const QByteArray &request, NoticeReqReturnStruct *ids,
                       SendPointerCheck check = SendPointerCheck::Logged) const;
    // Returns the decoder's result; a record that does not decode keeps what it held.
    template <typename Out, typename Decode>
    bool getter(BllExport which, const QByteArray *request, Out *out, Decode decode) const
    {
        const char *text = callForText(which, request);
        const bool decoded = decode(text, out);
        releaseText(text);
        return decoded;
    }
    // A command's reply is released unread.
    void command(BllExport which, const QByteArray &request) const;
    void command(BllExport which) const;
    void passThrough(BllExport which) const;

    // The callback shape: decode into a fresh record, log the decoder's
    // result, emit the record whether it decoded or not.
    template <typename Record, typename Signal>
    static void deliverDecoded(const BllLogSite &site, const char *json, bool (*decode)(const char *, Record *), Signal signal)
    {
        Record record;
        const bool decoded = decode(json, &record);
        bllInfoLine(site) << decoded;
        emitOnInstance(signal, record);
    }
    template <typename Signal, typename... Args>
    static void emitOnInstance(Signal signal, const Args &...args)
    {
        if (BLLController *controller = liveInstance())
            (controller->*signal)(args...);
    }

    // The two getters as they log at the site, with the decoder's result.
    bool readMyAccount(const BllLogSite &site, BllGetMyAccountStructOut *out);
    bool readBasicInfo(const BllLogSite &site, BllGetBasicInfoStructOut *out);
    // The signed-in user may have changed: the next GetUserBasicInfo asks the library again.
    void forgetUserBasicInfo();
    static void forgetUserBasicInfoOfInstance();

    BllCallbackTable m_callbackTable;
    QLibrary *m_library = nullptr;
    std::array<QFunctionPointer, kBllExportCount> m_entryPoints{};

    QMutex m_userBasicInfoMutex;
    std::optional<UserBasicInfoStruct> m_userBasicInfo;
    quint64 m_userBasicInfoGeneration = 0;
};
