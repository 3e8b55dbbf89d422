/*
 * Keeps one running count of built parts, which top-level fields and dependent items share.
 * TakeField guards the fields and sets cut_short at its first refusal; Take is the bare count
 * check and leaves cut_short alone, as GiveBack does. ShowCutShortLine reads that flag, so it
 * belongs after the last TakeField call.
 */
#include "tl_report_part_budget.h"

#include "tl_basic_dpi_aware_widget.h"
#include "tl_log_line.h"
#include "tl_report_xml.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>

bool ReportPartBudget::TakeField(const ReportXmlElement &element)
{
    static const QStringList fields{QStringLiteral("Title"),      QStringLiteral("Text"),       QStringLiteral("Textbox"),
                                    QStringLiteral("Choice"),     QStringLiteral("Location"),   QStringLiteral("Time"),
                                    QStringLiteral("Multimedia"), QStringLiteral("Attachment"), QStringLiteral("Anonymous")};
    if (!fields.contains(element.tag))
        return true;
    // A Choice with four options costs 5. cut_short is tested first, so a small field after the
    // refused one cannot slip into the room left.
    if (!cut_short && Take(1 + element.children.size()))
        return true;
    cut_short = true;
    return false;
}

bool ReportPartBudget::Take(int parts)
{
    // Subtracting instead of adding keeps a huge `parts` from overflowing the sum. With 1998
    // taken, 2 more fit and 3 do not.
    if (parts <= kMaxParts - taken) {
        taken += parts;
        return true;
    }
    if (!logged)
        TL_LOG_WARN << "a report form builds no more than" << kMaxParts << "parts; the rest is not shown";
    logged = true;
    return false;
}

QLabel *NewCutShortLine(QWidget *parent)
{
    auto *label = new BasicDpiAwareWidget<QLabel>(parent);
    QFont font = label->font();
    font.setPixelSize(ScaleRounded(14, label->GetDpiScale()));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(50, 56, 62);"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setText(QCoreApplication::translate("ReportPartBudget", "Sorry, the rest of this report's form cannot be shown."));
    return label;
}

void ReportPartBudget::ShowCutShortLine(QBoxLayout *fields, QWidget *parent) const
{
    if (!cut_short)
        return;
    QLabel *label = NewCutShortLine(parent);
    fields->addWidget(label);
    label->show();
}
