#pragma once

#include "decoders/tl_account_events.h"
#include "decoders/tl_account_invitation_service_events.h"
#include "decoders/tl_notice_group_edit_events.h"
#include "decoders/tl_request_replies.h"
#include "tl_basic_dialog.h"

#include <QHash>
#include <QLabel>
#include <QList>
#include <QMap>

class BasicButton;
class QMovie;
class QSignalMapper;
class QVBoxLayout;
class TLLineEdit;

// Subscribing to a group or circle by its ID, and the applications that
// wait for approval. One at a time; closing it destroys it.
class UISubscribeGroup : public BasicDialog
{
    Q_OBJECT

public:
    static UISubscribeGroup *getInstance(QWidget *parent = nullptr);
    static bool HasInstance();

    struct FoundGroup
    {
        qint64 group_id = 0;
        QString group_name;
        int status = 0;
    };
    struct SubscriptionEntry
    {
        int index = 0;
        bool cancel_pending = false;
        qint64 group_id = 0;
        QString group_name;
        int status = 0;
        QWidget *row = nullptr;
    };

    // The status text of a subscription: 1, 2 and 3; empty for others.
    static QString StatusText(int status);
    // The ID field's text as a group id: 0 when it does not parse or overflows.
    static qint64 ParseGroupId(const QString &text);

    TLLineEdit *IdField() const { return m_idField; }
    QWidget *ResultRow() const { return m_resultRow; }
    QWidget *NoResultRow() const { return m_noResultRow; }
    QWidget *SearchingRow() const { return m_searchingRow; }
    QWidget *ApplyingIndicator() const { return m_applying; }
    QWidget *ApplyButton() const;
    QWidget *SubscriptionsHeader() const { return m_header; }
    QLabel *ResultName() const { return m_resultName; }
    const QList<SubscriptionEntry> &Subscriptions() const { return m_entries; }
    // The group names of the visible subscription rows, top to bottom.
    QStringList VisibleSubscriptionNames() const;

public slots:
    void onCloseDlg();
    void onSearchingBarBtnClicked();
    void onSearchingTextChanged(int old_pos, int new_pos);
    void onApplyBtnClicked();
    void onSubscribeCancelBtnClicked(int index);
    void onSigCallbackServiceSearchRes(CallbackServiceSearchResStructOut tag);
    void onSigCallbackServiceSubscribRes(tagCallbackCommonRes tag);
    void onSigCallbackServiceSubscribDeleteRes(tagCallbackCommonRes tag);
    void onSigCallbackMyServiceListRes(CallbackMyServiceListReStructOut tag);
    void onSigCallbackNoticeGroupModifyInfo(CallbackNoticeGroupModifyInfoStructOut tag);

private:
    explicit UISubscribeGroup(QWidget *parent);
    ~UISubscribeGroup() override;

    QWidget *separatedRow(QWidget *content);
    QWidget *makeSubscriptionRow(const QString &name, int index);
    void addSubscription(qint64 group_id, const QString &name, int status, bool atTop);
    void setApplying(bool applying);
    void setSearching(bool searching);
    void showNotice(const QString &text);

    int m_rowCounter = 0;
    QList<FoundGroup> m_found;
    QList<SubscriptionEntry> m_entries;
    QMap<quint64, qint64> m_pendingSubscribe; // request sequence id -> group id
    QMap<quint64, int> m_pendingCancel;       // request sequence id -> row index
    quint64 m_searchSeqId = 0;                // the latest search

    TLLineEdit *m_idField;
    QWidget *m_resultRow;
    QLabel *m_resultName;
    BasicButton *m_apply;
    QWidget *m_applying;
    QMovie *m_applyingMovie;
    QWidget *m_noResultRow;
    QWidget *m_searchingRow;
    QMovie *m_searchingMovie;
    QWidget *m_header;
    QVBoxLayout *m_listLayout;
    QSignalMapper *m_cancelMapper;
};
