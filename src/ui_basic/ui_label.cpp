#include "ui_label.h"

#include "tl_log_line.h"
#include "tl_text_helpers.h"
#include "tl_url_for_log.h"
#include "tl_web_address_links.h"
#include "tl_web_address_opener.h"

#include <QRegularExpression>
#include <QUrl>

namespace {
const QString kBreak = QStringLiteral(" \n");
} // namespace

QString MoveBreaksOutOfMarkup(const QString &wrapped)
{
    static const QRegularExpression cutEntity(QStringLiteral("&([A-Za-z0-9#]*) \\n([A-Za-z0-9#]*;)"));
    QString rest = wrapped;
    rest.replace(cutEntity, QStringLiteral("&\\1\\2 \n"));
    QString out;
    int start;
    while ((start = rest.indexOf(QLatin1String("<a"))) >= 0) {
        const int end = rest.indexOf(QLatin1Char('>'), start);
        if (end < 0)
            break; // not a tag: the rest stays as it is
        out += rest.left(start);
        QString tag = rest.mid(start, end - start + 1);
        if (tag.contains(kBreak)) {
            // The blank after "<a" is kept; elsewhere a break only cut a word.
            tag.replace(QStringLiteral("<a \n"), QStringLiteral("<a "));
            tag.remove(kBreak);
            out += QStringLiteral("<br>") + tag;
        } else {
            out += tag;
        }
        rest = rest.mid(end + 1);
    }
    return out + rest;
}

UILabel::UILabel(QWidget *parent, bool handleLinks) : BasicDpiAwareWidget<QLabel>(parent)
{
    if (handleLinks)
        connect(this, &QLabel::linkActivated, this, &UILabel::onLinkActivated);
}

UILabel::~UILabel() = default;

void UILabel::mousePressEvent(QMouseEvent *)
{
    emit clicked();
}

void UILabel::onLinkActivated(QString str)
{
    TL_LOG_INFO << "link" << UrlForLog(str);
    // Wrapping may have left blanks inside a long address.
    str.remove(QLatin1Char(' '));
    OpenWebAddressOutside(QUrl::fromUserInput(str));
}

void UILabel::SetWrappedText(const QString &text, const QFont &font, int width)
{
    bool linksFound = false;
    const QString html = TextToHtmlWithLinks(text.toHtmlEscaped(), &linksFound, 0);
    if (!linksFound) {
        setTextFormat(Qt::PlainText);
        setText(WrapWordsToWidth(text, font, width));
        return;
    }
    QString out = MoveBreaksOutOfMarkup(WrapWordsToWidth(html, font, width));
    out.replace(kBreak, QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    setTextFormat(Qt::RichText);
    setText(out);
}
