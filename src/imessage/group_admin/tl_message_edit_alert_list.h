#pragma once

#include "tl_alert_type_define_info.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

struct AlertDefineInfo;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TLAlertTypeDefineItem;

// The Alert page of the group settings: the switch that turns alerts on and
// the group's alert types, one row each in pinyin order, which the alert
// type editor adds and changes. Types are keyed by their lower-cased name;
// nothing reaches the service until the form is saved.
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
    QLabel *Explanation() const { return m_explanation; }
    QLabel *ListExplanation() const { return m_listExplanation; }
    QWidget *TypesBlock() const { return m_typesBlock; }
    QPushButton *AddButton() const { return m_add; }
    // The shown rows' names, top to bottom.
    QStringList RowNames() const;

    QMap<QString, TLAlertTypeDefineItem *> alertTypeItems;
    QMap<QString, AlertTypeDefineInfo> loadedAlertTypeDefines;

signals:
    void OnAlertCheckBoxClicked(bool checked);

public slots:
    void onAlertChecked(int state);
    void onAddAlert();
    void onAddAlertTypeDefine(QString alert_name, uchar sender_type, uchar sound_type, QString customize_name);
    void onEditAlertTypeDefine(QString alert_name, uchar sender_type, uchar sound_type, QString customize_name);
    void onAlertTypeDefineItemDelete(QString alert_name);
    void onAlertTypeDefineItemEdit(QString alert_name, uchar sender_type, uchar sound_type, QString customize_name);

private:
    void RemoveRow(const QString &key);
    void SortRows();

    QLabel *m_title;
    QCheckBox *m_switch;
    QLabel *m_explanation;
    QWidget *m_typesBlock;
    QLabel *m_listExplanation;
    QPushButton *m_add;
    QVBoxLayout *m_rows;
    bool m_oneWay = false;
    bool m_vipGroup = false;
    bool m_vip = false;
    QString m_vipId;
};
