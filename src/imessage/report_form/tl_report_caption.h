#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QTextCursor>
#include <QWidget>

class QTextDocument;

// The read-only texts of a report form: captions, option lines and the
// answers of a submitted report. A form holds thousands of them, so each is
// one painted widget over its own text document, laid out as a text view
// lays it out (wrapped at words, a longer word anywhere) and as tall as its
// text. Shown texts are never read as markup; only the web addresses found
// in them become links, which go to the desktop's browser.
//
// As a read-only text view it lets the user select its text with the mouse
// and copy it (Ctrl+C or the context menu); a click gives it the keyboard,
// and a text with links is reached by Tab, which steps through its links,
// Return opening the one it stands on. Keys it does not use go on to the
// form, which scrolls with them.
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

signals:
    // A plain click on the text: the left button pressed and released
    // without selecting and without opening a link. Told once the time of a
    // double click has passed, so that a double click, which selects a word,
    // is never one, or sooner, before the user presses anything elsewhere.
    void Clicked();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    // Watches the application while a click waits.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    // The link the keyboard stands on, for the scroll area that keeps it in view.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    void ApplyFont();
    void FitHeight();
    // A new text: no selection, and Tab reaches the caption only with links.
    void TextChanged();
    QPoint InText(const QPoint &point) const;
    int PositionAt(const QPoint &point) const;
    QString AnchorAt(const QPoint &point) const;
    void Select(int anchor, int position);
    // The selected part of the text as it is copied.
    QString SelectedText() const;
    void Copy() const;
    void TellWaitingClick();
    // Selects the next (or previous) link after the selection and scrolls
    // it into view; false when there is none.
    bool StepToLink(bool next);
    // Where the text position lies on the caption, as a text cursor.
    QRect CursorRect(int position) const;

    QTextDocument *document_;
    // Null until the user selects.
    QTextCursor selection_;
    // The link the keyboard stands on, and the one a press began on.
    QString keyboard_link_;
    QString pressed_link_;
    // A plain click waiting for the double click's time; a release that
    // ends a double click is no click.
    QBasicTimer click_;
    bool double_clicked_ = false;
    QString shown_;
    QColor colour_;
    int pixel_size_ = 0;
    bool boxed_ = false;
    bool links_ = false;
};
