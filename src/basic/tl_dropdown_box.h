#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// The closed choice field: a text with a small arrow at its right. A press
// emits SigClicked() and the owner opens its popup. Styles 0 and 2 are
// framed and 35 px high, style 1 is bare.
class TLCustomizeDropdownBox : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLCustomizeDropdownBox(QWidget *parent, int style);
    ~TLCustomizeDropdownBox() override;

    void SetText(const QString &text);
    // Empty while the placeholder is shown.
    QString GetText() const;
    void SetPlaceholderState(bool placeholder);
    void SetRichToolTip(const QString &text);

    QLabel *TextLabel() const { return text_label_; }

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    BasicDpiAwareWidget<QLabel> *text_label_;
    int style_;
    bool placeholder_shown_ = false;
};

// The grey rounded outline of the drop-down box and its popup.
void PaintChoiceOutline(QWidget *widget);
