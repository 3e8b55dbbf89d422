#include "tl_group_max_map.h"

namespace {

TLGroupMaxMap *g_instance = nullptr;

} // namespace

TLGroupMaxMap *TLGroupMaxMap::GetInstance(QWidget *parent)
{
    if (!g_instance)
        g_instance = new TLGroupMaxMap(parent);
    return g_instance;
}

int TLGroupMaxMap::IsCreated()
{
    return g_instance ? 1 : 0;
}

TLGroupMaxMap::TLGroupMaxMap(QWidget *parent)
    : BasicDialog(parent)
{
    SetScaledFixedSize(800, 600);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

TLGroupMaxMap::~TLGroupMaxMap()
{
    g_instance = nullptr;
}

void TLGroupMaxMap::SetGroupInfo(qint64 group_id, const QString &group_name)
{
    m_groupId = group_id;
    SetTitle(group_name);
}
