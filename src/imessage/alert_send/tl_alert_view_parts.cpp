/*
 * Builds the shared pieces of list-like views: a pixel-sized font, a coloured line, a scrolling
 * column and centred buttons. A view fills a rows layout, hands it to RowsScrollArea and gives
 * each row its inner column through LayListRow. Lengths come in unscaled and are multiplied by the
 * scale here, while PixelFont leaves its size as given for the label to scale.
 */
#include "tl_alert_view_parts.h"

#include "tl_dpi_scale.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

QFont PixelFont(int pixels)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    return font;
}

QWidget *ViewLine(QWidget *parent, double scale, const QString &style, int height)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(ScaleRounded(height, scale));
    line->setStyleSheet(style);
    return line;
}

QScrollArea *RowsScrollArea(QWidget *parent, QVBoxLayout *rows, const QString &contentStyle, int stretch)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setWidgetResizable(true);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget(scroll);
    content->setStyleSheet(contentStyle);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Adding the layout here makes the row widgets children of content, so they scroll and are
    // deleted with it.
    column->addLayout(rows);
    // Takes up spare height, so a short list stays at the top instead of spreading out.
    column->addStretch(stretch);
    scroll->setWidget(content);
    return scroll;
}

// The row has no parent, so the caller has to add it to a layout. Three buttons get two gaps; an
// empty list leaves just the two stretches.
QHBoxLayout *CentredButtons(const QList<QWidget *> &buttons, int spacing, double scale)
{
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (int i = 0; i < buttons.size(); ++i) {
        if (i > 0)
            row->addSpacing(ScaleRounded(spacing, scale));
        row->addWidget(buttons.at(i));
    }
    row->addStretch();
    return row;
}

namespace {

QVBoxLayout *ListRowColumn(QWidget *row, int rightMargin, double scale)
{
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, ScaleRounded(rightMargin, scale), 0);
    column->setSpacing(0);
    column->addSpacing(ScaleRounded(5, scale));
    return column;
}

} // namespace

void LayListRow(QWidget *row, QLayout *line, QWidget *separator, int rightMargin, double scale)
{
    QVBoxLayout *column = ListRowColumn(row, rightMargin, scale);
    column->addLayout(line);
    column->addSpacing(ScaleRounded(5, scale));
    column->addWidget(separator);
}

void LayListRow(QWidget *row, QWidget *line, QWidget *separator, int rightMargin, double scale)
{
    QVBoxLayout *column = ListRowColumn(row, rightMargin, scale);
    column->addWidget(line);
    column->addSpacing(ScaleRounded(5, scale));
    column->addWidget(separator);
}
