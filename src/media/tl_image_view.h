#pragma once

#include "tl_basic_dialog.h"

class QLabel;

// The picture viewer.
class TLImageDialog : public BasicDialog
{
    Q_OBJECT

public:
    static TLImageDialog *GetInstance();
    static bool HasInstance();
    void ShowImage(const QString &path);

private:
    TLImageDialog();
    ~TLImageDialog() override;

    QLabel *m_picture;
};
