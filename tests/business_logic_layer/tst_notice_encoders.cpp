#include "records/tl_channel_encoders.h"
#include "records/tl_notice_encoders.h"

#include <QTest>

// Notice sends and forwards, and the history, download and storage requests.
class TstNoticeEncoders : public QObject
{
    Q_OBJECT

private slots:
    void sends_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;

        TextNoticeSendStructIn text;
        text.group_id = 42;
        text.msg = QStringLiteral("hi");
        text.sender_type = 1;
        text.recver_number = 300; // 16 bits wide
        text.sender_name = QStringLiteral("Ann");
        text.time = 1712345678901;
        QTest::newRow("text to the whole group, first send")
            << encodeTextNoticeSendStructIn(out, text)
            << QByteArray(R"({"group_id":42,"incognito_flag":0,"msg":"hi","recver_list":[],"recver_number":300,)"
                          R"("recver_type":0,"sender_name":"Ann","sender_type":1,"time":1712345678901})");
        text.recver_list = {9, 1700000000123};
        text.recver_number = 1;
        text.sql_id = 17;
        QTest::newRow("text re-send carries sql_id")
            << encodeTextNoticeSendStructIn(out, text)
            << QByteArray(R"({"group_id":42,"incognito_flag":0,"msg":"hi","recver_list":[9,1700000000123],"recver_number":1,)"
                          R"("recver_type":0,"sender_name":"Ann","sender_type":1,"sql_id":17,"time":1712345678901})");

        BllAudioNoticeSendStructIn media;
        media.send_file_path = QStringLiteral("C:/a.wav");
        media.group_id = 5;
        media.file_name = QStringLiteral("a.wav");
        media.file_size = 5000000000;
        media.file_duration = 12;
        media.time = 3;
        QTest::newRow("media")
            << encodeBllAudioNoticeSendStructIn(out, media)
            << QByteArray(R"({"file_duration":12,"file_name":"a.wav","file_size":5000000000,"group_id":5,"incognito_flag":0,)"
                          R"("recver_list":[],"recver_number":0,"recver_type":0,"send_file_path":"C:/a.wav","sender_name":"",)"
                          R"("sender_type":0,"time":3})");

        BllLocationSendStructIn location;
        location.group_id = 5;
        location.member_list = {8};
        location.time = 4;
        QTest::newRow("location at 0,0 keeps both coordinates and member_list")
            << encodeBllLocationSendStructIn(out, location)
            << QByteArray(R"({"group_id":5,"incognito_flag":0,"latitude":0,"longtitude":0,"member_list":[8],"msg":"",)"
                          R"("recver_number":0,"recver_type":0,"sender_name":"","sender_type":0,"time":4})");
        location.latitude = 31.2304;
        location.longtitude = -121.4737;
        location.sql_id = 2;
        QTest::newRow("location re-send")
            << encodeBllLocationSendStructIn(out, location)
            << QByteArray(R"({"group_id":5,"incognito_flag":0,"latitude":31.2304,"longtitude":-121.4737,"member_list":[8],)"
                          R"("msg":"","recver_number":0,"recver_type":0,"sender_name":"","sender_type":0,"sql_id":2,"time":4})");

        BllEmailSendStructIn email;
        email.group_id = 5;
        email.email_title = QStringLiteral("T");
        email.email_context = QStringLiteral("B");
        email.scope = 2;
        email.time = 6;
        QTest::newRow("email has no receivers or sender name")
            << encodeBllEmailSendStructIn(out, email)
            << QByteArray(R"({"email_context":"B","email_title":"T","group_id":5,"recver_type":0,"scope":2,"sender_type":0,"time":6})");

        BllSmsSendStructIn sms;
        sms.group_id = 5;
        sms.msg = QStringLiteral("m");
        sms.scope = 1;
        sms.sql_id = 0;
        sms.time = 6;
        QTest::newRow("sms re-send with store id 0 still carries it")
            << encodeBllSmsSendStructIn(out, sms)
            << QByteArray(R"({"group_id":5,"msg":"m","recver_type":0,"scope":1,"sender_type":0,"sql_id":0,"time":6})");

        ForwardNewsAndCalendarStructIn forward;
        forward.group_id = 5;
        forward.forward_msg = QStringLiteral("look");
        forward.send_time = 7;
        QTest::newRow("forward without ids")
            << encodeBllForwardCalendarStructIn(out, forward)
            << QByteArray(R"({"forward_msg":"look","group_id":5,"incognito_flag":0,"is_resend":false,"recver_type":0,)"
                          R"("send_time":7,"sender_name":"","sender_type":0})");
        forward.news_id = 9007199254740993;
        forward.sql_id = 4;
        forward.is_resend = true;
        QTest::newRow("forward re-send with news id")
            << encodeBllForwardCalendarStructIn(out, forward)
            << QByteArray(R"({"forward_msg":"look","group_id":5,"incognito_flag":0,"is_resend":true,"news_id":9007199254740993,)"
                          R"("recver_type":0,"send_time":7,"sender_name":"","sender_type":0,"sql_id":4})");

        BllOrgTextNoticeSendStructIn orgText;
        orgText.msg_info = QStringLiteral("m");
        orgText.group_name = QStringLiteral("G");
        orgText.group_id = 4294967295;
        orgText.time = 1712345678;
        QTest::newRow("organisation text")
            << encodeBllOrgTextNoticeSendStructIn(out, orgText)
            << QByteArray(R"({"dispatch_pc":0,"group_id":4294967295,"group_name":"G","msg_info":"m","time":1712345678})");

        BllOrgMMNoticeSendStructIn orgMedia;
        orgMedia.group_id = 3;
        orgMedia.notice_type = 4;
        orgMedia.notice_title = QStringLiteral("t");
        orgMedia.file_name = QStringLiteral("f");
        orgMedia.file_path = QStringLiteral("p");
        orgMedia.file_size = 99;
        orgMedia.sql_id = 8;
        orgMedia.time = 1;
        QTest::newRow("organisation media writes notice_type, never the size")
            << encodeBllOrgMMNoticeSendStructIn(out, orgMedia)
            << QByteArray(R"({"file_name":"f","file_path":"p","group_id":3,"notice_title":"t","notice_type":4,"sql_id":8,"time":1})");

        BllSpeTextNoticeSendStructIn speText;
        speText.group_id = 3;
        speText.msg_info = QStringLiteral("m");
        speText.recver_type = 1;
        speText.recver_arr = {2, 1};
        speText.time = 1;
        QTest::newRow("special text")
            << encodeBllSpeTextNoticeSendStructIn(out, speText)
            << QByteArray(R"({"group_id":3,"msg_info":"m","recver_arr":[2,1],"recver_type":1,"sender_type":0,"time":1})");

        BllSpeMMNoticeSendStructIn speMedia;
        speMedia.group_id = 3;
        speMedia.notice_type = 4;
        speMedia.notice_title = QStringLiteral("t");
        speMedia.file_name = QStringLiteral("f");
        speMedia.file_path = QStringLiteral("p");
        speMedia.file_size = 99;
        speMedia.recver_type = 1;
        speMedia.time = 1;
        QTest::newRow("special media writes neither notice_type nor size")
            << encodeBllSpeMMNoticeSendStructIn(out, speMedia)
            << QByteArray(R"({"file_name":"f","file_path":"p","group_id":3,"notice_title":"t","recver_arr":[],"recver_type":1,)"
                          R"("sender_type":0,"time":1})");
    }
    void sends()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    // Exactly one of the two forms: the re-send id or the forward source.
    void externalMessage_data()
    {
        QTest::addColumn<bool>("isResend");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray message = R"("external_message":{"background_color":{"b":6,"g":5,"r":4},"icon_url":"i",)"
                                   R"("link_url":"l","links_auth_type":2,"links_open_type":1,"subject":"S",)"
                                   R"("text_color":{"b":3,"g":2,"r":1}},)";
        QTest::newRow("forward") << false
                                 << QByteArray(R"({)" + message + R"("group_id":5,"incognito_flag":1,"recver_list":[7],)"
                                               R"("recver_number":1,"recver_type":2,"sender_name":"Ann","sender_type":1,)"
                                               R"("src_group_id":11,"src_sql_id":12,"time":9})");
        QTest::newRow("re-send") << true
                                 << QByteArray(R"({)" + message + R"("group_id":5,"incognito_flag":1,"recver_list":[7],)"
                                               R"("recver_number":1,"recver_type":2,"sender_name":"Ann","sender_type":1,)"
                                               R"("sql_id":13,"time":9})");
    }
    void externalMessage()
    {
        QFETCH(bool, isResend);
        QFETCH(QByteArray, expected);
        BllExternalMessageSendStructIn in;
        in.src_group_id = 11;
        in.src_sql_id = 12;
        in.group_id = 5;
        in.sender_type = 1;
        in.recver_type = 2;
        in.recver_number = 1;
        in.recver_list = {7};
        in.sender_name = QStringLiteral("Ann");
        in.incognito_flag = 1;
        in.sql_id = 13;
        in.time = 9;
        in.is_resend = isResend;
        NoticeForwardInfoSturct &m = in.external_message;
        m.subject = QStringLiteral("S");
        m.text_color_r = 1;
        m.text_color_g = 2;
        m.text_color_b = 3;
        m.background_color_r = 4;
        m.background_color_g = 5;
        m.background_color_b = 6;
        m.link_url = QStringLiteral("l");
        m.icon_url = QStringLiteral("i");
        m.links_open_type = 1;
        m.links_auth_type = 2;
        // Carried by the record but never sent.
        m.share_enable = 1;
        m.show_sender = 1;
        m.icon_path = QStringLiteral("local");
        m.spare_text = QStringLiteral("x");
        m.src_group_id = 99;
        QByteArray out;
        QCOMPARE(encodeBllExternalMessageSendStructIn(out, in), expected);
    }

    void historyAndStorage_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;
        QTest::newRow("history page")
            << encodeBllGetHistoryNoticeStructIn(out, {42, 1712345678901, 20, 9})
            << QByteArray(R"({"count":20,"group_id":42,"index":1712345678901,"user_id":9})");
        QTest::newRow("organisation history page") << encodeBllGetOrgHistoryNoticeStructIn(out, {3, 0, 20})
                                                   << QByteArray(R"({"count":20,"group_id":3,"index":0})");
        QTest::newRow("unread notices") << encodeBllGetAllUnreadNoticeStructIn(out, {42, 0, 9007199254740993})
                                        << QByteArray(R"({"furthest_unread_notice_id":9007199254740993,"group_id":42,"index":0})");
        QTest::newRow("delete notices, empty list") << encodeBllDeleteNoticeReqStruct(out, {42, {}})
                                                    << QByteArray(R"({"db_seq_array":[],"group_id":42})");
        QTest::newRow("delete notices") << encodeBllDeleteNoticeReqStruct(out, {42, {3, 1}})
                                        << QByteArray(R"({"db_seq_array":[3,1],"group_id":42})");
        QTest::newRow("media path") << encodeGetNoticeGroupMediaFilePath(out, 42, QStringLiteral("a.jpg"))
                                    << QByteArray(R"({"file_name":"a.jpg","group_id":42})");
        QTest::newRow("organisation media path")
            << encodeBllGetOrgNoticeGroupMediaFilePathStructIn(out, {false, 3, QStringLiteral("b.mp4")})
            << QByteArray(R"({"file_name":"b.mp4","group_id":3,"is_special_group":false})");
        QTest::newRow("start download") << encodeBllStartDownloadCalendarImageStructIn(out, {42, 17})
                                        << QByteArray(R"({"group_id":42,"sql_id":17})");
        QTest::newRow("save as, not overwriting")
            << encodeBllSaveAsFileNoticeStructIn(out, {42, 17, QStringLiteral("D:/keep/a.jpg"), false})
            << QByteArray(R"({"group_id":42,"over_wrte":false,"save_as_path":"D:/keep/a.jpg","sql_id":17})");
        QTest::newRow("web logo") << encodeBllDownloadWebLogoStructIn(out, {42, QStringLiteral("h/logo.png")})
                                  << QByteArray(R"({"group_id":42,"url":"h/logo.png"})");
        QTest::newRow("channel history from the channel frame") << encodeBllGetHistorySafetyNewsStructIn(out, {12, 0, 10})
                                                                << QByteArray(R"({"channel_id":12,"count":10,"index":0})");
        QTest::newRow("news page ids are texts")
            << encodeBllSafetyNewsReqStructIn(out, {QStringLiteral("12"), QStringLiteral("0")})
            << QByteArray(R"({"channel_id":"12","last_news_time":"0"})");
        QTest::newRow("delete channel news") << encodeBllDeleteChannelNewsStructIn(out, {12, 7})
                                             << QByteArray(R"({"channel_id":12,"news_id":7})");
        QTest::newRow("statistic") << encodeBllStatisticReqStructIn(out, {2, 42, 7})
                                   << QByteArray(R"({"group_id":42,"id":7,"msg_type":2})");
    }
    void historyAndStorage()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }
};

QTEST_APPLESS_MAIN(TstNoticeEncoders)
#include "tst_notice_encoders.moc"
