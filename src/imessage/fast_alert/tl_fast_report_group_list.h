#pragma once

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
class TLFastReportGroupListItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLFastReportGroupListItem(QWidget *parent);
    ~TLFastReportGroupListItem() override;

    void SetReportTypeInfo(const FastAlertReportTypeInfoStructOut &tag);
    FastAlertReportTypeInfoStructOut GetReportTypeInfo() const { return info_; }
    bool SearchGroupName(const QString &search);
    void RestoreGroupName();
    bool IsChecked() const { return radio_->isChecked(); }
    void SetChecked(bool checked) { radio_->setChecked(checked); }
    QRadioButton *RadioButton() const { return radio_; }
    TLLabel *NameLabel() const { return name_label_; }

signals:
    void SigChecked(bool checked);

public slots:
    void onSetGroupName(QString str);
    void onGroupNameCheck();
    bool getHighlightStr(QString in_str, QString in_search_str, QString *out_str);

private:
    FastAlertReportTypeInfoStructOut info_;
    QString display_name_;
    TLLabel *name_label_;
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
    QScrollArea *scroll_;
    QVBoxLayout *rows_layout_;
    BasicDpiAwareWidget<QLabel> *no_match_;
    QHash<qint64, TLFastReportGroupListItem *> rows_;
};
