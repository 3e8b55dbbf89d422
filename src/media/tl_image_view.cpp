#include "tl_image_view.h"

#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace {

TLImageDialog *g_instance = nullptr;

} // namespace

TLImageDialog *TLImageDialog::GetInstance()
{
    if (!g_instance)
        g_instance = new TLImageDialog;
    return g_instance;
}

bool TLImageDialog::HasInstance()
{
    return g_instance != nullptr;
}

TLImageDialog::TLImageDialog()
    : m_picture(new QLabel(this))
{
    SetScaledFixedSize(640, 480);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
    m_picture->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->addWidget(m_picture);
}

TLImageDialog::~TLImageDialog()
{
    g_instance = nullptr;
}

void TLImageDialog::ShowImage(const QString &path)
{
    SetTitle(QFileInfo(path).fileName());
    m_picture->setPixmap(QPixmap(path).scaled(m_picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    showNormal();
    activateWindow();
}
