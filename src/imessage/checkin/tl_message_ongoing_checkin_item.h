#pragma once

#include "tl_checkin_list_item.h"

class QPushButton;

// One row of a group's ongoing check-ins: subject, sender, start time, the
// reported count (managers only) and the signed-in user's own report state.
class TLMessageOngoingCheckinItem : public TLCheckinListItem
{
    Q_OBJECT

public:
    explicit TLMessageOngoingCheckinItem(QWidget *parent = nullptr);
    ~TLMessageOngoingCheckinItem() override;

    void SetCheckinInfo(const CheckInMemberInfoStruct &info);
    void SetCountVisible(bool visible);

    QLabel *CountLabel() const { return count_label_; }
    QLabel *StateLabel() const { return state_label_; }

public slots:
    void onViewBtnClicked();

protected:
    void WrapSubject() override;

private:
    BasicDpiAwareWidget<QLabel> *count_label_;
    BasicDpiAwareWidget<QLabel> *state_label_;
    QPushButton *view_button_;
};
