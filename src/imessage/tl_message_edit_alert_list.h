#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QWidget>

struct AlertDefineInfo;
class QCheckBox;
class QLabel;
class QVBoxLayout;

// One alert type of a group as the settings pages pass it.
struct AlertTypeDefineInfo
{
    QString alert_name;
    quint8 sender_type = 0; // 0 managers only, 1 managers and members
    quint8 sound_type = 0;
    QString customize_name;
};

Q_DECLARE_METATYPE(AlertTypeDefineInfo)

// The Alert page of the group settings: the switch and the group's alert
// types, each shown by its name. Types are keyed by their lower-cased name.
class TLMessageEditAlertList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageEditAlertList(QWidget *parent = nullptr);
    ~TLMessageEditAlertList() override;

    void SetAlertTypeDefines(const QList<AlertDefineInfo> &defines);
    void SetAlertChecked(bool checked);
    // Disabling also switches it off.
    void SetAlertEnabled(bool enabled);
    void SetOneWayMessage(bool oneWay);
    void SetVipGroup(bool vipGroup);
    void SetVipInfo(bool vip, const QString &vipId);
    bool IsAlertChecked() const;
    QCheckBox *AlertSwitch() const { return m_switch; }
    // Replaces the shown types.
    void SetAlertTypeItems(const QMap<QString, AlertTypeDefineInfo> &items);

    QMap<QString, AlertTypeDefineInfo> alertTypeItems;
    QMap<QString, AlertTypeDefineInfo> loadedAlertTypeDefines;

signals:
    void OnAlertCheckBoxClicked(bool checked);

private:
    void ShowTypes();

    QLabel *m_title;
    QCheckBox *m_switch;
    QWidget *m_typesBlock;
    QVBoxLayout *m_typesLayout;
    bool m_oneWay = false;
    bool m_vipGroup = false;
    QString m_vipId;
};
