/*
 * Keeps a single window around a QFileDialog, reached through g_instance. GetInstance creates it
 * on demand, and closing it clears the pointer at once, so the next request builds a new window.
 */
#include "tl_file_dialog.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>

namespace {

TLFileDialog *g_instance = nullptr;

} // namespace

TLFileDialog *TLFileDialog::GetInstance(QWidget *parent)
{
    // The parent counts only for the call that creates the window.
    if (!g_instance)
        g_instance = new TLFileDialog(parent);
    return g_instance;
}

bool TLFileDialog::IsCreated()
{
    return g_instance != nullptr;
}

TLFileDialog::TLFileDialog(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , file_dialog_(new QFileDialog(nullptr, QString(), QString(), QString()))
{
    setWindowFlags(windowFlags() | Qt::Window);
    setWindowModality(Qt::WindowModal);
    SetScaledFixedSize(600, 400);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(file_dialog_);
}

TLFileDialog::~TLFileDialog()
{
    if (file_dialog_)
        file_dialog_->close();
    // Deletion is deferred after a close, so a new window may already be registered here; the
    // comparison keeps its pointer intact.
    if (g_instance == this)
        g_instance = nullptr;
}

void TLFileDialog::closeEvent(QCloseEvent *event)
{
    if (file_dialog_)
        file_dialog_->close();
    deleteLater();
    g_instance = nullptr;
    BasicDpiAwareWidget<QWidget>::closeEvent(event);
}
