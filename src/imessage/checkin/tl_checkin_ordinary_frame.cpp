/*
 * Places a title bar above the list of ongoing check-ins and relays the list's clicks. The
 * constructor asks for no data itself; the list is told to load when SetGroupId is called.
 */
#include "tl_checkin_ordinary_frame.h"

#include "tl_checkin_top_bar.h"
#include "tl_message_ongoing_checkin.h"

#include <QVBoxLayout>

TLCheckinOrdinaryFrame::TLCheckinOrdinaryFrame(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , list_(new TLMessageOngoingCheckin(this, 1))
{
    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(MakeCheckinTopBar(tr("Check In List"), this, nullptr), 0, Qt::AlignTop);
    column->addWidget(list_, 1);
    // Signal joined to signal: the clicked record passes through unchanged.
    connect(list_, &TLMessageOngoingCheckin::SigItemClicked, this, &TLCheckinOrdinaryFrame::SigItemClicked);
}

TLCheckinOrdinaryFrame::~TLCheckinOrdinaryFrame() = default;

void TLCheckinOrdinaryFrame::SetGroupId(qint64 group_id)
{
    list_->LoadCheckins(group_id);
}
