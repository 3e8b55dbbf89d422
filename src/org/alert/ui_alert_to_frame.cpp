/*
 * Shows unit names as a numbered, read-only list in a small window that blocks its parent window
 * while open. The constructor sets up a one-column table filling the frame, and SetUnitList()
 * replaces the rows on each call, so it can be called again on an open window. Closing destroys
 * the window, so a caller must not use its pointer after that.
 */
#include "ui_alert_to_frame.h"

#include "tl_rich_text_tool_tip.h"

#include <QHeaderView>
#include <QVBoxLayout>

UIAlertToFrame::UIAlertToFrame(QWidget *parent)
    : BasicWidget(parent, false, true, true, BasicShadowParameters(30, 20, 0, 0))
    , table(new BasicDpiAwareWidget<QTableWidget>)
{
    const double scale = GetDpiScaleFactor();
    // The Qt::Window flag keeps this a top-level window although it has a parent.
    setWindowFlags(windowFlags() | Qt::Window);
    SetModality(Qt::WindowModal);
    SetFrameFixedSize(325, 335);
    SetTitle(tr("Unit Details"));
    setAttribute(Qt::WA_DeleteOnClose);

    table->setColumnCount(1);
    table->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    table->setStyleSheet(QStringLiteral("QTableWidget { background-color: rgb(255, 255, 255); "
                                        "border-bottom-left-radius: 13px;padding-left:10px; padding-bottom:10px; "
                                        "border-radius: 6px;}"));
    table->setColumnWidth(0, ScaleTruncated(295, scale));
    QFont font14 = table->font();
    font14.setPixelSize(ScaleTruncated(14, scale));
    table->setFont(font14);
    table->setWordWrap(false);

    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(table);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
}

UIAlertToFrame::~UIAlertToFrame() = default;

void UIAlertToFrame::SetUnitList(const QStringList &names)
{
    table->clear();
    // clear() empties the cells but keeps the row count, so the old rows are removed here.
    table->setRowCount(0);
    const int height = ScaleTruncated(35, GetDpiScaleFactor());
    for (int index = 0; index < names.size(); ++index) {
        table->insertRow(index);
        // Index 0 gives "1. " and the first name. The name goes in last, so a "%1" inside it stays
        // as typed.
        auto *cell = new QTableWidgetItem(QStringLiteral("%1. %2").arg(index + 1).arg(names.at(index)));
        cell->setToolTip(RichTextToolTip(names.at(index), table->fontMetrics()));
        table->setItem(index, 0, cell);
        table->setRowHeight(index, height);
    }
}
