/*
 * Shows a report's title, with a block above it for the reporter and the time. The block starts
 * hidden and in this class SetReportTime is what reveals it, so a reporter set through
 * SetReportedByText stays unseen until then. Texts go in through ShowReportText, and each resize
 * hands the same three lines to ReflowReportText with the new usable width.
 */
#include "tl_task_details_report_ui.h"

#include "tl_basic_dpi_aware_layout.h"
#include "tl_dpi_scale.h"
#include "report_form/tl_report_caption.h"
#include "report_form/tl_report_field_label.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace {

QWidget *NewSeparator(QWidget *parent)
{
    auto *line = new QWidget(parent);
    line->setFixedHeight(ScaleRounded(1, GetDpiScaleFactor()));
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background-color: #dadada"));
    return line;
}

// A pixelSize of 0 or a null colour leaves the caption's own default in place.
TLReportCaption *NewLine(QWidget *parent, int pixelSize, const char *colour)
{
    auto *line = new TLReportCaption(parent);
    if (pixelSize > 0)
        line->SetFontPixelSizeScaled(pixelSize);
    if (colour)
        line->SetTextColor(QColor(QLatin1String(colour)));
    return line;
}

} // namespace

// upper_block has to be created first, as two of the lines take it as parent. The title's parent
// is the header itself, so it stays visible while the block is hidden.
TLTaskDetailsReportUI::TLTaskDetailsReportUI(int mode, QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , upper_block(new QWidget(this))
    , reporter_line(NewLine(upper_block, 12, "#545454"))
    , title_line(NewLine(this, 15, "#32383e"))
    , time_line(NewLine(upper_block, 0, nullptr))
{
    Q_UNUSED(mode) // the task form's mode 2 and the report view's 1 look alike here
    auto *lines = new BasicDpiAwareLayout<QVBoxLayout>();
    lines->setSpacing(ScaleRounded(5, GetDpiScale()));
    lines->SetScaledContentsMargins(15, 10, 15, 10);
    lines->addWidget(reporter_line);
    lines->addWidget(time_line);
    auto *upper = new QVBoxLayout(upper_block);
    upper->setContentsMargins(0, 0, 0, 0);
    upper->setSpacing(0);
    upper->addLayout(lines);
    upper->addWidget(NewSeparator(upper_block));
    // Hides the separator and margins along with the two lines, so a header without a time starts
    // directly with its title.
    upper_block->hide();

    auto *titleRow = new BasicDpiAwareLayout<QVBoxLayout>();
    titleRow->SetScaledContentsMargins(15, 0, 15, 0);
    titleRow->setSpacing(0);
    titleRow->addWidget(title_line);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(upper_block);
    column->addLayout(titleRow);
    column->addSpacing(ScaleRounded(10, GetDpiScale()));
    column->addWidget(NewSeparator(this));
}

TLTaskDetailsReportUI::~TLTaskDetailsReportUI() = default;

void TLTaskDetailsReportUI::SetTitleText(const QString &text)
{
    ShowReportText(title_line, text);
}

void TLTaskDetailsReportUI::SetReportedByText(const QString &text)
{
    ShowReportText(reporter_line, text);
}

void TLTaskDetailsReportUI::SetReportTime(const QString &text)
{
    upper_block->show();
    reporter_line->show();
    // This line was created without size or colour, so both are set here before its text.
    time_line->SetFontPixelSizeScaled(10);
    time_line->SetTextColor(QColor(0x71, 0x79, 0x80));
    ShowReportText(time_line, text);
}

void TLTaskDetailsReportUI::resizeEvent(QResizeEvent *event)
{
    BasicDpiAwareWidget<QWidget>::resizeEvent(event);
    // Unscaled pixels, less the two 15 px side margins and 5 more: at scale 1.5 an event width of
    // 750 gives 500 - 35 = 465.
    const int w = static_cast<int>(event->size().width() / GetDpiScale() - 35);
    // A header narrower than that has no room for text, so the lines keep their former layout.
    if (w <= 0)
        return;
    ReflowReportText(reporter_line, w);
    ReflowReportText(time_line, w);
    ReflowReportText(title_line, w);
}
