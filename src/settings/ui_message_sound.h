#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// The Message Sound page: how loud a new message sounds while the client
// runs, and Do Not Disturb, which mutes every notification sound. Both are
// kept in the signed-in account's settings, where the players read them.
class UI_MessageSound : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_MessageSound(QWidget *parent = nullptr);
    ~UI_MessageSound() override;

public slots:
    void onHighSoundButtonClicked(bool is_checked);
    void onFollowSystemSoundButtonClicked(bool is_checked);
    void onNoneSoundButtonClicked(bool is_checked);
    void onDisturbCheckboxClicked(bool is_checked);

private:
    QLabel *muted_warning_label_;
};
