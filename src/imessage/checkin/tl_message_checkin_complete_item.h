#pragma once

#include "decoders/tl_checkin_list_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

class QPushButton;

// One ended check-in: subject, sender and its time span.
class TLMessageCheckinCompleteItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageCheckinCompleteItem(QWidget *parent = nullptr);
    ~TLMessageCheckinCompleteItem() override;

    void SetCheckinInfo(const CheckInMemberInfoStruct &info);
    const CheckInMemberInfoStruct &CheckinInfo() const { return info_; }
    QLabel *SubjectLabel() const { return subject_label_; }
    QLabel *SenderLabel() const { return sender_label_; }
    QLabel *TimeLabel() const { return time_label_; }

signals:
    void SigItemClicked(CheckInMemberInfoStruct info);

public slots:
    void onViewFlagClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void WrapSubject();

    CheckInMemberInfoStruct info_;
    BasicDpiAwareWidget<QLabel> *subject_label_;
    BasicDpiAwareWidget<QLabel> *sender_label_;
    BasicDpiAwareWidget<QLabel> *time_label_;
    QPushButton *view_button_;
};
