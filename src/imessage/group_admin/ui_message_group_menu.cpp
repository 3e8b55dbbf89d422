/*
 * Builds a group's pop-up menu from a bit mask and turns each click into a signal that carries the
 * group id and an action number. InitMenuItems walks one table that holds the bit, text, slot and
 * width of each entry. The id is read at the click, so SetGroupId may come before or after
 * InitMenuItems, but must come before the user chooses.
 */
#include "ui_message_group_menu.h"

#include "tl_basic_pop_text_menu_item.h"

namespace {

struct MenuEntry
{
    int bit;
    const char *text;
    const char *slot;
    int width; // the menu's width from this entry on; 0 keeps it
};

} // namespace

UIMessageGroupMenu::UIMessageGroupMenu(QWidget *parent)
    : BasicPopTextMenu(parent, true)
{
    setFocus(Qt::OtherFocusReason);
}

UIMessageGroupMenu::~UIMessageGroupMenu() = default;

void UIMessageGroupMenu::InitMenuItems(int mask)
{
    // Table order is display order, not bit order. SLOT() names are matched at run time, so
    // renaming a slot without its entry still compiles but breaks the click.
    static const MenuEntry entries[] = {
        {0x001, QT_TR_NOOP("Details"), SLOT(onGroupDetailClicked()), 0},
        {0x200, QT_TR_NOOP("Manage De-escalation"), SLOT(onGroupDeEscalationClicked()), 200},
        {0x010, QT_TR_NOOP("Clear Chat History"), SLOT(onClearGroupChatHistoryClicked()), 0},
        {0x002, QT_TR_NOOP("Remove Myself from Group"), SLOT(onLeaveGroupClicked()), 220},
        {0x004, QT_TR_NOOP("Remove Myself from Circle"), SLOT(onLeaveGroupClicked()), 220},
        {0x020, QT_TR_NOOP("Mute Notifications"), SLOT(onMuteGroupClicked()), 0},
        {0x040, QT_TR_NOOP("Unmute Notifications"), SLOT(onUnmuteGroupClicked()), 180},
        {0x080, QT_TR_NOOP("Pin to Top"), SLOT(onStickyonTopClicked()), 0},
        {0x100, QT_TR_NOOP("Unpin from Top"), SLOT(onUnStickyonTopClicked()), 0},
    };
    QFont font;
    font.setPixelSize(14);
    SetItemFont(font);
    SetItemHeight(30);
    SetItemContentsMargins(20, 0, 0, 0);
    int width = 160;
    int rows = 0;
    for (const MenuEntry &entry : entries) {
        // The circle's leave entry only stands in for the group's.
        if (!(mask & entry.bit) || (entry.bit == 0x004 && (mask & 0x002)))
            continue;
        auto *item = new BasicPopTextMenuItem(this, this, entry.slot);
        // QT_TR_NOOP only marks the texts for translation; the lookup happens here.
        item->SetText(tr(entry.text));
        AddItem(item);
        ++rows;
        // The last chosen entry with a width decides: mask 0x203 goes from 160 to 200 to 220, and
        // its three rows make the menu 120 high.
        if (entry.width)
            width = entry.width;
    }
    SetScaledFixedSize(width, rows == 1 ? 58 : 40 * rows);
}

void UIMessageGroupMenu::SetGroupId(quint64 group_id)
{
    m_groupId = group_id;
}

void UIMessageGroupMenu::SetGroupType(int group_type)
{
    m_groupType = group_type;
}

void UIMessageGroupMenu::onGroupDetailClicked()
{
    emit SigGroupInfoProcess(m_groupId, 1);
}

void UIMessageGroupMenu::onGroupDeEscalationClicked()
{
    // Action numbers are the contract with the receivers and do not follow the mask bits: 0x200
    // becomes 8.
    emit SigGroupInfoProcess(m_groupId, 8);
}

void UIMessageGroupMenu::onLeaveGroupClicked()
{
    // Both leave entries end here, so the receiver gets 2 for a group and for a circle.
    emit SigGroupInfoProcess(m_groupId, 2);
}

void UIMessageGroupMenu::onClearGroupChatHistoryClicked()
{
    emit SigGroupInfoProcess(m_groupId, 3);
}

void UIMessageGroupMenu::onMuteGroupClicked()
{
    emit SigGroupInfoProcess(m_groupId, 4);
}

void UIMessageGroupMenu::onUnmuteGroupClicked()
{
    emit SigGroupInfoProcess(m_groupId, 5);
}

void UIMessageGroupMenu::onStickyonTopClicked()
{
    emit SigStickyonTopProcess(m_groupId, 6, m_groupType);
}

void UIMessageGroupMenu::onUnStickyonTopClicked()
{
    emit SigStickyonTopProcess(m_groupId, 7, m_groupType);
}
