/*
 * Builds the collapsible row of a report type and the small parts its report lines share. The
 * constructor sets out a header bar, a rule and an empty line_layout, and gives build_timer its
 * interval without starting it. Lines join line_layout later, and SortLines puts them in order of
 * time. The free functions need no row: they format a time, make a rule and frame a line.
 */
#include "tl_tip_type_item_base.h"

#include "tl_label.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

TLTipTypeItemBase::TLTipTypeItemBase(QWidget *parent, QWidget *marker)
    : BasicDpiAwareWidget<QWidget>(parent)
    , name_label(new BasicDpiAwareWidget<QLabel>(this))
    , count_label(new BasicDpiAwareWidget<QLabel>(this))
    , expand_box(new BasicDpiAwareWidget<QCheckBox>(this))
    , header(new TLLabel(this))
    , line_layout(new QVBoxLayout())
    , build_timer(new QTimer(this))
{
    QFont nameFont;
    nameFont.setPixelSize(15);
    QFont countFont;
    countFont.setPixelSize(14);
    expand_box->setObjectName(QStringLiteral("report_list_btn"));
    expand_box->setCursor(Qt::PointingHandCursor);
    expand_box->SetScaledFixedSize(19, 19);
    // Style sheet pixels are not scaled by SetScaledFixedSize, so the indicator's size is scaled
    // by hand to match the box.
    expand_box->setStyleSheet(QStringLiteral("QCheckBox#report_list_btn::indicator { width: %1px; height: %1px; }")
                                  .arg(ScaleTruncated(19, dpi_scale_)));
    name_label->setWordWrap(true);
    // Names are shown as typed; markup in them is not interpreted.
    name_label->setTextFormat(Qt::PlainText);
    name_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    name_label->SetScaledFont(nameFont);
    name_label->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    count_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    count_label->SetScaledFont(countFont);
    count_label->setStyleSheet(QStringLiteral("color: rgb(102, 107, 113);"));

    header->setAlignment(Qt::AlignVCenter);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setSpacing(0);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->addSpacing(ScaleTruncated(30, dpi_scale_));
    headerLayout->addWidget(expand_box);
    headerLayout->addSpacing(ScaleTruncated(10, dpi_scale_));
    headerLayout->addWidget(name_label);
    // Adding the marker to the header's layout also makes the header its parent.
    if (marker)
        headerLayout->addWidget(marker);
    // The stretch keeps the marker next to the name and pushes the count to the right edge.
    headerLayout->addStretch();
    headerLayout->addWidget(count_label);
    headerLayout->addSpacing(ScaleTruncated(30, dpi_scale_));

    line_layout->setSpacing(0);
    line_layout->setContentsMargins(ScaleTruncated(38, dpi_scale_), 0, 0, 0);
    auto *rowLayout = new QVBoxLayout(this);
    rowLayout->setSpacing(0);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(header);
    rowLayout->addSpacing(ScaleTruncated(15, dpi_scale_));
    rowLayout->addWidget(NewTipRule(this, true, "background-color: rgb(218, 218, 218);"));
    rowLayout->addLayout(line_layout);
    build_timer->setInterval(10);
}

TLTipTypeItemBase::~TLTipTypeItemBase() = default;

void TLTipTypeItemBase::SortLines(QList<QWidget *> lines, qint64 (*sendTime)(QWidget *))
{
    // Removing a line from the layout leaves its parent and visibility alone, so only positions
    // change.
    for (QWidget *line : lines)
        line_layout->removeWidget(line);
    // Times 100, 300, 200 come out as 300, 200, 100; lines with equal times keep the order they
    // were passed in.
    std::stable_sort(lines.begin(), lines.end(),
                     [sendTime](QWidget *a, QWidget *b) { return sendTime(a) > sendTime(b); });
    for (QWidget *line : lines)
        line_layout->addWidget(line);
}

QString TipLineTimeText(qint64 sendTime)
{
    // Shown in local time on a 24-hour clock. The pattern goes through tr, so a translation can
    // reorder the date.
    return QDateTime::fromMSecsSinceEpoch(sendTime).toString(QObject::tr("MM/dd/yyyy hh:mm:ss"));
}

QWidget *NewTipRule(QWidget *parent, bool horizontal, const char *style)
{
    auto *rule = new QWidget(parent);
    rule->setAttribute(Qt::WA_StyledBackground);
    // The thickness is not scaled; the length is left to the layout.
    if (horizontal)
        rule->setFixedHeight(1);
    else
        rule->setFixedWidth(1);
    rule->setStyleSheet(QString::fromLatin1(style));
    return rule;
}

void LayOutTipLine(BasicDpiAwareWidget<QWidget> *line, QLayout *row, const char *ruleStyle)
{
    const double scale = line->GetDpiScale();
    auto *column = new QVBoxLayout();
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addLayout(row);
    column->addSpacing(ScaleTruncated(10, scale));
    column->addWidget(NewTipRule(line, true, ruleStyle));
    // This becomes the line's own layout, so the line must not have one yet. The left rule spans
    // the full height, the bottom rule only the column beside it.
    auto *outer = new QHBoxLayout(line);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(NewTipRule(line, false, ruleStyle));
    outer->addLayout(column);
}
