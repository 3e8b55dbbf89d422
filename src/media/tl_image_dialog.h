#pragma once

#include "tl_basic_dialog.h"

class QLabel;

// The picture viewer: one window that shows a picture file.
class TLImageDialog : public BasicDialog
{
    Q_OBJECT

public:
    static TLImageDialog *GetInstance();

    // Shows and raises the viewer with the picture, or closes it when the
    // file is no picture.
    void ShowImage(const QString &path);

private:
    TLImageDialog();
    ~TLImageDialog() override;

    QLabel *picture_;
};
