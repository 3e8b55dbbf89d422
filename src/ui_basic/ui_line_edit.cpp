#include "ui_line_edit.h"

#include "tl_context_menu.h"

#include <QContextMenuEvent>
#include <QMenu>

UILineEdit::UILineEdit(QWidget *parent) : BasicDpiAwareWidget<QLineEdit>(parent) {}

UILineEdit::~UILineEdit() = default;

void UILineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setStyleSheet(QStringLiteral(
        "QMenu::item:selected {background-color: #cce8ff; color: black;}QMenu::item:disabled {color: gray;}"));
    RunContextMenu(menu, event->globalPos());
}
