#pragma once

#include "tl_basic_pop_text_menu.h"

// The pop-up menu of a group; the caller picks the entries by bit: 0x001
// Details, 0x200 Manage De-escalation, 0x010 Clear Chat History, 0x002 Remove
// Myself from Group (else 0x004 from Circle), 0x020 Mute, 0x040 Unmute, 0x080
// Pin to Top, 0x100 Unpin from Top. It deletes itself once an entry was
// chosen or when it loses the focus.
class UIMessageGroupMenu : public BasicPopTextMenu
{
    Q_OBJECT

public:
    explicit UIMessageGroupMenu(QWidget *parent);
    ~UIMessageGroupMenu() override;

    void InitMenuItems(int mask);
    void SetGroupId(quint64 group_id);
    void SetGroupType(int group_type);

signals:
    void SigGroupInfoProcess(qulonglong group_id, int type);
    void SigStickyonTopProcess(qulonglong group_id, int type, int group_type);

public slots:
    void onGroupDetailClicked();
    void onGroupDeEscalationClicked();
    void onLeaveGroupClicked();
    void onClearGroupChatHistoryClicked();
    void onMuteGroupClicked();
    void onUnmuteGroupClicked();
    void onStickyonTopClicked();
    void onUnStickyonTopClicked();

private:
    quint64 m_groupId = 0;
    int m_groupType = 0;
};
