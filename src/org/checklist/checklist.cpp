#include "checklist.h"

#include "tl_log_line.h"

namespace {

Checklist *g_instance = nullptr;

} // namespace

Checklist *Checklist::GetInstance()
{
    if (!g_instance)
        g_instance = new Checklist;
    return g_instance;
}

bool Checklist::HasInstance()
{
    return g_instance != nullptr;
}

Checklist::Checklist()
{
    SetTitle(tr("Checklists"));
    SetScaledFixedSize(640, 520);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

Checklist::~Checklist()
{
    g_instance = nullptr;
}

void Checklist::update()
{
    TL_LOG_INFO << "Checklist::update";
}

void Checklist::ShowChecklistByCrisisAction(const QString &alert_type)
{
    TL_LOG_INFO << "Checklist::ShowChecklistByCrisisAction" << alert_type;
}

bool Checklist::HasCrisisType(const QString &crisis_key)
{
    // The checklists themselves come with the checklists window.
    TL_LOG_INFO << "Checklist::HasCrisisType" << crisis_key;
    return false;
}
