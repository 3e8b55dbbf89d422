#pragma once

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// The status of one group as its lines in the group lists show it.
struct GroupInfoStatusStruct
{
    quint64 group_id = 0;
    int unread_count = 0;
    QString last_message;
    quint64 last_timestamp = 0; // milliseconds since the epoch
    int open_report_count = 0;
    // Bits 0 to 6 of a line's emergency status, in this order.
    bool has_alert = false;
    bool has_panic = false;
    bool reserved_flag = false;
    bool has_unreported_checkin = false;
    bool has_roster_event = false;
    bool has_assigned_task = false;
    bool has_assessment_todo = false;
    bool has_send_failure = false;
};

Q_DECLARE_METATYPE(GroupInfoStatusStruct)

// Keeps the rows of the group lists current: a queued group is answered
// with its status on the next pass of the event loop.
class TLMessageGroupListUpdata : public QObject
{
    Q_OBJECT

public:
    static TLMessageGroupListUpdata *GetInstance();

signals:
    void SigGroupInfoStatus(GroupInfoStatusStruct tag);

public slots:
    // Queues a status check of the group.
    void onGetGroupInfoStatus(qint64 group_id);
    // A notice of the group was sent.
    void onSigSendInfoRes(qulonglong group_id);

private slots:
    void onAnswerQueued();

private:
    TLMessageGroupListUpdata();

    QList<quint64> m_queued;
};
