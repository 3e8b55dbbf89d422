/*
 * Shows the question about automatic emergency data updates in one window at a time, tracked by
 * g_guide. getInstance builds or raises it; Not Now, Settings and CloseWnd all store the
 * never-remind option and then close it. Closing clears g_guide before the deferred deletion, so a
 * new guide can be built while the old one is still waiting to be deleted.
 */
#include "ui_map_download_guide.h"

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_button.h"
#include "tl_log_line.h"
#include "tl_text_highly_adaptive.h"
#include "ui_settings.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

UIMapDownloadGuide *g_guide = nullptr;

} // namespace

// parent counts only when a guide is built; a later caller gets the existing one under its first
// parent.
UIMapDownloadGuide *UIMapDownloadGuide::getInstance(QWidget *parent)
{
    TL_LOG_INFO << "UIMapDownloadGuide::getInstance";
    if (!g_guide) {
        TL_LOG_INFO << "UIMapDownloadGuide::getInstance";
        g_guide = new UIMapDownloadGuide(parent);
    }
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
    // Cleared before close, so closeEvent skips its own branch and the deletion is scheduled here
    // alone.
    g_guide = nullptr;
    guide->close();
    guide->deleteLater();
}

UIMapDownloadGuide::UIMapDownloadGuide(QWidget *parent)
    : BasicWidget(parent, false, true, true, DefaultDialogMetrics())
{
    setWindowFlags(windowFlags() | Qt::Window);
    // Above the window whose synchronisation brought it up.
    KeepAboveOwner();
    SetFrameFixedSize(350, 220);
    SetTitle(tr("Notification"));

    text_view_ = new TLTextHighlyAdaptive(this);
    text_view_->SetFontPixelSizeScaled(14);
    text_view_->SetFixedWidthScaled(240, false);
    text_view_->SetShowText(tr("Would you like to turn on Auto-Update Emergency Data in Settings to allow the app to "
                               "automatically update the emergency data upon changes?"));
    text_view_->setAlignment(Qt::AlignCenter);

    not_now_button_ = new BasicButton(tr("Not Now"), 2, 4, this);
    settings_button_ = new BasicButton(tr("Settings"), 0, 4, this);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch();
    buttons->addWidget(not_now_button_);
    buttons->addSpacing(ScaleRounded(20, GetDpiScale()));
    buttons->addWidget(settings_button_);
    buttons->addStretch();

    auto *content = new QVBoxLayout(GetContentWidget());
    content->addStretch();
    content->addWidget(text_view_, 0, Qt::AlignCenter);
    content->addStretch();
    content->addLayout(buttons);
    content->setAlignment(buttons, Qt::AlignBottom);
    content->addSpacing(ScaleRounded(20, GetDpiScale()));

    connect(not_now_button_, &QPushButton::clicked, this, &UIMapDownloadGuide::onNeverRemind);
    // CloseWnd counts as an answer too, the same as Not Now.
    connect(this, &BasicWidget::CloseWnd, this, &UIMapDownloadGuide::onNeverRemind);
    connect(settings_button_, &QPushButton::clicked, this, &UIMapDownloadGuide::onSettings);
}

UIMapDownloadGuide::~UIMapDownloadGuide()
{
    // Covers a guide destroyed with its parent, without a close event. The comparison matters
    // because a newer guide may already be in g_guide when an old one is finally deleted; clearing
    // it then would lose track of the new one.
    if (g_guide == this)
        g_guide = nullptr;
}

void UIMapDownloadGuide::StoreNeverRemind()
{
    BllSetEmergencyDataUpdateOptionStructIn option;
    option.option_type = 4;
    option.never_remind = true;
    BLLController::GetInstance()->BllSetEmergencyDataUpdateOption(option);
}

void UIMapDownloadGuide::onNeverRemind()
{
    StoreNeverRemind();
    close();
}

void UIMapDownloadGuide::onSettings()
{
    // Stored before the settings open, so the answer is kept whatever the user does there.
    StoreNeverRemind();
    UI_Settings *settings = UI_Settings::getInstance();
    settings->showNormal();
    settings->activateWindow();
    settings->OpenEmergencyDataPage();
    close();
}

void UIMapDownloadGuide::closeEvent(QCloseEvent *event)
{
    event->accept();
    // Whichever way it closes, the guide goes and the next caller builds a new one.
    if (g_guide == this) {
        TL_LOG_INFO << "UIMapDownloadGuide::getUnInstance";
        g_guide = nullptr;
        // Deferred because close is called from this object's own slots, which still have to
        // return.
        deleteLater();
    }
}
