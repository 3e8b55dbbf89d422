#pragma once

#include <QList>
#include <QObject>
#include <QtGlobal>

// Presents incoming notices; it skips those of the group the user is reading
// and keeps the list of muted groups.
class TLMessageNoticeInfo : public QObject
{
    Q_OBJECT

public:
    static TLMessageNoticeInfo *GetInstance(QObject *parent = nullptr);
    static bool HasInstance();

    // The group whose conversation the user is reading; 0 for none.
    static quint64 GetChattingGroupId();
    static void SetChattingGroupId(quint64 group_id);
    static void ClearChattingGroupId();

    void UpdateGroupFlag(quint64 group_id, bool muted);
    bool IsGroupFlagged(quint64 group_id) const;

private:
    explicit TLMessageNoticeInfo(QObject *parent);
    ~TLMessageNoticeInfo() override;

    QList<quint64> m_flaggedGroups;
};
