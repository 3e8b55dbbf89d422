/*
 * Declares the window's setup calls, its public state and the slots that its widgets and the
 * controller drive. A caller fills in vipId, groupId, the existing names and the receiver
 * candidates first, since loading templates, choosing receivers and the duplicate check read them.
 * The setters then preset the form, and the finished definition leaves through
 * NewReportFormSubmited.
 */
#pragma once

#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_tip_events.h"
#include "records/tl_tip_records.h"
#include "tl_basic_widget.h"
#include "tl_edit_tip_define_info.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

class BasicButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;
class TLBasicComboxPopup;
class TLBasicMoive;
class TLCustomizeDropdownBox;
class TLLineEdit;
class TLMessageEditTipMember;
class TLMessageReportPreview;
class TLTipTemplateUI;

// The window in which a manager defines one report type: its name, Tip or
// Bully, the template (with a read-only preview), the priority, whether
// closed reports may be deleted, and the receivers. A submit hands the
// definition to the Report page and closes; nothing is sent from here.
class TLMessageEditTip : public BasicWidget
{
    Q_OBJECT

public:
    explicit TLMessageEditTip(QWidget *parent);
    ~TLMessageEditTip() override;

    void SetDefineType(int type);
    void SetDefineTypeLocked(bool locked);
    void SetTypeName(const QString &name);
    void SetNameReadOnly();
    void SetSubmitText(const QString &text);
    void SetSubmitEnabled(bool enabled);
    void SetReceiverCandidates(const QHash<quint64, QString> &candidates);
    void SetReceivers(const QList<qint64> &ids);
    void ShowReceivers(const QHash<quint64, QString> &shown);
    void SelectTemplate(const QString &fileName);
    void SetDeleteClosed(bool on);
    void SetPriority(int value);
    void SetExistingNames(const QStringList &names);
    void LoadTemplates(const QString &vip);
    // Enabled exactly with a name, a checked template and a receiver.
    void UpdateSubmitState();

    // "0" selects the ordinary templates; other strings are passed on as a VIP id. Controller
    // callbacks for a different id are ignored.
    QString vipId = QStringLiteral("0");
    // The file whose preview was requested last; empty before the first request.
    QString previewFileName;
    QStringList existingNames;
    // 0 skips the lookup of the group's own definitions in IsDuplicate.
    quint64 groupId = 0;
    // 0 is Standard, 1 Critical and 2 Severe, so the numbers do not follow the order in the popup.
    quint8 priority = 0;
    // Maps id to full name, as does receivers. The keys of receivers become recver_arr on submit.
    QHash<quint64, QString> receiverCandidates;
    QHash<quint64, QString> receivers;

    // These accessors hand out pointers that the window keeps owning, so they must not be used
    // after it is gone.
    TLLineEdit *NameEdit() const { return m_name; }
    QRadioButton *TipButton() const { return m_tip; }
    QRadioButton *BullyButton() const { return m_bully; }
    TLTipTemplateUI *Templates() const { return m_templates; }
    TLCustomizeDropdownBox *PriorityBox() const { return m_priorityBox; }
    TLBasicComboxPopup *PriorityPopup() const { return m_priorityPopup; }
    QCheckBox *DeleteClosedSwitch() const { return m_deleteClosed; }
    QLabel *DeleteClosedExplanation() const { return m_deleteExplanation; }
    QPushButton *AddReceiversButton() const { return m_addReceivers; }
    QTableWidget *ReceiversTable() const { return m_receiversTable; }
    BasicButton *SubmitButton() const { return m_submit; }
    QWidget *PreviewPanel() const { return m_previewPanel; }
    TLMessageReportPreview *Preview() const;
    TLMessageEditTipMember *Picker() const;

signals:
    // Emitted by onSubmit after the name has passed its checks, just before the window closes.
    void NewReportFormSubmited(EditTipDefineInfo tmp);

public slots:
    void onDeleteClosedReportCheckBoxStateChanged(int state);
    void onReportTypeLineEditTextChanged(QString text);
    void onReportTypeButtonGroupToggled(int id, bool checked);
    void onReportTemplateFileButtonGroupClicked();
    void onTipTemplateView(TipTemplateFileName tag);
    void onReadReportFileInfo(QString file_path);
    void onReportPreview();
    void onSigCallbackDownloadTipTempFileStatus(CallbackDownloadTipTempFileStatusStructOut rec);
    void onSubmit();
    void onSigCallbackTipTemplateFileUpdate(TipEntryFileUpdateStructOut info);
    void onAddReceivers();
    void onSigOk();
    void onFilterPrioritClicked();
    void onPrioritAddBoxItem(QString info, int key);
    void onPrioritPopupItemSig();
    void onPrioritCloseComboxPopup();

private:
    bool IsDuplicate(const QString &name) const;

    // The constructor sets these pointers, and Qt's parent ownership frees the widgets, which is
    // why the destructor has nothing to do.
    TLLineEdit *m_name;
    QRadioButton *m_tip;
    QRadioButton *m_bully;
    QButtonGroup *m_typeGroup;
    TLTipTemplateUI *m_templates;
    TLCustomizeDropdownBox *m_priorityBox;
    // Null until onPrioritAddBoxItem has run once.
    TLBasicComboxPopup *m_priorityPopup = nullptr;
    QCheckBox *m_deleteClosed;
    QLabel *m_deleteExplanation;
    QPushButton *m_addReceivers;
    QTableWidget *m_receiversTable;
    BasicButton *m_submit;
    QWidget *m_previewPanel;
    QWidget *m_loadingArea;
    TLBasicMoive *m_spinner;
    QWidget *m_previewArea;
    QVBoxLayout *m_previewLayout;
    // A QPointer turns null when its object is deleted elsewhere; the null checks before closing
    // or replacing these two rely on that.
    QPointer<TLMessageReportPreview> m_preview;
    QPointer<TLMessageEditTipMember> m_picker;
};
