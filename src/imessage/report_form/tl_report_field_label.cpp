/*
 * Creates the captions, option texts and answer boxes of a report and fits them to a width. The
 * fitting functions lay the text out first and then adjust the result, so the text has to be set
 * with ShowReportText before they are called.
 */
#include "tl_report_field_label.h"

#include "tl_dpi_scale.h"
#include "tl_report_caption.h"

#include <QFontMetrics>
#include <QTextDocument>

TLReportCaption *NewReportFieldLabel(QWidget *parent)
{
    auto *label = new TLReportCaption(parent);
    label->SetFontPixelSizeScaled(15);
    label->SetTextColor(QColor(50, 56, 62));
    return label;
}

TLReportCaption *NewReportOptionLabel(QWidget *parent)
{
    auto *label = new TLReportCaption(parent);
    label->SetFontPixelSizeScaled(14);
    label->SetTextColor(QColor(102, 107, 113));
    return label;
}

TLReportCaption *NewReportAnswerBox(QWidget *parent)
{
    auto *box = new TLReportCaption(parent);
    box->SetFontPixelSizeScaled(14);
    box->SetTextColor(QColor(102, 107, 113));
    box->SetBoxed(true);
    return box;
}

void ShowReportText(TLReportCaption *label, const QString &text)
{
    label->SetShowText(text);
}

QString ShownReportText(const TLReportCaption *label)
{
    return label->ShownText();
}

void ReflowReportText(TLReportCaption *label, int width, bool narrower)
{
    label->SetFixedWidthScaled(width, narrower);
}

void FitReportCaption(TLReportCaption *label, int width, int room, int fontPixelSize)
{
    ReflowReportText(label, width);
    const double s = GetDpiScaleFactor();
    QFont font = label->font();
    font.setPixelSize(fontPixelSize);
    // A text exactly as wide as the room still fits: with a room of 200, an advance of 200 shrinks
    // the label and 201 leaves it wrapped at the full width.
    if (room < QFontMetrics(font).horizontalAdvance(ShownReportText(label)))
        return;
    const int ideal = static_cast<int>(label->document()->idealWidth() + 5 * s);
    label->SetWidthAndTextWidth(ideal, ideal);
}

void FitReportAnswerBox(TLReportCaption *box, int width)
{
    ReflowReportText(box, width, true);
    const int least = ScaleTruncated(30, GetDpiScaleFactor());
    // The height is compared after the reflow, so only a box left too low is raised.
    if (box->height() < least)
        box->setFixedHeight(least);
}
