/*
 * Declares a window that keeps its rows twice: in section layouts for display and in row lists for
 * toggling and clearing, so code that adds or removes a row has to keep the two in step. Requests,
 * replies and the switch between list and loading panel are public slots that share the stored
 * group id and the list of pending ids.
 */
#pragma once

#include "decoders/tl_closed_tip_geofence_decoders.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_basic_widget.h"

#include <QCheckBox>
#include <QLabel>
#include <QList>

class QVBoxLayout;
class TLDataLoading;
class TLMessageAlertReceverItem;

// The "Alert Receivers" window of a group: its fixed receivers and those
// who receive its alerts because of where they are, as the service's
// geo-fencing API lists them.
class TLMessageAlertRecever : public BasicWidget
{
    Q_OBJECT

public:
    // Create it with new: closing the window calls deleteLater(), which a stack object would not
    // survive.
    explicit TLMessageAlertRecever(QWidget *parent);
    ~TLMessageAlertRecever() override;

    void LoadAlertRecever(qint64 group_id);

    // The list is returned by value, but the row pointers in it still belong to the window and
    // become invalid after the next clearAlertReceverItem().
    QList<TLMessageAlertReceverItem *> FixedRows() const { return m_fixedRows; }
    QList<TLMessageAlertReceverItem *> GeoFencingRows() const { return m_geofRows; }
    QLabel *FixedTitle() const { return m_fixedTitle; }
    QLabel *GeoFencingTitle() const { return m_geofTitle; }
    QCheckBox *FixedToggle() const { return m_fixedToggle; }
    QCheckBox *GeoFencingToggle() const { return m_geofToggle; }
    QWidget *ListPanel() const { return m_listPanel; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    QList<int> PendingIds() const { return m_pendingIds; }

public slots:
    void onAlertReceverReq();
    void onAlertReceverRes(BllGetGeoFencingAlertReceiversResStructOut tag);
    void onReplyRes(QByteArray data, int seq_id);
    void onRetryLoading();
    void SetDataLoadingVisibel(bool visibel);
    void SetDataLoadFail(bool visibel);
    void addAlertReceverItem(AlertReceiversInfoStructOut tmp, int type);
    void clearAlertReceverItem();
    void onFixReceverChecked(bool checked);
    void onGeofReceverChecked(bool checked);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLayout *sectionHeader(BasicDpiAwareWidget<QCheckBox> *toggle, BasicDpiAwareWidget<QLabel> *title);

    QVBoxLayout *m_fixedList;
    QVBoxLayout *m_geofList;
    BasicDpiAwareWidget<QCheckBox> *m_fixedToggle;
    BasicDpiAwareWidget<QLabel> *m_fixedTitle;
    BasicDpiAwareWidget<QCheckBox> *m_geofToggle;
    BasicDpiAwareWidget<QLabel> *m_geofTitle;
    QWidget *m_listPanel;
    TLDataLoading *m_loading;
    // Kept after the request so that a retry can ask for the same group again.
    qint64 m_groupId = 0;
    // Ids of requests still waiting for a reply; an id leaves the list when its reply arrives,
    // whether that reply reports success or not.
    QList<int> m_pendingIds;
    QList<TLMessageAlertReceverItem *> m_fixedRows;
    QList<TLMessageAlertReceverItem *> m_geofRows;
};
