#pragma once

class QMenu;
class QPoint;

// Runs an editor's standard context menu at the point, then deletes it. The
// menu is the editor's child: when the editor's window goes while the menu
// is open, the menu has gone with it and nothing is left to delete.
void RunContextMenu(QMenu *menu, const QPoint &globalPos);
