#include "ui_feedback.h"

namespace {

UI_Feedback *g_instance = nullptr;

} // namespace

UI_Feedback *UI_Feedback::getInstance(int origin, QWidget *parent)
{
    Q_UNUSED(origin);
    Q_UNUSED(parent);
    if (!g_instance)
        g_instance = new UI_Feedback;
    return g_instance;
}

bool UI_Feedback::HasInstance()
{
    return g_instance != nullptr;
}

UI_Feedback::UI_Feedback()
{
    SetTitle(tr("Feedback"));
    SetScaledFixedSize(460, 420);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

UI_Feedback::~UI_Feedback()
{
    g_instance = nullptr;
}
