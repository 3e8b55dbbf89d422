#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QPushButton;
class TLLineEdit;
class TLTextHighlyAdaptive;

// One option row of the template editor: an editable line with a delete
// button, or read-only text for a safety check-in.
class TLMessageCheckinOptionItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageCheckinOptionItem(QWidget *parent, bool read_only);

    void SetText(const QString &text);
    // The trimmed text.
    QString Text() const;
    void SetOptionId(qint64 id) { option_id_ = id; }
    qint64 OptionId() const { return option_id_; }
    void SetOrder(int order) { order_ = order; }
    int Order() const { return order_; }
    bool IsReadOnly() const { return read_only_; }
    TLLineEdit *LineEdit() const { return line_edit_; }
    QPushButton *DeleteButton() const { return delete_button_; }

signals:
    void SigDelete();
    void SigTextIsExist(bool exists);

public slots:
    void onTimer();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool read_only_;
    qint64 option_id_ = 0;
    int order_ = 0;
    TLLineEdit *line_edit_ = nullptr;
    QPushButton *delete_button_ = nullptr;
    TLTextHighlyAdaptive *text_view_ = nullptr;
};
