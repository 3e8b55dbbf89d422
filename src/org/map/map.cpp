#include "map.h"

namespace {

Map *g_instance = nullptr;

} // namespace

Map *Map::GetInstance()
{
    if (!g_instance)
        g_instance = new Map;
    return g_instance;
}

bool Map::HasInstance()
{
    return g_instance != nullptr;
}

Map::Map()
{
    SetTitle(tr("Maps"));
    SetScaledFixedSize(640, 520);
    setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &BasicDialog::CloseWnd, this, &QWidget::close);
}

Map::~Map()
{
    g_instance = nullptr;
}
