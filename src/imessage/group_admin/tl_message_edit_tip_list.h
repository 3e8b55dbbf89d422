#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_edit_tip_define_info.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

struct TipDefineInfo;
class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class TLEditTipDefine;

// The Report page of the group settings: the switch that turns reports on
// and the group's report types, one row each in pinyin order, which the
// report type editor adds and changes. Types are keyed by their lower-cased
// name; nothing reaches the service until the form is saved.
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
    void SortReportTypeRows();

    QCheckBox *ReportSwitch() const { return m_switch; }
    QLabel *Explanation() const { return m_explanation; }
    QWidget *TypesBlock() const { return m_typesBlock; }
    QPushButton *AddButton() const { return m_add; }
    // The shown rows' names, top to bottom.
    QStringList RowNames() const;

    QMap<QString, TLEditTipDefine *> tipDefineItems;
    QMap<QString, EditTipDefineInfo> loadedTipDefines;
    QHash<quint64, QString> receiverCandidates; // the managers, who may receive reports
    QString vipId;
    quint64 groupId = 0;

signals:
    void OnReportCheckBoxClicked(bool checked);

public slots:
    void addNewReportType();
    void onReportCheckBoxStateChanged(int state);
    void onReportFormSubmited(EditTipDefineInfo tmp);
    void onReportFormEdited(EditTipDefineInfo tmp);
    void onReportTypeEdit(EditTipDefineInfo tmp);
    void onReportTypeDelete(QString type_name);

private:
    TLEditTipDefine *AddRow(const EditTipDefineInfo &define);
    QString EditorVipId() const;

    QLabel *m_title;
    QCheckBox *m_switch;
    QLabel *m_explanation;
    QWidget *m_typesBlock;
    QPushButton *m_add;
    QVBoxLayout *m_rows;
};
