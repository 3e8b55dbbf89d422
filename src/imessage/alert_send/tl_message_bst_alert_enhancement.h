/*
 * Declares the page widget's interface: what it is given, what it hands back and which child
 * widgets it exposes. A group's state comes in through SetGroupInfo() and an earlier choice
 * through SetSelectedGroups(), while the list arrives separately through the slot
 * onBroadcastAlertGroupListRes(). GetSelectedGroups() returns the choice, and the page announces
 * leaving through SigAlertBack() or SigAlertNext().
 */
#pragma once

#include "decoders/tl_group_state_decoders.h"
#include "decoders/tl_org_alert_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QScrollArea>
#include <QWidget>

// Forward declarations are enough for the pointers used here; code that calls into these widgets
// through the accessors has to include their own headers.
class BasicButton;
class QVBoxLayout;
class TLBasicComboxPopup;
class TLBstAlertFilterItem;
class TLCustomizeDropdownBox;
class TLDataLoading;
class TLLabel;
class TLMessageAlertSendGroupItem;
class TLSubscribeSearchingUI;

// The alert-send wizard's page on which a group that may alert other groups
// picks them: its own group first and fixed, the others by name, with
// search, a filter by group tag, "Select All" and the count of the chosen
// groups.
class TLMessageBstAlertEnhancement : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageBstAlertEnhancement(QWidget *parent);
    ~TLMessageBstAlertEnhancement() override;

    void SetGroupInfo(const MessageGroupStateInfoStruct &state);
    void SetSelectedGroups(const QList<BroadcastAlertGroupInfo> &groups);
    // The checked groups but the own one.
    QList<BroadcastAlertGroupInfo> GetSelectedGroups() const;

    // The group rows top to bottom.
    QList<TLMessageAlertSendGroupItem *> Rows() const;
    // Null when no row has this id, because QHash::value() then returns a default-constructed
    // pointer.
    TLMessageAlertSendGroupItem *Row(qint64 group_id) const { return m_rows.value(group_id); }
    QList<TLBstAlertFilterItem *> FilterRows() const;
    // Null until a popup has been assigned to m_filterPopup, which starts out as nullptr.
    TLBasicComboxPopup *FilterPopup() const { return m_filterPopup; }
    TLCustomizeDropdownBox *DropdownBox() const { return m_dropdown; }
    QWidget *FilterRow() const { return m_filterRow; }
    QWidget *SelectAllRow() const { return m_selectAllRow; }
    // The upcast from the DPI-aware wrapper to QCheckBox needs the wrapper's full definition, so
    // its header is included above rather than forward declared.
    QCheckBox *SelectAllBox() const { return m_selectAll; }
    QLabel *NoMatchLabel() const { return m_noMatch; }
    TLLabel *CountLink() const { return m_countLink; }
    QScrollArea *ScrollArea() const { return m_scroll; }
    TLDataLoading *LoadingPanel() const { return m_loading; }
    TLSubscribeSearchingUI *SearchBox() const { return m_search; }
    BasicButton *NextButton() const { return m_next; }
    BasicButton *BackButton() const { return m_back; }

signals:
    void SigAlertBack();
    void SigAlertNext();

public slots:
    void onRetryLoading();
    void onBroadcastAlertGroupListRes(CallbackBroadcastAlertGroupListResStructOut tag);
    void onSendAlert();
    void onRadioChecked(bool checked);
    void onChecked(bool checked);
    void UpdataTitle();
    void updataSelectAll();
    void updataAlertGroupChecked();
    void onSearchingInfo(QString searched_text);
    void onShowVipCodeBoxPop();
    void onItemClicked();
    void onShowSelectGroup();
    void closeBasicComboxPopup();

private:
    void showFailed();
    void applyFilter(const QString &tag);
    void addRow(const BroadcastAlertGroupInfo &entry);
    void buildFilterPopup();

    // The widget pointers from here to m_search have no initializer; the constructor must set each
    // one before an accessor reads it.
    QWidget *m_alertToRow;
    TLLabel *m_countLink;
    BasicButton *m_next;
    BasicButton *m_back;
    QWidget *m_filterRow;
    TLCustomizeDropdownBox *m_dropdown;
    QWidget *m_selectAllRow;
    BasicDpiAwareWidget<QCheckBox> *m_selectAll;
    BasicDpiAwareWidget<QLabel> *m_noMatch;
    BasicDpiAwareWidget<QScrollArea> *m_scroll;
    TLDataLoading *m_loading;
    QVBoxLayout *m_groupList;
    TLSubscribeSearchingUI *m_search;
    // Keyed by group id, so an id has at most one row. Iterating a QHash gives no useful order, so
    // nothing that depends on row positions may rely on it.
    QHash<qint64, TLMessageAlertSendGroupItem *> m_rows;
    MessageGroupStateInfoStruct m_groupState;
    QList<BroadcastAlertGroupInfo> m_preselected;
    QList<qint64> m_pendingIds;
    QStringList m_filterTags;
    TLBasicComboxPopup *m_filterPopup = nullptr;
    QHash<TLBstAlertFilterItem *, int> m_filterRows;
    int m_filterIndex = 0;
    QString m_filterTag;
};
