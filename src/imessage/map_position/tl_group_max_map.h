#pragma once

#include "tl_basic_dialog.h"

// The large map of a group's panicking members; one at a time.
class TLGroupMaxMap : public BasicDialog
{
    Q_OBJECT

public:
    static TLGroupMaxMap *GetInstance(QWidget *parent = nullptr);
    // 1 while the window exists, else 0.
    static int IsCreated();

    void SetGroupInfo(qint64 group_id, const QString &group_name);
    qint64 GetGroupId() const { return m_groupId; }

private:
    explicit TLGroupMaxMap(QWidget *parent);
    ~TLGroupMaxMap() override;

    qint64 m_groupId = 0;
};
