/*
 * Builds a scrolling list of panic entries, one row per sender id, under a header that counts the
 * rows by location state and holds a release button. Entries come in directly or through a queue
 * that a timer drains one per tick, and both paths end in AddPanic, which ignores a sender already
 * listed. After a row is added or removed, the counts and the empty notice are recomputed from
 * rows_. Clicks in the rows and on the release button only emit signals with the sender's name and
 * id; a row goes away through RemovePanic. mutex_ guards rows_, and helpers that lock it
 * themselves are called with it released.
 */
#include "tl_message_panic_list_info.h"

#include "tl_basic_button.h"
#include "tl_rich_text_tool_tip.h"
#include "tl_text_helpers.h"
#include "tl_text_highly_adaptive.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutexLocker>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The first rule strips the border from everything under the button, its tool tip included, so the
// second rule gives the tool tip a border and background of its own.
const char kMarkerStyle[] = "* { border: none; } QToolTip { border: 1px solid darkkhaki; background-color: #FFFFCC; }";

// Holds the icon's resource path and the untranslated tip text. The tip is marked for translation
// where it is defined and translated in ShowMarker, which has to use the same context string for
// the lookup to match.
struct Marker
{
    const char *icon;
    const char *tip;
};

// The marker of a location state; null for a state no marker stands for.
const Marker *MarkerOf(quint8 state)
{
    // Function-level statics keep the returned pointers valid for the life of the program, so
    // callers neither own nor free them.
    static const Marker unknown{":/common/map_marker_grey.png", QT_TRANSLATE_NOOP("TLMessagePanicListInfo", "Location Unknown")};
    static const Marker lastKnown{":/common/map_marker_yellow.png",
                                  QT_TRANSLATE_NOOP("TLMessagePanicListInfo", "Last Known Location")};
    static const Marker panic{":/common/map_marker_red.png", QT_TRANSLATE_NOOP("TLMessagePanicListInfo", "Panic Location")};
    switch (state) {
    // States 0 and 1 share the grey marker, just as UpdateLocationCounts adds both to the unknown
    // count.
    case 0:
    case 1:
        return &unknown;
    case 2:
        return &lastKnown;
    case 3:
        return &panic;
    default:
        return nullptr;
    }
}

// Width and height are unscaled; the button's own DPI factor is applied here. Calling it again on
// the same button replaces icon, size and tip, which is how a row changes its marker in place.
void ShowMarker(BasicDpiAwareWidget<QPushButton> *button, const Marker &marker, int width, int height)
{
    const double s = button->GetDpiScale();
    const QSize size = ScaleSize(QSize(width, height), s);
    button->setIcon(QPixmap(QString::fromLatin1(marker.icon)).scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    button->setIconSize(size);
    button->setFixedSize(size);
    SetRichTextToolTip(button, QCoreApplication::translate("TLMessagePanicListInfo", marker.tip));
}

// The state must be one MarkerOf knows, 0 to 3, because its result is dereferenced without a null
// check. The callers here pass the constants 0, 2 and 3.
BasicDpiAwareWidget<QPushButton> *MarkerButton(QWidget *parent, quint8 state, int width, int height)
{
    auto *button = new BasicDpiAwareWidget<QPushButton>(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QString::fromLatin1(kMarkerStyle));
    ShowMarker(button, *MarkerOf(state), width, height);
    return button;
}

QLabel *CountLabel(QWidget *parent, double s)
{
    auto *label = new QLabel(QStringLiteral("0"), parent);
    QFont font = label->font();
    font.setPixelSize(ScaleTruncated(14, s));
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(88, 88, 88);"));
    return label;
}

} // namespace

// Builds the row with the grey marker of state 0; the name, time and real state are filled in
// later by AddPanic. The two buttons are wired to slots that emit the row's own sender_name and
// sender_id, so a listener need not know which row was clicked.
TLMessagePanicListInfoItem::TLMessagePanicListInfoItem(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , radio_(new QRadioButton(this))
    , name_view_(new TLTextHighlyAdaptive(this))
    , time_view_(new TLTextHighlyAdaptive(this))
    , chat_button_(new BasicDpiAwareWidget<QPushButton>(this))
    , location_button_(MarkerButton(this, 0, 17, 20))
{
    const double s = dpi_scale_;
    radio_->setObjectName(QStringLiteral("themed_radio_button"));
    radio_->setFixedSize(ScaleRounded(14, s), ScaleRounded(14, s));
    radio_->setCursor(Qt::PointingHandCursor);
    // The single argument replaces both %1 markers, giving the indicator equal width and height.
    radio_->setStyleSheet(QStringLiteral("QRadioButton#themed_radio_button::indicator { width: %1px; height: %1px; }")
                              .arg(static_cast<int>(14 * s)));
    name_view_->SetFixedWidthScaled(200, false);
    name_view_->SetFontPixelSizeScaled(14);
    name_view_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(54, 54, 54);"));
    time_view_->SetFixedWidthScaled(200, false);
    time_view_->SetFontPixelSizeScaled(10);
    time_view_->setStyleSheet(QStringLiteral("border:none;background-color:transparent;color: rgb(84, 84, 84);"));
    auto *texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(0);
    texts->addWidget(name_view_);
    texts->addSpacing(ScaleRounded(3, s));
    texts->addWidget(time_view_);

    chat_button_->setFocusPolicy(Qt::NoFocus);
    chat_button_->setStyleSheet(QStringLiteral("border: none;"));
    chat_button_->setCursor(Qt::PointingHandCursor);
    const QSize chatSize = ScaleSize(QSize(21, 20), s);
    chat_button_->setIcon(QPixmap(QStringLiteral(":/common/small_chat_bubble_hollow.png"))
                              .scaled(chatSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    chat_button_->setIconSize(chatSize);
    chat_button_->setFixedSize(chatSize);
    location_button_->setCursor(Qt::PointingHandCursor);
    connect(chat_button_, &QPushButton::clicked, this, &TLMessagePanicListInfoItem::onPanicChat);
    connect(location_button_, &QPushButton::clicked, this, &TLMessagePanicListInfoItem::onPanicLocation);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(ScaleRounded(5, s), 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addWidget(chat_button_);
    buttons->addSpacing(ScaleRounded(8, s));
    buttons->addWidget(location_button_);

    auto *line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(0);
    line->addSpacing(ScaleRounded(5, s));
    line->addWidget(radio_);
    line->addSpacing(ScaleRounded(10, s));
    line->addLayout(texts);
    // The stretch takes up the spare width, which pushes the buttons to the right edge whatever
    // the length of the texts.
    line->addStretch();
    line->addLayout(buttons);
    line->setAlignment(buttons, Qt::AlignRight);
    line->addSpacing(ScaleRounded(10, s));

    auto *separator = new QWidget(this);
    separator->setFixedHeight(1);
    separator->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240)"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(ScaleRounded(9, s));
    layout->addLayout(line);
    layout->addSpacing(ScaleRounded(10, s));
    layout->addWidget(separator);
}

TLMessagePanicListInfoItem::~TLMessagePanicListInfoItem() = default;

// Returns true only if the state changed, so UpdateLocationState can skip recounting when the same
// state arrives again.
bool TLMessagePanicListInfoItem::SetLocationState(quint8 state)
{
    if (state == location_state)
        return false;
    location_state = state;
    // A state above 3 has no marker: it is stored and reported as a change, but the button keeps
    // its previous icon and tip.
    if (const Marker *marker = MarkerOf(state))
        ShowMarker(location_button_, *marker, 17, 20);
    return true;
}

void TLMessagePanicListInfoItem::onPanicChat()
{
    emit SigPanicChat(sender_name, sender_id);
}

void TLMessagePanicListInfoItem::onPanicLocation()
{
    emit SigPanicLocation(sender_name, sender_id);
}

// Sets up the header, the scroll area and a stopped timer. The release button starts disabled
// because no row is checked yet.
TLMessagePanicListInfo::TLMessagePanicListInfo(QWidget *parent)
    : BasicDpiAwareWidget<QWidget>(parent)
    , empty_label_(new QLabel(tr("No Ongoing Panic.")))
    , rows_layout_(new QVBoxLayout)
    , pending_timer_(new QTimer(this))
{
    const double s = dpi_scale_;
    auto *header = new QWidget(this);
    header->setFixedHeight(ScaleRounded(35, s));
    header->setStyleSheet(QStringLiteral("background-color: rgb(240, 240, 240);"));
    unknown_count_ = CountLabel(header, s);
    last_known_count_ = CountLabel(header, s);
    panic_count_ = CountLabel(header, s);
    release_button_ = new BasicButton(tr("Release"), 0, 1, header);
    release_button_->SetEnabled(false);
    connect(release_button_, &QPushButton::clicked, this, &TLMessagePanicListInfo::onReleasePanic);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    // Pairs each marker state with the label that shows its count. State 1 has no entry of its
    // own, since it is counted with state 0.
    const QList<QPair<quint8, QLabel *>> legend{{0, unknown_count_}, {2, last_known_count_}, {3, panic_count_}};
    int lead = 21;
    for (const auto &entry : legend) {
        headerLayout->addSpacing(ScaleRounded(lead, s));
        headerLayout->addWidget(MarkerButton(header, entry.first, 15, 18));
        headerLayout->addSpacing(ScaleRounded(10, s));
        headerLayout->addWidget(entry.second);
        // The first marker is set 21 units from the left edge, and the following ones 30 units
        // after the preceding count.
        lead = 30;
    }
    headerLayout->addStretch();
    headerLayout->addWidget(release_button_);
    headerLayout->addSpacing(ScaleRounded(10, s));

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("border: none;"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *content = new QWidget;
    content->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(0);
    // Nesting rows_layout_ in the content widget's layout hands over its ownership and makes
    // widgets added to it children of that content widget, including empty_label_, which was
    // created without a parent.
    contentLayout->addLayout(rows_layout_);
    // Keeps the rows packed at the top when they do not fill the viewport.
    contentLayout->addStretch(2);
    rows_layout_->setSpacing(0);
    empty_label_->setFixedHeight(ScaleRounded(40, s));
    QFont emptyFont = empty_label_->font();
    emptyFont.setPixelSize(ScaleTruncated(14, s));
    empty_label_->setFont(emptyFont);
    empty_label_->setAlignment(Qt::AlignCenter);
    rows_layout_->addWidget(empty_label_);
    scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(scroll);

    // The timer repeats, so it goes on firing every 10 ms until StopPendingPanics stops it.
    pending_timer_->setInterval(10);
    connect(pending_timer_, &QTimer::timeout, this, &TLMessagePanicListInfo::onIntializePanicTimeout);
}

TLMessagePanicListInfo::~TLMessagePanicListInfo() = default;

// The chat button is hidden on the user's own row, and on every row when the group subtype is 8 or
// a member alias is set.
bool TLMessagePanicListInfo::ChatHiddenFor(qint64 sender_id) const
{
    return sender_id == user_info_.user_id || group_state_.group_subtype == 8 || !group_state_.member_alias.isEmpty();
}

void TLMessagePanicListInfo::SetGroupStateInfo(const MessageGroupStateInfoStruct &state)
{
    // Must be stored before the loop, because ChatHiddenFor reads group_state_.
    group_state_ = state;
    QMutexLocker locker(&mutex_);
    for (TLMessagePanicListInfoItem *row : qAsConst(rows_))
        row->ChatButton()->setHidden(ChatHiddenFor(row->sender_id));
}

// Touches the rows only when the alias goes from empty to set or back. Changing one alias to
// another stores the new state and leaves the buttons alone, and a state with subtype 8 is ignored
// without being stored.
void TLMessagePanicListInfo::UpdatePrivateChatPermission(const MessageGroupStateInfoStruct &state)
{
    if (state.group_subtype == 8)
        return;
    // Compared before group_state_ is overwritten, otherwise both sides would be the same and no
    // change would be seen.
    const bool aliasChanged = state.member_alias.isEmpty() != group_state_.member_alias.isEmpty();
    group_state_ = state;
    if (!aliasChanged)
        return;
    QMutexLocker locker(&mutex_);
    for (TLMessagePanicListInfoItem *row : qAsConst(rows_)) {
        if (!state.member_alias.isEmpty())
            row->ChatButton()->hide();
        else if (row->sender_id != user_info_.user_id)
            row->ChatButton()->show();
    }
}

// Adds a row unless the sender already has one; a repeated entry is dropped and does not update
// the existing row. The row is filled in completely before it enters rows_, since sorting and
// counting read its fields.
void TLMessagePanicListInfo::AddPanic(const PanicListEntry &entry)
{
    {
        QMutexLocker locker(&mutex_);
        if (rows_.contains(entry.sender_id))
            return;
    }
    auto *row = new TLMessagePanicListInfoItem(this);
    connect(row->RadioButton(), &QRadioButton::clicked, this, &TLMessagePanicListInfo::onPanicCheck);
    connect(row, &TLMessagePanicListInfoItem::SigPanicChat, this, &TLMessagePanicListInfo::SigPanicChat);
    connect(row, &TLMessagePanicListInfoItem::SigPanicLocation, this, &TLMessagePanicListInfo::SigPanicLocation);
    row->ChatButton()->setHidden(ChatHiddenFor(entry.sender_id));
    // Both pieces are escaped: the name is the member's own text.
    row->NameView()->setHtml(QStringLiteral("<div style=\"font-size:%1px;color:#000000\">%2</div>%3")
                                 .arg(QString::number(15 * dpi_scale_, 'g'), tr("Sender: ").toHtmlEscaped(),
                                      entry.sender_name.toHtmlEscaped()));
    row->TimeView()->setPlainText(ChangeMsecsToDateTime(entry.send_time));
    // Has to come before location_state is assigned below: SetLocationState returns early on an
    // equal state, and the row would then keep the grey marker it was built with.
    row->SetLocationState(entry.location_state);
    row->sender_name = entry.sender_name;
    row->sender_id = entry.sender_id;
    row->send_time = entry.send_time;
    row->location_state = entry.location_state;
    {
        QMutexLocker locker(&mutex_);
        rows_layout_->addWidget(row);
        rows_.insert(entry.sender_id, row);
    }
    // These three run after the lock is released, because each takes mutex_ itself, directly or
    // through HasPanic.
    SortRows();
    UpdateLocationCounts();
    UpdateEmptyState();
}

// Puts the newest panic first by taking the rows out of the layout and appending them again in
// order. Send times 100, 300 and 200 end up as 300, 200, 100. empty_label_ is never taken out, so
// it stays ahead of the rows.
void TLMessagePanicListInfo::SortRows()
{
    QList<TLMessagePanicListInfoItem *> rows;
    {
        QMutexLocker locker(&mutex_);
        for (TLMessagePanicListInfoItem *row : qAsConst(rows_)) {
            // Removing a widget from a layout neither deletes nor hides it, so the row can simply
            // be added back.
            rows_layout_->removeWidget(row);
            rows << row;
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TLMessagePanicListInfoItem *a, const TLMessagePanicListInfoItem *b) {
        return a->send_time > b->send_time;
    });
    for (TLMessagePanicListInfoItem *row : qAsConst(rows))
        rows_layout_->addWidget(row);
}

// Recounts from scratch instead of adjusting the old numbers. Rows with states 0, 1, 2, 3 and 3
// give 2, 1 and 2; a state above 3 is counted nowhere.
void TLMessagePanicListInfo::UpdateLocationCounts()
{
    int unknown = 0;
    int lastKnown = 0;
    int panic = 0;
    {
        QMutexLocker locker(&mutex_);
        for (const TLMessagePanicListInfoItem *row : qAsConst(rows_)) {
            if (row->location_state <= 1)
                ++unknown;
            else if (row->location_state == 2)
                ++lastKnown;
            else if (row->location_state == 3)
                ++panic;
        }
    }
    unknown_count_->setText(QString::number(unknown));
    last_known_count_->setText(QString::number(lastKnown));
    panic_count_->setText(QString::number(panic));
}

// Emits the signal on every call, even when the answer is the same as before, so listeners must
// accept repeats.
void TLMessagePanicListInfo::UpdateEmptyState()
{
    const bool any = HasPanic();
    empty_label_->setVisible(!any);
    emit SigIsExistPanic(any);
}

// Removes the sender's row and also its queued entry, so that the timer does not bring the row
// back. Either may be absent.
void TLMessagePanicListInfo::RemovePanic(qint64 sender_id)
{
    // Locked by hand because the two branches release at different points: the first must unlock
    // before the helpers below, which lock again.
    mutex_.lock();
    if (TLMessagePanicListInfoItem *row = rows_.value(sender_id)) {
        rows_layout_->removeWidget(row);
        // Deletion waits for the event loop, so the row outlives a signal handler of its own that
        // may have led here.
        row->deleteLater();
        rows_.remove(sender_id);
        mutex_.unlock();
        UpdateLocationCounts();
        // The removed row may have been the checked one, so the release button stays enabled only
        // if one of the remaining rows is checked.
        bool checked = false;
        {
            QMutexLocker locker(&mutex_);
            for (const TLMessagePanicListInfoItem *other : qAsConst(rows_))
                checked = checked || other->RadioButton()->isChecked();
        }
        release_button_->SetEnabled(checked);
        UpdateEmptyState();
    } else {
        mutex_.unlock();
    }
    const auto pending = std::find_if(pending_.begin(), pending_.end(),
                                      [sender_id](const PanicListEntry &entry) { return entry.sender_id == sender_id; });
    if (pending == pending_.end())
        return;
    pending_.erase(pending);
    // Erasing shifts later entries down, so the walk restarts. With A, B, C queued and index 2,
    // removing A leaves B, C; index 2 would end the walk and lose C. From 0, B is skipped as
    // already listed and C is added.
    pending_index_ = 0;
    pending_timer_->start();
}

// Replaces the queue and returns at once; the rows appear later, one per timer tick, which spreads
// the cost of building widgets over the event loop.
void TLMessagePanicListInfo::SetPendingPanics(const QList<PanicListEntry> &entries)
{
    pending_ = entries;
    pending_timer_->start();
}

// Drops the entries still waiting; rows already added stay.
void TLMessagePanicListInfo::StopPendingPanics()
{
    pending_timer_->stop();
    pending_.clear();
    pending_index_ = 0;
}

void TLMessagePanicListInfo::onIntializePanicTimeout()
{
    // The tick after the last entry ends up here, stops the timer and clears the queue.
    if (pending_index_ >= pending_.size()) {
        StopPendingPanics();
        return;
    }
    // Copied, and the index advanced, before AddPanic: that call emits SigIsExistPanic, and a
    // listener may change or clear the queue while it runs.
    const PanicListEntry entry = pending_.at(pending_index_);
    ++pending_index_;
    AddPanic(entry);
}

// Does nothing for a sender without a row; a queued entry keeps the state it was queued with.
void TLMessagePanicListInfo::UpdateLocationState(qint64 sender_id, quint8 state)
{
    TLMessagePanicListInfoItem *row = nullptr;
    {
        QMutexLocker locker(&mutex_);
        row = rows_.value(sender_id);
    }
    if (row && row->SetLocationState(state))
        UpdateLocationCounts();
}

bool TLMessagePanicListInfo::HasPanic()
{
    QMutexLocker locker(&mutex_);
    return !rows_.isEmpty();
}

// Reads the layout rather than rows_, so the result is in display order. The cast yields null for
// empty_label_, which keeps it out of the list.
QList<TLMessagePanicListInfoItem *> TLMessagePanicListInfo::Rows() const
{
    QList<TLMessagePanicListInfoItem *> rows;
    for (int index = 0; index < rows_layout_->count(); ++index)
        if (auto *row = qobject_cast<TLMessagePanicListInfoItem *>(rows_layout_->itemAt(index)->widget()))
            rows << row;
    return rows;
}

// Keeps at most one row checked. Qt's automatic exclusion covers only radio buttons with the same
// parent, and each of these sits in its own row, so the others are unchecked by hand.
void TLMessagePanicListInfo::onPanicCheck(bool checked)
{
    if (!checked) {
        release_button_->SetEnabled(false);
        return;
    }
    release_button_->SetEnabled(true);
    QMutexLocker locker(&mutex_);
    for (TLMessagePanicListInfoItem *row : qAsConst(rows_)) {
        if (row->RadioButton() != sender())
            row->RadioButton()->setChecked(false);
    }
}

void TLMessagePanicListInfo::onReleasePanic()
{
    QString name;
    qint64 id = 0;
    {
        QMutexLocker locker(&mutex_);
        for (const TLMessagePanicListInfoItem *row : qAsConst(rows_)) {
            if (row->RadioButton()->isChecked()) {
                name = row->sender_name;
                id = row->sender_id;
                break;
            }
        }
    }
    if (id != 0)
        emit SigReleasePanic(name, id);
}
