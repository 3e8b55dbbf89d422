/*
 * Builds the shared pieces of the check-in pages: the title bar, its back controls, the spinner,
 * the "Show More" link, and the separator lines and style sheet of list rows. A page calls
 * MakeCheckinTopBar first and passes the bar and the overlay it gets back to
 * AddCheckinBackControls, which stacks the controls over the title. Rows are closed by
 * LayOutCheckinRow, whose line either styles itself or relies on the list's style sheet; both take
 * the same grey.
 */
#include "tl_checkin_top_bar.h"

#include "tl_basic_button.h"
#include "tl_dpi_scale.h"
#include "tl_label.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMovie>

#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>
#include <QWidget>

QWidget *MakeCheckinTopBar(const QString &title, QWidget *parent, QStackedLayout **overlay)
{
    const double s = GetDpiScaleFactor();
    auto *bar = new QWidget(parent);
    // A plain QWidget does not paint a style sheet background without this attribute, so the bar
    // would lose its grey.
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setFixedHeight(ScaleRounded(35, s));
    // Scoped to the bar: its overlaid children stay transparent over the title.
    bar->setObjectName(QStringLiteral("checkin_top_bar"));
    bar->setStyleSheet(QStringLiteral("#checkin_top_bar { background-color: rgb(240, 240, 240); }"));
    auto *layout = new QStackedLayout(bar);
    layout->setStackingMode(QStackedLayout::StackAll);
    layout->setContentsMargins(ScaleRounded(10, s), 0, ScaleRounded(10, s), 0);
    auto *label = new QLabel(title, bar);
    label->setObjectName(QStringLiteral("checkin_top_bar_title"));
    label->setTextFormat(Qt::PlainText);
    QFont titleFont = label->font();
    titleFont.setPixelSize(ScaleTruncated(14, s));
    label->setFont(titleFont);
    label->setStyleSheet(QStringLiteral("color: #32383e;"));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    // A caller that adds nothing over the title may pass null.
    if (overlay)
        *overlay = layout;
    return bar;
}

// overlay, backButton and backLink are dereferenced without a check, so they must be non-null. The
// button and link start without a parent; the row layout installed on controls reparents them, and
// the bar owns controls.
QHBoxLayout *AddCheckinBackControls(QWidget *bar, QStackedLayout *overlay, const QString &linkText,
                                    BasicButton **backButton, TLLabel **backLink)
{
    const double s = GetDpiScaleFactor();
    auto *button = new BasicButton(4, -1);
    button->SetScaledFixedSize(25, 12);
    button->setIcon(QIcon(QStringLiteral(":/message/back_to_report_list.png")));
    button->SetScaledIconSize(QSize(12, 12));
    button->setStyleSheet(QStringLiteral("border: none;"));
    auto *link = new TLLabel;
    link->setText(linkText);
    link->setFixedWidth(ScaleRounded(100, s));
    QFont linkFont = link->font();
    linkFont.setPixelSize(ScaleTruncated(14, s));
    link->setFont(linkFont);
    link->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    link->setCursor(Qt::PointingHandCursor);

    auto *controls = new QWidget(bar);
    auto *row = new QHBoxLayout(controls);
    row->setSpacing(0);
    row->setContentsMargins(0, 0, ScaleRounded(10, s), 0);
    row->addWidget(button);
    row->addWidget(link);
    row->addStretch();
    overlay->addWidget(controls);
    // StackAll shows both layers but raises the current one. Adding a second widget leaves the
    // title current, so without this call the title label would lie over the back controls and
    // take their clicks.
    overlay->setCurrentWidget(controls);
    *backButton = button;
    *backLink = link;
    return row;
}

void SetCheckinPixelFont(QWidget *widget, int pixels)
{
    QFont font = widget->font();
    font.setPixelSize(ScaleTruncated(pixels, GetDpiScaleFactor()));
    widget->setFont(font);
}

// The movie is a child of the label and is destroyed with it; it is not started here.
QLabel *MakeCheckinSpinnerLabel(QWidget *parent)
{
    const int side = ScaleRounded(25, GetDpiScaleFactor());
    auto *spinner = new QLabel(parent);
    auto *movie = new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), spinner);
    movie->setScaledSize(QSize(side, side));
    spinner->setMovie(movie);
    spinner->setFixedSize(side, side);
    spinner->hide();
    return spinner;
}

TLLabel *MakeCheckinShowMoreLink(QWidget *parent)
{
    auto *link = new TLLabel(parent);
    link->setText(QCoreApplication::translate("TLCheckin", "Show More"));
    link->setFixedWidth(ScaleRounded(80, GetDpiScaleFactor()));
    SetCheckinPixelFont(link, 14);
    link->setStyleSheet(QStringLiteral("color: rgb(5, 153, 233);"));
    link->setAlignment(Qt::AlignCenter);
    link->setCursor(Qt::PointingHandCursor);
    link->hide();
    return link;
}

QWidget *MakeCheckinLine(QWidget *parent, bool styled)
{
    auto *line = new QWidget(parent);
    line->setObjectName(QStringLiteral("checkin_row_line"));
    line->setAttribute(Qt::WA_StyledBackground);
    line->setFixedHeight(1);
    if (styled)
        line->setStyleSheet(QStringLiteral("background-color: rgb(219, 219, 219)"));
    return line;
}

QColor CheckinLineColor()
{
    return QColor(219, 219, 219);
}

QString CheckinListStyleSheet()
{
    // arg() fills the lowest-numbered marker first, wherever it stands in the text. The size
    // therefore replaces both %1 markers and the colour replaces %2, as "#dbdbdb" for 219, 219,
    // 219.
    return QStringLiteral("#checkin_row_line { background-color: %2; }"
                          "#checkin_member_name { color: rgb(84, 84, 84); }"
                          "QCheckBox#common_check_box::indicator { width: %1px; height: %1px; }")
        .arg(ScaleRounded(14, GetDpiScaleFactor()))
        .arg(CheckinLineColor().name());
}

// The row must not have a layout yet, since this installs one and nests the content in it. The gap
// lies between the content and the line, which ends up at the row's bottom edge.
void LayOutCheckinRow(QWidget *row, QLayout *content, int gap, bool styled_line)
{
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addLayout(content);
    column->addSpacing(ScaleRounded(gap, GetDpiScaleFactor()));
    column->addWidget(MakeCheckinLine(row, styled_line));
}
