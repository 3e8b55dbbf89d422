/*
 * Turns a QTreeWidget into a plain picker tree, all of it in the constructor. Widget properties
 * take away header, frame, editing and focus, and one style sheet then sets colours, branch
 * pictures and row height. Indentation and row height come from the scale factor as it is at
 * construction.
 */
#include "tl_basic_tree_widget.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// Filled by one arg() call, which puts the row height at %1; a percent sign followed by a digit
// elsewhere in the sheet would be read as a place marker too.
const char kTreeStyle[] =
    "QTreeWidget::branch:has-children:!has-siblings:closed,        "
    "QTreeWidget::branch:closed:has-children:has-siblings{border-image: none; "
    "image: url(:/message/close_icon.png);}        "
    "QTreeWidget::branch:open:has-children:!has-siblings,        "
    "QTreeWidget::branch:open:has-children:has-siblings{border-image: none; "
    "image: url(:/message/open_icon.png);}        "
    "QTreeWidget::item{height:%1px;}        "
    "QTreeWidget{border: none; }        "
    "QTreeWidget::item:hover {                  background-color: rgb(240, 240, 240);"
    "                    selection-background-color: rgb(240, 240, 240);"
    "                  color: rgb(5,5,5);                  }        "
    "QTreeWidget::item:selected {                  background-color: rgb(230, 230, 230);"
    "                  selection-background-color: rgb(230, 230, 230);"
    "                  color: rgb(5,5,5);                  }"
    // Without this the indentation of the chosen row takes the palette's blue.
    "QTreeWidget::branch:selected { background-color: rgb(230, 230, 230); }";

} // namespace

BasicTreeWidget::BasicTreeWidget(QWidget *parent)
    : BasicDpiAwareWidget<QTreeWidget>(parent)
{
    header()->hide();
    setRootIsDecorated(true);
    setFrameStyle(0);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->hide();
    setWordWrap(true);
    setIndentation(ScaleTruncated(18, GetDpiScaleFactor()));

    QFont treeFont = font();
    treeFont.setPixelSize(14);
    SetScaledFont(treeFont);

    // At a scale factor of 1.5 a row is 40 * 1.5 = 60 px high.
    setStyleSheet(QString::fromLatin1(kTreeStyle).arg(40 * GetDpiScaleFactor()));
}

BasicTreeWidget::~BasicTreeWidget() = default;
