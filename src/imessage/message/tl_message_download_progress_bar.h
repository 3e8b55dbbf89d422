#pragma once

#include "tl_message_download_progress.h"

#include <QWidget>

// The thin blue download bar as a widget of its own, for views built of
// widgets rather than painted rows.
class TLMessageDownloadProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit TLMessageDownloadProgressBar(QWidget *parent = nullptr);
    ~TLMessageDownloadProgressBar() override;

    void SetProgress(double percent);
    int Value() const { return progress_.Value(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TLMessageDownloadProgress progress_;
};
