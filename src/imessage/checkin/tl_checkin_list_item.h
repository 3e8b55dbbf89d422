#pragma once

#include "decoders/tl_checkin_list_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QWidget>

// What the rows of the check-in lists share: the check-in they show, its
// subject, sender and time labels (plain text), and a click anywhere on the
// row asking to open it. Subclasses lay the row out and wrap the subject.
class TLCheckinListItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    ~TLCheckinListItem() override;

    const CheckInMemberInfoStruct &CheckinInfo() const { return info_; }
    QLabel *SubjectLabel() const { return subject_label_; }
    QLabel *SenderLabel() const { return sender_label_; }
    QLabel *TimeLabel() const { return time_label_; }

signals:
    void SigItemClicked(CheckInMemberInfoStruct info);

protected:
    // The labels' pixel sizes: subject, sender, time.
    TLCheckinListItem(QWidget *parent, int subjectPixels, int senderPixels, int timePixels);

    void SetInfo(const CheckInMemberInfoStruct &info) { info_ = info; }
    void EmitClicked() { emit SigItemClicked(info_); }
    virtual void WrapSubject() = 0;
    // A separator line under the row.
    QWidget *MakeSeparator();

    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    BasicDpiAwareWidget<QLabel> *subject_label_;
    BasicDpiAwareWidget<QLabel> *sender_label_;
    BasicDpiAwareWidget<QLabel> *time_label_;

private:
    CheckInMemberInfoStruct info_;
};
