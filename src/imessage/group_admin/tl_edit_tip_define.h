/*
 * Declares a list row that carries a report type record and reports clicks on its two buttons
 * through signals.
 */
#pragma once

#include "tl_basic_dpi_aware_widget.h"
#include "tl_edit_tip_define_info.h"

#include <QWidget>

class QLabel;
class QPushButton;

// One report type on the Report page: its name with Edit and Delete icons.
class TLEditTipDefine : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLEditTipDefine(QWidget *parent);
    ~TLEditTipDefine() override;

    void SetTypeName(const QString &name);
    // Stores a copy and leaves the label as it is; SetTypeName sets the visible text.
    void SetDefine(const EditTipDefineInfo &define) { m_define = define; }
    // The reference points into the row: it changes with the next SetDefine and must not outlive
    // the row.
    const EditTipDefineInfo &Define() const { return m_define; }

    QLabel *NameLabel() const { return m_name; }
    QPushButton *EditIcon() const { return m_edit; }
    QPushButton *DeleteIcon() const { return m_delete; }

signals:
    // Carries only the type string, while sigEdit hands over a copy of the full record.
    void sigDelete(QString type_name);
    void sigEdit(EditTipDefineInfo tmp);

public slots:
    void onEdit();
    void onDelete();

private:
    EditTipDefineInfo m_define;
    QLabel *m_name;
    QPushButton *m_edit;
    QPushButton *m_delete;
};
