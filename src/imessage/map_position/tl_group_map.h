#pragma once

#include "message/tl_tracked_member_info.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_map_setting_type.h"

#include <QJsonObject>
#include <QString>
#include <QWidget>

class JsInteraction;
class QVBoxLayout;
class TLMapPage;

// What the large and the small group map share: the table of tracked members
// the group frame hands over, the followed person, the page settings, the
// refresh and the conversation with the map page.
class TLGroupMap : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLGroupMap(QWidget *parent);
    ~TLGroupMap() override;

    // What the group frame hands over. The table replaces the map's copy;
    // UpdateInitShow compares it with the copy before.
    void SetPeopleTable(const TrackedMemberTable &people) { people_ = people; }
    const TrackedMemberTable &PeopleTable() const { return people_; }
    void SetTrackKey(const QString &key) { track_key_ = key; }
    QString TrackKey() const { return track_key_; }
    // The person the other map followed when it handed over: followed here
    // too, and marked as handed over in the first one-person call.
    void FollowHandedOverPerson(const QString &track_key);
    void SetInitShow(int init_show) { init_show_ = init_show; }
    void SetMapSettings(const MapSettingType &settings) { settings_ = settings; }
    MapSettingType MapSettings() const { return settings_; }
    // The saved settings of the group.
    void SetCompass(bool compass) { settings_.compass = compass; }
    void SetZoom(bool zoom) { settings_.zoom = zoom; }
    void SetMapType(const QString &type) { settings_.map_type = type; }
    qint64 GetGroupId() const { return group_id_; }
    bool IsPageLoaded() const { return page_loaded_; }

    // Key of a tracked member: the group id followed directly by its id.
    static QString PersonKey(qint64 group_id, quint64 sender_id);

    // The newly-located test: initShow becomes 1 when somebody got a first
    // position since the last hand-over, else 2.
    void UpdateInitShow();

public slots:
    void onLoadingMap();
    void onMapLoadSuccess();
    void onUpdataMapInfo();
    void onTrackPersonalProcess(QString key);
    virtual void ongoToShowOnePerson(qulonglong send_id) = 0;
    void ongoToShowAll();
    void onGetMapType(QString type);
    void onCompassStatus(bool compass);
    void onZoomStatus(bool zoom);
    void onAutoStatus(bool auto_status);
    void onMapRatio(int ratio);
    void onMapCenterPoint(QString lat_lng);
    void onSetPanicMapSettings();

protected:
    // The page's first call after loading and the bridge request that hands
    // the map over to the other size.
    virtual const char *SizeDialogCall() const = 0;
    virtual void ConnectSizeRequest(JsInteraction *bridge) = 0;
    // Logs the set-up as the map's kind does.
    virtual void LogLoading(bool creating) = 0;

    // The page chose a person: it is followed from now on, and shown at once
    // when it is in the table (else false, and the next refresh lets it go).
    bool FollowPerson(quint64 send_id);
    // The page's detail box and automatic view for the followed person.
    void ShowBoxAndFollow();
    // The group frame chose (checked) or released a person; false when it is
    // not in the table or not located yet.
    bool ChoosePerson(quint64 send_id, bool checked);
    void RunPageScript(const QString &script);
    QVBoxLayout *PanelLayout() const { return panel_layout_; }

    qint64 group_id_ = 0;

private:
    QJsonObject PersonObject(const TrackedMemberInfo &person) const;

    QVBoxLayout *panel_layout_;
    TLMapPage *page_ = nullptr;
    TrackedMemberTable people_;
    TrackedMemberTable previous_;
    QString track_key_;
    int init_show_ = 0;
    bool page_loaded_ = false;
    int show_one_panic_status_ = 1;
    bool single_person_ = false;
    MapSettingType settings_;
};
