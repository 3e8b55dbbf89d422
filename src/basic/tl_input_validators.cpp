#include "tl_input_validators.h"

#include <QRegExp>
#include <QRegExpValidator>

namespace {

QRegExpValidator *CreatePatternValidator(const QString &pattern)
{
    return new QRegExpValidator(QRegExp(pattern, Qt::CaseSensitive, QRegExp::RegExp), nullptr);
}

} // namespace

QRegExpValidator *CreateIdentifierValidator()
{
    return CreatePatternValidator(QStringLiteral("^[A-Za-z0-9_]+$"));
}

QRegExpValidator *CreateDigitsValidator()
{
    return CreatePatternValidator(QStringLiteral("^[0-9]+$"));
}

QRegExpValidator *CreateEmailValidator()
{
    // "+-/" inside the first bracket is a range: the local part also admits
    // the comma, hyphen, full stop and slash.
    return CreatePatternValidator(
        QStringLiteral(R"([A-Za-z0-9\.!#$%&'*+-/=?^_`{|}~]+\@([A-Za-z0-9_-]+\.)+[A-Za-z]{2,6})"));
}
