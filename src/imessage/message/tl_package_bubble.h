#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QLabel;
class QMovie;
class QPushButton;
class TLTextHighlyAdaptive;

// The bubble of a packaged message. This form carries the text package: a
// plain text in a light bubble, with a sending spinner and a failed icon
// that asks for a resend.
class TLPackageBubble : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLPackageBubble(QWidget *parent = nullptr);
    ~TLPackageBubble() override;

    // packageKind 1 is text; rowKind 1 received, 2 sent.
    void SetupContent(int packageKind, int rowKind, qint64 groupId, bool reportFlag);
    void SetStatusIconVisible(bool visible);
    void SetSendingAnimation(bool on);
    // Width of the text in unscaled pixels.
    void SetMaximumTextWidth(int width);
    void SetPackageText(const QString &text, int flag);
    // The selection, which is cleared.
    QString GetSelectedText();
    QString GetPlainText() const;

    bool IsStatusIconVisible() const;
    bool IsSending() const;

signals:
    void SigBubbleRightClicked();
    void SigResendClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Fit();

    TLTextHighlyAdaptive *text_view_;
    QPushButton *status_icon_;
    QLabel *spinner_label_;
    QMovie *spinner_;
    QString text_;
    int row_kind_ = 1;
    int max_width_ = 400;
};
