#pragma once

#include <QObject>

// Carries out a group action: 1 details, 2 leave, 3 clear chat history,
// 4 mute, 5 unmute, 8 de-escalation.
class TLMessageGroupInfoProcess : public QObject
{
    Q_OBJECT

public:
    static TLMessageGroupInfoProcess *GetInstance();

public slots:
    void onGroupInfoProcess(qulonglong group_id, int action);

private:
    TLMessageGroupInfoProcess() = default;
};
