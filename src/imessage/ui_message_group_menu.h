#pragma once

#include "tl_basic_pop_text_menu.h"

// The pop-up menu of a group line; entries by bit: 0x1 Details, 0x2 Remove
// Myself from Group (else 0x4 from Circle), 0x10 Clear Chat History, 0x20
// Mute, 0x40 Unmute, 0x80 Pin to Top, 0x100 Unpin from Top, 0x200 Manage
// De-escalation. It closes when it loses the focus.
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
    void SigGroupInfoProcess(quint64 group_id, int type);
    void SigStickyonTopProcess(quint64 group_id, int type, int group_type);

private slots:
    void onDetails();
    void onLeaveGroup();
    void onClearHistory();
    void onMute();
    void onUnmute();
    void onPin();
    void onUnpin();
    void onDeEscalation();

private:
    quint64 m_groupId = 0;
    int m_groupType = 0;
};
