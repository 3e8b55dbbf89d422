#include "records/tl_notice_records.h"

#include <QTest>

#include <type_traits>

// Records that share one layout stay distinct types, each known to the
// meta-type system by its own name, so queued signals deliver them.
class TstRecordTypes : public QObject
{
    Q_OBJECT

    template <typename T>
    static QByteArray registeredName()
    {
        return QMetaType::typeName(qMetaTypeId<T>());
    }

private slots:
    void sharedLayoutsKeepTheirNames()
    {
        static_assert(!std::is_same_v<TipOrBullyReportOpenInfoStruct, TipOrBullyReportCloseInfoStruct>);
        static_assert(!std::is_same_v<TaskmStartInfoJsonStruct, TaskmCloseInfoJsonStruct>);
        static_assert(!std::is_same_v<AssessmentStartInfoJsonStruct, AssessmentCloseInfoJsonStruct>);
        QCOMPARE(registeredName<TipOrBullyReportOpenInfoStruct>(), QByteArray("TipOrBullyReportOpenInfoStruct"));
        QCOMPARE(registeredName<TipOrBullyReportCommentInfoStruct>(), QByteArray("TipOrBullyReportCommentInfoStruct"));
        QCOMPARE(registeredName<TipOrBullyReportCloseInfoStruct>(), QByteArray("TipOrBullyReportCloseInfoStruct"));
        QCOMPARE(registeredName<TaskmStartInfoJsonStruct>(), QByteArray("TaskmStartInfoJsonStruct"));
        QCOMPARE(registeredName<TaskmCloseInfoJsonStruct>(), QByteArray("TaskmCloseInfoJsonStruct"));
        QCOMPARE(registeredName<AssessmentStartInfoJsonStruct>(), QByteArray("AssessmentStartInfoJsonStruct"));
        QCOMPARE(registeredName<AssessmentCloseInfoJsonStruct>(), QByteArray("AssessmentCloseInfoJsonStruct"));
    }
};

QTEST_APPLESS_MAIN(TstRecordTypes)
#include "tst_record_types.moc"
