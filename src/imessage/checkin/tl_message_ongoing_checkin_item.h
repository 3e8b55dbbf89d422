#pragma once

#include "decoders/tl_checkin_list_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class QPushButton;

// One row of a group's check-in list: subject, sender, start time, the
// reported count (managers only) and the signed-in user's own report state.
class TLMessageOngoingCheckinItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageOngoingCheckinItem(QWidget *parent = nullptr);
    ~TLMessageOngoingCheckinItem() override;

    void SetCheckinInfo(const CheckInMemberInfoStruct &info);
    void SetCountVisible(bool visible);
    const CheckInMemberInfoStruct &CheckinInfo() const { return info_; }

    QLabel *SubjectLabel() const { return subject_label_; }
    QLabel *SenderLabel() const { return sender_label_; }
    QLabel *TimeLabel() const { return time_label_; }
    QLabel *CountLabel() const { return count_label_; }
    QLabel *StateLabel() const { return state_label_; }

signals:
    void SigItemClicked(CheckInMemberInfoStruct info);

public slots:
    void onViewBtnClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void WrapSubject();

    CheckInMemberInfoStruct info_;
    BasicDpiAwareWidget<QLabel> *subject_label_;
    BasicDpiAwareWidget<QLabel> *sender_label_;
    BasicDpiAwareWidget<QLabel> *time_label_;
    BasicDpiAwareWidget<QLabel> *count_label_;
    BasicDpiAwareWidget<QLabel> *state_label_;
    QPushButton *view_button_;
};
