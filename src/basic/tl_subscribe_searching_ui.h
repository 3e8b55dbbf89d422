#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

class QTimer;

// The search field of the lists: a rounded line edit with a magnifier and a
// clear button; 250 ms after the user stops typing it emits the trimmed text.
class TLSubscribeSearchingUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLSubscribeSearchingUI(QWidget *parent = nullptr);
    ~TLSubscribeSearchingUI() override;

    void SetPlaceholderText(const QString &text);
    QString GetSearchText() const;

signals:
    void SigSearchingInfo(QString info);

public slots:
    void onWaitForUserKeepTyping(QString text);
    void onSearchingTimer();
    void onSearchingEditClear();

private:
    BasicDpiAwareWidget<QLineEdit> *edit_;
    BasicDpiAwareWidget<QPushButton> *clear_;
    QTimer *typing_timer_;
};
