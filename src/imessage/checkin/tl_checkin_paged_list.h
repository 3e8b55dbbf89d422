#pragma once

#include "decoders/tl_checkin_list_decoders.h"
#include "records/tl_checkin_records.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QWidget>

class QMovie;
class QScrollArea;
class QVBoxLayout;

// A group's check-ins loaded twenty at a time, the next twenty when the
// user scrolls to the bottom; one row per check-in however pages overlap.
// Subclasses send the page request and build the rows.
class TLCheckinPagedList : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    static constexpr int kPageSize = 20;

    // Where the loading indicator stands (above or below the rows) and the
    // space between rows differ between the lists.
    TLCheckinPagedList(QWidget *parent, bool loadingAboveRows, int rowSpacing);
    ~TLCheckinPagedList() override;

    void LoadCheckins(qint64 group_id);

    qint64 GroupId() const { return group_id_; }
    // The rows in the order they arrived.
    QList<QWidget *> Rows() const;
    QLabel *EmptyLabel() const { return empty_label_; }
    QLabel *LoadingIndicator() const { return loading_label_; }
    QScrollArea *ScrollArea() const { return scroll_area_; }

signals:
    void SigItemClicked(CheckInMemberInfoStruct info);

public slots:
    void onVerticalValueChanged(int value);

protected:
    // Sends one page request; returns its sequence id, 0 when nothing was sent.
    virtual quint64 SendPageRequest(const BllCompletedCheckInListReqStructIn &in) = 0;
    // A filled row whose clicks reach SigItemClicked.
    virtual QWidget *MakeRow(const CheckInMemberInfoStruct &info) = 0;

    // A page answer: ignored unless pending.
    void TakePage(qint64 res_seq_id, int result, const QList<CheckInMemberInfoStruct> &check_ins);
    void resizeEvent(QResizeEvent *event) override;

private:
    void RequestPage(int start_index);
    void SetLoadingVisible(bool visible);

    qint64 group_id_ = 0;
    QHash<qint64, QWidget *> rows_;
    QList<quint64> pending_;
    QScrollArea *scroll_area_;
    BasicDpiAwareWidget<QLabel> *empty_label_;
    QLabel *loading_label_;
    QMovie *loading_movie_;
    QVBoxLayout *row_column_;
};
