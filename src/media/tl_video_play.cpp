#include "tl_video_play.h"

#include "tl_media_busy_state.h"

#include <QCloseEvent>
#include <QFileInfo>

namespace {

TLVideoplay *g_instance = nullptr;

} // namespace

TLVideoplay *TLVideoplay::GetInstance()
{
    if (!g_instance)
        g_instance = new TLVideoplay;
    return g_instance;
}

bool TLVideoplay::HasInstance()
{
    return g_instance != nullptr;
}

TLVideoplay::TLVideoplay()
{
    SetScaledFixedSize(640, 420);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

TLVideoplay::~TLVideoplay()
{
    g_instance = nullptr;
}

// The picture comes with the streaming library; the window names its file.
void TLVideoplay::PlayVideo(const QString &path)
{
    SetTitle(QFileInfo(path).fileName());
    MediaBusyState = 1;
}

void TLVideoplay::closeEvent(QCloseEvent *event)
{
    if (MediaBusyState == 1)
        MediaBusyState = 0;
    BasicDialog::closeEvent(event);
}
