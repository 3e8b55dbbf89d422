#pragma once

#include "decoders/tl_emergency_data_decoders.h"
#include "decoders/tl_safety_news_contact_decoders.h"
#include "tl_basic_dpi_aware_widget.h"

#include <QLabel>
#include <QList>
#include <QMap>
#include <QScrollArea>
#include <QWidget>

class QTreeWidgetItem;
class QVBoxLayout;
class TLLabel;

// One row of the Contacts window's search results: the name with the
// matches marked; a click reports the contact.
class ContactSearchItem : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit ContactSearchItem(QWidget *parent = nullptr);
    ~ContactSearchItem() override;

    void SetInternalContact(const ContactorMemebrInfo &member, const QString &text);
    void SetExternalContact(const ExtContactorInfo &contact, const QString &text);
    TLLabel *NameLabel() const { return nameLabel; }

public slots:
    void onMemberClicked();

signals:
    void SigContactMemebrInfo(ContactorMemebrInfo tag);
    void SigExtContactMemebrInfo(ExtContactorInfo tag);

private:
    int mode = 0;
    ContactorMemebrInfo internalContact;
    ExtContactorInfo externalContact;
    TLLabel *nameLabel;
};

// The result list that replaces a contacts tree while the search box holds
// text: a case-insensitive substring match on the name, 20 rows at a time.
class ContactSearch : public BasicDpiAwareWidget<QWidget>
{
    Q_OBJECT

public:
    explicit ContactSearch(QWidget *parent = nullptr);
    ~ContactSearch() override;

    void SetInternalContacts(const QMap<QTreeWidgetItem *, ContactorMemebrInfo> &members);
    void SetExternalContacts(const QMap<quint64, ExtContactorInfo> &contacts);
    void SearchInternal(const QString &text);
    void SearchExternal(const QString &text);
    void ClearItems();
    void AddInternalItem(const ContactorMemebrInfo &member, const QString &text);
    void AddExternalItem(const ExtContactorInfo &contact, const QString &text, int position);

    int Mode() const { return mode; }
    int ShownCount() const { return items.size(); }
    QList<ContactSearchItem *> ShownItems() const;
    QLabel *NoResultLabel() const { return noResultLabel; }
    const QList<ContactorMemebrInfo> &InternalContacts() const { return internalContacts; }

public slots:
    void onVerticalValueChanged(int value);

signals:
    void SigContactMemebrInfo(ContactorMemebrInfo tag);
    void SigExtContactMemebrInfo(ExtContactorInfo tag);

private:
    // Scans from the position for up to 20 more rows.
    void ShowFrom(int position);

    int mode = 0;
    QList<ContactorMemebrInfo> internalContacts;
    QList<ExtContactorInfo> externalContacts;
    // Internal rows by short number (by uid when it is no number), external rows by position.
    QMap<QString, ContactSearchItem *> items;
    QString searchText;
    BasicDpiAwareWidget<QLabel> *noResultLabel;
    BasicDpiAwareWidget<QScrollArea> *scrollArea;
    QVBoxLayout *resultLayout;
};
