#include "bridge/tl_bllcontroller.h"
#include "bridge/tl_network_type.h"
#include "records/tl_alert_encoders.h"
#include "tl_corvane_stand_in.h"
#include "tl_demo_sign_in.h"
#include "tl_log_capture.h"
#include "tl_signal_watcher.h"
#include "tl_signed_in_identity.h"
#include "tl_slow_wait.h"

#include <QMetaMethod>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

// The real bridge against the real stand-in library beside this program.

using BridgeCall = std::function<void(BLLController *)>;
// Runs a request on values the test prefilled and describes what the caller got.
using BridgeProbe = std::function<QString(BLLController *)>;
// QtTest keeps table cells as QVariant, so addColumn() and QFETCH need these types known to the
// meta-type system. The macro has to stand at global scope, ahead of the first use as a column.
Q_DECLARE_METATYPE(BridgeCall)
Q_DECLARE_METATYPE(BridgeProbe)
Q_DECLARE_METATYPE(NetworkAdapterState)

namespace {

// Builds the text the library sends with a sign-in state; 125 gives {"auth_state":125}.
QJsonObject authStateText(int state)
{
    return QJsonObject{{"auth_state", state}};
}

// QJsonObject keeps its keys sorted, so the text doesn't depend on the order in which the caller
// lists them. That is what makes a plain string comparison with a recorded request possible.
QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

// QtTest runs the private slots in the order they are declared and pairs a test with the slot of
// the same name plus _data. New tests belong above tearDown(), because m_controller points to a
// destroyed object once that has run.
class TestBllController : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void loadsAndRegistersOnce();
    void callbackTableSlots();
    void commands_data();
    void commands();
    void libraryInitialisation();
    void passThroughs_data();
    void passThroughs();
    void getters_data();
    void getters();
    void ipAddressWithoutPlace();
    void sequencedRequest_data();
    void sequencedRequest();
    void sequencedSend_data();
    void sequencedSend();
    void freshSequenceIds();
    void callbackShape_data();
    void callbackShape();
    void callbackVariants_data();
    void callbackVariants();
    void undecodedCallbacksCarryDefaults_data();
    void undecodedCallbacksCarryDefaults();
    void everySignalCanBeQueued();
    void authenticationStates_data();
    void authenticationStates();
    void signedInUser();
    void secretsStayOutOfTheLog();
    void crossViewEmitters();
    void networkType_data();
    void networkType();
    void tearDown();

private:
    // Not owned here: GetInstance() hands out the shared instance and GetUnInstance() ends it.
    BLLController *m_controller = nullptr;
    // Lives as long as the test object, so its registration count spans the whole run while init()
    // resets what was recorded for one row.
    CorvaneStandIn m_standIn;
    // Installed once the test framework has installed its own handler.
    std::unique_ptr<LogCapture> m_capture;
    // Dereferences m_capture without a check, so it can be used only after initTestCase() has
    // created the capture.
    LogCapture &m_log() { return *m_capture; }
};

// Runs once before the tests; if a check here fails, QtTest runs none of them. The library is
// checked first, so that a missing library shows up as such and not as a puzzling failure of the
// controller.
void TestBllController::initTestCase()
{
    m_capture = std::make_unique<LogCapture>();
    QVERIFY(m_standIn.isLoaded());
    m_controller = BLLController::GetInstance();
    QVERIFY(m_controller);
}

// QtTest calls this before each test function and again before each data row. The exact counts
// below, such as one release or one matching log line, hold because nothing is carried over from
// the row before.
void TestBllController::init()
{
    m_standIn.reset();
    m_log().clear();
}

void TestBllController::loadsAndRegistersOnce()
{
    QCOMPARE(BLLController::GetInstance(), m_controller);
    QVERIFY(m_log().matching({"BLLController::GetInstance"}).isEmpty());
    const QJsonObject state = m_standIn.state();
    QCOMPARE(state.value("registrations").toInt(), 1);
    QVERIFY(m_log().matching({"load Corvane.dll failed."}).isEmpty());
}

void TestBllController::callbackTableSlots()
{
    // Together with the size check below, the two contains() checks pin the set exactly: slots 8
    // and 21 are empty and no third one is.
    const QJsonArray empty = m_standIn.state().value("empty_slots").toArray();
    QVERIFY(empty.contains(8));
    QVERIFY(empty.contains(21));
    // Every other slot holds a callback or a no-op.
    QCOMPARE(empty.size(), 2);
}

// A row holds a call, the export it must reach and the exact JSON text. Expected texts list their
// keys alphabetically, whatever the order in which the lambda fills the record.
void TestBllController::commands_data()
{
    QTest::addColumn<BridgeCall>("call");
    QTest::addColumn<QString>("exportName");
    QTest::addColumn<QString>("text");

    // The network type depends on the machine running the test, so it is asked for at run time.
    // The two sign-in rows that need it build their text with compact() instead of using a fixed
    // literal.
    const int netType = BLLController::GetNetWorkType();
    // The 9 passed as third argument must not show up: net_type comes from GetNetWorkType(). The
    // fifth argument, true here, turns into login_type 0, and the refused privacy terms into the
    // string "NO".
    QTest::newRow("automatic sign-on with a token")
        << BridgeCall([](BLLController *c) { c->BllLogin("alex.moreno", "pw", 9, false, true, 1, "tok"); })
        << "Login"
        << compact({{"adfs_token", "tok"}, {"auth_type", 1}, {"login_type", 0}, {"net_type", netType},
                    {"privacy_accept", "NO"}, {"pwd", "pw"}, {"user", "alex.moreno"}});
    // The counterpart of the row above: privacy true becomes "YES" and the fifth argument false
    // becomes login_type 1. The token key is still sent when there is no token.
    QTest::newRow("password sign-in after the privacy terms")
        << BridgeCall([](BLLController *c) { c->BllLogin("jamie.chen", "pw", 3, true, false, 0, QString()); })
        << "Login"
        << compact({{"adfs_token", ""}, {"auth_type", 0}, {"login_type", 1}, {"net_type", netType},
                    {"privacy_accept", "YES"}, {"pwd", "pw"}, {"user", "jamie.chen"}});
    // Unlike BllLogin, this call sends the net_type of the caller's record, here 3, as it stands.
    QTest::newRow("sign-in with account")
        << BridgeCall([](BLLController *c) {
               BllLoginWithAccountStructIn in;
               in.account = "alex.moreno";
               in.pwd = "pw";
               in.net_type = 3;
               in.privacy_accept = "NO";
               in.login_type = 1;
               c->BllLoginWithAccount(in);
           })
        << "LoginWithAccount"
        << R"({"account":"alex.moreno","login_type":1,"net_type":3,"privacy_accept":"NO","pwd":"pw"})";
    // Logout carries no request text, yet it goes through the same checks as the others: the
    // library answers and that reply has to be released.
    QTest::newRow("logout") << BridgeCall([](BLLController *c) { c->BllLogout(); }) << "Logout" << "";
    QTest::newRow("foreground") << BridgeCall([](BLLController *c) { c->BllAppResumeActive(false); })
                                << "AppResumeActive" << R"({"active":false})";
    // The type 7 is dropped and 3 is sent in its place; the flag becomes the number 1, or 0 in the
    // next row.
    QTest::newRow("connected, type ignored")
        << BridgeCall([](BLLController *c) { c->BllNetworkStateChange(7, true); }) << "NetworkStateChange"
        << R"({"net_work_state":1,"net_work_type":3})";
    QTest::newRow("disconnected") << BridgeCall([](BLLController *c) { c->BllNetworkStateChange(3, false); })
                                  << "NetworkStateChange" << R"({"net_work_state":0,"net_work_type":3})";
    QTest::newRow("proxy")
        << BridgeCall([](BLLController *c) {
               BllSetProxyConfigStructIn in;
               in.proxy_type = 2;
               in.proxy_domain = "proxy.example";
               in.proxy_ip = "10.0.0.9";
               in.proxy_port = 1080;
               in.proxy_username = "u";
               in.proxy_password = "p";
               c->BllSetProxyConfig(in);
           })
        << "SetProxyConfig"
        << R"({"proxy_domain":"proxy.example","proxy_ip":"10.0.0.9","proxy_password":"p","proxy_port":1080,"proxy_type":2,"proxy_username":"u"})";
    QTest::newRow("name resolution sends the login host only")
        << BridgeCall([](BLLController *c) { c->BllSetDNSInfo("login.example", "10.0.0.1", "backup.example", "10.0.0.2"); })
        << "SetDNSInfo" << R"({"dns_arr":[{"domain":"login.example","ip":"10.0.0.1"}]})";
    // The flags travel as "YES" and "NO" strings, not as JSON booleans. The single false is the
    // third argument and comes out as auto_run, which tells it apart from its neighbours.
    QTest::newRow("user choices")
        << BridgeCall([](BLLController *c) { c->BllSetUserConfig(true, "demo.example", false, true); })
        << "SetUserConfig" << R"({"auto_run":"NO","domain":"demo.example","is_remember_pwd":"YES","not_disturb":"YES"})";
    // 9007199254740993 is 2^53 + 1, the first positive integer a double cannot hold. If the id
    // passed through a double on its way into the text, it would arrive as 9007199254740992.
    QTest::newRow("clear notices") << BridgeCall([](BLLController *c) { c->BllClearNotice(9007199254740993LL); })
                                   << "ClearNotice" << R"({"group_id":9007199254740993})";
    QTest::newRow("history page")
        << BridgeCall([](BLLController *c) {
               BllGetHistoryNoticeStructIn in;
               in.group_id = 810001;
               in.index = 40;
               in.count = 20;
               in.user_id = 100001;
               c->BllGetHistoryNotice(in);
           })
        << "GetHistoryNotice" << R"({"count":20,"group_id":810001,"index":40,"user_id":100001})";
}

// Checks for a command that the right export was called with the right text and that the reply was
// handled properly in memory, even though the bridge has no use for its content.
void TestBllController::commands()
{
    QFETCH(BridgeCall, call);
    QFETCH(QString, exportName);
    QFETCH(QString, text);

    call(m_controller);
    const QJsonObject request = m_standIn.lastRequest();
    QCOMPARE(request.value("export").toString(), exportName);
    QCOMPARE(request.value("text").toString(), text);
    // The reply is not read, but it goes back to the library.
    QCOMPARE(m_standIn.released(), 1);
    // One release and nothing outstanding mean that the library gave out one text and got it back.
    // A command that dropped its reply would leave 1 here.
    QCOMPARE(m_standIn.outstanding(), 0);
}

// Initialisation answers with a number instead of a text, so it has its own test rather than a row
// in commands().
void TestBllController::libraryInitialisation()
{
    BllTLLogicInitStructIn in;
    // These two values must not reach the library: the expected text has client_type 5 and
    // client_ver 140 instead of 1 and 2. It also has a log_level of 1 that the caller didn't set
    // here.
    in.client_type = 1;
    in.client_ver = 2;
    in.manufacturer = "GenuineIntel";
    in.dev_model = "x86_64";
    in.op_sys_ver = "Debian GNU/Linux 12";
    in.file_path = "data/Tolvaren";
    in.device_uuid = "6f1c";
    QCOMPARE(m_controller->BllTLLogicInit(in), 0);
    const QJsonObject request = m_standIn.lastRequest();
    QCOMPARE(request.value("export").toString(), QStringLiteral("TLLogicInit"));
    QCOMPARE(request.value("text").toString(),
             QStringLiteral(R"({"client_type":5,"client_ver":140,"dev_model":"x86_64","device_uuid":"6f1c",)"
                            R"("file_path":"data/Tolvaren","log_level":1,)"
                            R"("manufacturer":"GenuineIntel","op_sys_ver":"Debian GNU/Linux 12"})"));
    // The result is a plain int, so there is no text to give back.
    QCOMPARE(m_standIn.released(), 0);

    // The library's own code comes back unchanged.
    m_standIn.control({{"op", "script"}, {"export", "TLLogicInit"}, {"result", 7}});
    QCOMPARE(m_controller->BllTLLogicInit(in), 7);
}

// Calls that go straight to the library: no request text, no reply to release and no log line.
// That sets them apart from the rows in commands(), where a reply is released even for Logout.
void TestBllController::passThroughs_data()
{
    QTest::addColumn<BridgeCall>("call");
    QTest::addColumn<QString>("exportName");
    QTest::newRow("cancel") << BridgeCall([](BLLController *c) { c->BllCancelLogin(); }) << "CancelLogin";
    QTest::newRow("uninit") << BridgeCall([](BLLController *c) { c->BllTLLogicUninit(); }) << "TLLogicUninit";
}

void TestBllController::passThroughs()
{
    QFETCH(BridgeCall, call);
    QFETCH(QString, exportName);
    call(m_controller);
    QCOMPARE(m_standIn.lastRequest().value("export").toString(), exportName);
    QCOMPARE(m_standIn.lastRequest().value("text").toString(), QString());
    QCOMPARE(m_standIn.released(), 0);
    // No line at all is allowed, so adding a log statement to either of these calls breaks this
    // check.
    QVERIFY(m_log().lines().isEmpty());
}

void TestBllController::getters_data()
{
    QTest::addColumn<QString>("exportName");
    // A string value is the reply text the library gives back; a null QJsonValue means it gives
    // back no text at all. The two differ in the last column, as only a text that exists can be
    // released.
    QTest::addColumn<QJsonValue>("reply");
    QTest::addColumn<BridgeProbe>("probe");
    QTest::addColumn<QString>("requestText");
    QTest::addColumn<QString>("got");
    QTest::addColumn<int>("released");

    // The fields start as "kept" so that a record left alone can be told from one that was
    // overwritten. Without the prefill, a failed decode and a reply with missing keys would both
    // look empty.
    const BridgeProbe myAccount = [](BLLController *c) {
        BllGetMyAccountStructOut out;
        out.user_account = out.user_name = out.user_email = "kept";
        c->BllGetMyAccount(&out);
        return QStringList{out.user_account, out.user_name, out.user_email}.join('|');
    };
    // The reply has no user_email, and the expected "a|N|" shows that the old "kept" is gone: a
    // decoded object replaces fields whose keys are missing, too.
    QTest::newRow("account") << "GetMyAccount" << QJsonValue(R"({"user_account":"a","user_name":"N"})") << myAccount
                             << "" << "a|N|" << 1;
    // Text that doesn't parse leaves the caller's record as it was, but the reply still has to be
    // released.
    QTest::newRow("account, not JSON") << "GetMyAccount" << QJsonValue("oops") << myAccount << "" << "kept|kept|kept" << 1;
    // "[1]" is valid JSON, so this row covers the separate case where parsing succeeds and the top
    // level is not an object. It has to end like a parse failure.
    QTest::newRow("account, not an object") << "GetMyAccount" << QJsonValue("[1]") << myAccount << "" << "kept|kept|kept" << 1;
    // Without a reply text there is nothing to release, hence the 0 in the last column; the record
    // stays untouched.
    QTest::newRow("account, no text") << "GetMyAccount" << QJsonValue() << myAccount << "" << "kept|kept|kept" << 0;

    // The first id is 2^53 + 1, so reading the reply through doubles would change its last digit
    // to 2 and fail the comparison.
    QTest::newRow("basic information, 64-bit ids")
        << "GetBasicInfo" << QJsonValue(R"({"user_id":9007199254740993,"short_num":5001,"biz_group_id":7101})")
        << BridgeProbe([](BLLController *c) {
               BllGetBasicInfoStructOut out;
               c->BllGetBasicInfo(&out);
               return QStringLiteral("%1|%2|%3").arg(out.user_id).arg(out.short_num).arg(out.biz_group_id);
           })
        << "" << "9007199254740993|5001|7101" << 1;
    // Here login_status and biz_group_id are strings in the reply and in the record, while
    // GetBasicInfo returns biz_group_id as a number.
    QTest::newRow("last sign-in")
        << "GetLastLoginUserInfo" << QJsonValue(R"({"user":"alex.moreno","login_status":"1","biz_group_id":"7101"})")
        << BridgeProbe([](BLLController *c) {
               BllGetLastLoginUserInfoStructOut out;
               c->BllGetLastLoginUserInfo(&out);
               return QStringList{out.user, out.login_status, out.biz_group_id}.join('|');
           })
        << "" << "alex.moreno|1|7101" << 1;
    // The request asks for twelve page types whatever the reply holds. This is an array, so unlike
    // object keys its order is not sorted and is part of the expected text.
    QTest::newRow("page addresses")
        << "GetUrlByType" << QJsonValue(R"({"faq":"https://demo.example/faq","welcome":"https://demo.example/w"})")
        << BridgeProbe([](BLLController *c) {
               BllGetUrlByTypeStructOut out;
               c->BllGetUrlByType(&out);
               return out.faq + '|' + out.welcome;
           })
        << R"({"type_arr":["register","faq","uses","feedback","features","terms","privacy","forgot_password","feedback_attach","feedback_web","sso_web","welcome"]})"
        << "https://demo.example/faq|https://demo.example/w" << 1;
    QTest::newRow("api addresses")
        << "GetTolvarenApiUrl" << QJsonValue(R"({"online_token":"t1","api_service_main_url":"https://api.example"})")
        << BridgeProbe([](BLLController *c) {
               BllGetTolvarenApiUrlStructOut out;
               c->BllGetTolvarenApiUrl(&out);
               return out.online_token + '|' + out.api_service_main_url;
           })
        << "" << "t1|https://api.example" << 1;
    QTest::newRow("cache folder")
        << "GetCacheFolderPath" << QJsonValue(R"({"folder_path":"data/cache"})")
        << BridgeProbe([](BLLController *c) {
               QString folder = "kept";
               c->BllGetCacheFolderPath(&folder);
               return folder;
           })
        << "" << "data/cache" << 1;
    // Shared by the next two rows. The prefilled address shows whether the bridge wrote through
    // the pointer: a decoded reply replaces it, an undecodable one leaves "kept".
    const BridgeProbe address = [](BLLController *c) {
        QString ip = "kept";
        c->BllGetIpAddrByDomain("login.example", &ip);
        return ip;
    };
    QTest::newRow("address") << "GetIPAddrByDomain" << QJsonValue(R"({"ip":"10.0.0.1"})") << address
                             << R"({"domain":"login.example"})" << "10.0.0.1" << 1;
    QTest::newRow("address, not JSON") << "GetIPAddrByDomain" << QJsonValue("") << address
                                       << R"({"domain":"login.example"})" << "kept" << 1;
    QTest::newRow("post statistics")
        << "StatisticReq" << QJsonValue(R"({"req_result":1})")
        << BridgeProbe([](BLLController *c) {
               BllStatisticReqStructIn in;
               in.msg_type = 2;
               in.group_id = 810001;
               in.id = 9007199254740993LL;
               // Starts at a value other than the replied 1, so the row passes only if the bridge
               // wrote the result.
               int result = -1;
               c->BllStatisticReq(in, &result);
               return QString::number(result);
           })
        << R"({"group_id":810001,"id":9007199254740993,"msg_type":2})" << "1" << 1;
    // The probe checks for an empty list before it reads element 0. If the reply were not decoded,
    // the row would then fail on its comparison instead of reading outside the list.
    QTest::newRow("alert groups")
        << "GetAlertGroupList" << QJsonValue(R"({"alert_group_arr":[{"group_id":5,"group_name":"Lockdown team"}]})")
        << BridgeProbe([](BLLController *c) {
               BllGetAlertGroupListStructOut out;
               c->BllGetAlertGroupList(&out);
               return out.alert_group_arr.isEmpty() ? QString()
                                                    : QStringLiteral("%1|%2").arg(out.alert_group_arr[0].group_id).arg(out.alert_group_arr[0].group_name);
           })
        << "" << "5|Lockdown team" << 1;
}

// The reply has to be scripted before the probe runs, because the bridge calls the library and
// decodes the answer within that same call.
void TestBllController::getters()
{
    QFETCH(QString, exportName);
    QFETCH(QJsonValue, reply);
    QFETCH(BridgeProbe, probe);
    QFETCH(QString, requestText);
    QFETCH(QString, got);
    QFETCH(int, released);

    m_standIn.scriptReply(exportName, reply);
    QCOMPARE(probe(m_controller), got);
    const QJsonObject request = m_standIn.lastRequest();
    QCOMPARE(request.value("export").toString(), exportName);
    QCOMPARE(request.value("text").toString(), requestText);
    // Compared with the row's own count: 1 when a text was returned, 0 when there was none. In
    // both cases nothing may stay outstanding afterwards.
    QCOMPARE(m_standIn.released(), released);
    QCOMPARE(m_standIn.outstanding(), 0);
    QCOMPARE(m_standIn.foreignReleases(), 0);
}

// A null destination is noticed before the library is called: no request is recorded, and a single
// log line names the method and the reason.
void TestBllController::ipAddressWithoutPlace()
{
    m_controller->BllGetIpAddrByDomain("login.example", nullptr);
    QVERIFY(m_standIn.requests().isEmpty());
    QCOMPARE(m_log().matching({"BLLController::BllGetIpAddrByDomain", "nullptr ip."}).size(), 1);
}

// The expected id depends on how far decoding got. The test starts the caller's id at 7, so 7 in a
// row means "not written".
void TestBllController::sequencedRequest_data()
{
    QTest::addColumn<QJsonValue>("reply");
    QTest::addColumn<quint64>("reqSeqId");
    QTest::addColumn<bool>("decoded");
    QTest::addColumn<int>("released");

    QTest::newRow("id") << QJsonValue(R"({"req_seq_id":42})") << quint64(42) << true << 1;
    QTest::newRow("64-bit id") << QJsonValue(R"({"req_seq_id":9007199254740993})") << quint64(9007199254740993ULL)
                               << true << 1;
    // An empty object counts as decoded, so the missing key overwrites the 7 with 0 and the log
    // says true. Compare the next rows, where the 7 stays and the log says false.
    QTest::newRow("no key") << QJsonValue("{}") << quint64(0) << true << 1;
    QTest::newRow("not JSON") << QJsonValue("") << quint64(7) << false << 1;
    // Valid JSON holding the right number, but not an object, so the 42 must not be picked up.
    QTest::newRow("an array") << QJsonValue("[42]") << quint64(7) << false << 1;
    QTest::newRow("no text") << QJsonValue() << quint64(7) << false << 0;
}

void TestBllController::sequencedRequest()
{
    QFETCH(QJsonValue, reply);
    QFETCH(quint64, reqSeqId);
    QFETCH(bool, decoded);
    QFETCH(int, released);

    BllAlertGroupCreateReqStructIn in;
    in.group_name = "Lockdown team";
    in.group_member_arr = {100001, 100002};
    m_standIn.scriptReply("AlertGroupCreateReq", reply);
    // The prefill that lets the rows tell an id set to 0 from one that was left alone.
    quint64 id = 7;
    m_controller->BllAlertGroupCreateReq(in, &id);

    QCOMPARE(id, reqSeqId);
    QCOMPARE(m_standIn.lastRequest().value("text").toString(),
             QStringLiteral(R"({"group_member_arr":[100001,100002],"group_name":"Lockdown team"})"));
    QCOMPARE(m_standIn.released(), released);
    QCOMPARE(m_standIn.outstanding(), 0);
    // The log line for the call carries the outcome of the decoding, so a single line must contain
    // both the method name and the expected "true" or "false".
    QCOMPARE(m_log().matching({"BLLController::BllAlertGroupCreateReq", decoded ? "true" : "false"}).size(), 1);
}

// Same idea as for the single id, with two ids prefilled as 1 and 2 and an added case where the
// caller passes no record for them.
void TestBllController::sequencedSend_data()
{
    QTest::addColumn<QJsonValue>("reply");
    QTest::addColumn<bool>("withPlace");
    QTest::addColumn<QString>("ids");
    QTest::addColumn<bool>("decoded");

    QTest::newRow("ids") << QJsonValue(R"({"req_seq_id":5,"db_seq_id":6})") << true << "5|6" << true;
    QTest::newRow("not JSON") << QJsonValue("x") << true << "1|2" << false;
    // The reply is valid, yet the outcome is logged as false, because there is nowhere to store
    // the ids. The request is still sent and its reply still released; only the ids are lost to
    // the caller.
    QTest::newRow("no place for the ids") << QJsonValue(R"({"req_seq_id":5,"db_seq_id":6})") << false << "" << false;
}

void TestBllController::sequencedSend()
{
    QFETCH(QJsonValue, reply);
    QFETCH(bool, withPlace);
    QFETCH(QString, ids);
    QFETCH(bool, decoded);

    BllAlertSendStructIn in;
    in.group_id = 810002;
    in.msg = "Lockdown";
    in.alert_type = "Lockdown";
    in.sender_name = "Alex Moreno";
    in.time = 1718000000123;
    m_standIn.scriptReply("AlertSend", reply);
    NoticeReqReturnStruct place;
    place.req_seq_id = 1;
    place.db_seq_id = 2;
    // With a null place the call must go ahead, in contrast to BllGetIpAddrByDomain, which gives
    // up before it asks the library.
    m_controller->BllAlertSend(in, withPlace ? &place : nullptr);

    if (withPlace)
        QCOMPARE(QStringLiteral("%1|%2").arg(place.req_seq_id).arg(place.db_seq_id), ids);
    QByteArray expected;
    // The expected text comes from the encoder itself, so what is checked here is that the bridge
    // sends exactly what the encoder yields for this record.
    QCOMPARE(m_standIn.lastRequest().value("text").toString(), QString::fromUtf8(encodeBllAlertSendStructIn(expected, in)));
    QCOMPARE(m_standIn.released(), 1);
    QCOMPARE(m_log().matching({"BLLController::BllAlertSend", "nullptr NoticeReqReturnStruct*."}).size(), withPlace ? 0 : 1);
    QCOMPARE(m_log().matching({"BLLController::BllAlertSend", decoded ? "true" : "false"}).size(), 1);
}

void TestBllController::freshSequenceIds()
{
    // Zero marks "no id yet", which is why the first check below is for a non-zero value.
    quint64 first = 0;
    quint64 second = 0;
    m_controller->BllAlertGroupCreateReq(BllAlertGroupCreateReqStructIn(), &first);
    m_controller->BllAlertGroupCreateReq(BllAlertGroupCreateReqStructIn(), &second);
    NoticeReqReturnStruct send;
    m_controller->BllAlertSend(BllAlertSendStructIn(), &send);
    QVERIFY(first != 0);
    QVERIFY(second != first);
    QVERIFY(send.req_seq_id != second && send.req_seq_id != first);
    QVERIFY(send.db_seq_id != 0);
}

// A callback text that can't be decoded is still passed on, as a signal with a default record.
// "empty object" and "not JSON" therefore give the same "0||0" and differ only in the logged
// outcome.
void TestBllController::callbackShape_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("decoded");

    QTest::newRow("filled") << R"({"device_type":2,"device_name":"Front desk","login_time":1718000000123})"
                            << "2|Front desk|1718000000123" << true;
    QTest::newRow("empty object") << "{}" << "0||0" << true;
    QTest::newRow("not JSON") << "" << "0||0" << false;
}

// Follows one callback from the library's own thread to the thread that handles it, checking both
// the record and where it was emitted and received.
void TestBllController::callbackShape()
{
    QFETCH(QString, text);
    QFETCH(QString, record);
    QFETCH(bool, decoded);

    QObject receiver;
    QStringList received;
    QThread *emittedOn = nullptr;
    QThread *receivedOn = nullptr;
    // The receiver lives on this thread while the signal is emitted on another, so the default
    // connection type queues the record. Passing the receiver as context also ends the connection
    // when the test returns and its locals go away.
    connect(m_controller, &BLLController::SigCallbackLoginInfo, &receiver,
            [&](BllCallbackLoginInfoStructOut tag) {
                received << QStringLiteral("%1|%2|%3").arg(tag.device_type).arg(tag.device_name).arg(tag.login_time);
                receivedOn = QThread::currentThread();
            });
    connect(m_controller, &BLLController::SigCallbackLoginInfo, &receiver,
            [&](BllCallbackLoginInfoStructOut) { emittedOn = QThread::currentThread(); }, Qt::DirectConnection);

    m_standIn.inject(146, {text});
    // Queued signals arrive only while this thread runs its event loop, which the QTRY macro does
    // between its comparisons. A plain QCOMPARE at this point could run before the delivery.
    QTRY_COMPARE_WITH_TIMEOUT(received, QStringList{record}, kSlowWaitMs);
    QCOMPARE(receivedOn, QThread::currentThread());
    QVERIFY(emittedOn && emittedOn != QThread::currentThread());
    QCOMPARE(m_log().matching({"BLLController::callbackLoginInfo", decoded ? "true" : "false"}).size(), 1);
}

// A row names a callback slot, the text put into it and the signals expected from it. An empty
// list means that the callback has to stay silent.
void TestBllController::callbackVariants_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    // The signals that reach the GUI thread, each with its argument.
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("request time-out") << 7 << R"({"req_seq_id":77})" << QStringList{"SigCallbackRequestTimeout 77"};
    QTest::newRow("client update") << 10 << R"({"version_name":"6.5.0","url":"https://demo.example/setup"})"
                                   << QStringList{"SigClientVersionInfo 6.5.0 https://demo.example/setup"};
    QTest::newRow("feedback status") << 12 << R"({"status":3})" << QStringList{"SigCallbackFeedbackSendStatus 3"};
    // An undecodable text still raises the signal, with 0 as its argument; the silence mode below
    // behaves in the same way.
    QTest::newRow("feedback status, not JSON") << 12 << "oops" << QStringList{"SigCallbackFeedbackSendStatus 0"};
    QTest::newRow("silence mode") << 43 << R"({"silence_mode":2})" << QStringList{"SigCallbackSilenceModeChangeInfo 2"};
    QTest::newRow("silence mode, not JSON") << 43 << "oops" << QStringList{"SigCallbackSilenceModeChangeInfo 0"};
    // This signal has no argument: it tells listeners that the information changed, and they have
    // to fetch it themselves.
    QTest::newRow("basic information changed") << 47 << "" << QStringList{"SigCallbackBasicInfoUpdate"};
    QTest::newRow("page addresses pushed") << 0 << R"({"terms":"https://demo.example/terms"})"
                                           << QStringList{"SigCallbackRegisterUrlUpdate https://demo.example/terms"};
    QTest::newRow("stun and turn addresses") << 202 << R"({"stun_addr":"a"})" << QStringList();
    // These slots hold callbacks that accept a text and emit nothing, which is different from the
    // empty slots 8 and 21 that hold no callback.
    for (int slot : {48, 114, 206, 207, 208, 253})
        QTest::newRow(qPrintable(QStringLiteral("no-op %1").arg(slot))) << slot << R"({"result":0})" << QStringList();
}

// Checks the signals in two ways: the lambdas record the arguments, while the watcher records the
// names of signals, including ones no lambda listens for.
void TestBllController::callbackVariants()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    SignalWatcher watcher(m_controller);
    QStringList values;
    connect(m_controller, &BLLController::SigCallbackRequestTimeout, &watcher,
            [&](qint64 id) { values << QStringLiteral("SigCallbackRequestTimeout %1").arg(id); });
    connect(m_controller, &BLLController::SigClientVersionInfo, &watcher,
            [&](QString ver, QString url) { values << QStringLiteral("SigClientVersionInfo %1 %2").arg(ver, url); });
    connect(m_controller, &BLLController::SigCallbackFeedbackSendStatus, &watcher,
            [&](int status) { values << QStringLiteral("SigCallbackFeedbackSendStatus %1").arg(status); });
    connect(m_controller, &BLLController::SigCallbackSilenceModeChangeInfo, &watcher,
            [&](uchar mode) { values << QStringLiteral("SigCallbackSilenceModeChangeInfo %1").arg(mode); });
    connect(m_controller, &BLLController::SigCallbackBasicInfoUpdate, &watcher,
            [&] { values << QStringLiteral("SigCallbackBasicInfoUpdate"); });
    connect(m_controller, &BLLController::SigCallbackRegisterUrlUpdate, &watcher,
            [&](BllGetUrlByTypeStructOut tag) { values << QStringLiteral("SigCallbackRegisterUrlUpdate %1").arg(tag.terms); });

    m_standIn.inject(slot, {text});
    // Delivery is in order: once the marker has arrived, so has everything before it.
    m_standIn.inject(146, {"{}"});
    // Waiting for the marker is what makes the silent rows testable: once it has arrived, an empty
    // list means that nothing was emitted, not that nothing has arrived yet.
    QTRY_VERIFY_WITH_TIMEOUT(watcher.names.contains("SigCallbackLoginInfo"), kSlowWaitMs);
    // The marker is removed, since it belongs to the test and not to the slot under test.
    watcher.names.removeAll("SigCallbackLoginInfo");
    QCOMPARE(values, expected);
    // Catches a signal that none of the lambdas above is connected to; it would leave values
    // correct but make the list of names too long.
    QCOMPARE(watcher.names.size(), expected.size());
}

// The defaults of a record are not always what a missing key decodes to, so the two cases have
// separate rows.
void TestBllController::undecodedCallbacksCarryDefaults_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("record");

    // With no usable JSON the record keeps its own default result of -1. An empty object is
    // decoded, and there the missing result becomes 0, as the next row shows.
    QTest::newRow("common result, not JSON") << 41 << "" << "result -1 res_seq_id 0 error_info ";
    QTest::newRow("common result, empty object") << 41 << "{}" << "result 0 res_seq_id 0 error_info ";
    QTest::newRow("common result") << 41 << R"({"result":1,"res_seq_id":7,"error_info":"taken"})"
                                   << "result 1 res_seq_id 7 error_info taken";
    // Here the untouched record has a group type of 1 rather than 0; the history row below has the
    // same default.
    QTest::newRow("organisation unread status, not JSON") << 291 << "x" << "notice_group_type 1 group_id 0";
    QTest::newRow("organisation history, not JSON") << 294 << "x" << "group_type 1 notices 0";
}

// The three signals append to one list in their own formats. Comparing the whole list with a
// single record also shows that the slot raised the signal that belongs to it.
void TestBllController::undecodedCallbacksCarryDefaults()
{
    QFETCH(int, slot);
    QFETCH(QString, text);
    QFETCH(QString, record);

    QObject receiver;
    QStringList received;
    connect(m_controller, &BLLController::SigCallbackAccountAliasSetRes, &receiver, [&](tagCallbackCommonRes res) {
        received << QStringLiteral("result %1 res_seq_id %2 error_info %3").arg(res.result).arg(res.res_seq_id).arg(res.error_info);
    });
    connect(m_controller, &BLLController::SigCallbackBllOrgGroupUnreadStatusNotify, &receiver,
            [&](BllOrgGroupUnreadStatusNotifyStructOut tag) {
                received << QStringLiteral("notice_group_type %1 group_id %2").arg(tag.notice_group_type).arg(tag.group_id);
            });
    connect(m_controller, &BLLController::SigCallbackBllOrgHistoryNoticeUpdate, &receiver,
            [&](BllOrgHistoryNoticeUpdateStructOut tag) {
                received << QStringLiteral("group_type %1 notices %2").arg(tag.group_type).arg(tag.notice_array.size());
            });
    m_standIn.inject(slot, {text});
    QTRY_COMPARE_WITH_TIMEOUT(received, QStringList{record}, kSlowWaitMs);
}

// Each record crosses from the library's thread by its registration.
void TestBllController::everySignalCanBeQueued()
{
    const QMetaObject *meta = m_controller->metaObject();
    int signalCount = 0;
    // methodOffset() skips what is inherited from QObject, so the loop looks at the controller's
    // own methods. New signals are covered without touching this test.
    for (int index = meta->methodOffset(); index < meta->methodCount(); ++index) {
        const QMetaMethod method = meta->method(index);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        ++signalCount;
        for (int parameter = 0; parameter < method.parameterCount(); ++parameter)
            QVERIFY2(method.parameterType(parameter) != QMetaType::UnknownType, method.methodSignature().constData());
    }
    // Keeps the test from passing on a loop that found no signals and so checked nothing.
    QVERIFY(signalCount > 0);
}

// With an empty scripted column, the account, the password and the privacy flag decide the state.
// Otherwise the scripted text is delivered instead, whatever the credentials are.
void TestBllController::authenticationStates_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("privacyAccepted");
    // The state text the stand-in is told to answer with, else its own outcome.
    QTest::addColumn<QString>("scripted");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("name");

    QTest::newRow("signed in") << "alex.moreno" << "Harbour-Demo-2024" << false << QString() << 125 << "kUserIsNowOnline";
    // Differs from the row above only in the case of the account name and must still sign in. The
    // next row changes the case of the password, and that is refused with 116.
    QTest::newRow("account letter case") << "Alex.Moreno" << "Harbour-Demo-2024" << false << QString() << 125 << "kUserIsNowOnline";
    QTest::newRow("wrong password") << "alex.moreno" << "harbour-demo-2024" << false << QString() << 116 << "kSaslAuthPasswordNotVerified";
    QTest::newRow("unknown account") << "nobody" << "x" << false << QString() << 117 << "kSaslAuthAccountNotExist";
    // This row and the next use the same credentials; only the privacy flag differs, and it moves
    // the outcome from 121 to 125.
    QTest::newRow("terms not accepted") << "jamie.chen" << "Lighthouse-Demo-7" << false << QString() << 121 << "kSaslTermAndPrivacyNotAccepted";
    QTest::newRow("terms accepted now") << "jamie.chen" << "Lighthouse-Demo-7" << true << QString() << 125 << "kUserIsNowOnline";
    // The undecodable text leaves the state at its default of 0, which is then logged under the
    // name that belongs to 0.
    QTest::newRow("state text not JSON") << "alex.moreno" << "Harbour-Demo-2024" << false << "oops" << 0 << "kClientTarnAddrErr";
    // Pairs a state with the name expected in the log. Several codes, 119, 123, 1009 and 1020,
    // share the name "kUnknown", but the signal still has to carry the original number.
    const QList<QPair<int, QString>> scripted = {
        {111, "kStreamConflict"}, {119, "kUnknown"}, {123, "kUnknown"}, {1009, "kUnknown"}, {1020, "kUnknown"},
        {126, "kUserDisconnected"}, {1, "kOfflineLogined"}, {118, "kSaslAuthAccountInvalid"}};
    for (const auto &entry : scripted)
        QTest::newRow(qPrintable(QStringLiteral("scripted %1").arg(entry.first)))
            << "alex.moreno" << "Harbour-Demo-2024" << false << compact(authStateText(entry.first)) << entry.first
            << entry.second;
}

void TestBllController::authenticationStates()
{
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(bool, privacyAccepted);
    QFETCH(QString, scripted);
    QFETCH(int, state);
    QFETCH(QString, name);

    // Slot 9 is the one that reports sign-in states. The event has to be scripted before
    // BllLogin(), as it is tied to the Login request.
    if (!scripted.isEmpty())
        m_standIn.scriptEvents("Login", QJsonArray{QJsonObject{{"slot", 9}, {"text", scripted}}});
    QObject receiver;
    QList<int> states;
    QThread *receivedOn = nullptr;
    connect(m_controller, &BLLController::SigUserAuthState, &receiver, [&](CallbackUserAuthStateStructOut tag) {
        states << tag.auth_state;
        receivedOn = QThread::currentThread();
    });
    m_controller->BllLogin(account, password, 3, privacyAccepted, false, 0, QString());
    QTRY_COMPARE_WITH_TIMEOUT(states, QList<int>{state}, kSlowWaitMs);
    QCOMPARE(receivedOn, QThread::currentThread());
    // The quotation marks are part of the fragment, so the logged name has to match in full and
    // not merely begin or end alike.
    QCOMPARE(m_log().matching({"BLLController::PrintAuthState", "user auth state: ", QString::number(state),
                             '"' + name + '"'}).size(), 1);
    QCOMPARE(m_log().matching({"BLLController::callbackUserAuthState", "callbackUserAuthState enter"}).size(), 1);
    QCOMPARE(m_log().matching({"BLLController::callbackUserAuthState", "callbackUserAuthState exit"}).size(), 1);
}

// Follows the cached user information through its life: no record given, first fetch, repeated
// read, change reported by the library, and logout.
void TestBllController::signedInUser()
{
    UserBasicInfoStruct nobody;
    // A null record returns early, with neither a library request nor a log line.
    m_controller->GetUserBasicInfo(nullptr);
    QVERIFY(m_standIn.requests().isEmpty());
    QVERIFY(m_log().lines().isEmpty());

    // Has to succeed first, because the values below belong to the signed-in demo user.
    QVERIFY(signInAsDemoUser(m_controller));

    UserBasicInfoStruct user;
    m_controller->GetUserBasicInfo(&user);
    QCOMPARE(user.account, QStringLiteral("alex.moreno"));
    QCOMPARE(user.user_id, qint64(100001));
    QCOMPARE(user.short_num, qint64(5001));
    QCOMPARE(user.user_name, QStringLiteral("Alex Moreno"));
    QCOMPARE(user.user_email, QStringLiteral("alex.moreno@harbourvalley.example"));
    QCOMPARE(user.user_phone, QStringLiteral("+1 555 0100"));
    QCOMPARE(user.biz_domain_id, qint64(7001));
    QCOMPARE(user.biz_group_id, qint64(7101));

    // Nothing changed: the library is not asked again.
    const int asked = m_standIn.requests().size();
    UserBasicInfoStruct again;
    m_controller->GetUserBasicInfo(&again);
    QCOMPARE(again.short_num, user.short_num);
    // The second read is answered from what the controller kept, so the number of requests stands
    // still.
    QCOMPARE(m_standIn.requests().size(), asked);

    // The library reports a change: the next call asks again.
    m_standIn.inject(47, {""});
    // The change callback has to have run before the next read, or that read could still be
    // answered from the kept copy.
    m_standIn.drain();
    m_controller->GetUserBasicInfo(&again);
    // One refresh takes two library requests. A change in how the information is collected will
    // alter this number.
    QCOMPARE(m_standIn.requests().size(), asked + 2);

    // The identity helpers of the whole client read the same source.
    QCOMPARE(GetMyShortnum(), qint64(5001));
    QCOMPARE(GetLoginnedAccount(), QStringLiteral("alex.moreno"));

    // nobody has not been filled by an earlier call, so the empty account and the zero below are
    // what a caller ends up with after logout.
    m_controller->BllLogout();
    m_controller->GetUserBasicInfo(&nobody);
    QCOMPARE(nobody.account, QString());
    QCOMPARE(nobody.short_num, qint64(0));
}

// Sends a password, a sign-in token and a proxy password through the bridge and fetches an online
// token, then searches the log for them.
void TestBllController::secretsStayOutOfTheLog()
{
    m_controller->BllLogin("alex.moreno", "Harbour-Demo-2024", 3, false, true, 1, "sso-token-secret");
    m_controller->BllLogin("alex.moreno", "Harbour-Demo-2024", 3, false, false, 0, QString());
    BllSetProxyConfigStructIn proxy;
    proxy.proxy_type = 1;
    proxy.proxy_domain = "proxy.example";
    proxy.proxy_username = "proxy-user";
    proxy.proxy_password = "proxy-secret";
    m_controller->BllSetProxyConfig(proxy);
    // Lets the callbacks set off by the two sign-ins finish, so that the lines they log are part
    // of the search too.
    m_standIn.drain();
    BllGetTolvarenApiUrlStructOut urls;
    m_controller->BllGetTolvarenApiUrl(&urls);
    // The token comes from the library's reply, so it is checked for content before it is used as
    // a search text.
    QVERIFY(!urls.online_token.isEmpty());

    // The proxy call does log its user name. This shows that the line was written, so the missing
    // password below isn't due to a missing line.
    QCOMPARE(m_log().matching({"BLLController::BllSetProxyConfig", "proxy-user"}).size(), 1);
    // Searches for the secret alone, without a method name, so a captured line from anywhere in
    // the run of this test would count.
    for (const QString &secret : {QStringLiteral("Harbour-Demo-2024"), QStringLiteral("sso-token-secret"),
                                  QStringLiteral("proxy-secret"), urls.online_token})
        QVERIFY2(m_log().matching({secret}).isEmpty(), qPrintable(secret));
}

// The Emit functions are static and find the instance themselves, so that a caller needs no
// controller pointer; the connections on m_controller show which object they emit on.
void TestBllController::crossViewEmitters()
{
    QObject receiver;
    QStringList received;
    // arg() formats the bool as a number, so false is recorded as "lock 0".
    connect(m_controller, &BLLController::SigIsLockScreen, &receiver, [&](bool locked) { received << QStringLiteral("lock %1").arg(locked); });
    connect(m_controller, &BLLController::SigIsZeroPoint, &receiver, [&] { received << QStringLiteral("midnight"); });
    connect(m_controller, &BLLController::SigDeleteNoticeReq, &receiver, [&](BllDeleteNoticeReqStruct request) {
        received << QStringLiteral("delete %1 %2").arg(request.group_id).arg(request.db_seq_array.size());
    });
    BllDeleteNoticeReqStruct request;
    request.group_id = 810001;
    request.db_seq_array = {1, 2, 3};
    BLLController::EmitIsLockScreen(false);
    BLLController::EmitIsZeroPoint();
    BLLController::EmitDeleteNoticeReq(request);
    // Emitted on the GUI thread, so delivered at once.
    QCOMPARE(received, (QStringList{"lock 0", "midnight", "delete 810001 3"}));
    // The emitters write no log line, not even for the delete request with its record.
    QVERIFY(m_log().lines().isEmpty());
}

void TestBllController::networkType_data()
{
    QTest::addColumn<QList<NetworkAdapterState>>("adapters");
    QTest::addColumn<int>("type");
    using Kind = QNetworkInterface::InterfaceType;
    // Both adapters are up and the result is 3, the same as for a wired one alone would be
    // expected to win over wireless; the order in the list puts Wifi first, so position doesn't
    // decide.
    QTest::newRow("wired and wireless") << QList<NetworkAdapterState>{{Kind::Wifi, true}, {Kind::Ethernet, true}} << 3;
    // The wired adapter is down and must be passed over, which leaves the wireless one and the
    // result 1.
    QTest::newRow("wireless only") << QList<NetworkAdapterState>{{Kind::Ieee80211, true}, {Kind::Ethernet, false}} << 1;
    // Adapters that are up but neither wired nor wireless give 4, the same answer as an empty
    // list.
    QTest::newRow("loop-back and PPP") << QList<NetworkAdapterState>{{Kind::Loopback, true}, {Kind::Ppp, true}} << 4;
    QTest::newRow("nothing") << QList<NetworkAdapterState>() << 4;
}

// networkTypeOf() works on the list it is given, so these rows don't depend on the adapters of the
// machine running them.
void TestBllController::networkType()
{
    QFETCH(QList<NetworkAdapterState>, adapters);
    QFETCH(int, type);
    QCOMPARE(networkTypeOf(adapters), type);
}

// Last: the tear-down ends the controller for the rest of the process.
void TestBllController::tearDown()
{
    // A QPointer turns null when its object is destroyed, which lets the test watch the end of the
    // controller without touching freed memory.
    QPointer<BLLController> controller(m_controller);
    BLLController::GetUnInstance();
    QCOMPARE(m_log().matching({"BLLController::GetUnInstance"}).size(), 1);
    // The object is still there right after GetUnInstance(): its destruction is deferred and
    // happens in the event loop, which the QTRY check below keeps running. Code further up the
    // call stack can thus finish with it.
    QVERIFY(controller);
    QTRY_VERIFY(!controller);

    // Nothing exists to emit on any more.
    BLLController::GetUnInstance();
    // A second call finds no instance but still logs, so the count for this test rises from 1 to
    // 2.
    QCOMPARE(m_log().matching({"BLLController::GetUnInstance"}).size(), 2);
    // The library keeps its callback table after the controller is gone, so a late state can still
    // arrive. The callback has to reach its exit line without an object to emit on.
    m_standIn.inject(9, {compact(authStateText(125))});
    m_standIn.drain();
    QCOMPARE(m_log().matching({"BLLController::callbackUserAuthState", "callbackUserAuthState exit"}).size(), 1);

    // Asked again after the tear-down, the controller leaves the library alone.
    BLLController *late = BLLController::GetInstance();
    QVERIFY(late);
    // -1 is the bridge's own answer here: the request list checked below stays empty, so the
    // library was never asked.
    QCOMPARE(late->BllTLLogicInit(BllTLLogicInitStructIn()), -1);
    late->BllLogin("alex.moreno", "Harbour-Demo-2024", 3, false, false, 0, QString());
    QVERIFY(m_standIn.requests().isEmpty());
    // Still 1 for the whole run: the late instance must not register its callbacks a second time.
    QCOMPARE(m_standIn.state().value("registrations").toInt(), 1);
    QCOMPARE(m_standIn.outstanding(), 0);
    QCOMPARE(m_standIn.foreignReleases(), 0);
    BLLController::GetUnInstance();
    // Runs the event loop once so that the deferred deletion of the late instance takes place
    // before the program ends.
    QTest::qWait(0);
}

// Provides a QCoreApplication, which is enough for timers and queued signals, so the tests need no
// display. The include after it brings in the meta-object code for the Q_OBJECT class defined in
// this source.
QTEST_GUILESS_MAIN(TestBllController)
#include "tst_bll_controller.moc"
