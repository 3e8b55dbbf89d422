#pragma once

#include "records/tl_task_records.h"
#include "records/tl_tip_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QWidget>

class QPushButton;
class QRadioButton;

// One report template of the chooser: a radio button with its name and an
// eye that opens or closes its preview.
class TLTipTemplateUIItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLTipTemplateUIItem(QWidget *parent);
    ~TLTipTemplateUIItem() override;

    void SetTipTemplate(const TipTemplateFileName &info);
    void SetTaskTemplate(const SubtaskTplsStruct &info);
    TipTemplateFileName GetTipTemplate() const { return m_tip; }
    SubtaskTplsStruct GetTaskTemplate() const { return m_task; }
    void SetEyeClosed(bool closed);
    bool IsEyeClosed() const { return m_eyeClosed; }

    QRadioButton *radio_button;
    QPushButton *eye_button;

signals:
    void SigRadioBtnClicked();
    void SigEyeBtnClicked();

public slots:
    void onRadioBtnClicked();
    void onEyeBtnClicked();

private:
    void SetName(const QString &name);

    TipTemplateFileName m_tip;
    SubtaskTplsStruct m_task;
    bool m_eyeClosed = true;
};
