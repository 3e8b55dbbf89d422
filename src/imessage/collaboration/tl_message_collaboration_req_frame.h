#pragma once

#include "decoders/tl_task_collaboration_decoders.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_report_answer_document.h"
#include "report_form/tl_report_form_records.h"
#include "tl_task_report_info.h"
#include "tl_taskm_preview_fields.h"

#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QWidget>

class BasicButton;
class QLabel;
class QMovie;
class QTimer;
class TLDataLoading;
class TLLabel;
class TLTaskmPrevieAttachment;
class TLTaskmPreviewLocation;
class TLTaskmPreviewMultimedia;
class TLTaskmTplViewFrame;

// A sub-task's report: the template to fill in (kind 0) or the submitted
// report (kind 1), editable and submittable while the task runs and the
// user may report, read-only otherwise. Submitting writes every answer into
// the loaded XML and hands it to the business library.
class TLMessageCollaborationReqFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageCollaborationReqFrame(QWidget *parent, int kind);
    ~TLMessageCollaborationReqFrame() override;

    void LoadReport(const BllTaskMReportInfoStruct &info, int kind);

    qint64 SubTaskId() const { return m_info.task_id; }
    qint64 TaskId() const { return m_info.taskm_id; }
    TLTaskmTplViewFrame *Form() const { return m_form; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    QLabel *RefusedLabel() const { return m_refused; }
    BasicButton *SubmitButton() const { return m_submit; }
    // How long a submission waits for its result; tests shorten it.
    void SetSendGuardInterval(int ms) { m_guardMs = ms; }

    // The answers of the form written into the XML.
    QString WriteAnswers(TLTaskmTplViewFrame *form, const QString &xml);
    // The answers of the form as steps; none where the user changed
    // nothing of a submitted report.
    ReportAnswerSteps AnswerSteps(TLTaskmTplViewFrame *form);

signals:
    void SigBackReportDetails();

public slots:
    void onReplyRes(QByteArray data, int seq_id);
    void onRetryLoading();
    void setDataLoadingStatus();
    void onSubmit();
    void onBackReportDetails();
    void onReportSend();
    void onCallbackSubmitTaskMReportRes(BllCallbackSubmitTaskMReportStructOut tag);
    void SetDataLoadingVisibel(bool visible);
    void SetDataLoadFail(bool failed);
    // The form came but is refused for its shape: said so, nothing to reload.
    void ShowRefusedForm();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void SendRequest(const QString &method, QList<int> *pending);
    void ShowForm();
    void SetSending(bool sending);
    // Writes the whole form's answers and hands them to the library.
    void SubmitAnswers();
    // Ends a submission: the page is usable again.
    void EndSending();

    void WriteTitleAnswer(TLTaskmPreviewTite *field);
    void WriteChoiceAnswer(TLTaskmPreviewChoice *field);
    void WriteLocationAnswer(TLTaskmPreviewLocation *field);
    void WriteTimeAnswer(TLTaskmPreviewTime *field);
    void WriteTextboxAnswer(TLTaskmPreviewTextbox *field);
    void WriteMultimediaAnswer(TLTaskmPreviewMultimedia *field);
    void WriteAttachmentAnswer(TLTaskmPrevieAttachment *field);
    void WriteAnonymousAnswer(TLTaskmPrevieAnonymous *field);
    // depth: 1 below a top-level question; deeper than any form opens, none.
    void WriteDependentItems(TLSelectItem *container, int count, int depth);
    void WriteSelectionChoiceAnswer(TLSelectItemChoice *question);
    // Every field's answer as the form shows it once made, taken for the
    // fields not taken yet; a field made is not yet the user's to change.
    void RecordOpenedAnswers();
    // Writes (or records) the answers of an option's panel. The panel of
    // an option the user changed while the form built opens as the form
    // ends: its answers are the user's, never taken as opened.
    void WriteOptionPanel(const QString &optionId, const ReportAttributes &option, const QString &chosen,
                          TLSelectItem *panel, int count);
    // Writes (or records) every field's answers.
    void WriteFields(TLTaskmTplViewFrame *form);
    // Gathers one attribute of the element with the id, when the element's
    // own attribute list has it.
    void Write(const QString &id, const ReportAttributes &attributes, const QString &name, const QString &value,
               bool inside_selection);
    // Gathers the attribute of the element with the id. An answer the form
    // showed as it opened and still shows is the user's unchanged: the
    // report keeps what it was given there.
    void WriteAt(const QString &id, const QString &name, const QString &value, bool inside_selection);

    BllTaskMReportInfoStruct m_info;
    int m_kind = 0;
    QWidget *m_header;
    BasicButton *m_back;
    TLLabel *m_backLabel;
    QLabel *m_title;
    BasicButton *m_submit;
    QLabel *m_spinner;
    QMovie *m_movie;
    QLabel *m_sending;
    TLTaskmTplViewFrame *m_form = nullptr;
    TLDataLoading *m_loading;
    // In place of the form when the form came but is refused for its shape.
    QLabel *m_refused;
    QList<int> m_unReportIds;
    QList<int> m_reportIds;
    QList<int> m_statusIds;
    int m_reportState = 0;
    int m_statusState = 0;
    int m_taskStatus = 0;
    // The answers may be changed and submitted (Submit shows once the form
    // is whole).
    bool m_editable = false;
    bool m_sendingNow = false;
    // The guard gave up on a submission whose result may still come.
    bool m_resultLate = false;
    QString m_reportXml;
    // Of a submitted report the user may change: each answer as the form
    // showed it once made, by where it is written (see OpenedKey).
    QHash<QString, QString> m_opened;
    bool m_recording = false;
    bool m_usersPanel = false; // recording a panel whose answers are the user's
    ReportAnswerSteps m_steps; // being gathered
    QMutex m_mutex;
    QTimer *m_guard;
    int m_guardMs = 130000;
};
