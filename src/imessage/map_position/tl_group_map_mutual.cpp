/*
 * Creates the one carrier on first use, registering the settings record before a signal can carry
 * it.
 */
#include "tl_group_map_mutual.h"

TLGroupMapMutual *TLGroupMapMutual::GetInstance(QWidget *parent)
{
    static TLGroupMapMutual *instance = nullptr;
    if (!instance)
        instance = new TLGroupMapMutual(parent);
    return instance;
}

TLGroupMapMutual::TLGroupMapMutual(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
{
    RegisterMapSettingType();
}
