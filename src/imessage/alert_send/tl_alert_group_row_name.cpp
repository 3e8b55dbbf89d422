/*
 * Switches a group row's label between the plain name and the name with its search matches marked,
 * measuring with one fixed font whatever font the label has.
 */
#include "tl_alert_group_row_name.h"

#include "directory/tl_contact_search_ui.h"
#include "tl_text_helpers.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

QFont RowFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

} // namespace

QString GroupRowDisplayName(const QString &name, int width)
{
    return ElideTextToWidth(name, width, RowFont());
}

void ShowGroupRowPlainName(QLabel *label, const QString &text)
{
    // The format is compared too, since after a search the label holds markup as rich text.
    if (label->textFormat() == Qt::PlainText && label->text() == text)
        return;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

bool GroupRowMatches(const QString &name, const QString &search)
{
    return TLContactSearchItem::getHighlightStr(name, search, nullptr);
}

bool ShowGroupRowSearch(QLabel *label, const QString &name, const QString &displayName, const QString &search,
                        int searchWidth)
{
    QString marked;
    // The whole name decides the match, so a hit in a part that eliding removes still counts and
    // keeps the row in the results.
    if (!TLContactSearchItem::getHighlightStr(name, search, &marked)) {
        ShowGroupRowPlainName(label, displayName);
        return false;
    }
    if (QFontMetrics(RowFont()).horizontalAdvance(name) > searchWidth)
        TLContactSearchItem::getHighlightStr(ElideTextToWidth(name, searchWidth, RowFont()), search, &marked);
    label->setTextFormat(Qt::RichText);
    label->setText(marked);
    return true;
}
