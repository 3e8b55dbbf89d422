/*
 * Declares the completed-list row; the row needs its width before SetCheckinInfo, because the
 * subject is wrapped to that width when the info is set.
 */
#pragma once

#include "tl_checkin_list_item.h"

class QPushButton;

// One ended check-in: subject, sender and its time span.
class TLMessageCheckinCompleteItem : public TLCheckinListItem
{
    Q_OBJECT

public:
    explicit TLMessageCheckinCompleteItem(QWidget *parent = nullptr);
    ~TLMessageCheckinCompleteItem() override;

    void SetCheckinInfo(const CheckInMemberInfoStruct &info);

public slots:
    void onViewFlagClicked();

protected:
    void WrapSubject() override;

private:
    QPushButton *view_button_;
};
