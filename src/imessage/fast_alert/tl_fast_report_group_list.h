#pragma once

#include "alert_send/tl_alert_group_row.h"
#include "decoders/tl_fast_alert_resource_events.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QRadioButton>
#include <QScrollArea>
#include <QWidget>

class BasicButton;
class QVBoxLayout;
class TLLabel;
class TLSubscribeSearchingUI;

// One group of the "Report To" page: its name and a radio button.
class TLFastReportGroupListItem : public TLAlertGroupRow
{
    Q_OBJECT

public:
    explicit TLFastReportGroupListItem(QWidget *parent);
    ~TLFastReportGroupListItem() override;

    void SetReportTypeInfo(const FastAlertReportTypeInfoStructOut &tag);
    FastAlertReportTypeInfoStructOut GetReportTypeInfo() const { return info_; }
    QRadioButton *RadioButton() const { return radio_; }

protected:
    QString GroupName() const override { return info_.group_name; }

private:
    FastAlertReportTypeInfoStructOut info_;
    BasicDpiAwareWidget<QRadioButton> *radio_;
};

// The "Report To" page of the fast alert window: the groups a report type is
// offered in, one to be chosen, with search, Back and Next.
class TLFastReportGroupList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLFastReportGroupList(QWidget *parent);
    ~TLFastReportGroupList() override;

    void SetReportType(const FastAlertReportInfoStructOut &type);
    // The chosen row's record, or a default record when none is chosen.
    FastAlertReportTypeInfoStructOut GetCheckedReportType() const;

    QList<TLFastReportGroupListItem *> Rows() const;
    TLSubscribeSearchingUI *SearchBox() const { return search_; }
    QLabel *NoMatchLabel() const { return no_match_; }
    BasicButton *BackButton() const { return back_; }
    BasicButton *NextButton() const { return next_; }

signals:
    void SigBackFastAlertFrame();
    void SigReprtType();

public slots:
    void addFastReportGroupListItem(FastAlertReportTypeInfoStructOut tag);
    void clearFastReportGroupListItem();
    QList<FastAlertReportTypeInfoStructOut> sortFastReportGroupList(QList<FastAlertReportTypeInfoStructOut> list);
    void onItemChecked(bool checked);
    void onSearchingInfo(QString searched_text);

private:
    void UpdateNext();

    BasicButton *back_;
    BasicButton *next_;
    TLSubscribeSearchingUI *search_;
    QVBoxLayout *rows_layout_;
    QScrollArea *scroll_;
    BasicDpiAwareWidget<QLabel> *no_match_;
    QHash<qint64, TLFastReportGroupListItem *> rows_;
};
