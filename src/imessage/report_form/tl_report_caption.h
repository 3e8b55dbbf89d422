#pragma once

#include <QColor>
#include <QWidget>

class QTextDocument;

// The read-only texts of a report form: captions, option lines and the
// answers of a submitted report. A form holds thousands of them, so each is
// one painted widget over its own text document, laid out as a text view
// lays it out (wrapped at words, a longer word anywhere) and as tall as its
// text. Shown texts are never read as markup; only the web addresses found
// in them become links, which go to the desktop's browser.
class TLReportCaption : public QWidget
{
    Q_OBJECT

public:
    explicit TLReportCaption(QWidget *parent = nullptr);
    ~TLReportCaption() override;

    void SetShowText(const QString &text);
    // The text last given to SetShowText, as given.
    QString ShownText() const { return shown_; }
    void setPlainText(const QString &text);
    QString toPlainText() const;
    void SetFontPixelSizeScaled(int pixelSize);
    // narrower: the text is laid out 6 px narrower than the caption.
    void SetFixedWidthScaled(int width, bool narrower);
    // Fixes the width and lays the text out at it (pixels, already scaled).
    void SetWidthAndTextWidth(int width, qreal textWidth);
    void SetTextColor(const QColor &colour);
    // The grey rounded box of an answer around the text.
    void SetBoxed(bool boxed);
    const QTextDocument *document() const { return document_; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void ApplyFont();
    void FitHeight();

    QTextDocument *document_;
    QString shown_;
    QColor colour_;
    int pixel_size_ = 0;
    bool boxed_ = false;
    bool links_ = false;
};
