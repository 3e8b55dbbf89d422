#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_map_setting_type.h"

#include <QWidget>

// The carrier through which the large map tells the group frames that it
// closed (with its settings, so that the group gets its small map back) and
// whom it follows. Never shown.
class TLGroupMapMutual : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    static TLGroupMapMutual *GetInstance(QWidget *parent = nullptr);

signals:
    void SigGroupMaxMapClose(MapSettingType tag);
    void SigGroupMaxMapTrack(qlonglong group_id, quint64 sender_id);

private:
    explicit TLGroupMapMutual(QWidget *parent);
};
