#pragma once

#include <QFont>
#include <QHash>
#include <QLayout>
#include <QList>
#include <QString>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// Pieces the alert views build alike.

// The application's font at a pixel size (for SetScaledFont).
QFont PixelFont(int pixels);
// A line of the height (scaled) with the style sheet.
QWidget *ViewLine(QWidget *parent, double scale, const QString &style, int height = 1);
// A borderless area that scrolls vertically; its resizable content, styled
// as given, holds the rows and a stretch of the factor after them.
QScrollArea *RowsScrollArea(QWidget *parent, QVBoxLayout *rows, const QString &contentStyle, int stretch);
// The column of a list row: 5 px, the row's line, 5 px and its separator;
// the right margin scaled.
void LayListRow(QWidget *row, QLayout *line, QWidget *separator, int rightMargin, double scale);
void LayListRow(QWidget *row, QWidget *line, QWidget *separator, int rightMargin, double scale);
// Buttons centred between two stretches, the spacing (scaled) apart.
QHBoxLayout *CentredButtons(const QList<QWidget *> &buttons, int spacing, double scale);

// Takes every row out of the layout, deletes it later and empties the table.
template <typename Row>
void DropRows(QLayout *layout, QHash<qint64, Row *> &rows)
{
    for (Row *row : qAsConst(rows)) {
        layout->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    rows.clear();
}

// The layout's rows of that type, in their order.
template <typename Row>
QList<Row *> RowsOf(const QLayout *layout)
{
    QList<Row *> rows;
    for (int i = 0; i < layout->count(); ++i) {
        if (auto *row = qobject_cast<Row *>(layout->itemAt(i)->widget()))
            rows << row;
    }
    return rows;
}
