#include "tl_report_field_label.h"

#include "tl_dpi_scale.h"
#include "tl_text_highly_adaptive.h"

#include <QFontMetrics>
#include <QTextDocument>
#include <QVariant>

namespace {

const char *const kShownText = "tl_report_text";

} // namespace

TLTextHighlyAdaptive *NewReportFieldLabel(QWidget *parent)
{
    auto *label = new TLTextHighlyAdaptive(parent);
    label->SetFontPixelSizeScaled(15);
    label->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(50, 56, 62);"));
    return label;
}

TLTextHighlyAdaptive *NewReportOptionLabel(QWidget *parent)
{
    auto *label = new TLTextHighlyAdaptive(parent);
    label->SetFontPixelSizeScaled(14);
    label->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(102, 107, 113);"));
    return label;
}

void ShowReportText(TLTextHighlyAdaptive *label, const QString &text)
{
    label->setProperty(kShownText, text);
    label->SetShowText(text);
}

QString ShownReportText(const TLTextHighlyAdaptive *label)
{
    return label->property(kShownText).toString();
}

void ReflowReportText(TLTextHighlyAdaptive *label, int width, bool narrower)
{
    label->SetFixedWidthScaled(width, narrower);
    label->SetShowText(ShownReportText(label));
}

void FitReportCaption(TLTextHighlyAdaptive *label, int width, int room, int fontPixelSize)
{
    ReflowReportText(label, width);
    const double s = GetDpiScaleFactor();
    QFont font = label->font();
    font.setPixelSize(fontPixelSize);
    if (room < QFontMetrics(font).horizontalAdvance(ShownReportText(label)))
        return;
    const int ideal = static_cast<int>(label->document()->idealWidth() + 5 * s);
    label->setFixedWidth(ideal);
    label->document()->setTextWidth(ideal);
}
