/*
 * Runs a menu and deletes it afterwards, through a QPointer that turns null if the menu is
 * destroyed meanwhile.
 */
#include "tl_context_menu.h"

#include <QMenu>
#include <QPointer>

void RunContextMenu(QMenu *menu, const QPoint &globalPos)
{
    const QPointer<QMenu> open(menu);
    menu->exec(globalPos);
    delete open.data();
}
