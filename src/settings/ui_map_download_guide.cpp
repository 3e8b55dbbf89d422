#include "ui_map_download_guide.h"

#include "tl_basic_button.h"
#include "tl_log_line.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

UIMapDownloadGuide *g_guide = nullptr;

} // namespace

UIMapDownloadGuide *UIMapDownloadGuide::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "UIMapDownloadGuide::getInstance";
    if (!g_guide)
        g_guide = new UIMapDownloadGuide(parent);
    g_guide->showNormal();
    g_guide->activateWindow();
    return g_guide;
}

void UIMapDownloadGuide::getUnInstance()
{
    if (!g_guide)
        return;
    TL_LOG_INFO << "UIMapDownloadGuide::getUnInstance";
    UIMapDownloadGuide *guide = g_guide;
    g_guide = nullptr;
    guide->close();
    guide->deleteLater();
}

UIMapDownloadGuide::UIMapDownloadGuide(QWidget *parent)
    : BasicWidget(parent)
{
    setWindowFlags(windowFlags() | Qt::Window);
    SetFrameFixedSize(350, 220);
    SetTitle(tr("Notification"));
    auto *text = new QLabel(tr("Would you like to turn on Auto-Update Emergency Data in Settings to allow the app to "
                               "automatically update the emergency data upon changes?"));
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    text->setFixedWidth(ScaleTruncated(240, dpi_scale_));
    QFont font = text->font();
    font.setPixelSize(ScaleTruncated(14, dpi_scale_));
    text->setFont(font);
    auto *not_now = new BasicButton(tr("Not Now"), 2, 5);
    connect(not_now, &QPushButton::clicked, this, &QWidget::close);
    connect(this, &BasicWidget::CloseWnd, this, &QWidget::close);
    auto *buttons = new QHBoxLayout();
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(not_now);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(GetContentWidget());
    layout->addWidget(text, 1, Qt::AlignCenter);
    layout->addLayout(buttons);
}

UIMapDownloadGuide::~UIMapDownloadGuide()
{
    if (g_guide == this)
        g_guide = nullptr;
}

void UIMapDownloadGuide::closeEvent(QCloseEvent *event)
{
    if (g_guide == this) {
        TL_LOG_INFO << "UIMapDownloadGuide::getUnInstance";
        g_guide = nullptr;
        deleteLater();
    }
    BasicWidget::closeEvent(event);
}
