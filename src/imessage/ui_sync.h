#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class QMovie;

// The emergency-data sync bar: a message, a spinner while loading and a
// sync picture; a press on the bar asks to sync.
class UI_Sync : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    UI_Sync(int style, QWidget *parent);
    ~UI_Sync() override;

    void SetSyncState(bool loading);
    void SetText(const QString &text);
    bool IsIdle() const { return !m_loading; }
    QString Text() const { return m_text->text(); }
    void SetFixedHeightScaled(int h);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_spinner;
    QLabel *m_text;
    QLabel *m_syncButton;
    QMovie *m_movie;
    QString m_idleText;
    bool m_loading = false;
};
