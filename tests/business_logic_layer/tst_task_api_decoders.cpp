/*
 * Checks decoders of task replies, collaborate reports and downloads against literal JSON.
 * Table-driven tests send one JSON text through a decoder and compare the record with typed
 * columns; the rest state their expectations inline. Replies carry resultCode, resultDesc and
 * timestamp at the top level and their payload under "data", while events are mostly flat or hold
 * one embedded object. Decoders differ in what they refuse, so the tests check the return value as
 * well as the fields that were filled before or in spite of a failure.
 */
#include "decoders/tl_task_collaboration_decoders.h"
#include "decoders/tl_task_list_reply_decoders.h"

#include <QTest>

// The task-API reply envelope and the task and collaborate-report events.
class TstTaskApiDecoders : public QObject
{
    Q_OBJECT

private slots:
    // The payload column holds the expected taskMTplId, the one field the first decoder takes from
    // "data". A key that is missing leaves an empty text or 0.
    void replyEnvelope_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("resultCode");
        QTest::addColumn<QString>("resultDesc");
        QTest::addColumn<qint64>("timestamp");
        QTest::addColumn<qint64>("payload");
        QTest::newRow("full") << QByteArray(R"({"resultCode":1,"resultDesc":"ok","timestamp":1700000000123,"data":{"taskMTplId":77,"subtaskId":78}})")
                              << 1 << "ok" << Q_INT64_C(1700000000123) << Q_INT64_C(77);
        QTest::newRow("only result code") << QByteArray(R"({"resultCode":20525})") << 20525 << QString() << Q_INT64_C(0) << Q_INT64_C(0);
        // An array under "data" is not searched for its first object, so the 5 inside it is not
        // picked up and the id stays 0.
        QTest::newRow("data array") << QByteArray(R"({"resultCode":1,"data":[{"taskMTplId":5}]})") << 1 << QString() << Q_INT64_C(0) << Q_INT64_C(0);
        // The code converts from the text "1", but the text under "data" stays text: the object
        // written inside it is not parsed, and the id stays 0.
        QTest::newRow("data string") << QByteArray("{\"resultCode\":\"1\",\"data\":\"{\\\"taskMTplId\\\":5}\"}") << 1 << QString() << Q_INT64_C(0) << Q_INT64_C(0);
        // 2^53+1 would round to 9007199254740992 as a double, so the digits have to go straight to
        // a 64-bit integer.
        QTest::newRow("digit-string id") << QByteArray(R"({"data":{"taskMTplId":"9007199254740993"}})") << 0 << QString() << Q_INT64_C(0)
                                         << Q_INT64_C(9007199254740993);
    }

    // A reply that parses as an object always decodes; judging it is the view's business.
    void replyEnvelope()
    {
        // Three decoders read the same text, which shows that they agree on the envelope whatever
        // shape "data" has.
        QFETCH(QByteArray, json);
        BllGetTaskMTplIdResStructOut tpl;
        QVERIFY(decodeBllGetTaskMTplIdResStructOut(json.constData(), &tpl));
        QTEST(tpl.resultCode, "resultCode");
        QTEST(tpl.resultDesc, "resultDesc");
        QTEST(tpl.timestamp, "timestamp");
        QTEST(tpl.taskMTplId, "payload");

        BllTaskApiResultHeaderStructOut head;
        QVERIFY(decodeBllTaskApiResultHeaderStructOut(json.constData(), &head));
        QTEST(head.resultCode, "resultCode");
        BllAddDependencyResStructOut added;
        QVERIFY(decodeBllAddDependencyResStructOut(json.constData(), &added));
        QTEST(added.timestamp, "timestamp");
    }

    void subtaskIdReply()
    {
        BllGetSubtaskIdResStructOut reply;
        QVERIFY(decodeBllGetSubtaskIdResStructOut(R"({"resultCode":1,"data":{"subtaskId":78}})", &reply));
        QCOMPARE(reply.subtaskId, 78);
        // "[]" is valid JSON but not an object, and that alone makes the decoder fail.
        QVERIFY(!decodeBllGetSubtaskIdResStructOut("[]", &reply));
    }

    // The embedded object is required: without it, or with another type in its place, the decoder
    // returns false.
    void collaborateReportEmbeddedObject_data()
    {
        QTest::addColumn<QByteArray>("embedded");
        QTest::addColumn<bool>("ok");
        // The object sends spare_id 9, which the test expects to stay 0.
        QTest::newRow("object") << QByteArray(R"({"collaborate_report_id":3,"collaborate_report_name":"Drill","end_time":5,"end_user_id":6,"end_information":"done","spare_id":9})")
                                << true;
        // A null QByteArray stands for a key that is left out altogether, not for an empty value.
        QTest::newRow("missing") << QByteArray() << false;
        // Text holding an object is never parsed a second time.
        QTest::newRow("text") << QByteArray("\"{\\\"collaborate_report_id\\\":3}\"") << false;
    }

    void collaborateReportEmbeddedObject()
    {
        QFETCH(QByteArray, embedded);
        // The text is left open without its closing brace so that the embedded key can be appended
        // before the brace is added. The check below uses isNull() because only the "missing" row
        // has a null array.
        QByteArray json = R"({"group_id":10,"group_name":"Staff","need_play":true,"ongoing_report_count":2,"sender_name":"Ann","sql_id":11)";
        if (!embedded.isNull())
            json += R"(,"collaborate_report_close_json":)" + embedded;
        json += "}";
        BllCollaborativeReportCloseInfoStructOut close;
        // The outer fields are compared on all rows, so they must be filled even when the embedded
        // object makes the decoder return false.
        QTEST(decodeBllCollaborativeReportCloseInfoStructOut(json.constData(), &close), "ok");
        QCOMPARE(close.group_id, 10);
        QCOMPARE(close.group_name, QStringLiteral("Staff"));
        QVERIFY(close.need_play);
        QCOMPARE(close.ongoing_report_count, 2);
        QCOMPARE(close.sender_name, QStringLiteral("Ann"));
        QCOMPARE(close.sql_id, 11);
        QFETCH(bool, ok);
        // On a refused row the embedded record keeps its defaults: the id in the "text" row is 3
        // in the JSON but 0 in the record.
        QCOMPARE(close.collaborate_report_close_json.collaborate_report_id, ok ? 3 : 0);
        QCOMPARE(close.collaborate_report_close_json.end_information, ok ? QStringLiteral("done") : QString());
        // spare_id is 0 even for the row that sends 9, so the decoder does not take it from the
        // JSON.
        QCOMPARE(close.collaborate_report_close_json.spare_id, 0);
    }

    void collaborateReportStartAndSubmit()
    {
        BllCollaborativeReportStartInfoStructOut start;
        // The JSON sends spare_id 4 and a send_time in quotes. The first stays 0, and the second
        // is read as the number 1700000000123, which needs 64 bits.
        QVERIFY(decodeBllCollaborativeReportStartInfoStructOut(
            R"({"group_id":1,"collaborate_report_start_json":{"spare_id":4,"collaborate_report_id":2,"send_time":"1700000000123","send_user_id":8,"send_information":"go"}})",
            &start));
        QCOMPARE(start.collaborate_report_start_json.spare_id, 0);
        QCOMPARE(start.collaborate_report_start_json.collaborate_report_id, 2);
        QCOMPARE(start.collaborate_report_start_json.send_time, Q_INT64_C(1700000000123));
        QCOMPARE(start.collaborate_report_start_json.send_information, QStringLiteral("go"));

        BllCollaborativeReportSubmitInfoStructOut submit;
        // An empty array is not the object this key needs, so decoding fails, yet sender_name has
        // been filled by then.
        QVERIFY(!decodeBllCollaborativeReportSubmitInfoStructOut(R"({"group_id":1,"sender_name":"Bo","collaborate_report_submit_json":[]})", &submit));
        QCOMPARE(submit.sender_name, QStringLiteral("Bo"));
        // The submit record is used again, and a text without group or sender still decodes, so
        // the embedded object is the part that decides.
        QVERIFY(decodeBllCollaborativeReportSubmitInfoStructOut(
            R"({"collaborate_report_submit_json":{"report_id":5,"task_id":6,"task_name":"Sweep","report_user_id":7,"report_time":8}})", &submit));
        QCOMPARE(submit.collaborate_report_submit_json.report_id, 5);
        QCOMPARE(submit.collaborate_report_submit_json.task_name, QStringLiteral("Sweep"));
        QCOMPARE(submit.collaborate_report_submit_json.report_time, 8);
    }

    // Start and close events have the same keys, and the close decoder fills both records. That
    // compiles only while a pointer to the start record converts to the type the decoder takes.
    void taskStartAndCloseShareOneDecoder()
    {
        // need_play is the number 1 here and a JSON true in the collaborate report above; both
        // must come out as true.
        const char *json = R"({"sql_id":1,"group_id":2,"taskm_id":3,"need_play":1,"group_name":"G","taskm_name":"T","handle_time":4,"sender_name":"S","handle_user_id":5,"handle_information":"I"})";
        BllTaskMStartInfoStructOut start;
        BllTaskMCloseInfoStructOut close;
        QVERIFY(decodeBllTaskMCloseInfoStructOut(json, &start));
        QVERIFY(decodeBllTaskMCloseInfoStructOut(json, &close));
        QCOMPARE(start.taskm_id, 3);
        QCOMPARE(close.taskm_id, 3);
        QVERIFY(start.need_play && close.need_play);
        QCOMPARE(start.handle_information, close.handle_information);
        QCOMPARE(close.handle_user_id, 5);
    }

    void downloadEvents()
    {
        BllCallbackDownloadTaskMReportAttachFilePercentageStructOut percentage;
        // The percentage keeps its fraction, so it can't be read as an integer. 37.5 is exact in
        // binary, which makes the comparison reliable.
        QVERIFY(decodeBllCallbackDownloadTaskMReportAttachFilePercentageStructOut(R"({"http_id":9,"percentage":37.5,"taskm_id":4})", &percentage));
        QCOMPARE(percentage.percentage, 37.5);
        QCOMPARE(percentage.taskm_id, 4);

        BllCallbackDownloadCollaborateReportAttachFileStatusStructOut status;
        // The status arrives as the text "2" and still has to become the number 2.
        QVERIFY(decodeBllCallbackDownloadCollaborateReportAttachFileStatusStructOut(R"({"http_id":9,"status":"2","file_path":"data/a.pdf","collaborate_report_id":3})", &status));
        QCOMPARE(status.status, 2);
        QCOMPARE(status.collaborate_report_id, 3);
        QCOMPARE(status.file_path, QStringLiteral("data/a.pdf"));

        BllDownloadTaskMReportAttachFileStructOut started;
        // This id lies above 2^53 and is odd, so a detour through a double would change its last
        // digit.
        QVERIFY(decodeBllDownloadTaskMReportAttachFileStructOut(R"({"http_id":"12345678901234567","file_status":1,"file_path":"p"})", &started));
        QCOMPARE(started.http_id, Q_INT64_C(12345678901234567));
        QCOMPARE(started.file_status, 1);
    }

    void startedTasks_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("count");
        // In contrast to the template id reply, this decoder needs its list: a missing "data"
        // returns false, though the envelope is filled.
        QTest::newRow("no data") << QByteArray(R"({"resultCode":2,"resultDesc":"x","timestamp":3})") << false << 0;
        QTest::newRow("list not an array") << QByteArray(R"({"resultCode":2,"resultDesc":"x","timestamp":3,"data":{"collaborateTasks":{}}})") << false << 0;
        // An empty array counts as a list, so the decoder succeeds with no tasks. The row above
        // has an object at the same key and fails.
        QTest::newRow("empty list") << QByteArray(R"({"resultCode":2,"resultDesc":"x","timestamp":3,"data":{"collaborateTasks":[]}})") << true << 0;
        // The second task is an empty object and still counts, giving two entries.
        QTest::newRow("two tasks") << QByteArray(
            R"({"resultCode":2,"resultDesc":"x","timestamp":3,"data":{"collaborateTasks":[{"collaborateTaskId":7,"start_user_id":8,"end_user_id":9,"extraNum":5,"completedNum":1,"uncompletedNum":"2"},{}]}})")
                                   << true << 2;
    }

    void startedTasks()
    {
        QFETCH(QByteArray, json);
        BllGetCollaborateTasksCreateByUserResStructOut reply;
        QTEST(decodeBllGetCollaborateTasksCreateByUserResStructOut(json.constData(), &reply), "ok");
        // The envelope is compared on the failing rows too, so it must be read before the missing
        // list ends the decoding.
        QCOMPARE(reply.resultCode, 2);
        QCOMPARE(reply.resultDesc, QStringLiteral("x"));
        QCOMPARE(reply.timestamp, 3);
        QTEST(reply.collaborateTasks.size(), "count");
        if (!reply.collaborateTasks.isEmpty()) {
            const CollaborateTasksCreateDataDetailStruct &task = reply.collaborateTasks.first();
            QCOMPARE(task.collaborateTaskId, 7);
            QCOMPARE(task.start_user_id, 8);
            QCOMPARE(task.end_user_id, 9);
            // The JSON sends extraNum 5, but the field stays 0. On the next line, uncompletedNum
            // comes from the text "2".
            QCOMPARE(task.extraNum, 0);
            QCOMPARE(task.uncompletedNum, 2);
        }
    }

    void completedTasksAndDependencies()
    {
        BllGetCompletedtaskMListResStructOut page;
        // The total of 2^32+1 keeps only its low 32 bits and becomes 1. The bare 7 in the list is
        // not an object, yet it takes a place as a default entry, so the size is 2 and its taskMId
        // is 0.
        QVERIFY(decodeBllGetCompletedtaskMListResStructOut(
            R"({"resultCode":1,"data":{"total":4294967297,"pageIndex":2,"taskMList":[{"taskMId":3,"taskMName":"A","endTime":5},7]}})", &page));
        QCOMPARE(page.total, 1);
        QCOMPARE(page.pageIndex, 2);
        QCOMPARE(page.taskMList.size(), 2);
        QCOMPARE(page.taskMList[0].taskMName, QStringLiteral("A"));
        QCOMPARE(page.taskMList[1].taskMId, 0);

        BllGetCompletedtaskMListResStructOut noData;
        // Neither the list nor "data" itself is required here, which differs from the started
        // tasks above.
        QVERIFY(decodeBllGetCompletedtaskMListResStructOut(R"({"resultCode":1,"data":{"total":"12"}})", &noData));
        QCOMPARE(noData.total, 12);
        QVERIFY(decodeBllGetCompletedtaskMListResStructOut(R"({"resultCode":1})", &noData));

        BllGetDependencyListResStructOut dependencies;
        // The sequence number may be negative, so -1 must not turn into a large unsigned value.
        QVERIFY(decodeBllGetDependencyListResStructOut(
            R"({"data":{"type":1,"dependency":[{"subtaskId":4,"subtaskSqe":-1,"subtaskUuid":"u-4","taskDueTime":6}]}})", &dependencies));
        QCOMPARE(dependencies.type, 1);
        QCOMPARE(dependencies.dependency.size(), 1);
        QCOMPARE(dependencies.dependency[0].subtaskSqe, Q_INT64_C(-1));
        QCOMPARE(dependencies.dependency[0].subtaskUuid, QStringLiteral("u-4"));
    }

    void subtaskChanges()
    {
        BllGetModifySubTaskAssigneeResStructOut assignees;
        // The id list may mix digit strings and numbers: "42" and 43 become 42 and 43 in the order
        // sent.
        QVERIFY(decodeBllGetModifySubTaskAssigneeResStructOut(R"({"resultCode":3,"data":{"subTaskId":5,"subtaskAssgineeIds":["42",43]}})", &assignees));
        QCOMPARE(assignees.resultCode, 3); // not 1, still decoded completely
        QCOMPARE(assignees.subtaskAssgineeIds, (QList<qint64>{42, 43}));

        BllGetModifySubTaskStatusResStructOut status;
        QVERIFY(decodeBllGetModifySubTaskStatusResStructOut(R"({"data":{"subTaskStatus":2}})", &status));
        QCOMPARE(status.subTaskStatus, 2);

        BllGetModifyTaskMandSubTaskDueTimeResStructOut due;
        QVERIFY(decodeBllGetModifyTaskMandSubTaskDueTimeResStructOut(R"({"data":{"subTaskId":5,"modifyType":1,"dueTime":1700000000000}})", &due));
        // The single subTaskId key fills two members, so both hold 5 and have to be kept in step.
        QCOMPARE(due.subTaskId, 5);
        QCOMPARE(due.subTaskId2, 5);
        QCOMPARE(due.dueTime, Q_INT64_C(1700000000000));
    }
};

QTEST_GUILESS_MAIN(TstTaskApiDecoders)
#include "tst_task_api_decoders.moc"
