#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

class QTimer;
class QVBoxLayout;
class TLLabel;

// The collapsible header of a report type in the tip lists: the expand box,
// the type name, the report count, and below it the report lines, built one
// per 10 ms tick while the row expands.
class TLTipTypeItemBase : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    ~TLTipTypeItemBase() override;

    BasicDpiAwareWidget<QLabel> *name_label;
    BasicDpiAwareWidget<QLabel> *count_label;
    BasicDpiAwareWidget<QCheckBox> *expand_box;
    TLLabel *header;
    QVBoxLayout *line_layout;
    QTimer *build_timer;
    int section = 0; // 0 Tip, 1 Bully
    int report_count = 0;
    int build_index = 0;

protected:
    // marker: shown after the name (the unread dot), or null.
    TLTipTypeItemBase(QWidget *parent, QWidget *marker);
    // Takes the lines out of the layout and puts them back newest first.
    void SortLines(QList<QWidget *> lines, qint64 (*sendTime)(QWidget *));
};

// "MM/dd/yyyy hh:mm:ss" of a send time in milliseconds.
QString TipLineTimeText(qint64 sendTime);
// Lays out a report line: its row between gaps of 10, a rule below it and
// one on its left, in the colour given.
void LayOutTipLine(BasicDpiAwareWidget<QWidget> *line, QLayout *row, const char *ruleStyle);
// A 1 px rule in the colour given.
QWidget *NewTipRule(QWidget *parent, bool horizontal, const char *style);
