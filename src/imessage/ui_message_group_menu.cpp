#include "ui_message_group_menu.h"

#include "tl_basic_pop_text_menu_item.h"

#include <QApplication>

namespace {

struct MenuEntry
{
    int bit;
    const char *text;
    const char *slot;
};

} // namespace

UIMessageGroupMenu::UIMessageGroupMenu(QWidget *parent)
    : BasicPopTextMenu(parent, true)
{
    QFont font = QApplication::font();
    font.setPixelSize(14);
    SetItemFont(font);
    SetItemHeight(30);
    SetItemContentsMargins(20, 0, 0, 0);
    SetItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

UIMessageGroupMenu::~UIMessageGroupMenu() = default;

void UIMessageGroupMenu::InitMenuItems(int mask)
{
    static const MenuEntry entries[] = {
        {0x1, QT_TR_NOOP("Details"), SLOT(onDetails())},
        {0x2, QT_TR_NOOP("Remove Myself from Group"), SLOT(onLeaveGroup())},
        {0x4, QT_TR_NOOP("Remove Myself from Circle"), SLOT(onLeaveGroup())},
        {0x10, QT_TR_NOOP("Clear Chat History"), SLOT(onClearHistory())},
        {0x20, QT_TR_NOOP("Mute Notifications"), SLOT(onMute())},
        {0x40, QT_TR_NOOP("Unmute Notifications"), SLOT(onUnmute())},
        {0x80, QT_TR_NOOP("Pin to Top"), SLOT(onPin())},
        {0x100, QT_TR_NOOP("Unpin from Top"), SLOT(onUnpin())},
        {0x200, QT_TR_NOOP("Manage De-escalation"), SLOT(onDeEscalation())},
    };
    int rows = 0;
    for (const MenuEntry &entry : entries) {
        // One of the two leave entries at most.
        if (!(mask & entry.bit) || (entry.bit == 0x4 && (mask & 0x2)))
            continue;
        auto *item = new BasicPopTextMenuItem(this, this, entry.slot);
        item->SetText(tr(entry.text));
        AddItem(item);
        ++rows;
    }
    // Rows of 30 with 5 between them, 10 above and below.
    SetScaledFixedSize(200, 30 * rows + 5 * qMax(rows - 1, 0) + 20);
}

void UIMessageGroupMenu::SetGroupId(quint64 group_id)
{
    m_groupId = group_id;
}

void UIMessageGroupMenu::SetGroupType(int group_type)
{
    m_groupType = group_type;
}

void UIMessageGroupMenu::onDetails()
{
    emit SigGroupInfoProcess(m_groupId, 1);
}

void UIMessageGroupMenu::onLeaveGroup()
{
    emit SigGroupInfoProcess(m_groupId, 2);
}

void UIMessageGroupMenu::onClearHistory()
{
    emit SigGroupInfoProcess(m_groupId, 3);
}

void UIMessageGroupMenu::onMute()
{
    emit SigGroupInfoProcess(m_groupId, 4);
}

void UIMessageGroupMenu::onUnmute()
{
    emit SigGroupInfoProcess(m_groupId, 5);
}

void UIMessageGroupMenu::onPin()
{
    emit SigStickyonTopProcess(m_groupId, 6, m_groupType);
}

void UIMessageGroupMenu::onUnpin()
{
    emit SigStickyonTopProcess(m_groupId, 7, m_groupType);
}

void UIMessageGroupMenu::onDeEscalation()
{
    emit SigGroupInfoProcess(m_groupId, 8);
}
