/*
 * Pins down, byte for byte, the JSON text each encoder makes from a request record. One large
 * table pairs encoded texts with expected ones; two smaller tables carry a selector value instead,
 * and their test slots fill the record and encode it themselves. The expected texts list object
 * members alphabetically and without whitespace, so a changed order or a renamed member fails just
 * as a wrong value does.
 */
#include "records/tl_account_encoders.h"

#include <QTest>

// Sign-in, account and client-setting requests: the exact text each one sends.
class TstAccountEncoders : public QObject
{
    Q_OBJECT

private slots:
    // The encoders run while this table is being filled, so each row already holds a finished text
    // and requests() only compares the two columns.
    void requests_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        // Shared by the encoder calls below. A row stores its own copy of the bytes, so a later
        // call may overwrite this buffer without changing earlier rows.
        QByteArray out;

        // Nothing here sets log_level, yet the expected text carries it as 1.
        BllTLLogicInitStructIn init;
        init.client_type = 5;
        init.client_ver = 140;
        init.manufacturer = QStringLiteral("GenuineIntel");
        init.dev_model = QStringLiteral("x86_64");
        init.op_sys_ver = QStringLiteral("Debian GNU/Linux 12");
        init.file_path = QStringLiteral("data/Tolvaren");
        init.device_uuid = QStringLiteral("u-1");
        QTest::newRow("logic init writes log level 1")
            << encodeBllTLLogicInitStructIn(out, init)
            << QByteArray(R"({"client_type":5,"client_ver":140,"dev_model":"x86_64","device_uuid":"u-1",)"
                          R"("file_path":"data/Tolvaren","log_level":1,"manufacturer":"GenuineIntel",)"
                          R"("op_sys_ver":"Debian GNU/Linux 12"})");

        BllLoginStructIn login;
        login.user = QStringLiteral("ann");
        // The quote inside the password checks escaping: it must be sent with a backslash before
        // it, or the JSON string would end after the s.
        login.pwd = QStringLiteral("s\"cret");
        login.net_type = 1;
        login.privacy_accept = QStringLiteral("YES");
        login.login_type = 2;
        login.auth_type = 1;
        login.adfs_token = QStringLiteral("tok");
        QTest::newRow("login")
            << encodeBllLoginStructIn(out, login)
            << QByteArray("{\"adfs_token\":\"tok\",\"auth_type\":1,\"login_type\":2,\"net_type\":1,"
                          "\"privacy_accept\":\"YES\",\"pwd\":\"s\\\"cret\",\"user\":\"ann\"}");
        // A default record still writes its seven members, as empty strings and zeros; nothing is
        // dropped for being unset.
        QTest::newRow("login default") << encodeBllLoginStructIn(out, {})
                                       << QByteArray(R"({"adfs_token":"","auth_type":0,"login_type":0,"net_type":0,)"
                                                     R"("privacy_accept":"","pwd":"","user":""})");

        BllLoginWithAccountStructIn withAccount;
        withAccount.account = QStringLiteral("ann");
        withAccount.pwd = QStringLiteral("p");
        withAccount.privacy_accept = QStringLiteral("NO");
        withAccount.login_type = 300; // a full int here
        // 300 does not fit in eight bits, where it would wrap to 44, so this row fails if
        // login_type is narrowed on the way. net_type is left unset and still goes out as 0.
        QTest::newRow("login with account")
            << encodeBllLoginWithAccountStructIn(out, withAccount)
            << QByteArray(R"({"account":"ann","login_type":300,"net_type":0,"privacy_accept":"NO","pwd":"p"})");

        BllNetworkStateChangeStructIn network;
        network.net_work_state = 1;
        network.net_work_type = 3;
        QTest::newRow("network state") << encodeBllNetworkStateChangeStructIn(out, network)
                                       << QByteArray(R"({"net_work_state":1,"net_work_type":3})");

        // Four values go in and five members come out: auth_type is a fixed word that the encoder
        // adds. The values are given as account, password, address and code, an order unlike that
        // of the text.
        BllEmailBindReqStructIn emailBind{QStringLiteral("a"), QStringLiteral("p"), QStringLiteral("a@b.c"), QStringLiteral("123")};
        QTest::newRow("email bind")
            << encodeBllEmailBindReqStructIn(out, emailBind)
            << QByteArray(R"({"account":"a","auth_code":"123","auth_type":"email","email":"a@b.c","pwd":"p"})");
        QTest::newRow("email unbind sends an empty code")
            << encodeBllEmailUnbindReqStructIn(out, {QStringLiteral("a"), QStringLiteral("p")})
            << QByteArray(R"({"account":"a","auth_code":"","auth_type":"unbind_email","pwd":"p"})");
        QTest::newRow("email code")
            << encodeBllEmailVerificationCodeReqStructIn(out, {QStringLiteral("en-us"), QStringLiteral("a@b.c")})
            << QByteArray(R"({"email":"a@b.c","lang":"en-us"})");
        BllMobileBindReqStructIn mobileBind{QStringLiteral("a"), QStringLiteral("p"), QStringLiteral("555"), QStringLiteral("9")};
        QTest::newRow("phone bind")
            << encodeBllMobileBindReqStructIn(out, mobileBind)
            << QByteArray(R"({"account":"a","auth_code":"9","auth_type":"phone","phone":"555","pwd":"p"})");
        QTest::newRow("phone unbind sends an empty code")
            << encodeBllMobileUnbindReqStructIn(out, {QStringLiteral("a"), QStringLiteral("p")})
            << QByteArray(R"({"account":"a","auth_code":"","auth_type":"unbind_phone","pwd":"p"})");
        QTest::newRow("phone code")
            << encodeBllMobileVerificationCodeReqStructIn(out, {QStringLiteral("en-us"), QStringLiteral("555")})
            << QByteArray(R"({"lang":"en-us","phone":"555"})");
        // auth_type is the same word as in the plain phone bind; the two org_ members are what set
        // this request apart.
        BllOrgPhoneBindReqStructIn orgBind{QStringLiteral("a"), QStringLiteral("p"), QStringLiteral("+1"), QStringLiteral("555"),
                                           QStringLiteral("7")};
        QTest::newRow("organisation phone bind")
            << encodeBllOrgPhoneBindReqStructIn(out, orgBind)
            << QByteArray(R"({"account":"a","auth_code":"7","auth_type":"phone","org_country_code":"+1","org_phone":"555","pwd":"p"})");
        // The phone unbind above has the same auth_type but writes auth_code as an empty string,
        // while here the member is absent. One encoder shared by both would fail one of the two
        // rows.
        QTest::newRow("organisation phone unbind has no code")
            << encodeBllOrgPhoneUnbindReqStructIn(out, {QStringLiteral("a"), QStringLiteral("p")})
            << QByteArray(R"({"account":"a","auth_type":"unbind_phone","pwd":"p"})");

        // The content is itself JSON text, but it must go out as a quoted string and not as a
        // nested object.
        BllSubmitHttpDataStructIn submit{QStringLiteral("h/x"), QStringLiteral("{}"), QStringLiteral("H: v")};
        QTest::newRow("submit http data")
            << encodeBllSubmitHttpDataStructIn(out, submit)
            << QByteArray(R"({"content_data":"{}","http_header":"H: v","url":"h/x"})");
        QTest::newRow("alias") << encodeBllAccountAliasSetStructIn(out, {QStringLiteral("Al"), 2})
                               << QByteArray(R"({"alias":"Al","type":2})");

        // Assigning a field is what makes its member appear. With only the zip code assigned the
        // text has one member, and the untouched record in the next row gives an empty object.
        BllAccountModifyStructIn zipOnly;
        zipOnly.user_zipcode = QStringLiteral("12345");
        QTest::newRow("account modify: one flag, one member") << encodeBllAccountModifyStructIn(out, zipOnly)
                                                              << QByteArray(R"({"user_zipcode":"12345"})");
        QTest::newRow("account modify: no flag") << encodeBllAccountModifyStructIn(out, {}) << QByteArray("{}");
        BllAccountModifyStructIn all;
        all.user_name = QStringLiteral("n");
        // Assigned but empty. An encoder that tested for empty text instead of for assignment
        // would leave out user_password and fail this row.
        all.user_password = QStringLiteral("");
        all.user_phone = QStringLiteral("p");
        all.user_email = QStringLiteral("e");
        all.user_zipcode = QStringLiteral("z");
        QTest::newRow("account modify: every flag, an empty value still written")
            << encodeBllAccountModifyStructIn(out, all)
            << QByteArray(R"({"user_email":"e","user_name":"n","user_password":"","user_phone":"p","user_zipcode":"z"})");

        // In the three user info rows info_type is written each time, even as 0, while the other
        // members appear only when assigned. This row therefore has neither config nor
        // contact_arr.
        BllUserInfoSetReqStructIn password;
        password.info_type = 2;
        password.new_pwd = QStringLiteral("new");
        password.old_pwd = QStringLiteral("old");
        QTest::newRow("user info: password") << encodeBllUserInfoSetReqStructIn(out, password)
                                             << QByteArray(R"({"info_type":2,"new_pwd":"new","old_pwd":"old"})");
        BllUserInfoSetReqStructIn contacts;
        contacts.info_type = 3;
        contacts.config = QStringLiteral("c");
        // The first number is above 4294967295, the largest value 32 bits can hold, so a narrowed
        // short_num would show. The second contact has a null name, which is written as an empty
        // string.
        contacts.contact_arr = QList<BllUserInfoContactStructIn>{{1, 1700000000123, QStringLiteral("Bo")}, {2, 5, QString()}};
        QTest::newRow("user info: contacts")
            << encodeBllUserInfoSetReqStructIn(out, contacts)
            << QByteArray(R"({"config":"c","contact_arr":[{"operate_type":1,"short_num":1700000000123,"user_name":"Bo"},)"
                          R"({"operate_type":2,"short_num":5,"user_name":""}],"info_type":3})");
        BllUserInfoSetReqStructIn emptyContacts;
        // An assigned list without entries is not the same as an unassigned one: it is written as
        // an empty array, whereas the password row has no such member.
        emptyContacts.contact_arr = QList<BllUserInfoContactStructIn>();
        QTest::newRow("user info: set but empty contact list") << encodeBllUserInfoSetReqStructIn(out, emptyContacts)
                                                               << QByteArray(R"({"contact_arr":[],"info_type":0})");

        ProfileInfoStruct profile;
        profile.first_name = QStringLiteral("Ann");
        profile.cell_phone = QStringLiteral("555");
        profile.roster_permission = 1;
        // The largest value of an unsigned byte; read as a signed byte it would come out as -1.
        profile.alert_release = 255;
        // Given out of alphabetical order on purpose of the check: only member names are sorted,
        // while list entries keep the caller's order.
        profile.crisis_group_arr = QStringList{QStringLiteral("b"), QStringLiteral("a")};
        // This field and unit_id are filled so that their absence from the text proves they are
        // skipped, not merely empty. The other text fields left unset are still written as empty
        // strings.
        profile.workspace = QStringLiteral("never");
        profile.unit_id = QStringLiteral("sent");
        QTest::newRow("profile leaves out workspace and unit")
            << encodeProfileInfoStruct(out, profile)
            << QByteArray(R"({"alert_release":255,"building_group":"","cell_phone":"555","contact_category":"",)"
                          R"("crisis_group_arr":["b","a"],"email":"","first_name":"Ann","gmail":"","home_phone":"",)"
                          R"("last_name":"","phone_country_code":"","role_group":"","roster_permission":1,"staff":"",)"
                          R"("work_extension":"","work_phone":""})");

        // The login encoder writes a null string as an empty one, but here a null value drops the
        // member altogether, which is how a read differs from a store.
        QTest::newRow("stored data: read sends the key alone")
            << encodeBllGetStoredAccountUpperDataStructIn(out, {QStringLiteral("getQrCodeInfo"), QString()})
            << QByteArray(R"({"key":"getQrCodeInfo"})");
        QTest::newRow("stored data: store sends both")
            << encodeBllGetStoredAccountUpperDataStructIn(out, {QStringLiteral("k"), QStringLiteral("v")})
            << QByteArray(R"({"key":"k","value":"v"})");

        BllGetUrlByTypeStructIn urls;
        // The member name in the text comes from the record, not from the encoder, so the caller
        // chooses the key under which the list is sent.
        urls.array_key = QStringLiteral("type_arr");
        urls.types = {QStringLiteral("register"),       QStringLiteral("faq"),          QStringLiteral("uses"),
                      QStringLiteral("feedback"),       QStringLiteral("features"),     QStringLiteral("terms"),
                      QStringLiteral("privacy"),        QStringLiteral("forgot_password"), QStringLiteral("feedback_attach"),
                      QStringLiteral("feedback_web"),   QStringLiteral("sso_web"),      QStringLiteral("welcome")};
        QTest::newRow("url types keep their order")
            << encodeBllGetUrlByTypeStructIn(out, urls)
            << QByteArray(R"({"type_arr":["register","faq","uses","feedback","features","terms","privacy",)"
                          R"("forgot_password","feedback_attach","feedback_web","sso_web","welcome"]})");

        // These settings travel as the words YES and NO, not as JSON booleans.
        BllSetUserConfigStructIn config{QStringLiteral("YES"), QStringLiteral("example.org"), QStringLiteral("NO"), QStringLiteral("NO")};
        QTest::newRow("user config")
            << encodeBllSetUserConfigStructIn(out, config)
            << QByteArray(R"({"auto_run":"NO","domain":"example.org","is_remember_pwd":"YES","not_disturb":"NO"})");

        // The values are given as type, domain, address, port, user name and password. Port and
        // type must come out as bare numbers, the rest as strings.
        BllSetProxyConfigStructIn proxy{2, QStringLiteral("proxy.lan"), QStringLiteral("10.0.0.2"), 1080, QStringLiteral("u"),
                                        QStringLiteral("pw")};
        QTest::newRow("proxy")
            << encodeBllSetProxyConfigStructIn(out, proxy)
            << QByteArray(R"({"proxy_domain":"proxy.lan","proxy_ip":"10.0.0.2","proxy_password":"pw","proxy_port":1080,)"
                          R"("proxy_type":2,"proxy_username":"u"})");
        // Type 0 does not shorten the request: the default record still writes the six members.
        QTest::newRow("no proxy")
            << encodeBllSetProxyConfigStructIn(out, {})
            << QByteArray(R"({"proxy_domain":"","proxy_ip":"","proxy_password":"","proxy_port":0,"proxy_type":0,"proxy_username":""})");

        // Entries keep the order given, and one without an address stays in the list with an empty
        // ip.
        QTest::newRow("dns entries")
            << encodeBllSetDNSInfoStructIn(out, {{QStringLiteral("a.org"), QStringLiteral("1.2.3.4")}, {QStringLiteral("b.org"), QString()}})
            << QByteArray(R"({"dns_arr":[{"domain":"a.org","ip":"1.2.3.4"},{"domain":"b.org","ip":""}]})");
        QTest::newRow("dns empty") << encodeBllSetDNSInfoStructIn(out, {}) << QByteArray(R"({"dns_arr":[]})");

        // The group's key is sent under top_key, and the flag is a real JSON boolean, unlike the
        // YES and NO of the user config.
        QTest::newRow("sticky top: set") << encodeSetGroupStickyTop(out, QStringLiteral("g42"), true)
                                         << QByteArray(R"({"set":true,"top_key":"g42"})");

        BllClearStorageStructIn storage;
        // org_group_arr is left untouched and must still appear, as an empty array.
        storage.per_group_arr = {1700000000123, 2};
        storage.spe_group_arr = {7};
        QTest::newRow("clear storage writes empty arrays")
            << encodeBllClearStorageStructIn(out, storage)
            << QByteArray(R"({"org_group_arr":[],"per_group_arr":[1700000000123,2],"spe_group_arr":[7]})");
        BllClearStorageStructIn wide;
        // This is 2^53 + 1, which a double would round to 9007199254740992, so the id must not
        // pass through floating point. The other id, 2^32 + 1, would become 1 if cut to 32 bits.
        wide.org_group_arr = {9007199254740993};
        wide.spe_group_arr = {4294967297};
        QTest::newRow("clear storage keeps 64-bit ids of every list")
            << encodeBllClearStorageStructIn(out, wide)
            << QByteArray(R"({"org_group_arr":[9007199254740993],"per_group_arr":[],"spe_group_arr":[4294967297]})");
    }
    void requests()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    // Exactly one member, chosen by option_type.
    void emergencyDataOption_data()
    {
        QTest::addColumn<int>("optionType");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("checklists") << 0 << QByteArray(R"({"auto_update_checklists":true})");
        QTest::newRow("roster") << 1 << QByteArray(R"({"auto_update_roster":false})");
        QTest::newRow("contact") << 2 << QByteArray(R"({"auto_update_contact":true})");
        QTest::newRow("map") << 3 << QByteArray(R"({"auto_update_map":false})");
        QTest::newRow("never remind") << 4 << QByteArray(R"({"never_remind":true})");
        // A type outside 0 to 4 selects no member, so the result is an empty object; the negative
        // row checks the lower side.
        QTest::newRow("unknown") << 7 << QByteArray("{}");
        QTest::newRow("negative") << -1 << QByteArray("{}");
    }
    void emergencyDataOption()
    {
        QFETCH(int, optionType);
        QFETCH(QByteArray, expected);
        // The flags for types 0, 2 and 4 are set, while those for 1 and 3 keep their default,
        // expected to be false. Neighbouring types thus expect opposite values, and as several
        // flags are true at once, a text with more than the selected member fails.
        BllSetEmergencyDataUpdateOptionStructIn option;
        option.auto_update_checklists = true;
        option.auto_update_contact = true;
        option.never_remind = true;
        option.option_type = optionType;
        QByteArray out;
        QCOMPARE(encodeBllSetEmergencyDataUpdateOptionStructIn(out, option), expected);
    }

    // Code and password for verify type 1, the group for any other type.
    void vipVerify_data()
    {
        QTest::addColumn<int>("verifyType");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("code") << 1 << QByteArray(R"({"password":"pw","verify_type":1,"vip_code":"VC"})");
        QTest::newRow("group") << 2 << QByteArray(R"({"group_id":9007199254740993,"verify_type":2})");
        // Type 0 takes the same path as 2: only 1 selects code and password. verify_type itself is
        // written in either case.
        QTest::newRow("other") << 0 << QByteArray(R"({"group_id":9007199254740993,"verify_type":0})");
    }
    void vipVerify()
    {
        QFETCH(int, verifyType);
        QFETCH(QByteArray, expected);
        // Code, password and group are filled for each row, so what the text leaves out depends on
        // verify_type alone. The cast is needed because braces do not accept an int variable for a
        // narrower field. The group id is again 2^53 + 1, to catch rounding through a double.
        BllVipVerifyStructIn vip{QStringLiteral("VC"), QStringLiteral("pw"), 9007199254740993, quint8(verifyType)};
        QByteArray out;
        QCOMPARE(encodeBllVipVerifyStructIn(out, vip), expected);
    }
};

// No application object is created, so the encoders tested here have to work without one.
QTEST_APPLESS_MAIN(TstAccountEncoders)
#include "tst_account_encoders.moc"
