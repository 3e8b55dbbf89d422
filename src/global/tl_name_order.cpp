#include "tl_name_order.h"

#include <QCollator>
#include <QLocale>

namespace {

// Qt compares code units in the C locale, numbers included: there names
// take the collation of plain English.
QLocale CollationOf(const QLocale &locale)
{
    const QLocale collation = locale.collation();
    return collation.language() == QLocale::C ? QLocale(QLocale::English, QLocale::UnitedStates) : collation;
}

} // namespace

const QCollator &NameCollator()
{
    // Made again when the default locale changes.
    static QLocale locale;
    static QCollator collator = [] {
        QCollator made(CollationOf(locale));
        made.setCaseSensitivity(Qt::CaseInsensitive);
        made.setNumericMode(true);
        return made;
    }();
    if (locale != QLocale()) {
        locale = QLocale();
        collator.setLocale(CollationOf(locale));
    }
    return collator;
}

bool NameLessThan(const QString &a, const QString &b)
{
    return NameCollator().compare(a, b) < 0;
}
