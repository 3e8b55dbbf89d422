#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class UILabel;

// The Delete Account page: a warning that deleting is permanent, a
// confirmation, then the request. The application object handles the
// result; on success the client signs out and quits.
class UI_AccountManager : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit UI_AccountManager(QWidget *parent = nullptr);
    ~UI_AccountManager() override;

public slots:
    void onDeleteCount();
    void onChooseOk();

private:
    UILabel *label_;
};
