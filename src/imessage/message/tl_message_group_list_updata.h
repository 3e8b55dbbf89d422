#pragma once

#include <QObject>

// Keeps the rows of the group list current.
class TLMessageGroupListUpdata : public QObject
{
    Q_OBJECT

public:
    static TLMessageGroupListUpdata *GetInstance();

public slots:
    // Queues a status check of the group.
    void onGetGroupInfoStatus(qint64 group_id);

private:
    TLMessageGroupListUpdata() = default;
};
