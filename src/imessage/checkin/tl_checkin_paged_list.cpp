/*
 * Keeps a scrolling list of check-ins filled page by page. RequestPage notes the sequence id of
 * what it sent in pending_, and TakePage accepts an answer only if its id is still there, then
 * adds a row for each check-in not yet in rows_. Reaching the bottom requests the next page,
 * starting at the number of rows held. LoadCheckins empties both collections before it starts
 * again at 0, so neither old rows nor late answers mix with the new list.
 */
#include "tl_checkin_paged_list.h"

#include "tl_checkin_texts.h"
#include "tl_dpi_scale.h"

#include <QMovie>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

// The labels and the row layout are created without a parent; adding them to the content's layout
// below gives them their owner.
TLCheckinPagedList::TLCheckinPagedList(QWidget *parent, bool loadingAboveRows, int rowSpacing)
    : BasicDpiAwareWidget<QWidget>(parent)
    , scroll_area_(new QScrollArea(this))
    , empty_label_(new BasicDpiAwareWidget<QLabel>)
    , loading_label_(new QLabel)
    , loading_movie_(new QMovie(QStringLiteral(":/common/in_progress_circular_black.gif"), QByteArray(), this))
    , row_column_(new QVBoxLayout)
{
    const double s = dpi_scale_;
    scroll_area_->setWidgetResizable(true);
    scroll_area_->setFrameShape(QFrame::NoFrame);
    scroll_area_->setStyleSheet(QStringLiteral("border: none;"));
    scroll_area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto *content = new QWidget;
    content->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));

    QFont emptyFont = font();
    emptyFont.setPixelSize(ScaleTruncated(14, s));
    empty_label_->setFont(emptyFont);
    empty_label_->setFixedHeight(ScaleRounded(30, s));
    empty_label_->setStyleSheet(QStringLiteral("color: rgb(84,84,84);"));
    empty_label_->setAlignment(Qt::AlignCenter);
    empty_label_->setText(tr("No Check In events found."));
    empty_label_->hide();

    const QSize spinner(ScaleRounded(25, s), ScaleRounded(25, s));
    loading_movie_->setScaledSize(spinner);
    loading_label_->setFixedSize(spinner);
    loading_label_->setMovie(loading_movie_);
    loading_label_->hide();

    row_column_->setSpacing(ScaleRounded(rowSpacing, s));
    row_column_->setContentsMargins(0, ScaleRounded(5, s), 0, 0);

    auto *column = new QVBoxLayout(content);
    column->setSpacing(ScaleRounded(10, s));
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(empty_label_, 0, Qt::AlignHCenter);
    if (loadingAboveRows)
        column->addWidget(loading_label_, 0, Qt::AlignHCenter);
    column->addLayout(row_column_);
    if (!loadingAboveRows)
        column->addWidget(loading_label_, 0, Qt::AlignHCenter);
    column->addStretch();
    // The content already has its layout here, as QScrollArea requires: a layout added after
    // setWidget would leave the content invisible.
    scroll_area_->setWidget(content);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll_area_);

    connect(scroll_area_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TLCheckinPagedList::onVerticalValueChanged);
}

TLCheckinPagedList::~TLCheckinPagedList() = default;

// Walks the layout because rows_ is a hash and has no dependable order.
QList<QWidget *> TLCheckinPagedList::Rows() const
{
    QList<QWidget *> rows;
    for (int i = 0; i < row_column_->count(); ++i) {
        if (QWidget *row = row_column_->itemAt(i)->widget())
            rows.append(row);
    }
    return rows;
}

void TLCheckinPagedList::LoadCheckins(qint64 group_id)
{
    group_id_ = group_id;
    // The rows are hidden and taken out of the layout at once but deleted only from the event
    // loop, so a row whose own signal led to this reload is still alive when its handler returns.
    for (QWidget *row : qAsConst(rows_)) {
        row_column_->removeWidget(row);
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    // The list reloads because the group's check-ins changed: a page answered
    // for a request sent before is out of date, and its rows would stay in
    // place of the new ones. Nothing is awaited until the new request is taken.
    pending_.clear();
    SetLoadingVisible(false);
    empty_label_->hide();
    RequestPage(0);
}

void TLCheckinPagedList::RequestPage(int start_index)
{
    BllCompletedCheckInListReqStructIn in;
    in.group_id = group_id_;
    in.read_count = kPageSize;
    in.read_start_index = start_index;
    const quint64 seq = SendPageRequest(in);
    // Sequence id 0 means nothing was sent. It must not enter pending_, since no answer would come
    // to remove it, and the loading indicator is not started.
    if (seq == 0) {
        ShowCheckinNetworkUnavailable(this);
        return;
    }
    pending_.append(seq);
    SetLoadingVisible(true);
}

void TLCheckinPagedList::SetLoadingVisible(bool visible)
{
    loading_label_->setVisible(visible);
    if (visible)
        loading_movie_->start();
    else
        loading_movie_->stop();
}

void TLCheckinPagedList::TakePage(qint64 res_seq_id, int result, const QList<CheckInMemberInfoStruct> &check_ins)
{
    // An id is taken out on its first answer, so a repeated answer is ignored like one from before
    // a reload.
    if (!pending_.contains(static_cast<quint64>(res_seq_id)))
        return;
    pending_.removeAll(static_cast<quint64>(res_seq_id));
    SetLoadingVisible(false);
    // A failed page leaves the rows as they are and the empty label hidden after a reload, so a
    // failure is not shown as "no events".
    if (result != 1)
        return;
    for (const CheckInMemberInfoStruct &info : check_ins) {
        // The row that came first stays as it is; the later copy of the same check-in does not
        // refresh it.
        if (rows_.contains(info.check_in_id))
            continue;
        QWidget *row = MakeRow(info);
        row_column_->addWidget(row);
        rows_.insert(info.check_in_id, row);
    }
    // Tests all rows held, not this page: an empty first page shows the label, an empty later page
    // does not.
    empty_label_->setVisible(rows_.isEmpty());
}

void TLCheckinPagedList::onVerticalValueChanged(int value)
{
    // Counting rows gives the next start index: 20 rows ask from 20. If three of the next twenty
    // were duplicates, 37 rows are held and the following request starts at 37.
    if (value == scroll_area_->verticalScrollBar()->maximum())
        RequestPage(rows_.size());
}

void TLCheckinPagedList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (QWidget *row : qAsConst(rows_))
        row->setFixedWidth(width());
}
