#pragma once

#include <QString>
#include <QStringList>

// The pieces the feature event rows compose their texts from. Texts of
// event records are never read as markup: the only markup that survives is
// a line break.
namespace feature_row_text {

// Every character with a meaning in rich text as a character.
QString AngleEscape(const QString &text);
// As AngleEscape, but a line break, typed or written "<br>", stays "<br>".
QString LineEscape(const QString &text);
// The conversation's blue.
QString Highlight(const QString &text);
QString Bold(const QString &text);
// The names in order, joined with ", ".
QString NameList(const QStringList &names);
// "Tip: %1" or "Bully: %1" by the report's template kind, else nothing.
QString CategoryLine(int reportTplType, const QString &reportType);

} // namespace feature_row_text
