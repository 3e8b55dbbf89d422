#pragma once

#include "decoders/tl_download_progress_events.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_report_chat_events.h"
#include "records/tl_tip_records.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_tip_view_records.h"

#include <QList>
#include <QWidget>

class QStackedWidget;
class TLMessageTipCloseView;
class TLMessageTipCreateTypeReport;
class TLMessageTipListFrame;
class TLMessageTipNewView;
class TLMessageTipOpenView;
class TLMessageTipRoportFramShadow;

// The Report tab of a group's workspace: the report lists, the page on which
// a report is filed and the views of a new, open or closed report, each made
// on first use and kept. A report type run by an outside tip line opens its
// web page instead of a form.
class TLMessageTipRoportFram : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageTipRoportFram(QWidget *parent);
    ~TLMessageTipRoportFram() override;

    // The group state the workspace writes.
    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info = info; }
    void InitTipListFrame();
    void UpdateTipListGroupInfo();
    // The details of a report opened from a conversation; the display name
    // rides in spare_text.
    void ShowReportDetails(const BllCallbackReportDetailsResStructOut &details);
    // Opens the create-report page for the type.
    void NewCreatReportType(const FastAlertReportTypeInfoStructOut &type);

    MessageGroupStateInfoStruct group_info;
    QList<GroupOpenTipList> open_tips;
    TipTypeCreateStruct pending_type;
    TLMessageTipListFrame *list_frame = nullptr;
    TLMessageTipCreateTypeReport *create_page = nullptr;
    TLMessageTipNewView *new_view = nullptr;
    TLMessageTipOpenView *open_view = nullptr;
    TLMessageTipCloseView *close_view = nullptr;
    QStackedWidget *stack;
    TLMessageTipRoportFramShadow *sending_box;

signals:
    void SigTipIsRead(quint64 group_id);
    void SigShowReportGroup(qint64 group_id, QString group_name);

public slots:
    void onShowTipListFrame();
    void onShowTipCreateFrame();
    void onShowBackTipNewFrame();
    void onProcessCreateTypeReport(TipTypeCreateStruct type);
    void onIsParloweReport(TipTypeCreateStruct type);
    void onSigCallbackDownloadTipTempFileStatus(CallbackDownloadTipTempFileStatusStructOut tag);
    void onAnalysisReportXml(QString file_name);
    void onShowCreateTypeReport(TipTypeCreateStruct type);
    void onShowTipNewView(ChatTipEventViewStruct tag);
    void onShowTipOpenView(ChatTipEventViewStruct tag);
    void onShowTipCloseView(ChatTipEventViewStruct tag);
    void onClearUnread(quint64 tip_id);
    void onSetReportUiVisibel(bool visible);
    void onShowUIMessageSendingBox();
    void onCloseUIMessageSendingBox();

private:
    void ClearOpenViewFlag();
    void ShowListFrame();
    void OpenCreatePage(const TipTypeCreateStruct &type);
    void EndTemplateFetch(bool failed);
    TLMessageTipNewView *NewView();
    TLMessageTipOpenView *OpenView();
    TLMessageTipCloseView *CloseView();
};

// The web page of an outside tip line's template, or empty for an ordinary
// template. False when the file does not open or parse.
bool ReadTipLineAddress(const QString &file_name, QString *url);
// The outside tip line's page may open only over http or https with a host.
bool IsTipLineAddressAllowed(const QUrl &url);
