#pragma once

#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QWidget>

struct TipDefineInfo;
class QCheckBox;
class QLabel;
class QVBoxLayout;

// One report type of a group as the settings pages pass it.
struct EditTipDefineInfo
{
    QString type;
    QString file_name;
    QString file_url;
    QList<qint64> recver_arr;
    bool delete_property = false;
    quint8 priority = 0;
    quint8 define_type = 0;
};

Q_DECLARE_METATYPE(EditTipDefineInfo)

// The Report page of the group settings: the switch and the group's report
// types, each shown by its name. Types are keyed by their lower-cased name.
class TLMessageEditTipList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageEditTipList(QWidget *parent = nullptr);
    ~TLMessageEditTipList() override;

    void SetTipDefines(const QList<TipDefineInfo> &defines);
    void SetReportEnabled(bool enabled);
    void SetReportChecked(bool checked);
    bool IsReportChecked() const;
    QCheckBox *ReportSwitch() const { return m_switch; }
    // Replaces the shown types.
    void SetTipDefineItems(const QMap<QString, EditTipDefineInfo> &items);

    QMap<QString, EditTipDefineInfo> tipDefineItems;
    QMap<QString, EditTipDefineInfo> loadedTipDefines;
    QHash<quint64, QString> receiverCandidates; // the managers, who may receive reports
    QString vipId;
    quint64 groupId = 0;

signals:
    void OnReportCheckBoxClicked(bool checked);

private:
    QLabel *m_title;
    QCheckBox *m_switch;
    QWidget *m_typesBlock;
    QVBoxLayout *m_typesLayout;
};
