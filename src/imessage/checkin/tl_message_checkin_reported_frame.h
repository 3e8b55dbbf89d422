/*
 * Declares a page that serves one check-in at a time, chosen through GetCheckInDetailReq. Answers
 * are matched to requests through pending_, and the rows are held twice, by option id for updates
 * and in display order for layout.
 */
#pragma once

#include "bridge/tl_bllcontroller.h"
#include "tl_basic_dpi_aware_widget.h"
#include "tl_view_option_reported.h"

#include <QHash>
#include <QList>
#include <QWidget>

class CheckinReportedOptionItem;
class QScrollArea;
class QVBoxLayout;
class TLDataLoading;
class TLTextHighlyAdaptive;

// The Reported tab: who started (and ended) the check-in, its subject and
// each option's count, kept current from the report events.
class TLMessageCheckinReportedFrame : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    TLMessageCheckinReportedFrame(QWidget *parent, int list_mode);
    ~TLMessageCheckinReportedFrame() override;

    // Starts a fresh load and drops the rows shown so far, so pointers obtained from Rows() must
    // not be kept across this call.
    void GetCheckInDetailReq(qint64 group_id, qint64 check_in_id);
    // Holds the last successful detail answer; a failed load does not overwrite it.
    const CallbackCheckInDetailResStructOut &Detail() const { return detail_; }
    QString HeaderText() const { return header_text_; }
    QList<CheckinReportedOptionItem *> Rows() const { return rows_; }
    TLDataLoading *LoadingView() const { return loading_view_; }

signals:
    void SigViewOptionReported(ViewOptionReportedStruct tag);

public slots:
    void onCheckInSelectedStatusRes(CallbackCheckInSelectedStatusResStructOut tag);
    void onCheckInDetailRes(CallbackCheckInDetailResStructOut tag);
    void onCheckInReportInfo(CallbackCheckInReportInfoStructOut tag);
    void onViewOptionReported();
    void OnUserAuthState(CallbackUserAuthStateStructOut tag);
    void onRetryLoading();
    // With true it shows the loading view and hides header and list; with false it does the
    // reverse.
    void SetDataLoadingVisibel(bool visibel);
    void SetDataLoadFail(bool visibel);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void AddOptionRow(const CheckInOptionInfo &option);
    void BuildHeader(const CallbackCheckInSelectedStatusResStructOut &tag);

    // Set once by the constructor; 1 adds the end of the check-in to the header, and the value
    // travels along in SigViewOptionReported.
    int list_mode_;
    qint64 group_id_ = 0;
    qint64 check_in_id_ = 0;
    // Sequence numbers of requests still waiting for an answer; zero is not stored.
    QList<quint64> pending_;
    QString header_text_;
    CallbackCheckInDetailResStructOut detail_;
    // Must hold the same rows as rows_; AddOptionRow fills both and GetCheckInDetailReq clears
    // both.
    QHash<qint64, CheckinReportedOptionItem *> row_hash_;
    QList<CheckinReportedOptionItem *> rows_;

    TLDataLoading *loading_view_;
    TLTextHighlyAdaptive *header_;
    QScrollArea *scroll_;
    TLTextHighlyAdaptive *subject_;
    QVBoxLayout *row_column_;
};
