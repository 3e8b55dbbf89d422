#pragma once

#include "decoders/tl_member_email_sms_login_decoders.h"
#include "decoders/tl_receiver_member_events.h"
#include "tl_basic_dpi_aware_layout.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QHash>
#include <QList>
#include <QVBoxLayout>
#include <QWidget>

class QLabel;
class QScrollArea;
class TLBasicComboxPopup;
class TLCustomizeDropdownBox;

// One receiver of an e-mail or SMS: the name, and below it the address it
// goes to; a member without one is grey with its name alone, an
// unsubscribed member grey with both.
class TLMessageEmailSmsMemberUIItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    // rowKind 2 can receive, 3 has no address, 4 unsubscribed.
    TLMessageEmailSmsMemberUIItem(const QString &name, const QString &address, int rowKind, QWidget *parent);
    ~TLMessageEmailSmsMemberUIItem() override;

    int RowKind() const { return row_kind_; }
    QLabel *NameLabel() const { return name_label_; }
    QLabel *AddressLabel() const { return address_label_; }

private:
    int row_kind_;
    QLabel *name_label_;
    QLabel *address_label_ = nullptr;
};

// The receivers of an e-mail or SMS to a group, with a filter whose entries
// carry their counts. The owner asks for the record; this list sorts it and
// shows its members 20 at a time as the user scrolls down.
class TLMessageEmailSmsMemberUI : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit TLMessageEmailSmsMemberUI(QWidget *parent = nullptr);
    ~TLMessageEmailSmsMemberUI() override;

    // 1 e-mail, 0 SMS; set before each fill.
    void SetMemberMode(int mode);
    // type 1: all users of the group; 2: its e-mail or SMS members.
    void UpdateMemberFilter(const BllSmsOrEmailReceiversMemberStructOut &record, int type);

    TLCustomizeDropdownBox *FilterBox() const { return filter_box_; }
    TLBasicComboxPopup *Popup() const { return popup_; }
    QScrollArea *ScrollArea() const { return scroll_area_; }
    const QList<TLMessageEmailSmsMemberUIItem *> &ShownRows() const { return shown_rows_; }
    int CurrentKind() const { return current_kind_; }

public slots:
    void onFilterSigClicked();
    void onAddBoxItem(QString info, int key);
    void onPopupItemSig();
    void closeComboxPopup();
    void onFilterCurrentIndexChanged(int key);
    void onVerticalValueChanged(int value);
    void onMemberShow();

private:
    void RemoveShownRows();
    const QList<SmsOrEmailReceiversMember> &ListOfKind(int kind) const;

    TLCustomizeDropdownBox *filter_box_;
    TLBasicComboxPopup *popup_ = nullptr;
    QScrollArea *scroll_area_;
    BasicDpiAwareLayout<QVBoxLayout> *rows_layout_;
    QList<SmsOrEmailReceiversMember> all_members_;
    QList<SmsOrEmailReceiversMember> with_permission_;
    QList<SmsOrEmailReceiversMember> without_permission_;
    QList<SmsOrEmailReceiversMember> unsubscribed_;
    QList<SmsOrEmailReceiversMember> current_;
    QList<TLMessageEmailSmsMemberUIItem *> shown_rows_;
    int mode_ = 1;
    int current_kind_ = 0;
    int entry_count_ = 0;
    QHash<int, int> entry_kinds_;
};
