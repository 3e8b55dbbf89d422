#include "tl_text_highly_adaptive.h"

#include "tl_dpi_scale.h"
#include "tl_web_address_links.h"
#include "tl_web_address_opener.h"

#include <QScrollBar>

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
    connect(document(), &QTextDocument::contentsChanged, this, &TLTextHighlyAdaptive::ontextAreaChanged);
    connect(this, &QTextBrowser::anchorClicked, this, &TLTextHighlyAdaptive::OnAnchorClicked);
}

TLTextHighlyAdaptive::~TLTextHighlyAdaptive() = default;

void TLTextHighlyAdaptive::SetShowText(const QString &text)
{
    bool addressFound = false;
    QString html = TextToHtmlWithLinks(text.toHtmlEscaped(), &addressFound, 0);
    if (addressFound) {
        links_open_outside_ = true;
        html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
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
    document()->setTextWidth(ScaleTruncated(narrower ? width - 6 : width, s));
}

void TLTextHighlyAdaptive::SetElideHeight(bool on, int height)
{
    elide_on_ = on;
    elide_height_ = height;
    ontextAreaChanged();
}

void TLTextHighlyAdaptive::SetLinksOpenOutside(bool outside)
{
    links_open_outside_ = outside;
}

void TLTextHighlyAdaptive::ontextAreaChanged()
{
    if (shortening_)
        return;
    const int height = static_cast<int>(document()->size().height());
    if (!elide_on_ || height <= elide_height_) {
        setFixedHeight(height + 3);
        return;
    }
    // Cut two characters at a time until the text and "..." fit.
    shortening_ = true;
    QString shown = document()->toPlainText();
    while (!shown.isEmpty() && document()->size().height() > elide_height_) {
        shown.chop(2);
        setPlainText(shown + QStringLiteral("..."));
    }
    shortening_ = false;
    setFixedHeight(static_cast<int>(document()->size().height()) + 3);
}

void TLTextHighlyAdaptive::OnAnchorClicked(const QUrl &url)
{
    if (links_open_outside_)
        OpenWebAddressOutside(url);
}
