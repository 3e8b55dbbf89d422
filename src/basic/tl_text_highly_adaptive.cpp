/*
 * Fits a text view to its content and cuts texts that are too tall. A change of the document runs
 * ontextAreaChanged, which either sets the view's height, lets it scroll at a fixed height, or
 * replaces the text with a shortened one. The shortening goes through ElideTextToHeight, which
 * tries cuts on a document filled by a caller's function, so plain text and markup share one
 * search. Measured heights depend on the font and text width, so these belong in place before a
 * text is elided.
 */
#include "tl_text_highly_adaptive.h"

#include "tl_dpi_scale.h"
#include "tl_message_box_parts.h"
#include "tl_web_address_links.h"
#include "tl_web_address_opener.h"

#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextDocument>

#include <algorithm>
#include <memory>

TLTextHighlyAdaptive::TLTextHighlyAdaptive(QWidget *parent) : QTextBrowser(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setReadOnly(true);
    setStyleSheet(QStringLiteral("border:none;background-color:transparent;"));
    // Links are handled here, so that only web addresses leave the program.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setCursor(Qt::PointingHandCursor);
    setContextMenuPolicy(Qt::NoContextMenu);
    // This binds to the document the view holds now; a view given another document would no longer
    // follow its height.
    connect(document(), &QTextDocument::contentsChanged, this, &TLTextHighlyAdaptive::ontextAreaChanged);
    connect(this, &QTextBrowser::anchorClicked, this, &TLTextHighlyAdaptive::OnAnchorClicked);
}

TLTextHighlyAdaptive::~TLTextHighlyAdaptive() = default;

void TLTextHighlyAdaptive::SetShowText(const QString &text)
{
    // A null result, as opposed to an empty one, means the text is shown plain. The linked case
    // also overrides an earlier SetLinksOpenOutside(false).
    const QString html = ShownTextAsLinkedHtml(text);
    if (!html.isNull()) {
        links_open_outside_ = true;
        setHtml(html);
    } else {
        setPlainText(text);
    }
}

void TLTextHighlyAdaptive::SetFontPixelSizeScaled(int pixelSize)
{
    font_pixel_size_ = pixelSize;
    QFont scaled = font();
    scaled.setPixelSize(ScaleTruncated(pixelSize, GetDpiScaleFactor()));
    setFont(scaled);
}

void TLTextHighlyAdaptive::SetBoldFontPixelSizeScaled(int pixelSize)
{
    font_pixel_size_ = pixelSize;
    QFont scaled = font();
    scaled.setPixelSize(ScaleTruncated(pixelSize, GetDpiScaleFactor()));
    scaled.setWeight(QFont::Bold);
    setFont(scaled);
}

void TLTextHighlyAdaptive::SetFixedWidthScaled(int width, bool narrower)
{
    const double s = GetDpiScaleFactor();
    setFixedWidth(ScaleTruncated(width, s));
    // With width 200 and narrower set, the view is 200 wide and the text wraps at 194, each then
    // scaled.
    document()->setTextWidth(ScaleTruncated(narrower ? width - 6 : width, s));
}

void TLTextHighlyAdaptive::SetElideHeight(bool on, int height)
{
    // The limit is applied at once to whatever the document holds, so a text already cut stays cut
    // until it is set again.
    elide_on_ = on;
    elide_height_ = height;
    ontextAreaChanged();
}

void TLTextHighlyAdaptive::SetScrollHeight(int height)
{
    scroll_height_ = height;
    ontextAreaChanged();
}

void TLTextHighlyAdaptive::SetLinksOpenOutside(bool outside)
{
    links_open_outside_ = outside;
}

void TLTextHighlyAdaptive::ontextAreaChanged()
{
    // Putting the shortened text into the document reports a change again, which would re-enter
    // this method.
    if (shortening_)
        return;
    const int height = static_cast<int>(document()->size().height());
    if (!elide_on_ || height <= elide_height_) {
        // The 3 px are room added to the text's height. With a scroll height of 100, a text of 97
        // gives a view of exactly 100 without a bar, while one of 98 would need 101 and scrolls
        // within 100.
        const bool scrolls = scroll_height_ > 0 && height + 3 > scroll_height_;
        setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        setFixedHeight(scrolls ? scroll_height_ : height + 3);
        return;
    }
    // Shortened on a copy of the document, then shown once.
    const QString full = document()->toPlainText();
    // The clone's changes are not connected to this view, so the trial fills neither resize nor
    // repaint it.
    const std::unique_ptr<QTextDocument> trial(document()->clone());
    const QString shortened = ElidePlainTextToHeight(*trial, full, elide_height_);
    shortening_ = true;
    {
        // Keeps the view's own signals, such as textChanged, from its listeners. The document is a
        // separate sender and still reports, which is why shortening_ is needed as well.
        const QSignalBlocker quiet(this);
        setPlainText(shortened);
    }
    shortening_ = false;
    // The call made during the replacement returned early, so the new height has to be set here.
    setFixedHeight(static_cast<int>(document()->size().height()) + 3);
}

void TLTextHighlyAdaptive::OnAnchorClicked(const QUrl &url)
{
    // The browser does not follow links itself, so with the flag off a click has no effect.
    if (links_open_outside_)
        OpenWebAddressOutside(url);
}

QString ElideTextToHeight(QTextDocument &document, const QString &text, int height,
                          const std::function<void(QTextDocument &, const QString &)> &fill)
{
    fill(document, text);
    if (document.size().height() <= height)
        return text;
    // The text loses two characters at a time from its end until it fits
    // with "..."; the first cut that fits is found by halving.
    const auto cut = [&text](int pairs) {
        // Five characters give three plus "..." for one pair, and "..." alone for three pairs,
        // where the count would fall below zero.
        return text.left(std::max(0, static_cast<int>(text.size()) - 2 * pairs)) + QStringLiteral("...");
    };
    const auto fits = [&](int pairs) {
        fill(document, cut(pairs));
        return document.size().height() <= height;
    };
    // The answer stays between low and high, which relies on a shorter text never being taller.
    // Ten characters start with 1 to 5 and try 3, which leaves four characters; if that fits, 1 to
    // 3 remain, otherwise 4 to 5. The upper end is taken without a test, so "..." is returned even
    // when it is too tall.
    int low = 1;
    int high = (static_cast<int>(text.size()) + 1) / 2; // at most every character goes
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (fits(middle))
            high = middle;
        else
            low = middle + 1;
    }
    // The last cut tried may not be the chosen one, so the document is filled once more.
    const QString result = cut(low);
    fill(document, result);
    return result;
}

QString ElidePlainTextToHeight(QTextDocument &document, const QString &text, int height)
{
    return ElideTextToHeight(document, text, height,
                             [](QTextDocument &shown, const QString &plain) { shown.setPlainText(plain); });
}

QString ElideHtmlToHeight(const QTextDocument &laidOutLike, const QString &text, int height,
                          const std::function<QString(const QString &)> &html)
{
    // Laid out on a copy, so that the caller's view shows only the result.
    const std::unique_ptr<QTextDocument> trial(laidOutLike.clone());
    const auto fill = [&html](QTextDocument &document, const QString &shown) { document.setHtml(html(shown)); };
    // The cut is made in the text before it becomes markup, so it cannot fall inside a tag or an
    // entity.
    return html(ElideTextToHeight(*trial, BoundedBoxText(text), height, fill));
}
