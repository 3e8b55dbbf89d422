#include "tl_web_vedio_play.h"

#include <QCloseEvent>

namespace {

TLWebVedioPlay *g_videoPlay = nullptr;

} // namespace

TLWebVedioPlay *TLWebVedioPlay::GetInstance(QWidget *parent)
{
    if (!g_videoPlay)
        g_videoPlay = new TLWebVedioPlay(parent);
    return g_videoPlay;
}

bool TLWebVedioPlay::HasInstance()
{
    return g_videoPlay != nullptr;
}

TLWebVedioPlay::TLWebVedioPlay(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    setWindowFlag(Qt::Window);
}

TLWebVedioPlay::~TLWebVedioPlay()
{
    if (g_videoPlay == this)
        g_videoPlay = nullptr;
}

void TLWebVedioPlay::closeEvent(QCloseEvent *event)
{
    g_videoPlay = nullptr;
    deleteLater();
    event->accept();
}
