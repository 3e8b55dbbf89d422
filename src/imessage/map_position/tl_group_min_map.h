#pragma once

#include "tl_group_map.h"

// The small group map inside a group frame while the group tracks panicking
// members. Its enlarge button hands its settings to the large map.
class TLGroupMinMap : public TLGroupMap
{
    Q_OBJECT

public:
    explicit TLGroupMinMap(QWidget *parent);
    ~TLGroupMinMap() override;

    void SetGroupId(qint64 group_id) { group_id_ = group_id; }

signals:
    void SigTrack(quint64 sender_id);
    void SigShowMaxMap(MapSettingType tag);

public slots:
    void ongoToShowOnePerson(qulonglong send_id) override;
    void onPersonalData(quint64 trackId, bool checked);
    void onShowMaxMap();

protected:
    const char *SizeDialogCall() const override { return "showMinDialog()"; }
    void ConnectSizeRequest(JsInteraction *bridge) override;
    void LogLoading(bool creating) override;
};
