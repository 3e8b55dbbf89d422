#pragma once

#include <QTextBrowser>

#include <functional>

class QTextDocument;

// A transparent read-only text view whose height follows its text,
// optionally cut with "..." beyond a height, or scrolled beyond another. Shown texts are never
// read as markup; only the web addresses found in them become links.
class TLTextHighlyAdaptive : public QTextBrowser
{
    Q_OBJECT

public:
    explicit TLTextHighlyAdaptive(QWidget *parent = nullptr);
    ~TLTextHighlyAdaptive() override;

    void SetShowText(const QString &text);
    void SetFontPixelSizeScaled(int pixelSize);
    void SetBoldFontPixelSizeScaled(int pixelSize);
    // narrower: the text is laid out 6 px narrower than the view.
    void SetFixedWidthScaled(int width, bool narrower);
    // height in pixels, already scaled by the caller.
    void SetElideHeight(bool on, int height);
    // height in pixels, already scaled: a taller text scrolls within it.
    void SetScrollHeight(int height);
    // A clicked link goes to the desktop's browser (web addresses only).
    void SetLinksOpenOutside(bool outside);

public slots:
    void ontextAreaChanged();

private:
    void OnAnchorClicked(const QUrl &url);

    int font_pixel_size_ = 0;
    bool elide_on_ = false;
    int elide_height_ = 0;
    int scroll_height_ = 0;
    bool links_open_outside_ = false;
    bool shortening_ = false;
};

// The text cut from its end, two characters at a time, and followed by
// "..." until the document (laid out at its own width), filled with it by
// `fill`, is at most height pixels tall; the text itself when it fits. The
// document is left holding the result. When even "..." alone is taller,
// "..." is the result.
QString ElideTextToHeight(QTextDocument &document, const QString &text, int height,
                          const std::function<void(QTextDocument &, const QString &)> &fill);
// The same with the text shown as plain text.
QString ElidePlainTextToHeight(QTextDocument &document, const QString &text, int height);
// The markup `html` makes of a text from outside, the text first bounded as
// a message box bounds it and then cut as above until a document laid out
// like `laidOutLike` (its font and width) is at most height pixels tall.
QString ElideHtmlToHeight(const QTextDocument &laidOutLike, const QString &text, int height,
                          const std::function<QString(const QString &)> &html);
