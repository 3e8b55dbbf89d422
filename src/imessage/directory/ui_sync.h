#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>

class QMovie;

// The strip that tells the user that newer emergency data can be downloaded,
// with an Update button; while an update runs it shows a spinner and the
// loading text. The host decides what a click does and when it ends.
class UI_Sync : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // heightMode 0: the bar fixes its height at 30; otherwise the host does.
    UI_Sync(int heightMode, QWidget *parent = nullptr);
    ~UI_Sync() override;

    void SetSyncState(bool syncing);
    bool IsIdle() const { return !syncing_; }
    void SetText(const QString &text);
    QString Text() const { return message_label_->text(); }
    void SetFixedHeightScaled(int height);

    QString updateText;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    BasicDpiAwareWidget<QLabel> *loading_label_;
    QMovie *loading_movie_;
    BasicDpiAwareWidget<QLabel> *message_label_;
    BasicDpiAwareWidget<QPushButton> *update_button_;
    bool syncing_ = false;
};
