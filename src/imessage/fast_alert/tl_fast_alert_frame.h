#pragma once

#include "decoders/tl_fast_alert_decoders.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "records/tl_alert_records.h"
#include "records/tl_alert_send_records.h"
#include "tl_basic_widget.h"

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QStackedWidget>
#include <QString>

class TLFastAlertGroupList;
class TLFastAlertImportant;
class TLFastAlertTab;
class TLFastReportGroupList;
class TLMessageTipRoportFramShadow;
class UI_ToolButton;

// The window that raises one of the organisation's critical or important
// alerts, or opens a report form, in a few clicks: one per process, above
// other windows. Its pages: the main page with the Critical, Important and
// Report tabs, the "Alert To" page of a type with several groups and the
// "Report To" page of a report type with several groups. Every close
// destroys it; the next opening builds a fresh one.
class TLFastAlertFrame : public BasicWidget
{
    Q_OBJECT

public:
    static TLFastAlertFrame *GetInstance();
    static bool HasInstance();
    // Closes the window when it exists and deletes it later.
    static void GetUnInstance();

    // A new window takes its tabs from the stored fast-alert property and
    // loads its data 10 ms later.
    void ApplyStoredProperty();
    // An open window asks for the alert types again; the list's update event
    // brings them.
    void RefreshFastAlertList();

    void ShowMainPage();
    void UpdateTitle();

    // What tests and the look check read.
    QStackedWidget *OuterPages() const { return outer_pages_; }
    QStackedWidget *InnerPages() const { return inner_pages_; }
    QWidget *MainPage() const { return main_page_; }
    QWidget *TabBar() const { return tab_bar_; }
    TLFastAlertTab *CriticalTab() const { return critical_tab_; }
    TLFastAlertTab *ImportantTab() const { return important_tab_; }
    TLFastAlertTab *ReportTab() const { return report_tab_; }
    QWidget *CriticalPage() const { return critical_page_; }
    QScrollArea *CriticalScrollArea() const { return critical_scroll_; }
    QWidget *ExplanationBlock() const { return explanation_; }
    QLabel *NotAvailableLabel() const { return not_available_; }
    QGridLayout *AvailableGrid() const { return available_grid_; }
    QGridLayout *UnavailableGrid() const { return unavailable_grid_; }
    QList<UI_ToolButton *> AvailableButtons() const { return available_buttons_.keys(); }
    QList<UI_ToolButton *> UnavailableButtons() const { return unavailable_buttons_.keys(); }
    // The lower-cased type a button raises.
    QString TypeOfButton(UI_ToolButton *button) const;
    TLFastAlertImportant *ImportantPage() const { return important_page_; }
    TLFastAlertImportant *ReportPage() const { return report_page_; }
    TLFastAlertGroupList *AlertToPage() const { return alert_to_page_; }
    TLFastReportGroupList *ReportToPage() const { return report_to_page_; }
    TLMessageTipRoportFramShadow *BusyOverlay() const { return busy_; }
    const BllFastAlertSendStructIn &SendRecord() const { return send_record_; }
    QList<quint64> PendingSends() const { return pending_sends_; }

public slots:
    void onCloseWnd();
    void showCriticalWidgetUi();
    void showImportantWidgetUi();
    void showReportWidgetUi();
    void onGetAlertType();
    void onCallbackFastAlertListUpdate(BllFastAlertListStructOut tag);
    void onCallbackFastAlertIconUpdate(BllCallbackFastAlertIconUpdateStructOut tag);
    void onCallbackFastAlertResourceUpdate(BllCallbackFastAlertResourceUpdateStructOut tag);
    void onCallbackFastAlertPropertyUpdate(BllCallbackFastAlertPropertyUpdateStructOut tag);
    void initImaportListInfo(QList<FastAlertImportantAlertTypeInfoStructOut> list);
    QList<QString> getImportantInfoList();
    void initReportTypeList(QList<FastAlertReportInfoStructOut> list);
    QList<QString> getReportTypeList();

    void onIconButtonClick();
    void onImportantItemClicked(QString alert_type);
    FastAlertListStructOut switchFastAlertType(FastAlertImportantAlertTypeInfoStructOut tag);
    void onFastAlertNext();
    void onFastAlertBack();
    void setFastAlertSendGroupList(QList<FastAlertGroupInfoStructOut> list);
    void onAlertSendChooseOk(AlertSendBoxStruct tag);
    void onCallbackFastAlertSendRes(BllCallbackFastAlertSendResStructOut tag);

    void onReportItemClicked(QString report_type);
    void onReportGroupListNext();
    void onReportGroupListBack();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    TLFastAlertFrame();
    ~TLFastAlertFrame() override;

    QWidget *BuildCriticalPage();
    void SetFastAlertList(const QList<FastAlertListStructOut> &list);
    void ClearAlertTypeButtons();
    UI_ToolButton *AddTypeButton(const FastAlertListStructOut &type, QGridLayout *grid, int index, bool available);
    void SelectTabs(bool critical, bool important, bool report);
    void SelectFirstOfferedTab(const BllCallbackFastAlertPropertyUpdateStructOut &property);
    void ShowTabsOf(const BllCallbackFastAlertPropertyUpdateStructOut &property);

    // Sending.
    void StartSendRecord(const QString &alertType, int isE911, int sourcePage);
    void BuildSendGroups(const QList<FastAlertGroupInfoStructOut> &groups);
    void ShowAlertToPage();
    void CheckSendGroups();
    void ShowSendConfirmation();
    void ShowNetworkUnavailable();

    // Reports.
    void HandOverReport(const FastAlertReportTypeInfoStructOut &record);

    QStackedWidget *outer_pages_;
    TLMessageTipRoportFramShadow *busy_;
    QWidget *main_page_ = nullptr;
    QWidget *tab_bar_ = nullptr;
    TLFastAlertTab *critical_tab_ = nullptr;
    TLFastAlertTab *important_tab_ = nullptr;
    TLFastAlertTab *report_tab_ = nullptr;
    QStackedWidget *inner_pages_ = nullptr;
    QWidget *critical_page_ = nullptr;
    QScrollArea *critical_scroll_ = nullptr;
    QGridLayout *available_grid_ = nullptr;
    QGridLayout *unavailable_grid_ = nullptr;
    QWidget *explanation_ = nullptr;
    QLabel *not_available_ = nullptr;
    TLFastAlertImportant *important_page_ = nullptr;
    TLFastAlertImportant *report_page_ = nullptr;
    TLFastAlertGroupList *alert_to_page_ = nullptr;
    TLFastReportGroupList *report_to_page_ = nullptr;

    QHash<UI_ToolButton *, QString> available_buttons_;   // -> lower-cased type
    QHash<UI_ToolButton *, QString> unavailable_buttons_; // -> lower-cased type
    QHash<QString, FastAlertListStructOut> alert_types_;  // lower-cased type -> type
    QHash<QString, FastAlertImportantAlertTypeInfoStructOut> important_types_;
    QHash<QString, FastAlertReportInfoStructOut> report_types_;

    BllFastAlertSendStructIn send_record_;
    QList<quint64> pending_sends_;
};

// Whether the file is a picture the image reader loads, with a format hint
// taken from its first four bytes.
bool IsLoadableImage(const QString &path);
// The sort key of a critical type: "%1_%2" of order + 10000 and the name,
// lower-cased and in pinyin; keys compare as text.
QString FastAlertSortKey(const FastAlertListStructOut &type);
