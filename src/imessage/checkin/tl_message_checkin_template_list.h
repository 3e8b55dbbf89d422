/*
 * Declares a list page with two tabs that share one set of state. Index 0 is the template tab and
 * index 1 the safety tab, and the row tables, separators and columns are arrays of two in that
 * order. Requests and answers are separate methods: what has been asked for is held in one pending
 * list until the answer slots run, and the page reports as loading while that list has entries.
 * Choices made on the page leave it as signals, so the owner decides which view comes next.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QWidget>

class BasicButton;
class CheckinTemplateListItem;
class QLabel;
class QStackedWidget;
class QVBoxLayout;
class TLBasicMoive;
class TLLabel;
class TLSubscribeSearchingUI;

// "New Check In": the group's templates and the organisation's safety
// check-ins to start from; templates are created, edited and deleted here.
class TLMessageCheckinTemplateList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCheckinTemplateList(QWidget *parent = nullptr);
    ~TLMessageCheckinTemplateList() override;

    // Only stores a copy; nothing is requested or redrawn from here.
    void SetGroupInfo(const MessageGroupStateInfoStruct &info) { group_info_ = info; }
    void GetCheckinListReq();
    void SetCurrentTab(int tab);

    int CurrentTab() const { return current_tab_; }
    // A list or delete request is waiting for its answer.
    bool IsLoading() const { return !pending_.isEmpty(); }
    // The list is returned by value, so it does not follow later changes of the page, while the
    // pointers in it are the page's own row widgets.
    QList<CheckinTemplateListItem *> TemplateRows() const { return RowsOf(0); }
    QList<CheckinTemplateListItem *> SafetyRows() const { return RowsOf(1); }
    QWidget *TabRow() const { return tab_row_; }
    QLabel *EmptyHint() const { return empty_hint_; }
    QLabel *Explanation() const { return explain_; }
    BasicButton *NewTemplateButton() const { return new_template_; }
    TLSubscribeSearchingUI *SearchBox() const { return search_; }
    TLLabel *TemplateTab() const { return template_tab_; }
    TLLabel *SafetyTab() const { return safety_tab_; }

signals:
    void SigCreateTemplate();
    void SigEditTemplate(qlonglong tpl_id, qlonglong create_id);
    void SigViewTemplate(qlonglong tpl_id, int checkin_type);
    void SigBackList();

public slots:
    void OnUserAuthState(CallbackUserAuthStateStructOut tag);
    void onSearchingInfo(QString searched_text);
    void onCreateTemplate();
    void onEditTemplate();
    void onDeleteTemplate();
    void onDeleteTemplateReq();
    void onViewTemplate();
    void onCheckInTplListRes(CallbackCheckInTplListResStructOut tag);
    void onCheckInTplDeleteRes(CallbackCheckInTplDeleteResStructOut tag);
    void onDefaultTemplateClicked();
    void onSafetyTemplateClicked();

private:
    QList<CheckinTemplateListItem *> RowsOf(int tab) const;
    void SetBusy(bool busy);
    void ClearRows();
    void SortPage(int tab);
    void UpdateEmptyState();
    CheckinTemplateListItem *SendingRow(int tab) const;

    MessageGroupStateInfoStruct group_info_;
    int current_tab_ = 0;
    // Keyed by a 64-bit id, one table per tab. A QHash keeps no order, so the order on screen
    // can't be read from it.
    QHash<qint64, CheckinTemplateListItem *> rows_[2];
    // With two requests open, the first answer leaves one entry, and IsLoading() stays true until
    // that one is removed too.
    QList<quint64> pending_;
    qint64 delete_group_id_ = 0;
    qint64 delete_tpl_id_ = 0;

    BasicButton *new_template_;
    QWidget *spinner_box_;
    TLBasicMoive *spinner_;
    QWidget *content_;
    QWidget *tab_row_;
    TLLabel *template_tab_;
    TLLabel *safety_tab_;
    TLSubscribeSearchingUI *search_;
    QLabel *explain_;
    QStackedWidget *pages_;
    QWidget *separators_[2];
    QLabel *empty_hint_;
    QVBoxLayout *columns_[2];
};
