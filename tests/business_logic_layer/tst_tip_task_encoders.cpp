#include "records/tl_task_encoders.h"
#include "records/tl_tip_encoders.h"

#include <QTest>

// Tip and report requests, the tip report with its form, and the bodies of
// the task API.
class TstTipTaskEncoders : public QObject
{
    Q_OBJECT

    static TipReportNodeInfo node(int seq, const QString &name, const QList<QPair<QString, QString>> &attribute)
    {
        TipReportNodeInfo n;
        n.seq = seq;
        n.node_name = name;
        n.attribute = attribute;
        return n;
    }

private slots:
    void tipRequests_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;

        QTest::newRow("attachment download and path")
            << encodeBllDownloadTipAttachFileStructIn(out, {7, 5, QStringLiteral("u"), QStringLiteral("a.mp4")})
            << QByteArray(R"({"file_name":"a.mp4","group_id":7,"tip_id":5,"url":"u"})");
        QTest::newRow("tip file") << encodeBllGetTipFilePathStructIn(out, {7, 5, QStringLiteral("u")})
                                  << QByteArray(R"({"group_id":7,"tip_id":5,"url":"u"})");
        QTest::newRow("template preview")
            << encodeBllGetTipTemplatePreviewFilePathStructIn(out, {QStringLiteral("v"), QStringLiteral("r.xml"), 1712345678901,
                                                                    QStringLiteral("u")})
            << QByteArray(R"({"report_file_name":"r.xml","timestamp":1712345678901,"url":"u","vip_id":"v"})");
        QTest::newRow("report details") << encodeBllReportDetailsReqStructIn(out, {7, 9007199254740993})
                                        << QByteArray(R"({"group_id":7,"report_id":9007199254740993})");
        QTest::newRow("unread tip state") << encodeBllSetUnReadTipStateStructIn(out, {7, 5, 0})
                                          << QByteArray(R"({"group_id":7,"tip_id":5,"tip_state":0})");
        QTest::newRow("delete keeps list order") << encodeBllTipDeleteStructIn(out, {7, {3, 1}})
                                                 << QByteArray(R"({"delete_tip":[3,1],"group_id":7})");
        QTest::newRow("delete nothing") << encodeBllTipDeleteStructIn(out, {7, {}}) << QByteArray(R"({"delete_tip":[],"group_id":7})");
        QTest::newRow("process info orders its keys") << encodeBllTipProcessInfoStructIn(out, {5, 7})
                                                      << QByteArray(R"({"group_id":7,"tip_id":5})");

        BllTipCloseStructIn close;
        close.group_id = 7;
        close.sender_type = 200;
        close.tip_id = 5;
        close.process_time = 1712345678901;
        QTest::newRow("close with an empty comment")
            << encodeBllTipCloseStructIn(out, close)
            << QByteArray(R"({"comments":"","group_id":7,"msg":"","process_time":1712345678901,"sender_name":"","sender_type":200,)"
                          R"("tip_id":5,"tip_type":""})");
        BllTipForwardStructIn forward;
        forward.group_id = 7;
        forward.src_group_id = 7;
        forward.dst_group_id = 8;
        forward.tip_send_name = QStringLiteral("anon");
        QTest::newRow("forward writes all twelve")
            << encodeBllTipForwardStructIn(out, forward)
            << QByteArray(R"({"comments":"","dst_group_id":8,"dst_group_name":"","group_id":7,"msg":"","process_time":0,)"
                          R"("sender_name":"","sender_type":0,"src_group_id":7,"tip_id":0,"tip_send_name":"anon","tip_type":""})");
        QTest::newRow("subtask report XML is an escaped string")
            << encodeBllSubmitTaskMReportStructIn(out, {7, 5, 6, QStringLiteral("<a b=\"1\">\nx</a>")})
            << QByteArray("{\"group_id\":7,\"task_id\":6,\"taskm_id\":5,\"tip_xml_content\":\"<a b=\\\"1\\\">\\nx</a>\"}");
        QTest::newRow("task report attachment")
            << encodeBllDownloadTaskMReportAttachFileStructIn(out, {7, QStringLiteral("f"), 5, 6, QStringLiteral("u")})
            << QByteArray(R"({"file_name":"f","group_id":7,"task_id":6,"taskm_id":5,"url":"u"})");
    }
    void tipRequests()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    void tipReport_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;
        const QByteArray header = R"({"anonymous_report":0,"group_id":0,"msg":"","sender_name":"","sender_type":0,"tip_id":0,"tip_type":"",)";

        QTest::newRow("default") << encodeBllTipReportStructIn(out, {}) << header + R"("tip_xml_content":{"seq_number":0}})";

        BllTipReportStructIn checkInOnly;
        checkInOnly.check_in_id = 5;
        QTest::newRow("check-in id without report id writes nothing")
            << encodeBllTipReportStructIn(out, checkInOnly) << header + R"("tip_xml_content":{"seq_number":0}})";
        BllTipReportStructIn reportOnly;
        reportOnly.check_in_report_id = 9;
        QTest::newRow("report id alone writes the attachment")
            << encodeBllTipReportStructIn(out, reportOnly)
            << QByteArray(R"({"anonymous_report":0,"check_in_attach_json":{"check_in_id":0,"check_in_option_id":0,"check_in_report_id":9},)"
                          R"("group_id":0,"msg":"","sender_name":"","sender_type":0,"tip_id":0,"tip_type":"",)"
                          R"("tip_xml_content":{"seq_number":0}})");

        BllTipReportStructIn noTitle;
        noTitle.Title = node(3, QStringLiteral("t"), {{QStringLiteral("value"), QStringLiteral("x")}});
        QTest::newRow("title without its flag is left out")
            << encodeBllTipReportStructIn(out, noTitle) << header + R"("tip_xml_content":{"seq_number":0}})";
        BllTipReportStructIn emptyTitle;
        emptyTitle.has_title = true;
        emptyTitle.Title = node(3, QStringLiteral("t"), {});
        emptyTitle.anonymous_report = 12;
        QTest::newRow("title with an empty pair list, code 12")
            << encodeBllTipReportStructIn(out, emptyTitle)
            << QByteArray(R"({"anonymous_report":12,"group_id":0,"msg":"","sender_name":"","sender_type":0,"tip_id":0,)"
                          R"("tip_type":"","tip_xml_content":{"Title":{" attribute":[],"seq":3},"seq_number":0}})");

        // One sub-element with a node name in each kind of group.
        TipReportNodeGroupInfo group;
        group.seq = 1;
        group.attribute = {{QStringLiteral("name"), QStringLiteral("n")}};
        group.item = {node(2, QStringLiteral("audio"), {{QStringLiteral("value"), QStringLiteral("3")}})};
        const QByteArray plain = R"({" attribute":[{"key":"name","value":"n"}],"item":[{" attribute":[{"key":"value","value":"3"}],"seq":2}],"seq":1})";
        const QByteArray named = R"({" attribute":[{"key":"name","value":"n"}],"item":[{" attribute":[{"key":"value","value":"3"}],)"
                                 R"("node_name":"audio","seq":2}],"seq":1})";
        const QByteArray typed = R"({" attribute":[{"key":"name","value":"n"}],"item":[{" attribute":[{"key":"value","value":"3"}],)"
                                 R"("seq":2,"type":"audio"}],"seq":1})";
        BllTipReportStructIn kinds;
        kinds.seq_number = 6;
        kinds.Choice = {group};
        kinds.Text = {group};
        kinds.MultimediaArr = {group, group};
        kinds.location = {node(3, QStringLiteral("never"), {})};
        kinds.Time = {node(4, QString(), {{QStringLiteral("value"), QStringLiteral("1712345678901")}})};
        kinds.Textbox = {node(5, QString(), {{QStringLiteral("value"), QStringLiteral("")}})};
        kinds.has_tip_annex = true;
        kinds.tip_annex.seq = 7;
        kinds.tip_annex.node_name = QStringLiteral("never");
        kinds.tip_annex.item = QStringList{QStringLiteral("b.png"), QStringLiteral("a.png")};
        QTest::newRow("every node kind")
            << encodeBllTipReportStructIn(out, kinds)
            << header + R"("tip_xml_content":{"Choice":[)" + plain + R"(],"MultimediaArr":[{"Multimedia":)" + typed
                   + R"(},{"Multimedia":)" + typed + R"(}],"Text":[)" + named
                   + R"(],"Textbox":[{" attribute":[{"key":"value","value":""}],"seq":5}],)"
                     R"("Time":[{" attribute":[{"key":"value","value":"1712345678901"}],"seq":4}],)"
                     R"("location":[{" attribute":[],"seq":3}],"seq_number":6,)"
                     R"("tip_annex":{" attribute":[],"item":["b.png","a.png"],"seq":7}}})";
    }
    void tipReport()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    // The complete example the service documents, byte for byte.
    void tipReportExample()
    {
        BllTipReportStructIn report;
        report.group_id = 7;
        report.anonymous_report = 7;
        report.seq_number = 3;
        report.has_title = true;
        report.Title = node(0, QString(), {{QStringLiteral("value"), QStringLiteral("Help")}});
        TipReportNodeGroupInfo choice;
        choice.seq = 1;
        choice.attribute = {{QStringLiteral("name"), QStringLiteral("Lockdown")}};
        choice.item = {node(2, QString(), {{QStringLiteral("value"), QStringLiteral("1")}})};
        report.Choice = {choice};
        QByteArray out;
        QCOMPARE(encodeBllTipReportStructIn(out, report),
                 QByteArray(R"({"anonymous_report":7,"group_id":7,"msg":"","sender_name":"","sender_type":0,"tip_id":0,"tip_type":"",)"
                            R"("tip_xml_content":{"Choice":[{" attribute":[{"key":"name","value":"Lockdown"}],"item":[{" attribute":)"
                            R"([{"key":"value","value":"1"}],"seq":2}],"seq":1}],"Title":{" attribute":[{"key":"value","value":"Help"}],)"
                            R"("seq":0},"seq_number":3}})"));
    }

    void taskBodies_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;

        QTest::newRow("getTaskMTpls") << encodeBllGetTaskMTplsReqStructIn(out, {7, 9}) << QByteArray(R"({"groupId":7,"userId":9})");
        QTest::newRow("getCompletedtaskMList") << encodeBllGetCompletedtaskMListReqStructIn(out, {7, 9, 2, 20})
                                               << QByteArray(R"({"groupId":7,"pageIndex":2,"pageSize":20,"userId":9})");
        QTest::newRow("getOngoingTaskMList") << encodeBllGetOngoingTaskMListReqStructIn(out, {7, 9, 3})
                                             << QByteArray(R"({"filterType":3,"groupId":7,"userId":9})");
        QTest::newRow("getSubTasksAssignedToUser") << encodeBllGetSubTasksAssignedToUserReqStructIn(out, {7, 9, 1})
                                                   << QByteArray(R"({"groupId":7,"status":1,"userId":9})");
        QTest::newRow("getTaskMStatusById") << encodeBllGetTaskMStatusByIdReqStructIn(out, {7, 9, 5})
                                            << QByteArray(R"({"groupId":7,"taskMId":5,"userId":9})");
        QTest::newRow("getSubTaskList") << encodeBllGetSubTaskListReqStructIn(out, {7, 9, 5})
                                        << QByteArray(R"({"groupId":7,"taskMId":5,"userId":9})");
        QTest::newRow("getSubTaskDetail writes subTaskId") << encodeBllGetSubTaskDetailReqStructIn(out, {7, 9, 6})
                                                           << QByteArray(R"({"groupId":7,"subTaskId":6,"userId":9})");
        QTest::newRow("getTaskMAndSubtaskHistory") << encodeBllGetTaskMAndSubtaskHistoryReqStructIn(out, {7, 9, 5, 1, 1, 10})
                                                   << QByteArray(R"({"groupId":7,"historyType":1,"id":5,"pageIndex":1,"pageSize":10,"userId":9})");
        QTest::newRow("modifyTaskMStatus") << encodeBllModifyTaskMStatusReqStructIn(out, {7, 9, 5, 2, QStringLiteral("done")})
                                           << QByteArray(R"({"groupId":7,"info":"done","status":2,"taskMId":5,"userId":9})");
        QTest::newRow("due time of the task itself")
            << encodeBllGetModifyTaskMandSubTaskDueTimeReqStructIn(out, {7, 9, 1, 5, 0, 1712345678901})
            << QByteArray(R"({"dueTime":1712345678901,"groupId":7,"modifyType":1,"subTaskId":0,"taskMId":5,"userId":9})");
        QTest::newRow("assignees, none picked") << encodeBllModifySubTaskAssigneeReqStructIn(out, {7, 9, 5, 6, {}})
                                                << QByteArray(R"({"groupId":7,"subTaskId":6,"subtaskAssgineeIds":[],"taskMId":5,"userId":9})");
        QTest::newRow("assignees") << encodeBllModifySubTaskAssigneeReqStructIn(out, {7, 9, 5, 6, {3, 2}})
                                   << QByteArray(R"({"groupId":7,"subTaskId":6,"subtaskAssgineeIds":[3,2],"taskMId":5,"userId":9})");
        QTest::newRow("modifySubTaskStatus") << encodeBllModifySubTaskStatusReqStructIn(out, {7, 9, 5, 6, 1})
                                             << QByteArray(R"({"groupId":7,"subTaskId":6,"subTaskStatus":1,"taskMId":5,"userId":9})");
        QTest::newRow("getDependencyList") << encodeBllGetDependencyListReqStructIn(out, {7, 9, 2, 1, 5, 6})
                                           << QByteArray(R"({"dependencyType":1,"groupId":7,"subtaskId":6,"taskMId":5,"type":2,"userId":9})");
        QTest::newRow("addDependency with nothing picked")
            << encodeBllAddDependencyReqStructIn(out, {7, 9, 2, 1, 6, 5, QStringLiteral("u6"), 0, {}})
            << QByteArray(R"({"dependencyType":1,"groupId":7,"subtaskId":6,"subtaskTplId":0,"subtaskUuid":"u6","taskInfos":[],)"
                          R"("taskMId":5,"type":2,"userId":9})");
        QTest::newRow("addDependency keeps pick order")
            << encodeBllAddDependencyReqStructIn(out, {7, 9, 2, 2, 6, 5, QStringLiteral("u6"), 0, {{8, QStringLiteral("u8")}, {3, QStringLiteral("u3")}}})
            << QByteArray(R"({"dependencyType":2,"groupId":7,"subtaskId":6,"subtaskTplId":0,"subtaskUuid":"u6",)"
                          R"("taskInfos":[{"subtaskId":8,"subtaskUuid":"u8"},{"subtaskId":3,"subtaskUuid":"u3"}],"taskMId":5,"type":2,"userId":9})");
        QTest::newRow("deleteDependency") << encodeBllDeleteDependencyReqStructIn(out, {7, 9, 2, 1, 5, 6, QStringLiteral("u8")})
                                          << QByteArray(R"({"dependencyType":1,"groupId":7,"subtaskId":6,"subtaskUuid":"u8","taskMId":5,"type":2,"userId":9})");
        QTest::newRow("getTaskMTplDetail") << encodeBllGetTaskMTplDetailReqStructIn(out, {7, 9, 4})
                                           << QByteArray(R"({"groupId":7,"taskMTplId":4,"userId":9})");
        QTest::newRow("getTaskMTplSubtaskDetail writes subtaskId") << encodeBllGetTaskMTplSubtaskDetailReqStructIn(out, {7, 9, 6})
                                                                   << QByteArray(R"({"groupId":7,"subtaskId":6,"userId":9})");
        QTest::newRow("getSubtaskTpls") << encodeBllGetSubtaskTplsReqStructIn(out, {7, 9, 0})
                                        << QByteArray(R"({"groupId":7,"subtaskTplType":0,"userId":9})");
        QTest::newRow("getSubtaskTplDetail") << encodeBllGetSubtaskTplDetailReqStructIn(out, {7, 9, 0, 11})
                                             << QByteArray(R"({"groupId":7,"reportTplId":11,"subtaskTplType":0,"userId":9})");
        QTest::newRow("getSubtaskReportDetail") << encodeBllGetSubtaskReportDetailReqStructIn(out, {7, 9, 6})
                                                << QByteArray(R"({"groupId":7,"subtaskId":6,"userId":9})");
    }
    void taskBodies()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }

    void subtaskBodies_data()
    {
        QTest::addColumn<QByteArray>("encoded");
        QTest::addColumn<QByteArray>("expected");
        QByteArray out;

        TaskMTplSubtaskStructIn subtask;
        subtask.subtaskUuid = QStringLiteral("b2");
        subtask.subtaskName = QStringLiteral("Call");
        subtask.subtaskType = 1;
        subtask.subtaskSqe = 0;
        subtask.reportTplId = 11;
        subtask.dueTime = 1712345678901;
        subtask.preSubtaskUuids = QStringList{QStringLiteral("a1")};
        subtask.subtaskAssgineeIds = {3, 2};
        const QByteArray lists = R"("nextSubtaskUuids":[],"preSubtaskUuids":["a1"],"reportTplId":11,"subtaskAssgineeIds":[3,2],)";

        QTest::newRow("createTaskMTpl, no subtasks") << encodeBllCreateTaskMTplReqStructIn(out, {7, 9, QStringLiteral("T"), {}})
                                                     << QByteArray(R"({"groupId":7,"subtasks":[],"taskMTplName":"T","userId":9})");
        QTest::newRow("createTaskMTpl never sends the due time")
            << encodeBllCreateTaskMTplReqStructIn(out, {7, 9, QStringLiteral("T"), {subtask}})
            << QByteArray(R"({"groupId":7,"subtasks":[{)") + lists
                   + R"("subtaskName":"Call","subtaskSqe":0,"subtaskType":1,"subtaskUuid":"b2"}],"taskMTplName":"T","userId":9})";
        QTest::newRow("modifyTaskMTpl sends it")
            << encodeBllModifyTaskMTplReqStructIn(out, {7, 9, 4, QStringLiteral("T"), {subtask}})
            << QByteArray(R"({"groupId":7,"subtasks":[{"dueTime":1712345678901,)") + lists
                   + R"("subtaskName":"Call","subtaskSqe":0,"subtaskType":1,"subtaskUuid":"b2"}],"taskMTplId":4,)"
                     R"("taskMTplName":"T","userId":9})";

        // The view's subtask record: dependencies and assignees as lists of records.
        SubtasksStructIn row;
        row.subtaskUuid = QStringLiteral("b2");
        row.subtaskId = 99;
        row.subtaskName = QStringLiteral("Call");
        row.subtaskAssginees = {{3, QStringLiteral("Bo")}, {2, QStringLiteral("Al")}};
        row.subtaskType = 1;
        row.reportTplId = 11;
        row.dueTime = 1712345678901;
        row.preSubtasks = {{QStringLiteral("a1"), QStringLiteral("First")}};
        row.itemKey = 5;
        QTest::newRow("startTaskM without a due time")
            << encodeBllStartTaskMReqStructIn(out, {7, 9, QStringLiteral("Go"), 0, QStringLiteral("now"), {row}})
            << QByteArray(R"({"dueTime":0,"groupId":7,"startInfo":"now","subtasks":[{"dueTime":1712345678901,)") + lists
                   + R"("subtaskName":"Call","subtaskSqe":0,"subtaskType":1,"subtaskUuid":"b2"}],"taskMName":"Go","userId":9})";

        BllGetCreateSubTasksReqStructIn added;
        added.groupId = 7;
        added.userId = 9;
        added.taskmId = 5;
        added.subtaskName = QStringLiteral("Call");
        added.subtaskType = 1;
        added.reportTplId = 11;
        added.subtaskAssgineeIds = {3};
        added.dueTime = 0;
        added.subtaskSqe = 9007199254740993;
        added.subtaskUuid = QStringLiteral("b2");
        added.pretask = QStringList{QStringLiteral("a1")};
        QTest::newRow("createSubTasks")
            << encodeBllGetCreateSubTasksReqStructIn(out, added)
            << QByteArray(R"({"groupId":7,"subtask":{"dueTime":0,"nexttask":[],"pretask":["a1"],"reportTplId":11,)"
                          R"("subtaskAssgineeIds":[3],"subtaskName":"Call","subtaskSqe":9007199254740993,"subtaskType":1,)"
                          R"("subtaskUuid":"b2"},"taskmId":5,"userId":9})");
    }
    void subtaskBodies()
    {
        QFETCH(QByteArray, encoded);
        QFETCH(QByteArray, expected);
        QCOMPARE(encoded, expected);
    }
};

QTEST_APPLESS_MAIN(TstTipTaskEncoders)
#include "tst_tip_task_encoders.moc"
