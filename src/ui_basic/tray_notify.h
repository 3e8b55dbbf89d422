#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_tray_notify_info.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

// The small card in the bottom-right corner of the screen that shows a new
// notice the user is not looking at: the program's icon, the group's name
// and one line of text, with a close button while the mouse is over it.
class TrayNotify : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TrayNotify(QWidget *parent = nullptr);
    ~TrayNotify() override;

    void SetTrayNotifyInfoStruct(const TrayNotifyInfoStruct &info);
    TrayNotifyInfoStruct GetTrayNotifyInfoStruct() const { return m_info; }

    QLabel *TitleLabel() const { return m_title; }
    QLabel *TextLabel() const { return m_text; }
    QPushButton *CloseButton() const { return m_close; }

signals:
    void clicked(TrayNotifyInfoStruct tag);
    void closeNotify();

public slots:
    void onCloseWnd();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();

    BasicDpiAwareWidget<QPushButton> *m_close;
    BasicDpiAwareWidget<QPushButton> *m_icon;
    BasicDpiAwareWidget<QLabel> *m_title;
    BasicDpiAwareWidget<QLabel> *m_text;
    TrayNotifyInfoStruct m_info;
};
