#include "tl_text_for_log.h"

#include "tl_registered_secrets.h"
#include "tl_secrets_for_log.h"

namespace {

constexpr int kLoggedCharacters = 200;

} // namespace

QString CutForLog(const QString &whole)
{
    // A secret cut in two would no longer be known by its value.
    const QString text = RegisteredSecretsHidden(whole);
    if (text.size() <= kLoggedCharacters)
        return text;
    // A character of two UTF-16 units stays whole: half of one is no text.
    const int cut = text.at(kLoggedCharacters - 1).isHighSurrogate() ? kLoggedCharacters - 1 : kLoggedCharacters;
    return text.left(cut) + QStringLiteral("... (%1 characters)").arg(text.size());
}

QString RedactedForLog(const QString &text)
{
    return CutForLog(SecretsHiddenInTextForLog(text));
}

QStringList RedactedForLog(const QStringList &texts)
{
    QStringList redacted;
    redacted.reserve(texts.size());
    for (const QString &text : texts)
        redacted.append(RedactedForLog(text));
    return redacted;
}

QString MoreForLog(int shown, int total)
{
    return QStringLiteral("... %1 more, %2 in all").arg(total - shown).arg(total);
}
