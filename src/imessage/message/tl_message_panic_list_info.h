#pragma once

#include "bridge/tl_user_basic_info.h"
#include "decoders/tl_group_state_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QPushButton>
#include <QString>
#include <QWidget>

class BasicButton;
class QLabel;
class QRadioButton;
class QTimer;
class QVBoxLayout;
class TLTextHighlyAdaptive;

// One ongoing panic as the group frame hands it to the panic list.
struct PanicListEntry
{
    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0; // ms since the epoch
    // 0 or 1 location unknown, 2 last known location, 3 panic location.
    quint8 location_state = 0;
};

Q_DECLARE_METATYPE(PanicListEntry)

// One row of the panic list: who raised the panic and when, a marker that
// tells what is known of the sender's location, and the chat and location
// buttons.
class TLMessagePanicListInfoItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessagePanicListInfoItem(QWidget *parent = nullptr);
    ~TLMessagePanicListInfoItem() override;

    // Shows the state's marker; false when the state is the one shown.
    bool SetLocationState(quint8 state);

    QRadioButton *RadioButton() const { return radio_; }
    TLTextHighlyAdaptive *NameView() const { return name_view_; }
    TLTextHighlyAdaptive *TimeView() const { return time_view_; }
    QPushButton *ChatButton() const { return chat_button_; }
    QPushButton *LocationButton() const { return location_button_; }

    QString sender_name;
    qint64 sender_id = 0;
    qint64 send_time = 0;
    quint8 location_state = 0;

signals:
    void SigPanicChat(QString name, qlonglong send_id);
    void SigPanicLocation(QString name, qlonglong send_id);

public slots:
    void onPanicChat();
    void onPanicLocation();

private:
    QRadioButton *radio_;
    TLTextHighlyAdaptive *name_view_;
    TLTextHighlyAdaptive *time_view_;
    BasicDpiAwareWidget<QPushButton> *chat_button_;
    BasicDpiAwareWidget<QPushButton> *location_button_;
};

// The panic page of a group frame: one row per member whose panic is
// ongoing, newest first, with the legend counts per marker colour and
// Release for the checked row. The group frame feeds it and acts on its
// signals; it never asks the library itself.
class TLMessagePanicListInfo : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessagePanicListInfo(QWidget *parent = nullptr);
    ~TLMessagePanicListInfo() override;

    void SetUserBasicInfo(const UserBasicInfoStruct &user) { user_info_ = user; }
    void SetGroupStateInfo(const MessageGroupStateInfoStruct &state);
    void UpdatePrivateChatPermission(const MessageGroupStateInfoStruct &state);
    void AddPanic(const PanicListEntry &entry);
    void RemovePanic(qint64 sender_id);
    // Shows the entries one per 10 ms tick.
    void SetPendingPanics(const QList<PanicListEntry> &entries);
    void StopPendingPanics();
    void UpdateLocationState(qint64 sender_id, quint8 state);
    bool HasPanic();

    // The rows from top to bottom.
    QList<TLMessagePanicListInfoItem *> Rows() const;
    QLabel *EmptyLabel() const { return empty_label_; }
    // Grey, yellow and red legend counts.
    QList<QLabel *> CountLabels() const { return {unknown_count_, last_known_count_, panic_count_}; }
    BasicButton *ReleaseButton() const { return release_button_; }
    QTimer *PendingTimer() const { return pending_timer_; }
    int PendingCount() const { return pending_.size(); }

signals:
    void SigPanicChat(QString name, qlonglong send_id);
    void SigPanicLocation(QString name, qlonglong send_id);
    void SigReleasePanic(QString name, qlonglong send_id);
    void SigIsExistPanic(bool result);

public slots:
    void onPanicCheck(bool checked);
    void onIntializePanicTimeout();
    void onReleasePanic();

private:
    bool ChatHiddenFor(qint64 sender_id) const;
    void SortRows();
    void UpdateLocationCounts();
    void UpdateEmptyState();

    QHash<qint64, TLMessagePanicListInfoItem *> rows_;
    QMutex mutex_;
    QLabel *empty_label_;
    QVBoxLayout *rows_layout_;
    QLabel *unknown_count_;
    QLabel *last_known_count_;
    QLabel *panic_count_;
    BasicButton *release_button_;
    MessageGroupStateInfoStruct group_state_;
    UserBasicInfoStruct user_info_;
    QList<PanicListEntry> pending_;
    QTimer *pending_timer_;
    int pending_index_ = 0;
};
