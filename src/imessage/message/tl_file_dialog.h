#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QFileDialog>
#include <QPointer>
#include <QWidget>

// The one shared window around a file dialog; the messaging window closes
// it when it closes. Closing it deletes it.
class TLFileDialog : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    static TLFileDialog *GetInstance(QWidget *parent = nullptr);
    static bool IsCreated();

    QFileDialog *FileDialog() const { return file_dialog_; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    explicit TLFileDialog(QWidget *parent);
    ~TLFileDialog() override;

    QPointer<QFileDialog> file_dialog_;
};
