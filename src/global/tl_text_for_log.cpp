#include "tl_text_for_log.h"

namespace {

constexpr int kLoggedCharacters = 200;

} // namespace

QString CutForLog(const QString &text)
{
    if (text.size() <= kLoggedCharacters)
        return text;
    return text.left(kLoggedCharacters) + QStringLiteral("... (%1 characters)").arg(text.size());
}
