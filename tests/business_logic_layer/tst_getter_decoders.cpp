#include "decoders/tl_account_client_decoders.h"
#include "decoders/tl_checklist_decoders.h"
#include "decoders/tl_closed_tip_geofence_decoders.h"
#include "decoders/tl_emergency_data_decoders.h"
#include "decoders/tl_group_list_decoders.h"
#include "decoders/tl_safety_news_contact_decoders.h"

#include <QFile>
#include <QTest>

// Every synchronous getter decodes its fixture; the cases below each one are
// where the read path or a tested member shows.
class TstGetterDecoders : public QObject
{
    Q_OBJECT

    static QByteArray fixture(const char *name)
    {
        QFile file(QStringLiteral(TL_FIXTURES_DIR "/decoders/") + QLatin1String(name));
        if (!file.open(QIODevice::ReadOnly))
            qFatal("missing fixture %s", name);
        return file.readAll();
    }

private slots:
    void accountAndClient()
    {
        BllGetBasicInfoStructOut basic;
        QVERIFY(decodeBllGetBasicInfoStructOut(fixture("basic_info.json").constData(), &basic));
        QCOMPARE(basic.user_id, Q_INT64_C(9007199254740993));
        QCOMPARE(basic.user_type, quint8(2));
        QCOMPARE(basic.silence_mode, quint8(255));
        QCOMPARE(basic.version_name, QStringLiteral("6.4"));
        QCOMPARE(basic.org_property, quint8(3));
        QCOMPARE(basic.offline_msg_result, quint8(255)); // a result code never wraps into another

        BllGetOrgGroupStatusStructOut status;
        QVERIFY(decodeBllGetOrgGroupStatusStructOut(fixture("org_group_status.json").constData(), &status));
        QCOMPARE(status.unread_count, 7u);
        QVERIFY(status.send_failed);

        BllGetTolvarenApiUrlStructOut urls;
        QVERIFY(decodeBllGetTolvarenApiUrlStructOut(fixture("tolvaren_api_url.json").constData(), &urls));
        QCOMPARE(urls.online_token, QStringLiteral("token-1"));
        QCOMPARE(urls.api_service_main_url, QStringLiteral("api"));
        QCOMPARE(urls.safety_check_in_url, QStringLiteral("checkin"));

        BllGetGroupVipInfoStructOut vip;
        QVERIFY(decodeBllGetGroupVipInfoStructOut(fixture("group_vip_info.json").constData(), &vip));
        QCOMPARE(vip.vip_purview, (QList<quint8>{1, 0, 0, 44}));
        QCOMPARE(vip.vip_timestamp, quint64(18446744073709551615ULL));
        BllGetGroupVipInfoStructOut noPurview;
        QVERIFY(decodeBllGetGroupVipInfoStructOut(R"({"vip_purview":{}})", &noPurview));
        QVERIFY(noPurview.vip_purview.isEmpty());

        BllGetLastLoginUserInfoStructOut last;
        QVERIFY(decodeBllGetLastLoginUserInfoStructOut(fixture("last_login_user.json").constData(), &last));
        QCOMPARE(last.is_remember_pwd, QStringLiteral("1"));
        QCOMPARE(last.auto_run, QStringLiteral("true"));
        QCOMPARE(last.biz_group_id, QStringLiteral("12"));
        QCOMPARE(last.device_uuid, QStringLiteral("u-1"));

        BllGetFurthestUnReadNoticeIdStructOut furthest;
        QVERIFY(decodeBllGetFurthestUnReadNoticeIdStructOut(fixture("furthest_unread_notice.json").constData(), &furthest));
        QCOMPARE(furthest.furthest_unread_notice_id, Q_INT64_C(9007199254740993));

        BllGetMyAccountStructOut account;
        QVERIFY(decodeBllGetMyAccountStructOut(fixture("my_account.json").constData(), &account));
        QCOMPARE(account.user_zipcode, QStringLiteral("10001"));
        QCOMPARE(account.user_phone_status, quint8(1));
        QCOMPARE(account.user_email_status, quint8(255));
    }

    void singleValues()
    {
        QString folder;
        QVERIFY(decodeFolderPath(R"({"folder_path":12})", &folder));
        QCOMPARE(folder, QStringLiteral("12"));
        qint64 serial = -1;
        QVERIFY(decodeSerialNum(R"({"serial_num":"9007199254740993"})", &serial));
        QCOMPARE(serial, Q_INT64_C(9007199254740993));
        QByteArray ip = "old";
        QVERIFY(decodeIp(R"({"ip":7})", &ip));
        QVERIFY(ip.isEmpty());
        QVERIFY(decodeIp("{\"ip\":\"h\xc3\xa9\"}", &ip));
        QCOMPARE(ip, QByteArray("h\xc3\xa9"));
    }

    void checklists()
    {
        QList<ChecklistRoleItemInfo> roles;
        QVERIFY(decodeChecklistRoleItemInfoList(fixture("checklist_roles.json").constData(), &roles));
        QCOMPARE(roles.size(), 2);
        QCOMPARE(roles[0].id, QStringLiteral("7"));
        QVERIFY(roles[0].is_updata);
        QList<ChecklistRoleItemInfo> none;
        QVERIFY(!decodeChecklistRoleItemInfoList("{}", &none));
        QVERIFY(decodeChecklistRoleItemInfoList(R"({"role_arr":[]})", &none));

        BllGetChecklistRoleInfoStructOut role;
        QVERIFY(decodeBllGetChecklistRoleInfoStructOut(fixture("checklist_role_info.json").constData(), &role));
        QCOMPARE(role.disaster_arr.size(), 2);
        const ChecklistActionInfo &evacuate = role.disaster_arr[0].action_arr[0];
        QCOMPARE(evacuate.communication_arr[0].name, QStringLiteral("Call 911"));
        const ChecklistCheckItemInfo &step = evacuate.building_arr[0].checkitem_arr[0];
        QCOMPARE(step.name, QString()); // read directly: a number is no name
        QCOMPARE(step.option_arr.size(), 2);
        QVERIFY(role.disaster_arr[1].action_arr.isEmpty());
        BllGetChecklistRoleInfoStructOut noDisasters;
        QVERIFY(!decodeBllGetChecklistRoleInfoStructOut(R"({"workspace":"w","id":"r","url":"u","disaster_arr":{}})", &noDisasters));
        QCOMPARE(noDisasters.url, QStringLiteral("u"));

        QList<ChecklistCheckedItemInfo> checked;
        QVERIFY(decodeChecklistCheckedItemInfoList(fixture("checklist_checked_items.json").constData(), &checked));
        QCOMPARE(checked.size(), 1);
        QCOMPARE(checked[0].timestamp, Q_INT64_C(1700000000123));
        QVERIFY(!checked[0].is_checked);
        QCOMPARE(checked[0].option, (QList<QString>{QStringLiteral("o1"), QString()}));
        QVERIFY(decodeChecklistCheckedItemInfoList("{}", &checked));
    }

    void emergencyDataMapsAndContacts()
    {
        BllSetEmergencyDataUpdateOptionStructIn options;
        options.option_type = 3;
        QVERIFY(decodeBllSetEmergencyDataUpdateOptionStructIn(
            R"({"auto_update_checklists":1,"auto_update_contact":0,"auto_update_map":"true","auto_update_roster":"0","never_remind":true})", &options));
        QVERIFY(options.auto_update_checklists);
        QVERIFY(!options.auto_update_contact);
        QVERIFY(options.auto_update_map);
        QVERIFY(!options.auto_update_roster);
        QVERIFY(options.never_remind);
        QCOMPARE(options.option_type, 3);

        BllGetExtContactorInfoStructOut external;
        QVERIFY(decodeBllGetExtContactorInfoStructOut(fixture("ext_contactors.json").constData(), &external));
        QCOMPARE(external.ext_contactor_arr.size(), 1);
        QCOMPARE(external.ext_contactor_arr[0].companyname, QStringLiteral("Acme"));
        QCOMPARE(external.ext_contactor_arr[0].cellphone, QString());
        QCOMPARE(external.ext_contactor_arr[0].category, QStringLiteral("Vendor"));

        BllGetExtContactsStatusStructOut externalStatus;
        QVERIFY(decodeBllGetExtContactsStatusStructOut(R"({"workspace":"w","is_updata":true,"permission":1})", &externalStatus));
        QVERIFY(externalStatus.is_updata);
        QVERIFY(!externalStatus.permission);

        BllGetInternalContactorDeptStructOut depts;
        QVERIFY(decodeBllGetInternalContactorDeptStructOut(R"({"workspace":"w","contact_dept_arr":{}})", &depts));
        QVERIFY(depts.contact_dept_arr.isEmpty());
        QVERIFY(decodeBllGetInternalContactorDeptStructOut(R"({"contact_dept_arr":[{"id":"d","name":"Math"}]})", &depts));
        QCOMPARE(depts.contact_dept_arr[0].name, QStringLiteral("Math"));

        BllGetInternalContactorStructOut internal;
        QVERIFY(decodeBllGetInternalContactorStructOut(R"({"workspace":"w","gid":"g","is_updata":true})", &internal));
        QCOMPARE(internal.gid, QStringLiteral("g"));

        BllGetMapUnitStructOut units;
        QVERIFY(decodeBllGetMapUnitStructOut(R"({"workspace":"w","map_arr":[5,{"id":"u","name":"HQ","is_updata":true}]})", &units));
        QCOMPARE(units.map_arr.size(), 2);
        QCOMPARE(units.map_arr[0].id, QString());
        QVERIFY(units.map_arr[1].is_updata);

        BllGetMapsImageStructOut images;
        QVERIFY(decodeBllGetMapsImageStructOut(fixture("maps_image.json").constData(), &images));
        QCOMPARE(images.image_arr.size(), 2);
        QCOMPARE(images.image_arr[0].file_type, 3);
        QCOMPARE(images.image_arr[1].file_type, 0);
        QVERIFY(!images.image_arr[1].is_updata);
    }

    void closedTipsAndReceivers()
    {
        QList<CloseTipListMemberInfo> tips;
        QVERIFY(decodeCloseTipListMemberInfoList(fixture("closed_tips.json").constData(), &tips));
        QCOMPARE(tips.size(), 2);
        QCOMPARE(tips[0].tip_id, Q_INT64_C(123456789012345678));
        QCOMPARE(tips[0].tip_type, quint8(1));
        QCOMPARE(tips[0].extra_flag, quint8(0));
        QCOMPARE(tips[1].group_id, 0);
        QList<CloseTipListMemberInfo> none;
        QVERIFY(!decodeCloseTipListMemberInfoList("{}", &none));

        BllGetGeoFencingAlertReceiversResStructOut receivers;
        QVERIFY(decodeBllGetGeoFencingAlertReceiversResStructOut(fixture("geo_fencing_receivers.json").constData(), &receivers));
        QCOMPARE(receivers.groupId, 5);
        QCOMPARE(receivers.fixedReceivers.size(), 1);
        QCOMPARE(receivers.fixedReceivers[0].joinTime, Q_INT64_C(1700000000123));
        QCOMPARE(receivers.geoFencingReceivers.size(), 2);
        BllGetGeoFencingAlertReceiversResStructOut underData;
        QVERIFY(decodeBllGetGeoFencingAlertReceiversResStructOut(R"({"resultCode":1,"groupId":5,"data":{"geoFencingAlertReceivers":{"fixedReceivers":[{}]}}})", &underData));
        QVERIFY(underData.fixedReceivers.isEmpty());
        QCOMPARE(underData.resultCode, 1);
    }

    void noticeGroups()
    {
        QList<NoticeGroupListItemInfo> groups;
        QVERIFY(decodeNoticeGroupListInfo(fixture("notice_group_list.json").constData(), &groups));
        QCOMPARE(groups.size(), 2); // the entry that is not an object is left out
        QCOMPARE(groups[0].group_subtype, quint8(9));
        QCOMPARE(groups[1].group_id, quint64(3));
        QCOMPARE(groups[1].group_subtype, quint8(9));
        QCOMPARE(groups[1].vip_logo_path, QStringLiteral("/cache/v.png"));
        QVERIFY(decodeNoticeGroupListInfo("{}", &groups));

        MessageGroupUnReadInfoStruct unread;
        QVERIFY(decodeMessageGroupUnReadInfoStruct(fixture("group_unread_info.json").constData(), &unread));
        QCOMPARE(unread.status_code, quint8(4));
        QCOMPARE(unread.furthest_unread_notice_id, 77);
        QVERIFY(unread.taskm_assigned);
        QCOMPARE(unread.assessment_todo_nums, 4);
        QCOMPARE(unread.external_message_subject, QStringLiteral("News"));

        BllNoticeGroupMediaFilePathStructOut media;
        QVERIFY(decodeBllNoticeGroupMediaFilePathStructOut(R"({"file_path":"/cache/v.mp4"})", &media));
        QCOMPARE(media.file_path, QStringLiteral("/cache/v.mp4"));
        QCOMPARE(media.thumb_path, QString());
    }

    void memberFileReadiness_data()
    {
        const int notReady = BllNoticeGroupMembersFilePathStructOut::file_status_not_ready;
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<quint64>("groupId");
        QTest::addColumn<int>("status");
        QTest::newRow("ready") << QByteArray(R"({"group_id":"12","file_status":0,"file_path":"/cache/m.xml"})") << true << quint64(12) << 0;
        QTest::newRow("loading") << QByteArray(R"({"group_id":12,"file_status":1,"file_path":"/cache/m.xml"})") << true << quint64(12) << 1;
        QTest::newRow("status as string") << QByteArray(R"({"group_id":12,"file_status":"1","file_path":"/cache/m.xml"})") << true << quint64(12) << notReady;
        QTest::newRow("status missing") << QByteArray(R"({"group_id":12,"file_path":"/cache/m.xml"})") << true << quint64(12) << notReady;
        QTest::newRow("ready without path") << QByteArray(R"({"group_id":12,"file_status":0,"file_path":5})") << true << quint64(12) << notReady;
        QTest::newRow("does not parse") << QByteArray(R"({"group_id":12,)") << false << quint64(0) << notReady;
    }

    // Only a reply with the ready code and a path may be read as a finished file.
    void memberFileReadiness()
    {
        QFETCH(QByteArray, json);
        BllNoticeGroupMembersFilePathStructOut file;
        QTEST(decodeBllNoticeGroupMembersFilePathStructOut(json.constData(), &file), "ok");
        QTEST(file.group_id, "groupId");
        QTEST(file.file_status, "status");
    }

    void safetyNews()
    {
        QList<BLLForwardNewsInfoStructOut> news;
        QVERIFY(decodeHistorySafetyNewsList(fixture("history_safety_news.json").constData(), &news));
        QCOMPARE(news.size(), 2);
        QCOMPARE(news[0].news_id, 42);
        QCOMPARE(news[0].cp_creator, QStringLiteral("City"));
        QCOMPARE(news[0].sponsors.size(), 1);
        QCOMPARE(news[0].sponsors[0].sponsor_details_url, QStringLiteral("d"));
        QVERIFY(news[1].sponsors.isEmpty());

        QList<BLLForwardNewsInfoStructOut> empty;
        QVERIFY(decodeHistorySafetyNewsList(R"({"news":[]})", &empty));
        QVERIFY(!decodeHistorySafetyNewsList("{}", &empty));
        QVERIFY(empty.isEmpty());
    }

    void malformedNewsItemIsSkipped_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::newRow("no sponsors") << QByteArray(R"({"news_id":2})");
        QTest::newRow("sponsors object") << QByteArray(R"({"news_id":2,"sponsors":{}})");
        QTest::newRow("not an object") << QByteArray("5");
    }

    void malformedNewsItemIsSkipped()
    {
        QFETCH(QByteArray, item);
        const QByteArray json = R"({"news":[{"news_id":1,"sponsors":[]},)" + item + R"(,{"news_id":3,"sponsors":[]}]})";
        QList<BLLForwardNewsInfoStructOut> news;
        QVERIFY(!decodeHistorySafetyNewsList(json.constData(), &news));
        QCOMPARE(news.size(), 2);
        QCOMPARE(news[0].news_id, 1);
        QCOMPARE(news[1].news_id, 3);
    }

    void directoryLevels()
    {
        BllGetInternalContactorSubDeptStructOut dept;
        QVERIFY(decodeBllGetInternalContactorSubDeptStructOut(fixture("contactor_sub_dept.json").constData(), &dept));
        QCOMPARE(dept.sub_dept.size(), 1);
        QCOMPARE(dept.sub_dept[0].name, QStringLiteral("Science"));
        QCOMPARE(dept.memebr_arr.size(), 3);
        QCOMPARE(dept.memebr_arr[0].crisis_group, QStringLiteral("cg"));
        QVERIFY(dept.memebr_arr[0].show_permission);
        QCOMPARE(dept.memebr_arr[1].uid, QString());
        QVERIFY(!dept.memebr_arr[1].show_permission);
        QCOMPARE(dept.memebr_arr[2].first_name, QString());

        BllGetInternalContactorSubDeptStructOut oddSubDept;
        QVERIFY(decodeBllGetInternalContactorSubDeptStructOut(R"({"sub_dept":{},"memebr_arr":[{"uid":"u"}]})", &oddSubDept));
        QVERIFY(oddSubDept.sub_dept.isEmpty());
        QCOMPARE(oddSubDept.memebr_arr.size(), 1);

        BllGetInternalContactorSubDeptMemberStructOut members;
        QVERIFY(decodeBllGetInternalContactorSubDeptMemberStructOut(R"({"workspace":"w","dept_id":"d","sub_dept_id":"s","memebr_arr":[{"last_name":"Lee"}]})", &members));
        QCOMPARE(members.sub_dept_id, QStringLiteral("s"));
        QCOMPARE(members.memebr_arr[0].last_name, QStringLiteral("Lee"));
    }
};

QTEST_GUILESS_MAIN(TstGetterDecoders)
#include "tst_getter_decoders.moc"
