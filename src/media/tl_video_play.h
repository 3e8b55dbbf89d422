#pragma once

#include "tl_basic_dialog.h"

// The video window: MediaBusyState is 1 while it is open.
class TLVideoplay : public BasicDialog
{
    Q_OBJECT

public:
    static TLVideoplay *GetInstance();
    static bool HasInstance();
    void PlayVideo(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TLVideoplay();
    ~TLVideoplay() override;
};
